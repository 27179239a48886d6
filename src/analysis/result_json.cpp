/*
 * Builds the JSON of calculation results, design graphs, design maps and map cells as nlohmann
 * ordered_json, so keys keep their insertion order. Numbers go through JsonValue, which turns
 * non-finite values into null, and 1-based result arrays go through JsonArray. Each results object
 * carries a Units object from UnitsJson and an InProjectUnits object that repeats the interaction
 * statistics converted to the project's units; for a full run it also repeats the stress summary.
 * ActiveMiningMode 1 (retreat) or any other value (longwall) decides the second verdict key, the
 * method keys and the number of report pages.
 */
#include "analysis/result_json.h"

#include <cmath>
#include <iterator>
#include <string>

#include "analysis/design_map.h"
#include "analysis/workspace.h"
#include "base/text_format.h"
#include "interaction/result_units.h"
#include "project/units.h"

namespace vesk {

// Non-finite values become null; finite doubles are stored unchanged.
CalcJson JsonValue(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

// Finite floats go through ShortestDecimal instead of being widened directly to double.
CalcJson JsonValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    return ShortestDecimal(value);
}

// Only verdicts other than None get a key, so two None verdicts give an empty object; mode 1 names
// the second case Retreat, any other mode Tailgate.
CalcJson VerdictKeys(const InteractionResults& r, int16_t activeMiningMode) {
    CalcJson verdict = CalcJson::object();
    if (r.DevelopmentVerdict != InteractionVerdict::None)
        verdict["Development"] = std::string(VerdictWord(r.DevelopmentVerdict));
    if (r.SecondCaseVerdict != InteractionVerdict::None) {
        const char* second = activeMiningMode == 1 ? "Retreat" : "Tailgate";
        verdict[second] = std::string(VerdictWord(r.SecondCaseVerdict));
    }
    return verdict;
}

namespace {

// The statistics' arrays (ft, psi) and the stress summary (psi) as the
// calculation keeps them.
constexpr const char* kCriticalKeys[] = {"CriticalInterburdenDev", "CriticalInterburdenRet"};
constexpr const char* kAllowableKeys[] = {"AllowableStressDev", "AllowableStressRet"};
constexpr const char* kSummaryKeys[] = {"DevStress", "DevAbutmentStress", "DevTotalStress",
                                        "RetreatStressIncrease", "RetreatTotalStress"};

// Elements 1 and 2 (without and with supplemental support) converted to the
// project's units.
CalcJson ProjectUnitPair(const std::array<float, 3>& values, double (*convert)(float, int16_t),
                         int16_t unitSystem) {
    CalcJson out = CalcJson::array();
    for (size_t i = 1; i <= 2; ++i) out.push_back(JsonValue(convert(values[i], unitSystem)));
    return out;
}

// Lengths use InterburdenInProjectUnits and stresses StressInProjectUnits, each over the same two
// elements.
CalcJson InteractionInProjectUnits(const InteractionResults& r, int16_t unitSystem) {
    CalcJson out = CalcJson::object();
    out["CriticalInterburdenDev"] =
        ProjectUnitPair(r.CriticalInterburdenDev, InterburdenInProjectUnits, unitSystem);
    out["CriticalInterburdenRet"] =
        ProjectUnitPair(r.CriticalInterburdenRet, InterburdenInProjectUnits, unitSystem);
    out["AllowableStressDev"] = ProjectUnitPair(r.AllowableStressDev, StressInProjectUnits, unitSystem);
    out["AllowableStressRet"] = ProjectUnitPair(r.AllowableStressRet, StressInProjectUnits, unitSystem);
    return out;
}

}  // namespace

// Keys maps each result key to its fixed model unit, while InProjectUnits maps the converted keys
// to the project's units; withRun adds the keys that only a full run produces. KavoTotalStress and
// KavoLoads are listed whatever the method, so CalcResultJson prunes this list afterwards.
CalcJson UnitsJson(int16_t unitSystem, bool withRun) {
    const std::string length = LengthUnitName(unitSystem);
    const std::string stress = StressUnitName(unitSystem);
    CalcJson keys = CalcJson::object();
    if (withRun) {
        keys["ElementWidth"] = "ft";
        keys["avgSingleSeamStress"] = "psi";
        keys["avgMultiSeamStress"] = "psi";
        keys["KavoTotalStress"] = "psi";
        keys["KavoLoads"] = "lb/ft";
        for (const char* key : kSummaryKeys) keys[key] = "psi";
    }
    for (const char* key : kCriticalKeys) keys[key] = "ft";
    for (const char* key : kAllowableKeys) keys[key] = "psi";
    CalcJson converted = CalcJson::object();
    for (const char* key : kCriticalKeys) converted[key] = length;
    for (const char* key : kAllowableKeys) converted[key] = stress;
    if (withRun)
        for (const char* key : kSummaryKeys) converted[key] = stress;
    // Any unit system other than Metric reports english.
    return CalcJson{{"System", unitSystem == Metric ? "metric" : "english"},
                    {"Length", length},
                    {"Stress", stress},
                    {"Keys", keys},
                    {"InProjectUnits", converted}};
}

int LastReportPage(const Workspace& ws) {
    return ws.VeskWork.ActiveMiningMode == 1 ? 6 : 4;
}

CalcJson CalcResultJson(const Workspace& ws) {
    CalcJson out = CalcJson::object();
    out["ElementWidth"] = JsonValue(ws.Model.ElementWidth);
    out["ElementCount"] = ws.Model.ElementCount;
    out["CriticalElement"] = ws.Model.CriticalElement;
    out["CriticalSeam"] = ws.Model.CriticalSeam;
    out["StressAdjustDivisor"] = JsonValue(ws.Run.StressAdjustDivisor);
    out["avgSingleSeamStress"] = JsonValue(ws.Run.avgSingleSeamStress);
    out["avgMultiSeamStress"] = JsonValue(ws.Run.avgMultiSeamStress);
    // The method keys are added before the pruning below, which keeps only keys present in out.
    if (ws.VeskWork.ActiveMiningMode == 1)
        AddRetreatKeys(ws, out);
    else
        AddLongwallKeys(ws, out);
    const StressSummary& s = ws.Stress;
    out["DevStress"] = JsonValue(s.DevStress);
    out["DevAbutmentStress"] = JsonValue(s.DevAbutmentStress);
    out["DevTotalStress"] = JsonValue(s.DevTotalStress);
    out["RetreatStressIncrease"] = JsonValue(s.RetreatStressIncrease);
    out["RetreatTotalStress"] = JsonValue(s.RetreatTotalStress);
    const InteractionResults& r = ws.Interaction;
    out["CriticalInterburdenDev"] = JsonArray(r.CriticalInterburdenDev, 2);
    out["AllowableStressDev"] = JsonArray(r.AllowableStressDev, 2);
    out["CriticalInterburdenRet"] = JsonArray(r.CriticalInterburdenRet, 2);
    out["AllowableStressRet"] = JsonArray(r.AllowableStressRet, 2);
    out["MinOndarSFMS"] = JsonValue(r.MinOndarSFMS);
    out["HasRetreatChart"] = r.HasRetreatChart;
    out["Verdict"] = VerdictKeys(ws.Interaction, ws.VeskWork.ActiveMiningMode);
    CalcJson pages = CalcJson::array();
    // Pages 0 through the last inclusive: 7 pages for retreat, 5 for longwall.
    for (int page = 0; page <= LastReportPage(ws); ++page)
        pages.push_back(ws.OutBuf[static_cast<size_t>(page)]);
    out["Pages"] = pages;
    // The same results in the project's units, as page 1 converts them, and
    // the unit of every number above.
    const int16_t units = ws.Header.UnitSystem;
    CalcJson converted = InteractionInProjectUnits(r, units);
    converted["DevStress"] = JsonValue(StressInProjectUnits(s.DevStress, units));
    converted["DevAbutmentStress"] = JsonValue(StressInProjectUnits(s.DevAbutmentStress, units));
    converted["DevTotalStress"] = JsonValue(StressInProjectUnits(s.DevTotalStress, units));
    converted["RetreatStressIncrease"] = JsonValue(StressInProjectUnits(s.RetreatStressIncrease, units));
    converted["RetreatTotalStress"] = JsonValue(StressInProjectUnits(s.RetreatTotalStress, units));
    out["InProjectUnits"] = converted;
    CalcJson unitsOf = UnitsJson(units, true);
    // Only the keys this method's results have.
    for (auto key = unitsOf["Keys"].begin(); key != unitsOf["Keys"].end();)
        key = out.contains(key.key()) ? std::next(key) : unitsOf["Keys"].erase(key);
    out["Units"] = unitsOf;
    return out;
}

CalcJson GraphResultJson(int kind, const std::vector<PlottedSeries>& series) {
    CalcJson out = CalcJson::object();
    out["GraphKind"] = kind;
    CalcJson list = CalcJson::array();
    for (const PlottedSeries& s : series) {
        CalcJson points = CalcJson::array();
        // Each point is a two-element [x, y] array, with non-finite coordinates as null.
        for (const auto& [x, y] : s.Points) points.push_back(CalcJson::array({JsonValue(x), JsonValue(y)}));
        list.push_back(CalcJson{{"Name", s.Name}, {"Points", points}});
    }
    out["Series"] = list;
    return out;
}

namespace {

// Each axis value is formatted by MapAxisDecimal for that axis's input, the same way cell
// coordinates are.
CalcJson AxisJson(const DesignMap& map, const MapAxis& axis, const std::vector<double>& values) {
    CalcJson list = CalcJson::array();
    for (double v : values) list.push_back(MapAxisDecimal(map.project(), axis.Input, v));
    return CalcJson{{"name", std::string(MapInputName(axis.Input))}, {"values", list}};
}

CalcJson CellJson(const DesignMap& map, const DesignMapCell& c) {
    CalcJson out = CalcJson::object();
    out["x"] = MapAxisDecimal(map.project(), map.xAxis().Input, c.X);
    out["y"] = MapAxisDecimal(map.project(), map.yAxis().Input, c.Y);
    // Every cell gets its status text; results follow only for completed cells.
    out["status"] = c.StatusText();
    AddMapCellResults(c, map.project().Header.UnitSystem, out);
    return out;
}

}  // namespace

void AddMapCellResults(const DesignMapCell& c, int16_t unitSystem, CalcJson& out) {
    // A cell that did not complete adds nothing, leaving only the caller's coordinates and status.
    if (!c.ok()) return;
    const InteractionResults& r = c.Interaction;
    out["Verdict"] = VerdictKeys(r, c.ActiveMiningMode);
    // Retreat cells report two stages of factors and the retreat suggested value; longwall cells
    // report five loading conditions and the tailgate suggested value.
    if (c.ActiveMiningMode == 1) {
        out["OndarSFMS"] = JsonArray(c.OndarSFMS, 2);
        out["SuggestedSFRet"] = JsonValue(r.SuggestedSFRet);
        out["MinOndarSFMS"] = JsonValue(r.MinOndarSFMS);
    } else {
        out["KavoSFMS"] = JsonArray(c.KavoSFMS, 5);
        out["SuggestedSFTailgate"] = JsonValue(r.SuggestedSFTailgate);
    }
    out["CriticalInterburdenDev"] = JsonArray(r.CriticalInterburdenDev, 2);
    out["CriticalInterburdenRet"] = JsonArray(r.CriticalInterburdenRet, 2);
    out["AllowableStressDev"] = JsonArray(r.AllowableStressDev, 2);
    out["AllowableStressRet"] = JsonArray(r.AllowableStressRet, 2);
    out["InProjectUnits"] = InteractionInProjectUnits(r, unitSystem);
}

CalcJson DesignMapJson(const DesignMap& map) {
    CalcJson cells = CalcJson::array();
    // Cells follow the order map.cells() holds them in; Units uses withRun false because map cells
    // carry no run keys.
    for (const DesignMapCell& c : map.cells()) cells.push_back(CellJson(map, c));
    return CalcJson{{"x", AxisJson(map, map.xAxis(), map.xValues())},
                    {"y", AxisJson(map, map.yAxis(), map.yValues())},
                    {"cells", cells},
                    {"Units", UnitsJson(map.project().Header.UnitSystem, false)}};
}

std::string JsonText(const CalcJson& json) {
    // Indent of 2 spaces, ensure_ascii false so UTF-8 text is written as is, and the replace
    // handler so invalid UTF-8 bytes become U+FFFD instead of throwing.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vesk
