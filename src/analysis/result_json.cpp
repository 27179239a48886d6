#include "analysis/result_json.h"

#include <charconv>
#include <cmath>
#include <string>

#include "analysis/workspace.h"

namespace vesk {

CalcJson JsonValue(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

CalcJson JsonValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    return ShortestDouble(value);
}

double ShortestDouble(float value) {
    if (!std::isfinite(value)) return value;
    char text[64];
    auto written =
        std::to_chars(text, text + sizeof text, value);  // shortest text that reads back as `value`
    double nearest = 0;
    std::from_chars(text, written.ptr, nearest);
    return nearest;
}

namespace {

// The page that prints the verdicts, and the words it prints.
CalcJson VerdictKeys(const Workspace& ws) {
    CalcJson verdict = CalcJson::object();
    const InteractionResults& r = ws.Interaction;
    if (r.DevelopmentVerdict != InteractionVerdict::None)
        verdict["Development"] = std::string(VerdictWord(r.DevelopmentVerdict));
    if (r.SecondCaseVerdict != InteractionVerdict::None) {
        const char* second = ws.VeskWork.ActiveMiningMode == 1 ? "Retreat" : "Tailgate";
        verdict[second] = std::string(VerdictWord(r.SecondCaseVerdict));
    }
    return verdict;
}

}  // namespace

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
    out["Verdict"] = VerdictKeys(ws);
    CalcJson pages = CalcJson::array();
    for (int page = 0; page <= LastReportPage(ws); ++page)
        pages.push_back(ws.OutBuf[static_cast<size_t>(page)]);
    out["Pages"] = pages;
    return out;
}

CalcJson GraphResultJson(int kind, const std::vector<PlottedSeries>& series) {
    CalcJson out = CalcJson::object();
    out["GraphKind"] = kind;
    CalcJson list = CalcJson::array();
    for (const PlottedSeries& s : series) {
        CalcJson points = CalcJson::array();
        for (const auto& [x, y] : s.Points) points.push_back(CalcJson::array({JsonValue(x), JsonValue(y)}));
        list.push_back(CalcJson{{"Name", s.Name}, {"Points", points}});
    }
    out["Series"] = list;
    return out;
}

std::string JsonText(const CalcJson& json) {
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vesk
