/*
 * Wraps one BatchSession per Python project, owned through batch_. batch() throws ProjectFailure
 * once close() has reset it, so every method fails the same way afterwards. Calculations, graphs,
 * maps and saves go through ownWorkspace, which first has the session keep a scratch folder of
 * this process; echo and convert use the workspace as it is. After each run the session's messages
 * are taken: on failure they become the exception's text, on success the warnings.
 */
#include "python/python_project.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <system_error>

#include "analysis/calculation_driver.h"
#include "analysis/design_map.h"
#include "analysis/input_echo.h"
#include "analysis/parameter_sweep.h"
#include "analysis/result_json.h"
#include "graphs/plotted_series.h"
#include "project/project_file.h"
#include "project/project_records.h"
#include "utilities/project_conversion.h"

namespace vesk::python {

// moduleFolder_ is declared before batch_, so it is already set when batch_'s initializer reads
// it.
PythonProject::PythonProject(std::string moduleFolder)
    : moduleFolder_(std::move(moduleFolder)), batch_(std::make_unique<BatchSession>(moduleFolder_)) {
    // Not the interpreter's folder: a build tree's module must not pick up an
    // installed solver library beside /usr/bin.
    batch().ws.Solver = SolverLibrary(moduleFolder_);
}

// A failed open throws from the constructor, so Python never gets a project that did not open.
PythonProject::PythonProject(const std::string& path, const std::string& moduleFolder)
    : PythonProject(moduleFolder) {
    std::string error;
    if (!batch_->open(path, error)) throw ProjectFailure(error);
}

Workspace& PythonProject::ownWorkspace() {
    std::string error;
    if (!batch().keepOwnFolder(error)) throw CalculationFailure(error);
    return batch().ws;
}

std::unique_ptr<PythonProject> PythonProject::copy() {
    const Workspace& from = workspace();
    // new rather than std::make_unique, because this constructor is private.
    std::unique_ptr<PythonProject> out(new PythonProject(moduleFolder_));
    std::string error;
    if (!out->batch_->start(error)) throw ProjectFailure(error);
    Workspace& to = out->batch().ws;
    // Only the ProjectDocument part (records and header) and Options are copied; every other
    // Workspace member keeps what the fresh start gave it.
    static_cast<ProjectDocument&>(to) = static_cast<const ProjectDocument&>(from);
    to.Options = from.Options;
    return out;
}

Workspace& PythonProject::workspace() {
    return batch().ws;
}

BatchSession& PythonProject::batch() {
    if (!batch_) throw ProjectFailure("the project is closed");
    return *batch_;
}

std::string PythonProject::calcJson(std::string& warnings) {
    Workspace& ws = ownWorkspace();
    if (!Calculate(ws)) {
        const std::string message = batch().takeMessages();
        throw CalculationFailure(message.empty() ? "the calculation did not complete" : message);
    }
    warnings = batch().takeMessages();
    return JsonText(CalcResultJson(ws));
}

std::string PythonProject::echo() {
    Workspace& ws = batch().ws;
    CopyStoredToWorking(ws);
    LoadOutBuf0(ws, 1);
    return ws.OutBuf[0];
}

std::string PythonProject::graphJson(int kind, std::string& warnings) {
    Workspace& ws = ownWorkspace();
    const GraphRunResult result = RunGraphFromMenu(ws, kind);
    if (!result.ok()) {
        std::string message = batch().takeMessages();
        // The session's messages come first, the graph's own error after a newline.
        if (!result.Error.empty()) message += (message.empty() ? "" : "\n") + result.Error;
        throw CalculationFailure(message.empty() ? "the graph could not be computed" : message);
    }
    warnings = batch().takeMessages();
    return JsonText(GraphResultJson(kind, PlotSeries(ws.graphView())));
}

std::string PythonProject::mapJson(const MapAxis& x, const MapAxis& y, int jobs, const MapPoll& poll,
                                   bool& stopped, std::vector<std::string>& statuses, std::string& warnings) {
    const std::string axisError = CheckMapAxes(x, y);
    if (!axisError.empty()) throw std::invalid_argument(axisError);
    DesignMap map(ownWorkspace(), x, y);
    // The workers run beside this thread, which asks `poll` whether to go on:
    // an interrupt must not wait for the whole map.
    std::future<void> running = std::async(std::launch::async, [&] { map.run(jobs); });
    const int total = map.cellCount();
    stopped = false;
    // Polls every 50 ms; after a stop, poll is not called again, but the loop still waits for the
    // cells under way.
    while (running.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (!stopped && !poll(map.cellsDone(), total)) {
            stopped = true;
            map.cancel();
        }
    }
    // get() rethrows whatever map.run threw.
    running.get();
    // One last call with done equal to total; false there also marks the map stopped.
    if (!stopped) stopped = !poll(total, total);
    statuses.clear();
    for (const DesignMapCell& cell : map.cells()) statuses.emplace_back(cell.StatusWord());
    // A stopped map is returned as it is, without the refused and failed checks below.
    if (stopped) return JsonText(DesignMapJson(map));
    if (map.count(MapCellStatus::Refused) == total)
        throw std::invalid_argument("the input checks refuse every cell: " +
                                    map.firstMessage(MapCellStatus::Refused));
    const int ok = map.count(MapCellStatus::Ok);
    if (ok == 0) throw CalculationFailure("every cell failed: " + map.firstMessage(MapCellStatus::Failed));
    // Refused cells count as failed here: 12 cells with 9 ok give "3 of 12 cells failed".
    if (ok < total) warnings = std::to_string(total - ok) + " of " + std::to_string(total) + " cells failed";
    return JsonText(DesignMapJson(map));
}

void PythonProject::save(const std::string& path) {
    Workspace& ws = ownWorkspace();
    std::error_code ignored;
    // absolute() reports failure through `ignored` and then gives an empty path, in which case
    // `path` is used as given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    const std::string previous = ws.Header.ProjectFileName;
    ws.Header.ProjectFileName = absolute.empty() ? path : absolute.string();
    // Earlier messages are dropped, so that a failure reports only the save's own.
    batch().takeMessages();
    if (!FileSave(ws)) {
        // The old file name comes back, so a failed save leaves the project named as before.
        ws.Header.ProjectFileName = previous;
        const std::string message = batch().takeMessages();
        throw ProjectFailure(message.empty() ? "cannot write " + path : message);
    }
    batch().takeMessages();
}

void PythonProject::convert(int16_t target) {
    ProjectSession& ws = batch().ws;
    if (ws.Header.UnitSystem == target) return;
    if (!ConvertProjectUnits(ws, target)) throw ProjectFailure("cannot convert the project");
}

}  // namespace vesk::python
