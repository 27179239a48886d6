#include "python/python_project.h"

#include <filesystem>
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

PythonProject::PythonProject(const std::string& path, const std::string& moduleFolder)
    : batch_(std::make_unique<BatchSession>(moduleFolder)) {
    // Not the interpreter's folder: a build tree's module must not pick up an
    // installed solver library beside /usr/bin.
    batch_->ws.Solver = SolverLibrary(moduleFolder);
    std::string error;
    if (!batch_->open(path, error)) throw ProjectFailure(error);
}

Workspace& PythonProject::ownWorkspace() {
    std::string error;
    if (!batch_->keepOwnFolder(error)) throw CalculationFailure(error);
    return batch_->ws;
}

std::string PythonProject::calcJson(std::string& warnings) {
    Workspace& ws = ownWorkspace();
    if (!Calculate(ws)) {
        const std::string message = batch_->takeMessages();
        throw CalculationFailure(message.empty() ? "the calculation did not complete" : message);
    }
    warnings = batch_->takeMessages();
    return JsonText(CalcResultJson(ws));
}

std::string PythonProject::echo() {
    Workspace& ws = batch_->ws;
    CopyStoredToWorking(ws);
    LoadOutBuf0(ws, 1);
    return ws.OutBuf[0];
}

std::string PythonProject::graphJson(int kind, std::string& warnings) {
    Workspace& ws = ownWorkspace();
    const GraphRunResult result = RunGraphFromMenu(ws, kind);
    if (!result.ok()) {
        std::string message = batch_->takeMessages();
        if (!result.Error.empty()) message += (message.empty() ? "" : "\n") + result.Error;
        throw CalculationFailure(message.empty() ? "the graph could not be computed" : message);
    }
    warnings = batch_->takeMessages();
    return JsonText(GraphResultJson(kind, PlotSeries(ws.graphView())));
}

std::string PythonProject::mapJson(const MapAxis& x, const MapAxis& y, int jobs, std::string& warnings) {
    const std::string axisError = CheckMapAxes(x, y);
    if (!axisError.empty()) throw std::invalid_argument(axisError);
    DesignMap map(ownWorkspace(), x, y);
    map.run(jobs);
    const int total = map.cellCount();
    if (map.count(MapCellStatus::Refused) == total)
        throw std::invalid_argument("the input checks refuse every cell: " +
                                    map.firstMessage(MapCellStatus::Refused));
    const int ok = map.count(MapCellStatus::Ok);
    if (ok == 0) throw CalculationFailure("every cell failed: " + map.firstMessage(MapCellStatus::Failed));
    if (ok < total) warnings = std::to_string(total - ok) + " of " + std::to_string(total) + " cells failed";
    return JsonText(DesignMapJson(map));
}

void PythonProject::save(const std::string& path) {
    Workspace& ws = ownWorkspace();
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    const std::string previous = ws.Header.ProjectFileName;
    ws.Header.ProjectFileName = absolute.empty() ? path : absolute.string();
    batch_->takeMessages();
    if (!FileSave(ws)) {
        ws.Header.ProjectFileName = previous;
        const std::string message = batch_->takeMessages();
        throw ProjectFailure(message.empty() ? "cannot write " + path : message);
    }
    batch_->takeMessages();
}

void PythonProject::convert(int16_t target) {
    ProjectSession& ws = batch_->ws;
    if (ws.Header.UnitSystem == target) return;
    if (!ConvertProjectUnits(ws, target)) throw ProjectFailure("cannot convert the project");
}

}  // namespace vesk::python
