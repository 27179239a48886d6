#include "python/python_risk.h"

#include <pybind11/stl.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "analysis/risk_json.h"
#include "analysis/risk_study.h"
#include "analysis/risk_summary.h"
#include "analysis/workspace.h"

namespace py = pybind11;

namespace vesk::python {
namespace {

// {"depth": ("normal", 900, 50), ...}: the uncertain inputs, in the order
// given. ValueError names the entry that is not one.
std::vector<UncertainInput> InputsFrom(const py::dict& vary) {
    std::vector<UncertainInput> inputs;
    for (const auto& [key, value] : vary) {
        const std::string name = py::str(key);
        const std::optional<MapInput> input = MapInputFromName(name);
        if (!input) throw py::value_error("unknown input '" + name + "'");
        const auto distribution = py::cast<py::tuple>(value);
        if (distribution.empty()) throw py::value_error(name + ": a distribution is (KIND, numbers...)");
        std::string text = py::cast<std::string>(distribution[0]);
        for (size_t i = 1; i < distribution.size(); ++i)
            text += ":" + std::string(py::str(py::float_(distribution[i])));
        UncertainInput u;
        u.Input = *input;
        std::string error;
        if (!InputDistribution::Parse(text, u.Distribution, error))
            throw py::value_error(name + ": " + error);
        inputs.push_back(u);
    }
    return inputs;
}

py::object Risk(PythonProject& p, const py::dict& vary, int samples, uint64_t seed, bool lhs,
                std::optional<int> jobs, const py::object& progress) {
    if (jobs && *jobs < 1) throw py::value_error("jobs must be a whole number of at least 1");
    RiskRequest request;
    request.Inputs = InputsFrom(vary);
    request.Samples = samples;
    request.Seed = seed;
    request.LatinHypercube = lhs;
    std::unique_ptr<RiskStudy> study;
    {
        // The study copies the project when it is made; only that needs the
        // project's lock.
        py::gil_scoped_release release;
        const std::lock_guard<std::mutex> lock(p.mutex);
        study = std::make_unique<RiskStudy>(static_cast<Workspace&>(p.session()), request);
    }
    if (!study->error().empty()) throw py::value_error(study->error());

    // The samples run on threads of their own while this one, holding the
    // interpreter lock only between waits, reports progress and notices
    // Ctrl-C: then the study stops after the samples under way, which are
    // kept.
    std::atomic<bool> finished{false};
    std::thread runner([&] {
        study->run(jobs.value_or(0));
        finished.store(true);
    });
    bool interrupted = false;
    try {
        while (true) {
            {
                py::gil_scoped_release release;
                for (int i = 0; i < 10 && !finished.load(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            if (PyErr_CheckSignals() != 0) {
                PyErr_Clear();
                interrupted = true;
                study->cancel();
                break;
            }
            if (!progress.is_none()) progress(study->jobsDone(), study->jobCount());
            if (finished.load()) break;
        }
    } catch (...) {
        study->cancel();
        py::gil_scoped_release release;
        runner.join();
        throw;
    }
    {
        py::gil_scoped_release release;
        runner.join();
    }
    const RiskSummary summary = SummarizeRisk(*study);
    const int total = static_cast<int>(study->samples().size());
    if (!interrupted && summary.Refused == total)
        throw py::value_error("the input checks refuse every sample: " + summary.RefusedMessage);
    if (!interrupted && summary.Ok == 0)
        throw CalculationFailure("no sample completed: " + summary.FailedMessage);
    std::string warning;
    if (interrupted)
        warning = "interrupted: " + std::to_string(total - summary.NotRun) + " of " + std::to_string(total) +
                  " samples done";
    else if (summary.Ok < total)
        warning = std::to_string(summary.Refused) + " of " + std::to_string(total) + " samples refused, " +
                  std::to_string(summary.Failed) + " failed";
    if (!warning.empty() && PyErr_WarnEx(PyExc_UserWarning, warning.c_str(), 1) != 0)
        throw py::error_already_set();
    return py::module_::import("json").attr("loads")(JsonText(RiskStudyJson(*study, summary)));
}

}  // namespace

void AddRiskRoute(py::class_<PythonProject, std::shared_ptr<PythonProject>>& project) {
    project.def("risk", &Risk, py::arg("vary"), py::arg("samples") = 1000, py::arg("seed") = 1,
                py::arg("lhs") = true, py::arg("jobs") = py::none(), py::arg("progress") = py::none(),
                R"(The uncertainty study of `vesk-cli risk --json`: the probability of
each predicted condition when inputs are known only as distributions.

vary maps input names ("interburden", "depth", "crosscut", "entry-centers",
"height", "cmrr") to ("normal", MEAN, SD), ("lognormal", MEAN, SD),
("uniform", LOW, HIGH) or ("triangular", LOW, MODE, HIGH) in the project's
units. Every sample is a complete calculation on `jobs` threads (None: one
per core), with the interpreter lock released; progress(done, total) is
called now and then. Ctrl-C stops the study after the samples under way and
returns what is done (with a UserWarning). Returns a dict shaped like the
batch program's JSON: probabilities, stability_factor,
critical_interburden, sensitivity, tornado, convergence, samples. Bad
distributions and studies the checks refuse entirely raise ValueError.

    r = p.risk({"depth": ("normal", 750, 60)}, samples=500, seed=3)
    r["probabilities"]["Tailgate"]["RED"]["p"])");
}

}  // namespace vesk::python
