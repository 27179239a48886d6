/*
 * Project.risk first turns a dict of distributions into UncertainInputs and builds a RiskStudy
 * from a copy of the project taken under its mutex. The samples then run on a worker thread, while
 * the calling thread wakes at least every 200 ms to report progress and check for Ctrl-C. After
 * the worker is joined, the summary decides whether to raise, warn or return. The study's JSON,
 * parsed by Python's json module, is passed with the mining method's name to vesk.RiskResult.
 */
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
#include "python/input_failure.h"
#include "python/python_results.h"

namespace py = pybind11;

namespace vesk::python {
namespace {

// {"depth": ("normal", 900, 50), ...}: the uncertain inputs, in the order
// given (names of either spelling, "entry-centers" or "entry_centers").
// InputError names an unknown input with the closest ones, or the entry
// that is no distribution.
std::vector<UncertainInput> InputsFrom(const py::dict& vary) {
    std::vector<UncertainInput> inputs;
    // Python dicts keep insertion order, so the inputs reach the study in the order the caller
    // wrote them.
    for (const auto& [key, value] : vary) {
        if (!py::isinstance<py::str>(key))
            throw py::type_error("vary takes str keys (input names), not " +
                                 py::cast<std::string>(py::type::handle_of(key).attr("__name__")));
        const std::string name = py::str(key);
        UncertainInput u;
        u.Input = MapInputNamed(name);
        // A str is itself a sequence, so it is refused explicitly; the first element must be the
        // distribution's kind name.
        if (py::isinstance<py::str>(value) || !py::isinstance<py::sequence>(value) || py::len(value) == 0 ||
            !py::isinstance<py::str>(py::reinterpret_borrow<py::sequence>(value)[0]))
            throw py::type_error("vary['" + name + "'] takes a tuple (KIND, numbers...)");
        const auto distribution = py::reinterpret_borrow<py::sequence>(value);
        // Each number passes through float, so ("normal", 900, 50) becomes the text
        // "normal:900.0:50.0" that InputDistribution::Parse reads.
        std::string text = py::cast<std::string>(distribution[0]);
        for (size_t i = 1; i < distribution.size(); ++i)
            text += ":" + std::string(py::str(py::float_(distribution[i])));
        std::string error;
        if (!InputDistribution::Parse(text, u.Distribution, error))
            throw InputFailure(name + ": " + error, name);
        inputs.push_back(u);
    }
    return inputs;
}

py::object Risk(PythonProject& p, const py::dict& vary, int samples, uint64_t seed, bool lhs,
                std::optional<int> jobs, const py::object& progress) {
    // None goes to run as 0, which the docstring describes as one thread per core; only an
    // explicit value below 1 is refused.
    if (jobs && *jobs < 1) throw InputFailure("jobs must be a whole number of at least 1", "jobs", *jobs);
    RiskRequest request;
    request.Inputs = InputsFrom(vary);
    request.Samples = samples;
    request.Seed = seed;
    request.LatinHypercube = lhs;
    std::unique_ptr<RiskStudy> study;
    // The mode is read under the same lock as the copy, so the method name in the result matches
    // the project the study saw.
    int16_t mode = 0;
    {
        // The study copies the project when it is made; only that needs the
        // project's lock.
        py::gil_scoped_release release;
        const std::lock_guard<std::mutex> lock(p.mutex);
        mode = p.session().VeskInput.ActiveMiningMode;
        study = std::make_unique<RiskStudy>(static_cast<Workspace&>(p.session()), request);
    }
    if (!study->error().empty()) throw InputFailure(study->error());

    // The samples run on threads of their own while this one, holding the
    // interpreter lock only between waits, reports progress and notices
    // Ctrl-C: then the study stops after the samples under way, which are
    // kept.
    std::atomic<bool> finished{false};
    // The lambda captures locals by reference, so every path out of this function joins the thread
    // before those locals are destroyed.
    std::thread runner([&] {
        study->run(jobs.value_or(0));
        finished.store(true);
    });
    bool interrupted = false;
    try {
        while (true) {
            {
                py::gil_scoped_release release;
                // Each poll waits at most 10 × 20 ms = 200 ms and ends early once the samples have
                // finished.
                for (int i = 0; i < 10 && !finished.load(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            // A nonzero return means a signal handler raised, such as KeyboardInterrupt; clearing
            // it lets the partial result be returned instead.
            if (PyErr_CheckSignals() != 0) {
                PyErr_Clear();
                interrupted = true;
                study->cancel();
                break;
            }
            // Because finished is tested only after this call, the last report arrives after the
            // run has ended. An exception from progress goes to the catch block below.
            if (!progress.is_none()) progress(study->jobsDone(), study->jobCount());
            if (finished.load()) break;
        }
    } catch (...) {
        study->cancel();
        // The worker is joined without the interpreter lock, and the study is cancelled before the
        // exception is rethrown.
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
    // These checks apply only to complete runs; an interrupted study returns whatever it has.
    if (!interrupted && summary.Refused == total)
        throw InputFailure("the input checks refuse every sample: " + summary.RefusedMessage);
    if (!interrupted && summary.Ok == 0)
        throw CalculationFailure("no sample completed: " + summary.FailedMessage);
    std::string warning;
    // For example, 1000 samples with NotRun 600 give "interrupted: 400 of 1000 samples done".
    if (interrupted)
        warning = "interrupted: " + std::to_string(total - summary.NotRun) + " of " + std::to_string(total) +
                  " samples done";
    else if (summary.Ok < total)
        warning = std::to_string(summary.Refused) + " of " + std::to_string(total) + " samples refused, " +
                  std::to_string(summary.Failed) + " failed";
    // PyErr_WarnEx fails when a warnings filter turns the warning into an error, and that
    // exception is then raised.
    if (!warning.empty() && PyErr_WarnEx(PyExc_UserWarning, warning.c_str(), 1) != 0)
        throw py::error_already_set();
    // The JSON round trip gives RiskResult plain dicts, lists and numbers.
    const py::object raw =
        py::module_::import("json").attr("loads")(JsonText(RiskStudyJson(*study, summary)));
    return py::module_::import("vesk").attr("RiskResult")(raw, MethodName(mode));
}

}  // namespace

void AddRiskRoute(py::class_<PythonProject, std::shared_ptr<PythonProject>>& project) {
    // By default the study draws 1000 Latin hypercube samples with seed 1, with no job limit and
    // no progress callback.
    project.def("risk", &Risk, py::arg("vary"), py::arg("samples") = 1000, py::arg("seed") = 1,
                py::arg("lhs") = true, py::arg("jobs") = py::none(), py::arg("progress") = py::none(),
                R"(The uncertainty study of `vesk-cli risk --json`: the probability of
each predicted condition when inputs are known only as distributions.

vary maps input names ("interburden", "depth", "crosscut", "entry_centers"
or "entry-centers", "height", "cmrr") to ("normal", MEAN, SD),
("lognormal", MEAN, SD), ("uniform", LOW, HIGH) or ("triangular", LOW,
MODE, HIGH) in the project's units. Every sample is a complete calculation
on `jobs` threads (None: one per core), with the interpreter lock released;
progress(done, total) is called now and then. Ctrl-C stops the study after
the samples under way and returns what is done (with a UserWarning).

Returns a RiskResult: probabilities (stage -> "GREEN"/"YELLOW"/"RED" ->
Proportion p, low, high), stability_factor and critical_interburden
(Spread summaries), below_suggested, sensitivity, tornado, convergence,
samples (Sample cells), to_frame() (a row per sample, with pandas) and
to_dict() (the batch program's dict). Unknown inputs, bad distributions
and studies the checks refuse entirely raise InputError (a ValueError).

    r = p.risk({"depth": ("normal", 750, 60)}, samples=500, seed=3)
    r.probabilities["tailgate"]["RED"].p)");
}

}  // namespace vesk::python
