#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "analysis/risk_sample.h"
#include "analysis/uncertain_input.h"
#include "project/data_paths.h"
#include "project/project_document.h"
#include "project/settings.h"
#include "stresslink/solver_library.h"

namespace vesk {

struct Workspace;
class ScratchFolder;

// What an uncertainty study is asked for.
struct RiskRequest {
    std::vector<UncertainInput> Inputs;
    int Samples = 1000;
    uint64_t Seed = 1;
    bool LatinHypercube = true;
};

// An uncertainty study: samples of the project with its uncertain inputs
// drawn from their distributions, every sample a complete quiet calculation
// exactly as a design-map cell is one (the input dialogs' rule, the checks,
// model, solver, method and statistics of Calculate).
//
// The values of every sample are drawn when the study is made, from the
// seed alone (plain Monte Carlo, or a Latin hypercube of Samples strata per
// input), so they do not depend on the workers. Each input's draws are cut
// to the range the input dialogs and the model accept for it, found on the
// project. Besides the samples, the study calculates a tornado: the project
// with one input at its 10th and at its 90th percentile, the others as they
// are.
//
// run() spreads the calculations over worker threads with private folders
// for the solver files, like a design map; from any thread while it works:
// jobsDone(), cancel() (the calculations under way finish and are kept), and
// the finished calculations (sampleFinished, tornadoFinished, count,
// firstMessage and SummarizeRisk read only those), so a window can show the
// study as it fills in.
class RiskStudy {
public:
    // Called from the worker that finished a calculation, one call at a time,
    // with the sample's index, or -1 for a tornado calculation. Must not throw.
    using JobSink = std::function<void(int sample)>;

    // Copies what it needs of the workspace and loads the solver library (on
    // the calling thread, the one that runs the workspace's calculations).
    RiskStudy(const Workspace& ws, const RiskRequest& request);
    ~RiskStudy();
    RiskStudy(const RiskStudy&) = delete;
    RiskStudy& operator=(const RiskStudy&) = delete;

    // "" when the request can be studied; otherwise why not (no input, an
    // input twice, fewer than 2 samples or more than MaxMapCells, a distribution's fault, a range the
    // model refuses entirely), naming the input. run() then does nothing.
    const std::string& error() const { return error_; }

    const RiskRequest& request() const { return request_; }
    const std::vector<UncertainInput>& inputs() const { return request_.Inputs; }
    const ProjectDocument& project() const { return project_; }
    // How many draws of input k the whole distribution put outside its range.
    int truncated(size_t k) const { return truncated_[k]; }
    // The project's value of input k.
    double projectValue(size_t k) const { return projectValues_[k]; }

    // Every sample; while the study runs, a sample's Result may be read only
    // once sampleFinished(its index) is true.
    const std::vector<RiskSample>& samples() const { return samples_; }
    bool sampleFinished(size_t i) const { return finished(tornado_.size() + i); }
    // Input k at its 10th (high false) or 90th percentile, the others at the
    // project's values; Values holds that one value.
    const RiskSample& tornado(size_t k, bool high) const { return tornado_[2 * k + (high ? 1 : 0)]; }
    bool tornadoFinished(size_t k, bool high) const { return finished(2 * k + (high ? 1 : 0)); }

    int jobCount() const { return static_cast<int>(tornado_.size() + samples_.size()); }
    void run(int workers = 0, const JobSink& onJob = {});
    void cancel() { cancel_.store(true); }
    bool cancelled() const { return cancel_.load(); }
    int jobsDone() const { return done_.load(); }

    // Samples that ended with `status` (NotRun: not finished), and the first
    // one's message.
    int count(MapCellStatus status) const;
    std::string firstMessage(MapCellStatus status) const;

private:
    void draw();
    // Job `job` (the tornado's first, then the samples) has ended.
    bool finished(size_t job) const { return finished_[job].load(std::memory_order_acquire); }
    void work(const ScratchFolder& folder, const JobSink& onJob);
    void calculate(RiskSample& job, bool tornado, size_t input, const std::string& scratch,
                   const std::string& scratchError) const;

    RiskRequest request_;
    ProjectDocument project_;
    Settings options_;
    DataPaths paths_;
    SolverLibrary solver_;
    std::string solverError_;
    std::string folderError_;
    std::string error_;
    std::vector<double> projectValues_;
    std::vector<int> truncated_;
    std::vector<RiskSample> samples_;
    std::vector<RiskSample> tornado_;
    std::unique_ptr<std::atomic<bool>[]> finished_;
    std::atomic<int> next_{0};
    std::atomic<int> done_{0};
    std::atomic<bool> cancel_{false};
    std::atomic<bool> started_{false};
    std::mutex sinkMutex_;
};

}  // namespace vesk
