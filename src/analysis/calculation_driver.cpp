#include "analysis/calculation_driver.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "analysis/input_echo.h"
#include "analysis/workspace.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "interaction/interaction_statistics.h"
#include "interaction/multi_seam_checks.h"
#include "longwall/kavo_model.h"
#include "longwall/kavo_report.h"
#include "project/model_limits.h"
#include "project/project_file.h"
#include "project/project_records.h"
#include "project/units.h"
#include "retreat/ondar_model.h"
#include "retreat/ondar_report.h"
#include "stresslink/solver_files.h"
#include "stresslink/solver_model_builder.h"
#include "stresslink/solver_results.h"
#include "stresslink/solver_run.h"

namespace vesk {

namespace {

enum class Method { Kavo, Ondar };

// How a run with reports differs by method and by where it was started (the
// main window's Calculate command, or the Results button of a method dialog).
struct RunStyle {
    Method method;
    int16_t caller;           // window code of the solver call
    const char* loading;      // first progress line ("" for none)
    const char* grid;         // progress line before the model is built
    const char* saving;       // before the solver input is written
    const char* invoking;     // before the solver runs
    bool completedLines;      // "Jirn2D-Vesk calculations completed" and "Compiling output ... "
    int16_t progressFlag;     // of the method's calculation
    const char* errorPrefix;  // of a run-time error's message
    bool keepTempOnError;     // the temporary work file survives a run-time error
};

constexpr RunStyle kKavoCalc{Method::Kavo,
                             SolverCallerMainMenu,
                             "Loading Kavo parameters ...",
                             "Creating Grid for Multiple Seam ...",
                             "Saving Temporary File ...",
                             "Invoking Multi Seam Calculations ...",
                             true,
                             0,
                             "Error in CalculateResultsKavo_Calc: ",
                             true};
constexpr RunStyle kOndarCalc{Method::Ondar,
                              SolverCallerMainMenu,
                              "Loading Ondar parameters ...",
                              "Creating Grid for Multiple Seam ...",
                              "Saving Temporary Files ...",
                              "Invoking Multiple Seam Calculations ...",
                              true,
                              0,
                              "Error in CalculateResultsOndar_Calc: ",
                              true};
constexpr RunStyle kKavoDialog{Method::Kavo,
                               SolverCallerKavoDialog,
                               "",
                               "Multi Seam Creating Grid ...",
                               "Saving Temporary File ...",
                               "Invoking Multi Seam Calculations ...",
                               false,
                               -1,
                               "Error KavoParm: ",
                               false};
constexpr RunStyle kOndarDialog{Method::Ondar,
                                SolverCallerOndarDialog,
                                "",
                                "Creating Grid for Multiple Seam ...",
                                "Saving Temporary Files ...",
                                "Invoking Multiple Seam Calculations ...",
                                false,
                                -1,
                                "Error OndarParm: ",
                                false};

void Progress(Workspace& ws, const std::string& line) {
    ws.Ui->appendProgress(std::string(CrLf) + line);
    ws.Ui->processEvents();
}

// A run with reports stops between its steps when the user asks; the solver
// call itself cannot be interrupted and runs to its end.
bool Cancelled(Workspace& ws) {
    if (!ws.Ui->cancelRequested()) return false;
    Progress(ws, "Calculations cancelled ...");
    return true;
}

// A fault while reading the results; its text follows the routine's name in
// the error message.
struct RunError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The model codes of both seams, as the retreat dialog's run keeps them
// beside the solver files.
bool WriteGridFile(const Workspace& ws) {
    return WriteSolverFile(SolverFilePath(ws.Options, ws.Paths, ws.Header.ProjectFileName, ".grid"),
                           ws.Model.GridCodes[0] + '\n' + ws.Model.GridCodes[1] + '\n');
}

// Builds the stress model from the (English) working copies, writes the solver
// input and runs the solver. False when the run must end; every message has
// been shown then. Runs with reports (style given) print their progress lines.
bool RunStressModel(Workspace& ws, const RunStyle* style, std::string& vk1Path) {
    if (!BuildSolverModel(ws.stressLink())) {
        // The grid message has been shown; solving a broken model would only
        // add a second, confusing message.
        Progress(ws, "Calculations aborted ...");
        return false;
    }
    if (style != nullptr) Progress(ws, style->saving);
    const std::string inputPath = SolverFilePath(ws.Options, ws.Paths, ws.Header.ProjectFileName, ".in2");
    vk1Path = SolverFilePath(ws.Options, ws.Paths, ws.Header.ProjectFileName, ".vk1");
    std::string reason;
    if (!WriteSolverInput(ws.stressLink(), inputPath, &reason)) {
        ShowMessage(ws.messenger(),
                    "Could not write the solver input file: " +
                        (inputPath.empty() ? reason : inputPath + " (" + reason + ")"),
                    MessageButtons::Ok, MessageIcon::Error);
        Progress(ws, "Calculations aborted ...");
        return false;
    }
    if (style == &kOndarDialog) WriteGridFile(ws);  // for viewing only; a failure does not matter
    // Results of an earlier run with the same base name must never pass for
    // this run's: a solver that ends without writing its files leaves none.
    for (const char* extension : {".vk1", ".vk2", ".dat"}) {
        std::error_code ignored;
        std::filesystem::remove(SolverFilePath(ws.Options, ws.Paths, ws.Header.ProjectFileName, extension),
                                ignored);
    }
    if (style != nullptr && Cancelled(ws)) return false;
    if (style != nullptr) Progress(ws, style->invoking);
    if (!RunSolver(ws.stressLink(), inputPath, style != nullptr ? style->caller : SolverCallerMainMenu)) {
        Progress(ws, "Calculations aborted ...");
        return false;
    }
    return true;
}

// Reads the two stresses of the critical pillar and turns the induced stress
// into a pillar stress. Retreat runs take a negative induced stress as 0.
void ReadMultiSeamStress(Workspace& ws, const std::string& vk1Path, Method method, bool withProgress) {
    if (withProgress) Progress(ws, "Reading Multi Seam Stress ...");
    std::string error;
    RunValues& run = ws.Run;
    if (!ReadCriticalStresses(vk1Path, run.avgSingleSeamStress, run.avgMultiSeamStress, error))
        throw RunError(error);
    if (method == Method::Ondar && run.avgMultiSeamStress < 0) run.avgMultiSeamStress = 0;
    if (withProgress) {
        Progress(ws, "avgSingleSeamStress = " + FormatGeneral(run.avgSingleSeamStress));
        Progress(ws, "avgMultiSeamStress = " + FormatGeneral(run.avgMultiSeamStress));
    }
    if (run.StressAdjustDivisor > 0) {
        run.avgMultiSeamStress = run.avgMultiSeamStress / run.StressAdjustDivisor;
        if (withProgress)
            Progress(ws, "avgMultiSeamStress adjusted= " + FormatGeneral(run.avgMultiSeamStress));
    }
}

// The retreat method's way back for a metric project: inputs and results in
// project units, UnitSystem metric; then the working copies are put back
// exactly as they were before the run.
void OndarBackToProjectUnits(Workspace& ws, const ProjectUnitsSnapshot& units) {
    if (!units.Converted) return;
    ws.Header.UnitSystem = Metric;
    OndarToProjectUnits(ws.ondarRun());
    RestoreProjectUnits(ws, units);
}

// A value the stress model cannot compute with is refused before anything
// is built or written; the message names the field and its range.
bool WithinModelLimits(Workspace& ws) {
    const ModelLimitFault fault =
        CheckModelLimits(ws.VeskWork, ws.KavoWork, ws.OndarWork, ws.Header.UnitSystem);
    if (!fault.failed()) return true;
    ShowMessage(ws.messenger(), fault.Message, MessageButtons::Ok, MessageIcon::Error, ModelLimitTitle);
    return false;
}

// Runs with reports. Returns true when the results window should open.
bool ReportRun(Workspace& ws, const RunStyle& style) {
    const Method method = style.method;
    if (style.loading[0] != '\0') Progress(ws, style.loading);
    if (!SaveTempWorkFile(ws)) return false;
    Progress(ws, style.grid);
    const ProjectUnitsSnapshot units = ToEnglishUnits(ws, ws.Run, method == Method::Kavo ? 0 : 1);

    std::string vk1Path;
    if (Cancelled(ws) || !RunStressModel(ws, &style, vk1Path) || Cancelled(ws)) {
        RestoreProjectUnits(ws, units);
        DeleteTempWorkFile(ws);
        return false;
    }

    try {
        ReadMultiSeamStress(ws, vk1Path, method, true);
        if (style.completedLines) {
            Progress(ws, "Jirn2D-Vesk calculations completed");
            Progress(ws, "Compiling output ... ");
        }
        if (method == Method::Kavo) {
            if (!KavoLoadModelInputs(ws.kavoRun())) {
                RestoreProjectUnits(ws, units);
                DeleteTempWorkFile(ws);
                return false;
            }
            KavoCalculate(ws.kavoRun(), style.progressFlag);
            KavoReportStabilityFactors(ws.kavoRun());
            KavoReportCapacityAndLoads(ws.kavoRun(), 1);
            ws.Run.QuietRun = 0;
            InteractionStatistics(ws.interactionRun());
            RestoreProjectUnits(ws, units);
        } else {
            if (!OndarLoadModelInputs(ws.ondarRun())) {
                RestoreProjectUnits(ws, units);
                DeleteTempWorkFile(ws);
                return false;
            }
            OndarCalculate(ws.ondarRun(), style.progressFlag);
            OndarBackToProjectUnits(ws, units);
            OndarReportStabilityFactors(ws.ondarRun());
            OndarReportAMZData(ws.ondarRun());
            OndarReportPillars(ws.ondarRun());
            OndarReportBarriers(ws.ondarRun());
            OndarReportRemnantsAndLeave(ws.ondarRun());
            ws.Run.QuietRun = 0;
            InteractionStatistics(ws.interactionRun());
        }
        LoadOutBuf0(ws, 1);
    } catch (const std::exception& e) {
        // After a Calculate command the temporary work file stays: the next
        // start offers the inputs of the interrupted run.
        RestoreProjectUnits(ws, units);
        if (!style.keepTempOnError) DeleteTempWorkFile(ws);
        ShowMessage(ws.messenger(), std::string(style.errorPrefix) + e.what(), MessageButtons::Ok,
                    MessageIcon::Error);
        return false;
    }
    DeleteTempWorkFile(ws);
    return true;
}

CaseOutcome QuietRun(Workspace& ws, Method method) {
    const char* routine = method == Method::Kavo ? "CalculateResultsKavo" : "CalculateResultsOndar";
    const ProjectUnitsSnapshot units = ToEnglishUnits(ws, ws.Run, method == Method::Kavo ? 0 : 1);
    std::string vk1Path;
    if (!RunStressModel(ws, nullptr, vk1Path)) {
        RestoreProjectUnits(ws, units);
        return CaseOutcome::Failed;
    }
    try {
        ReadMultiSeamStress(ws, vk1Path, method, false);
        if (method == Method::Kavo) {
            if (!KavoLoadModelInputs(ws.kavoRun())) {
                RestoreProjectUnits(ws, units);
                return CaseOutcome::Refused;
            }
            KavoCalculate(ws.kavoRun(), 0);
            ws.Run.QuietRun = -1;
            InteractionStatistics(ws.interactionRun());
            RestoreProjectUnits(ws, units);
        } else {
            if (!OndarLoadModelInputs(ws.ondarRun())) {
                RestoreProjectUnits(ws, units);
                return CaseOutcome::Refused;
            }
            OndarCalculate(ws.ondarRun(), 0);
            OndarBackToProjectUnits(ws, units);
            ws.Run.QuietRun = -1;
            InteractionStatistics(ws.interactionRun());
        }
    } catch (const std::exception& e) {
        RestoreProjectUnits(ws, units);
        ShowMessage(ws.messenger(), std::string("Error in ") + routine + ": " + e.what(), MessageButtons::Ok,
                    MessageIcon::Error);
        return CaseOutcome::Failed;
    }
    return CaseOutcome::Done;
}

}  // namespace

bool Calculate(Workspace& ws) {
    if (ws.State.NoData == ByteTrue) {
        // Said with where the data go: a new user has nothing else to go on.
        ShowMessage(ws.messenger(),
                    std::string("Data not entered or File not Loaded. Solution module can not be "
                                "invoked.") +
                        CrLf + NoDataHint);
        return false;
    }
    if (!PrepareRun(ws)) return false;
    return ws.VeskInput.ActiveMiningMode != 0 ? CalculateResultsOndar_Calc(ws)
                                              : CalculateResultsKavo_Calc(ws);
}

bool PrepareRun(Workspace& ws) {
    if (ws.State.NoData == ByteTrue) {
        ShowMessage(ws.messenger(), "Load data first");
        return false;
    }
    CopyStoredToWorking(ws);
    if (ws.OndarWork.ArchFactor == 0.0f && ws.OndarWork.ArchFactorAuto == 1)
        ws.OndarWork.ArchFactor = CalcArchFactorAuto(ws);
    return ValidateMultiSeamInputs(ws.VeskWork, ws.messenger()) && WithinModelLimits(ws);
}

float CalcArchFactorAuto(const Workspace& ws) {
    const OndarParams& o = ws.OndarWork;
    float b = 0;
    for (int i = 1; i <= o.NumberOfEntries - 1 && i < static_cast<int>(o.EntryCenters.size()); ++i)
        b += static_cast<float>(o.EntryCenters[static_cast<size_t>(i)]);
    float H = static_cast<float>(o.DepthOfCover);
    if (b == 0.0f) return 1.0f;
    float L;
    if (ws.Header.UnitSystem == Metric) {
        H = static_cast<float>(H * FeetPerMetre);
        b = static_cast<float>(b * FeetPerMetre);
        L = static_cast<float>(H - 262.4671916010498);
    } else {
        L = H - 80.0f;
    }
    float f = 0;
    if (H > 25.0f) f = 1.0f - 0.28f * std::log(H / b);
    if (L < b) f = 1.0f;
    if (f < 0.28f) f = 0.28f;
    return static_cast<float>(RoundHalfEven(static_cast<double>(f), 2));
}

bool CalculateResultsKavo_Calc(Workspace& ws) {
    return ReportRun(ws, kKavoCalc);
}

bool CalculateResultsOndar_Calc(Workspace& ws) {
    return ReportRun(ws, kOndarCalc);
}

bool DialogRunKavo(Workspace& ws) {
    return WithinModelLimits(ws) && ReportRun(ws, kKavoDialog);
}

bool DialogRunOndar(Workspace& ws) {
    return WithinModelLimits(ws) && ReportRun(ws, kOndarDialog);
}

bool CalculateResultsKavo(Workspace& ws) {
    return QuietRun(ws, Method::Kavo) == CaseOutcome::Done;
}

bool CalculateResultsOndar(Workspace& ws) {
    return QuietRun(ws, Method::Ondar) == CaseOutcome::Done;
}

bool SolveCase(Workspace& ws) {
    return SolveCaseOutcome(ws) == CaseOutcome::Done;
}

CaseOutcome SolveCaseOutcome(Workspace& ws) {
    return QuietRun(ws, ws.VeskWork.ActiveMiningMode == 1 ? Method::Ondar : Method::Kavo);
}

}  // namespace vesk
