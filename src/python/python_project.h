#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/batch_session.h"
#include "analysis/map_axis.h"

namespace vesk::python {

// A project file that cannot be read or written; the message is the batch
// program's.
struct ProjectFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A calculation or graph that did not complete; the message is the batch
// program's.
struct CalculationFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One open project of the Python module: its own records, settings and
// private scratch folder for the solver files, so that projects in different
// threads never touch each other's data. The methods are not for two threads
// at once on one project: the bindings hold `mutex` around each call.
class PythonProject {
public:
    // Opens `path` as the batch program does; throws ProjectFailure. The
    // solver library is looked for beside `moduleFolder` first, then through
    // the module's run path.
    PythonProject(const std::string& path, const std::string& moduleFolder);

    // One full calculation: the results as `vesk-cli calc --json` prints them.
    // Messages of a completed run go to `warnings`.
    std::string calcJson(std::string& warnings);

    // The input echo report (report page 0) of the stored records.
    std::string echo();

    // Design graph `kind` (0..7) as `vesk-cli graph --json` prints it.
    std::string graphJson(int kind, std::string& warnings);

    // Called on the calling thread about every 50 ms while a map's workers
    // run, with the cells done and the cell count; false stops the map once
    // the cells under way are done.
    using MapPoll = std::function<bool(int done, int total)>;

    // The design map over axes `x` and `y` with `jobs` workers (0: one per
    // core) as `vesk-cli map --json` prints it; `stopped` tells whether
    // `poll` stopped it (the cells not reached are "not calculated");
    // `statuses` gets each cell's status word, row by row ("ok", "refused",
    // "failed", "not calculated"). Throws
    // std::invalid_argument when the axes cannot be mapped or the input checks
    // refuse every cell, CalculationFailure when every cell failed; a count of
    // failed cells goes to `warnings`.
    std::string mapJson(const MapAxis& x, const MapAxis& y, int jobs, const MapPoll& poll, bool& stopped,
                        std::vector<std::string>& statuses, std::string& warnings);

    // Writes the project to `path`, which becomes its file name.
    void save(const std::string& path);

    // Converts the stored records to `target` (0 English, 1 Metric) as the
    // project conversion does; nothing happens when the project is in that
    // system already.
    void convert(int16_t target);

    // An independent copy: the records, header and settings of this project
    // with a scratch folder of its own.
    std::unique_ptr<PythonProject> copy();

    // Removes the scratch folder; every later use throws ProjectFailure.
    void close() { batch_.reset(); }
    bool closed() const { return batch_ == nullptr; }

    // Throws ProjectFailure once the project is closed.
    ProjectSession& session() { return workspace(); }
    // The results of the last calculation.
    const Workspace& lastRun() { return workspace(); }

    std::mutex mutex;

private:
    // The session's workspace, with a scratch folder of this process (a
    // forked child makes its own); throws CalculationFailure when it cannot.
    Workspace& ownWorkspace();

    explicit PythonProject(std::string moduleFolder);
    Workspace& workspace();
    BatchSession& batch();

    std::string moduleFolder_;
    std::unique_ptr<BatchSession> batch_;
};

}  // namespace vesk::python
