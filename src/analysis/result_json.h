#pragma once
// The results of a run as JSON under the program's own names: what
// `vesk-cli calc --json` and `graph --json` print and what the Python module
// returns.
#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "graphs/plotted_series.h"
#include "interaction/interaction_results.h"

namespace vesk {

struct Workspace;
class DesignMap;
struct DesignMapCell;

using CalcJson = nlohmann::ordered_json;

// A Single result as ShortestDecimal; not-a-number and infinities are null.
CalcJson JsonValue(float value);
CalcJson JsonValue(double value);

// The predicted conditions as page 1 words them: "Development" and, for a
// case the page names, "Tailgate" (longwall) or "Retreat".
CalcJson VerdictKeys(const InteractionResults& results, int16_t activeMiningMode);

// Elements 1..N of a 1-based result array (element 0 unused).
template <typename T, std::size_t Size>
CalcJson JsonArray(const std::array<T, Size>& values, std::size_t count) {
    CalcJson out = CalcJson::array();
    for (std::size_t i = 1; i <= count && i < Size; ++i) out.push_back(JsonValue(values[i]));
    return out;
}

// The units of the results: "System" ("english", "metric"), the project's
// "Length" and "Stress" units, "Keys" (the unit of each model-unit key: the
// statistics work in ft and psi whatever the project's units) and
// "InProjectUnits" (the unit of each key of the results' "InProjectUnits"
// object, which holds the same values converted as page 1 converts them).
// `withRun`: the keys of a whole calculation, not only those of a map cell.
CalcJson UnitsJson(int16_t unitSystem, bool withRun);

// The last report page of the working copy's method: 4 longwall, 6 retreat.
int LastReportPage(const Workspace& ws);

// The results of a full run: model, stresses, the method's factors, the
// interaction statistics, the verdicts and the report pages.
CalcJson CalcResultJson(const Workspace& ws);

// Results of the longwall method: KavoSF, KavoSFR, KavoSFMS, KavoSFRMS,
// KavoTotalStress, KavoLoads (arrays of the five loading conditions).
void AddLongwallKeys(const Workspace& ws, CalcJson& out);

// Results of the room-and-pillar method: OndarSF, OndarSFMS (by stage) and
// BarrierSF (by stage, then side).
void AddRetreatKeys(const Workspace& ws, CalcJson& out);

// A design graph: its kind and each plotted curve's legend name and points.
CalcJson GraphResultJson(int kind, const std::vector<PlottedSeries>& series);

// A design map: its two axes (input name and values, as a saved project
// keeps them) and each cell's status and results, row by row.
CalcJson DesignMapJson(const DesignMap& map);

// The results of a completed map cell under the calculation's own names
// (Verdict, the method's multiple-seam factors and suggested value, the
// critical interburden and allowable stress of both cases); nothing for a
// cell that did not complete. InProjectUnits holds the lengths and stresses
// converted to the unit system's.
void AddMapCellResults(const DesignMapCell& cell, int16_t unitSystem, CalcJson& out);

// The text every front end prints: two-space indents, bytes that are not
// UTF-8 replaced.
std::string JsonText(const CalcJson& json);

}  // namespace vesk
