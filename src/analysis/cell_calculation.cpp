#include "analysis/cell_calculation.h"

#include <exception>
#include <optional>

#include "analysis/calculation_driver.h"
#include "analysis/project_inputs.h"
#include "analysis/workspace.h"
#include "base/recording_user_interface.h"

namespace vesk {

void CalculateCell(const CellSetup& setup, const std::vector<std::pair<MapInput, double>>& values,
                   const std::string& scratch, const std::string& scratchError, DesignMapCell& cell) {
    if (!setup.SolverError.empty()) {
        cell.Status = MapCellStatus::Failed;
        cell.Message = std::string("Error in Solution Module: the solver library ") +
                       SolverLibrary::FileName + " could not be loaded. " + setup.SolverError;
        return;
    }
    if (scratch.empty()) {
        cell.Status = MapCellStatus::Failed;
        cell.Message = "Could not make a folder for the solver files. " +
                       (setup.FolderError.empty() ? scratchError : setup.FolderError);
        return;
    }
    RecordingUserInterface ui;
    Workspace ws(ui);
    static_cast<ProjectDocument&>(ws) = setup.Project;
    ws.Options = setup.Options;
    ws.Paths = setup.Paths;
    ws.Paths.SystemTempFolder = scratch;
    ws.Options.iOptDir = 1;  // the solver files go to the worker's own folder
    ws.Solver = setup.Solver;
    // The cell is the project as the input dialogs would leave it with the
    // values typed in: their checks, then the values they derive. Values a
    // dialog refuses are set as they are for the calculation's own checks,
    // whose message a saved project with them would give; where those pass,
    // the dialog's message stands.
    std::optional<InputRefusal> refusal;
    for (const auto& [input, value] : values) {
        refusal = SetProjectInput(ws, input, value);
        if (refusal) break;
    }
    if (refusal)
        for (const auto& [input, value] : values) SetMapInput(ws, input, value);
    try {
        CaseOutcome outcome = CaseOutcome::Refused;
        if (PrepareRun(ws)) {
            if (refusal)
                ShowMessage(ws.messenger(), refusal->Message);
            else
                outcome = SolveCaseOutcome(ws);
        }
        cell.Status = outcome == CaseOutcome::Done      ? MapCellStatus::Ok
                      : outcome == CaseOutcome::Refused ? MapCellStatus::Refused
                                                        : MapCellStatus::Failed;
    } catch (const std::exception& e) {
        MessageRequest fault;
        fault.prompt = e.what();
        ui.messages.push_back(fault);
        cell.Status = MapCellStatus::Failed;
    }
    cell.ActiveMiningMode = ws.VeskWork.ActiveMiningMode;
    if (!cell.ok()) {
        cell.Message = ui.messageText();
        if (cell.Message.empty()) cell.Message = "the calculation did not complete";
        return;
    }
    cell.HasSecondCase = ws.VeskWork.ActiveMiningMode != 1 || ws.OndarWork.LoadingCondition > 0;
    cell.KavoSFMS = ws.Kavo.KavoSFMS;
    cell.OndarSFMS = ws.Ondar.OndarSFMS;
    cell.Interaction = ws.Interaction;
}

}  // namespace vesk
