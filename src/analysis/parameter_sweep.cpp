/*
 * Runs the graph calculations behind the Graph menu and the results windows. RunGraph resets
 * ws.Graph and sets the legend names, then takes one of two paths. A sweep writes each point of a
 * range of depth of cover or crosscut spacing into the working record of the active method (Kavo
 * for longwall, Ondar for room and pillar), solves the case quietly and collects one table row. A
 * profile solves once and reads the stress profiles. Each public entry makes a RunRecords guard
 * first, so only ws.Graph keeps what the run produced; a failure or cancel clears the graph data.
 */
#include "analysis/parameter_sweep.h"

#include "analysis/calculation_driver.h"
#include "analysis/workspace.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "graphs/graph_kinds.h"
#include "interaction/sweep_range.h"
#include "project/units.h"
#include "stresslink/solver_results.h"

namespace vesk {
namespace {

// What a graph's quiet runs overwrite: the working copies (the swept field,
// the units during a run) and every result of the run that filled the
// results windows (model, method and statistics results, report pages). A
// graph puts them back on every way out, so a window keeps showing its own
// run and the next graph starts from the project's values again.
class RunRecords {
public:
    // Each member is a const copy taken when the guard is made. Everything a graph writes to these
    // workspace fields after that point is undone when the guard goes out of scope.
    explicit RunRecords(Workspace& ws)
        : ws_(ws),
          vesk_(ws.VeskWork),
          kavo_(ws.KavoWork),
          ondar_(ws.OndarWork),
          run_(ws.Run),
          model_(ws.Model),
          kavoResults_(ws.Kavo),
          ondarResults_(ws.Ondar),
          stress_(ws.Stress),
          interaction_(ws.Interaction),
          pages_(ws.OutBuf) {}
    RunRecords(const RunRecords&) = delete;
    RunRecords& operator=(const RunRecords&) = delete;
    // Runs on every return path of the entry that made the guard, whether the run is done, failed
    // or cancelled. ws.Graph is not among these fields, so the graph data survives the restore.
    ~RunRecords() {
        ws_.VeskWork = vesk_;
        ws_.KavoWork = kavo_;
        ws_.OndarWork = ondar_;
        ws_.Run = run_;
        ws_.Model = model_;
        ws_.Kavo = kavoResults_;
        ws_.Ondar = ondarResults_;
        ws_.Stress = stress_;
        ws_.Interaction = interaction_;
        ws_.OutBuf = pages_;
    }

private:
    Workspace& ws_;
    const VeskParams vesk_;
    const KavoParams kavo_;
    const OndarParams ondar_;
    const RunValues run_;
    const SolverModel model_;
    const KavoModelState kavoResults_;
    const OndarModelState ondarResults_;
    const StressSummary stress_;
    const InteractionResults interaction_;
    const ReportPages pages_;
};

// Mining mode 1 selects the room and pillar (Ondar) records for the swept field and the results;
// any other value is treated as longwall (Kavo).
bool IsRoomAndPillar(const Workspace& ws) {
    return ws.VeskWork.ActiveMiningMode == 1;
}

// The second case (tailgate loading or retreat) is collected for longwall
// always and for room and pillar when a retreat section exists.
bool CollectsSecondCase(const Workspace& ws) {
    return !IsRoomAndPillar(ws) || ws.OndarWork.LoadingCondition > 0;
}

// Kinds 0 and 2 sweep depth of cover and every other kind crosscut spacing. The base is the
// current value in the active method's record; the Ondar record stores doubles, so its value is
// narrowed to float.
float SweepBase(const Workspace& ws, int kind) {
    const bool depth = kind == 0 || kind == 2;
    if (IsRoomAndPillar(ws)) {
        return static_cast<float>(depth ? ws.OndarWork.DepthOfCover : ws.OndarWork.CrosscutSpacing);
    }
    return depth ? ws.KavoWork.DepthOfCover : ws.KavoWork.CrosscutSpacing;
}

// Mirrors SweepBase's choice of field, so the point written is the same field the range was built
// around.
void SetSweptField(Workspace& ws, int kind, float x) {
    const bool depth = kind == 0 || kind == 2;
    if (IsRoomAndPillar(ws)) {
        (depth ? ws.OndarWork.DepthOfCover : ws.OndarWork.CrosscutSpacing) = x;
    } else {
        (depth ? ws.KavoWork.DepthOfCover : ws.KavoWork.CrosscutSpacing) = x;
    }
}

// One row of the sweep table after a quiet calculation. The critical
// interburden comes out of the statistics in feet; a metric project's graph
// labels its axis in metres, so the values are stored in metres there.
void CollectRow(Workspace& ws, int kind, std::array<float, 7>& row) {
    // Column 0 holds the swept value, set by the caller. Kinds 0 and 1 fill four interburden
    // columns (elements 1 and 2 of the development and retreat arrays); the other kinds fill two
    // safety factor columns.
    const InteractionResults& r = ws.Interaction;
    if (kind <= 1) {
        const bool metric = ws.Header.UnitSystem == 1;
        auto length = [metric](float feet) {
            return metric ? static_cast<float>(feet / FeetPerMetre) : feet;
        };
        row[1] = length(r.CriticalInterburdenDev[1]);
        row[2] = length(r.CriticalInterburdenDev[2]);
        row[3] = length(r.CriticalInterburdenRet[1]);
        row[4] = length(r.CriticalInterburdenRet[2]);
    } else if (IsRoomAndPillar(ws)) {
        row[1] = static_cast<float>(ws.Ondar.OndarSFMS[1]);
        row[2] = static_cast<float>(r.MinOndarSFMS);
    } else {
        row[1] = ws.Kavo.KavoSFMS[1];
        row[2] = ws.Kavo.KavoSFMS[4];
    }
}

// Matches the columns CollectRow filled. For example, a room and pillar project with
// LoadingCondition 0 gets 2 series for kind 0 (development only) and 4 with a retreat section;
// longwall always gets 4 for kinds 0 and 1.
int16_t SweepSeriesCount(const Workspace& ws, int kind) {
    const bool second = CollectsSecondCase(ws);
    if (kind <= 1) return second ? 4 : 2;
    if (IsRoomAndPillar(ws)) return second ? 2 : 1;
    return 2;
}

// GraphSeriesCount 0 is what marks "no graph", so a failed or cancelled sweep leaves no partial
// table behind.
void ClearGraphData(Workspace& ws) {
    ws.Graph.GraphSeriesCount = 0;
    ws.Graph.GraphPointCount = 0;
    ws.Graph.GraphTable.clear();
}

// Rows are 1-based: each solved point increments GraphPointCount before its row is taken. With 3
// points, rows 1 to 3 hold data and row 0 stays zero. The table has one row more than the larger
// of TableRows and the point count, so the index never runs past the end.
GraphRunResult RunSweep(Workspace& ws, int kind, bool showProgress) {
    const SweepRange range =
        ComputeSweepRange(SweepBase(ws, kind), ws.Options.PlotRangeMin, ws.Options.PlotRangeMax);
    GraphData& g = ws.Graph;
    g.GraphTable.assign(
        static_cast<size_t>(std::max<int32_t>(range.TableRows, static_cast<int32_t>(range.Points.size()))) +
            1,
        std::array<float, 7>{});
    if (showProgress) {
        ws.Ui->appendProgress(std::string(CrLf) + (kind == 0 || kind == 2
                                                       ? "Solving for Overburden..."
                                                       : "Solving for Crosscut Spacing..."));
    }
    for (float x : range.Points) {
        // Cancel is checked before each point's calculation, and cancelling discards the rows
        // already collected.
        if (ws.Ui->cancelRequested()) {
            ClearGraphData(ws);
            return {GraphRunStatus::Cancelled, ""};
        }
        SetSweptField(ws, kind, x);
        if (showProgress) ws.Ui->appendProgress(std::string(CrLf) + "Step=" + FormatGeneral(x));
        // Events are processed before each calculation so that the progress line is shown and a
        // cancel request can be seen at the next check.
        ws.Ui->processEvents();
        if (!SolveCase(ws)) {
            ClearGraphData(ws);
            return {GraphRunStatus::Failed, "The calculation at " + FormatGeneral(x) + " failed"};
        }
        g.GraphPointCount += 1;
        std::array<float, 7>& row = g.GraphTable[static_cast<size_t>(g.GraphPointCount)];
        row[0] = x;
        CollectRow(ws, kind, row);
    }
    // Set only after every point has succeeded; until then it stays 0 from RunGraph.
    g.GraphSeriesCount = SweepSeriesCount(ws, kind);
    return {};
}

// One calculation at the current values. Kinds 6 and above read the critical profile through the
// stress link, the others the stress profiles. The point count is the model's element count, and
// Basis keeps the critical element, seam, divisor and development stress of this run beside the
// profiles.
GraphRunResult RunProfile(Workspace& ws, int kind, bool showProgress) {
    if (showProgress) ws.Ui->appendProgress(std::string(CrLf) + "Solving for Stress Distribution...");
    ws.Ui->processEvents();
    if (!SolveCase(ws)) {
        ClearGraphData(ws);
        return {GraphRunStatus::Failed, "The stress model calculation failed"};
    }
    std::string error;
    const bool read =
        kind >= 6 ? ReadCriticalProfile(ws.stressLink(), error) : ReadStressProfiles(ws.stressLink(), error);
    if (!read) {
        ClearGraphData(ws);
        return {GraphRunStatus::Failed, error};
    }
    ws.Graph.GraphPointCount = ws.Model.ElementCount;
    ws.Graph.GraphSeriesCount = 2;
    ws.Graph.Basis = {ws.Model.CriticalElement, ws.Model.CriticalSeam, ws.Run.StressAdjustDivisor,
                      ws.Stress.DevStress};
    return {};
}

// The graph is cleared and the kind and legend names are set before dispatch, so even a failed run
// leaves an empty graph with current labels.
GraphRunResult RunGraph(Workspace& ws, int kind, bool showProgress) {
    ws.Graph.GraphPointCount = 0;
    ws.Graph.GraphSeriesCount = 0;
    ws.Graph.GraphTable.clear();
    ws.Graph.GraphKind = static_cast<int16_t>(kind);
    SeriesLabels(ws, kind, IsRoomAndPillar(ws) ? 1 : 0);
    return IsSweepKind(kind) ? RunSweep(ws, kind, showProgress) : RunProfile(ws, kind, showProgress);
}

}  // namespace

// Kinds 0 and 1 set all four names. Other kinds overwrite only the first two and leave the last
// two as they were. Kinds 4 and above also name the two stress series.
void SeriesLabels(Workspace& ws, int kind, int method) {
    std::array<std::string, 4>& names = ws.Graph.SeriesNames;
    const bool roomAndPillar = method == 1;
    if (kind == 0 || kind == 1) {
        names = {"Development", "Development with Extra Support",
                 roomAndPillar ? "Retreat" : "Tailgate Loading",
                 roomAndPillar ? "Retreat with Extra Support" : "Tailgate Loading with Extra Support"};
    } else {
        names[0] = "Development";
        names[1] = roomAndPillar ? "Retreat" : "Tailgate Loading";
    }
    if (kind >= 4) ws.Graph.StressSeriesNames = {"Total Vertical Stress", "Single Seam Stress"};
}

// An invalid kind returns before anything is touched. The guard is made before PrepareRun, so the
// working copies PrepareRun sets up are undone afterwards as well.
GraphRunResult RunGraphFromMenu(Workspace& ws, int kind) {
    if (kind < 0 || kind >= GraphKindCount) return {GraphRunStatus::InvalidKind, "Invalid graph kind"};
    ws.Graph.GraphOwner = "frmMain";
    const RunRecords untouched(ws);
    if (!PrepareRun(ws)) return {GraphRunStatus::PrepareFailed, ""};
    return RunGraph(ws, kind, true);
}

// There is no PrepareRun here: the working copies left by the window's run are the starting point,
// and no progress lines are written.
GraphRunResult RunGraphFromResults(Workspace& ws, int kind, const std::string& owner) {
    if (kind < 0 || kind >= GraphKindCount) return {GraphRunStatus::InvalidKind, "Invalid graph kind"};
    ws.Graph.GraphOwner = owner;
    const RunRecords untouched(ws);
    return RunGraph(ws, kind, false);
}

}  // namespace vesk
