#include "analysis/risk_study.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <system_error>
#include <thread>

#include "analysis/cell_calculation.h"
#include "analysis/counter_random.h"
#include "analysis/design_map.h"
#include "analysis/project_inputs.h"
#include "analysis/workspace.h"
#include "base/scratch_folder.h"
#include "base/text_format.h"

namespace vesk {
namespace {

bool Accepted(const ProjectDocument& project, MapInput input, double value) {
    ProjectDocument copy = project;
    return !SetProjectInput(copy, input, value);
}

// The end of the accepted range on one side of `from` (accepted): steps of
// doubling length until a value is refused, then halving between the last
// accepted and the first refused value. Infinite when none is refused.
double AcceptedEnd(const ProjectDocument& project, MapInput input, double from, double direction) {
    double ok = from;
    double bad = std::numeric_limits<double>::quiet_NaN();
    double step = std::max(std::fabs(from), 1.0);
    for (int i = 0; i < 40 && std::isnan(bad); ++i, step *= 2) {
        const double probe = from + direction * step;
        if (Accepted(project, input, probe))
            ok = probe;
        else
            bad = probe;
    }
    if (std::isnan(bad)) return direction * std::numeric_limits<double>::infinity();
    for (int i = 0; i < 80; ++i) {
        const double mid = ok + (bad - ok) / 2;
        if (mid == ok || mid == bad) break;
        (Accepted(project, input, mid) ? ok : bad) = mid;
    }
    // A bound of six decimals below the scale of the project's value, still
    // accepted, reads as typed (0.0001, not 6.2e-22 for "more than 0").
    const double scale = std::pow(10.0, 6 - std::floor(std::log10(std::max(std::fabs(from), 1e-300))));
    const double snapped = (direction > 0 ? std::floor(ok * scale) : std::ceil(ok * scale)) / scale;
    return Accepted(project, input, snapped) ? snapped : ok;
}

// The seeds' streams: two per input, the uniform numbers of the draws and
// the keys that order a Latin hypercube's strata.
// An input's draws come from streams of its own, named by the input and not
// by its place among the varied ones: the same inputs given in another order
// (the dialog lists them in a fixed order) give the same samples.
uint64_t DrawStream(MapInput input) {
    return 2 * static_cast<uint64_t>(input);
}
uint64_t StrataStream(MapInput input) {
    return 2 * static_cast<uint64_t>(input) + 1;
}

}  // namespace

RiskStudy::RiskStudy(const Workspace& ws, const RiskRequest& request)
    : request_(request), project_(ws), options_(ws.Options), paths_(ws.Paths), solver_(ws.Solver) {
    const std::vector<UncertainInput>& inputs = request_.Inputs;
    if (inputs.empty()) error_ = "name at least one input to vary";
    if (error_.empty() && request_.Samples < 2) error_ = "a study needs at least 2 samples";
    // Refused before anything is drawn: the samples are held from the start.
    if (error_.empty() && request_.Samples > MaxMapCells)
        error_ = "a study of " + std::to_string(request_.Samples) + " samples is refused; at most " +
                 std::to_string(MaxMapCells) + " can be calculated";
    for (size_t k = 0; k < inputs.size() && error_.empty(); ++k) {
        const std::string name(MapInputName(inputs[k].Input));
        for (size_t j = 0; j < k; ++j)
            if (inputs[j].Input == inputs[k].Input) error_ = "the input " + name + " is varied twice";
        if (!error_.empty()) break;
        const std::string fault = inputs[k].Distribution.Check();
        if (!fault.empty()) {
            error_ = name + ": " + fault;
            break;
        }
        const double value = MapInputValue(project_, inputs[k].Input);
        projectValues_.push_back(value);
        ProjectDocument copy = project_;
        if (const std::optional<InputRefusal> refusal = SetProjectInput(copy, inputs[k].Input, value)) {
            error_ = name + ": the project's value is refused: " + refusal->Message;
            break;
        }
        InputDistribution& d = request_.Inputs[k].Distribution;
        d.setRange(AcceptedEnd(project_, inputs[k].Input, value, -1),
                   AcceptedEnd(project_, inputs[k].Input, value, +1));
        if (!(d.rangeProbability() > 0))
            error_ = name + ": the model refuses every value of " + d.text() + " (it takes " +
                     FormatGeneral(d.low()) + " to " + FormatGeneral(d.high()) + ")";
    }
    if (!error_.empty()) return;
    draw();
    if (!solver_.load(solverError_) && solverError_.empty()) solverError_ = "unknown error";
}

RiskStudy::~RiskStudy() = default;

void RiskStudy::draw() {
    const std::vector<UncertainInput>& inputs = request_.Inputs;
    const auto n = static_cast<size_t>(request_.Samples);
    samples_.resize(n);
    truncated_.assign(inputs.size(), 0);
    for (size_t i = 0; i < n; ++i) {
        samples_[i].Index = static_cast<int>(i);
        samples_[i].Values.resize(inputs.size());
    }
    for (size_t k = 0; k < inputs.size(); ++k) {
        // A Latin hypercube gives the samples the strata in the order of
        // their keys; within its stratum a draw keeps a twentieth of the
        // stratum off either edge, so that its value as a project file holds
        // it stays inside.
        std::vector<size_t> stratum(n);
        if (request_.LatinHypercube) {
            std::vector<size_t> order(n);
            std::iota(order.begin(), order.end(), size_t{0});
            std::vector<double> keys(n);
            for (size_t i = 0; i < n; ++i)
                keys[i] = CounterUniform(request_.Seed, i, StrataStream(inputs[k].Input));
            std::sort(order.begin(), order.end(),
                      [&](size_t a, size_t b) { return keys[a] != keys[b] ? keys[a] < keys[b] : a < b; });
            for (size_t r = 0; r < n; ++r) stratum[order[r]] = r;
        }
        const InputDistribution& d = inputs[k].Distribution;
        for (size_t i = 0; i < n; ++i) {
            double u = CounterUniform(request_.Seed, i, DrawStream(inputs[k].Input));
            if (request_.LatinHypercube)
                u = (static_cast<double>(stratum[i]) + 0.05 + 0.9 * u) / static_cast<double>(n);
            truncated_[k] += d.Outside(u) ? 1 : 0;
            samples_[i].Values[k] = MapInputAsSaved(project_, inputs[k].Input, d.Draw(u));
        }
    }
    tornado_.resize(2 * inputs.size());
    finished_ = std::make_unique<std::atomic<bool>[]>(static_cast<size_t>(jobCount()));
    for (size_t k = 0; k < inputs.size(); ++k) {
        for (int high = 0; high < 2; ++high) {
            RiskSample& t = tornado_[2 * k + static_cast<size_t>(high)];
            t.Index = -1;
            t.Values = {
                MapInputAsSaved(project_, inputs[k].Input, inputs[k].Distribution.Draw(high ? 0.9 : 0.1))};
        }
    }
}

int RiskStudy::count(MapCellStatus status) const {
    int n = 0;
    for (size_t i = 0; i < samples_.size(); ++i)
        n += (sampleFinished(i) ? samples_[i].Result.Status : MapCellStatus::NotRun) == status ? 1 : 0;
    return n;
}

std::string RiskStudy::firstMessage(MapCellStatus status) const {
    for (size_t i = 0; i < samples_.size(); ++i)
        if (sampleFinished(i) && samples_[i].Result.Status == status) return samples_[i].Result.Message;
    return "";
}

void RiskStudy::run(int workers, const JobSink& onJob) {
    if (!error_.empty() || started_.exchange(true)) return;
    if (workers <= 0) workers = DesignMap::DefaultWorkers();
    workers = std::min(workers, jobCount());
    std::string error;
    const ScratchFolder folder = ProgramScratchFolder().Subfolder("risk-", error);
    if (!folder.Valid()) folderError_ = error;
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(workers));
    // A thread the system cannot start leaves its share to the others; with
    // none started the calling thread does all of it.
    for (int w = 1; w < workers; ++w) {
        try {
            pool.emplace_back([this, &folder, &onJob] { work(folder, onJob); });
        } catch (const std::system_error&) {
            break;
        }
    }
    work(folder, onJob);
    for (std::thread& t : pool) t.join();
}

void RiskStudy::work(const ScratchFolder& folder, const JobSink& onJob) {
    std::string error;
    const ScratchFolder scratch = folder.Subfolder("worker-", error);
    const int tornadoJobs = static_cast<int>(tornado_.size());
    while (!cancel_.load()) {
        const int index = next_.fetch_add(1);
        if (index >= jobCount()) break;
        // The tornado first: a study cancelled early still has it.
        const bool tornado = index < tornadoJobs;
        RiskSample& job = tornado ? tornado_[static_cast<size_t>(index)]
                                  : samples_[static_cast<size_t>(index - tornadoJobs)];
        calculate(job, tornado, tornado ? static_cast<size_t>(index / 2) : 0, scratch.Path(), error);
        finished_[static_cast<size_t>(index)].store(true, std::memory_order_release);
        done_.fetch_add(1);
        if (onJob) {
            const std::lock_guard<std::mutex> lock(sinkMutex_);
            onJob(job.Index);
        }
    }
}

void RiskStudy::calculate(RiskSample& job, bool tornado, size_t input, const std::string& scratch,
                          const std::string& scratchError) const {
    std::vector<std::pair<MapInput, double>> values;
    if (tornado) {
        values.emplace_back(request_.Inputs[input].Input, job.Values[0]);
    } else {
        for (size_t k = 0; k < request_.Inputs.size(); ++k)
            values.emplace_back(request_.Inputs[k].Input, job.Values[k]);
    }
    CalculateCell({project_, options_, paths_, solver_, solverError_, folderError_}, values, scratch,
                  scratchError, job.Result);
}

}  // namespace vesk
