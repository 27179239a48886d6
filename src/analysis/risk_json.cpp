/*
 * Reports a finished risk study in two forms: a JSON object, and export tables written as a
 * two-sheet workbook. RiskStudyJson combines the study's request, inputs and samples with the
 * RiskSummary's per-stage statistics, keyed by stage name and input name. Sample values are
 * formatted by MapAxisDecimal like design-map axes, and each sample's results reuse
 * AddMapCellResults. RiskSampleTable and RiskSummaryTable build the two sheets, and
 * ExportRiskWorkbook builds both and hands them to ExportTablesXlsx.
 */
#include "analysis/risk_json.h"

#include <cmath>
#include <string>

#include "analysis/design_map_table.h"
#include "analysis/risk_study.h"
#include "analysis/risk_summary.h"
#include "interaction/result_units.h"

namespace vesk {
namespace {

// The unit of an input's values: the project's length unit, or none for the
// roof rating.
std::string InputUnit(const RiskStudy& study, MapInput input) {
    // Inputs that are not lengths have no unit and get an empty string.
    if (!MapInputIsLength(input)) return "";
    return LengthUnitName(study.project().Header.UnitSystem);
}

std::string LengthUnit(const RiskStudy& study) {
    return LengthUnitName(study.project().Header.UnitSystem);
}

// A proportion with its low and high bounds; non-finite parts become null.
CalcJson ProportionJson(const Proportion& p) {
    return CalcJson{{"p", JsonValue(p.P)}, {"low", JsonValue(p.Low)}, {"high", JsonValue(p.High)}};
}

CalcJson SpreadJson(const SpreadSummary& s, const std::string& unit) {
    CalcJson out{{"count", s.Count},      {"mean", JsonValue(s.Mean)}, {"sd", JsonValue(s.Sd)},
                 {"p5", JsonValue(s.P5)}, {"p50", JsonValue(s.P50)},   {"p95", JsonValue(s.P95)}};
    // The unit key appears only when a unit is given, so stability factor spreads carry none.
    if (!unit.empty()) out["unit"] = unit;
    return out;
}

double SampleValue(const RiskStudy& study, size_t k, double value) {
    // k indexes study.inputs(), so the value is shown the way a map axis of the k-th uncertain
    // input shows it.
    return MapAxisDecimal(study.project(), study.inputs()[k].Input, value);
}

}  // namespace

// Top-level keys appear in insertion order: request, inputs, counts, messages, per-stage
// statistics, samples, then Units.
CalcJson RiskStudyJson(const RiskStudy& study, const RiskSummary& summary) {
    const RiskRequest& request = study.request();
    CalcJson out = CalcJson::object();
    out["samples_requested"] = request.Samples;
    out["seed"] = request.Seed;
    out["sampling"] = request.LatinHypercube ? "latin-hypercube" : "monte-carlo";
    CalcJson inputs = CalcJson::array();
    for (size_t k = 0; k < study.inputs().size(); ++k) {
        const UncertainInput& in = study.inputs()[k];
        const InputDistribution& d = in.Distribution;
        CalcJson parameters = CalcJson::object();
        // Parameters are keyed by the distribution's own parameter names, as many as
        // parameterCount reports.
        for (int i = 0; i < d.parameterCount(); ++i)
            parameters[std::string(d.parameterName(i))] = d.parameter(i);
        inputs.push_back(CalcJson{{"name", std::string(MapInputName(in.Input))},
                                  {"unit", InputUnit(study, in.Input)},
                                  {"project_value", SampleValue(study, k, study.projectValue(k))},
                                  {"distribution", std::string(d.kindName())},
                                  {"parameters", parameters},
                                  {"accepted_low", JsonValue(d.low())},
                                  {"accepted_high", JsonValue(d.high())},
                                  {"drawn_again_inside", study.truncated(k)}});
    }
    out["inputs"] = inputs;
    out["counts"] = CalcJson{{"ok", summary.Ok},
                             {"refused", summary.Refused},
                             {"failed", summary.Failed},
                             {"not_calculated", summary.NotRun}};
    CalcJson messages = CalcJson::object();
    // Messages appear only when non-empty, so messages can be an empty object.
    if (!summary.RefusedMessage.empty()) messages["refused"] = summary.RefusedMessage;
    if (!summary.FailedMessage.empty()) messages["failed"] = summary.FailedMessage;
    out["messages"] = messages;

    CalcJson probabilities = CalcJson::object(), factors = CalcJson::object(), critical = CalcJson::object();
    CalcJson sensitivity = CalcJson::object(), tornado = CalcJson::object(), convergence = CalcJson::object();
    for (const RiskStageSummary& s : summary.Stages) {
        CalcJson conditions = CalcJson::object();
        // One entry per risk condition under its verdict word; samples reports the total of the
        // first condition's proportion.
        for (size_t c = 0; c < RiskConditions.size(); ++c)
            conditions[std::string(VerdictWord(RiskConditions[c]))] = ProportionJson(s.Conditions[c]);
        conditions["samples"] = s.Conditions[0].Total;
        probabilities[s.Name] = conditions;
        CalcJson sf = SpreadJson(s.StabilityFactor, "");
        // Suggested bounds and the share below them appear only when the below-suggested
        // proportion counted any sample.
        if (s.BelowSuggested.Total > 0) {
            sf["suggested_low"] = JsonValue(s.SuggestedLow);
            sf["suggested_high"] = JsonValue(s.SuggestedHigh);
            sf["below_suggested"] = ProportionJson(s.BelowSuggested);
        }
        factors[s.Name] = sf;
        critical[s.Name] =
            CalcJson{{"without_support", SpreadJson(s.CriticalInterburden[0], LengthUnit(study))},
                     {"with_support", SpreadJson(s.CriticalInterburden[1], LengthUnit(study))}};
        CalcJson trace = CalcJson::array();
        // Each convergence point pairs a sample count with the RED proportion at that count.
        for (const auto& [samples, red] : s.RedConvergence)
            trace.push_back(CalcJson{{"samples", samples}, {"RED", ProportionJson(red)}});
        convergence[s.Name] = trace;
    }
    // For each input, sensitivity holds each stage's Spearman coefficient, and tornado holds the
    // input's values at p10 and p90 together with each stage's stability factor at those values.
    for (size_t k = 0; k < study.inputs().size(); ++k) {
        const std::string name(MapInputName(study.inputs()[k].Input));
        CalcJson rho = CalcJson::object();
        CalcJson bars{{"unit", InputUnit(study, study.inputs()[k].Input)},
                      {"p10", SampleValue(study, k, study.tornado(k, false).Values[0])},
                      {"p90", SampleValue(study, k, study.tornado(k, true).Values[0])}};
        for (const RiskStageSummary& s : summary.Stages) {
            rho[s.Name] = JsonValue(s.Spearman[k]);
            bars[s.Name] =
                CalcJson{{"at_p10", JsonValue(s.Tornado[k][0])}, {"at_p90", JsonValue(s.Tornado[k][1])}};
        }
        // A tornado run's status is written only when that run did not complete, under status_p10
        // or status_p90.
        for (bool high : {false, true}) {
            const DesignMapCell& c = study.tornado(k, high).Result;
            if (c.Status != MapCellStatus::Ok) bars[high ? "status_p90" : "status_p10"] = c.StatusText();
        }
        sensitivity[name] = rho;
        tornado[name] = bars;
    }
    out["probabilities"] = probabilities;
    out["stability_factor"] = factors;
    out["critical_interburden"] = critical;
    out["sensitivity"] = sensitivity;
    out["tornado"] = tornado;
    out["convergence"] = convergence;

    // The samples' results keep the names and units of `calc --json`.
    CalcJson samples = CalcJson::array();
    for (const RiskSample& s : study.samples()) {
        CalcJson one = CalcJson::object();
        one["index"] = s.Index;
        for (size_t k = 0; k < s.Values.size(); ++k)
            one[std::string(MapInputName(study.inputs()[k].Input))] = SampleValue(study, k, s.Values[k]);
        one["status"] = s.Result.StatusWord();
        // A message is written only for samples that neither completed nor were left not
        // calculated.
        if (!s.Result.ok() && s.Result.Status != MapCellStatus::NotRun) one["message"] = s.Result.Message;
        // Cell results use the project's unit system, which the top-level Units describes with
        // withRun false.
        AddMapCellResults(s.Result, study.project().Header.UnitSystem, one);
        samples.push_back(one);
    }
    out["samples"] = samples;
    out["Units"] = UnitsJson(study.project().Header.UnitSystem, false);
    return out;
}

ExportTable RiskSampleTable(const RiskStudy& study) {
    ExportTable table;
    table.Columns.push_back("Sample");
    for (const UncertainInput& in : study.inputs())
        table.Columns.push_back(MapAxisHeader(study.project(), in.Input));
    table.Columns.push_back("Status");
    // The first AddMapCellColumns call passes no row and a blank cell carrying only the project's
    // mining mode; each sample's call then passes its own row and result.
    DesignMapCell names;
    names.ActiveMiningMode = study.project().VeskInput.ActiveMiningMode;
    AddMapCellColumns(table, nullptr, names, study.project().Header.UnitSystem);
    for (const RiskSample& s : study.samples()) {
        std::vector<TableCell> row;
        // The sample index goes in as a number, like the input values after it.
        row.emplace_back(std::in_place_type<double>, s.Index);
        for (size_t k = 0; k < s.Values.size(); ++k)
            row.emplace_back(std::in_place_type<double>, SampleValue(study, k, s.Values[k]));
        row.emplace_back(std::in_place_type<std::string>, s.Result.StatusText());
        AddMapCellColumns(table, &row, s.Result, study.project().Header.UnitSystem);
        table.Rows.push_back(std::move(row));
    }
    return table;
}

// Every row has six cells (stage, quantity, value, low, high, unit); the overall counts use an
// empty stage.
ExportTable RiskSummaryTable(const RiskStudy& study, const RiskSummary& summary) {
    ExportTable table;
    table.Columns = {"stage", "quantity", "value", "low", "high", "unit"};
    auto add = [&](const std::string& stage, const std::string& what, double value, double low, double high,
                   const std::string& unit) {
        std::vector<TableCell> row;
        row.emplace_back(std::in_place_type<std::string>, stage);
        row.emplace_back(std::in_place_type<std::string>, what);
        // Non-finite numbers become empty cells, which is how nan marks a column as not
        // applicable.
        for (double v : {value, low, high}) {
            if (std::isfinite(v))
                row.emplace_back(std::in_place_type<double>, v);
            else
                row.emplace_back();
        }
        row.emplace_back(std::in_place_type<std::string>, unit);
        table.Rows.push_back(std::move(row));
    };
    const double nan = std::nan("");
    // Counts fill only the value column: 120 samples ok give a row of 120, blank, blank.
    add("", "samples ok", summary.Ok, nan, nan, "");
    add("", "samples refused", summary.Refused, nan, nan, "");
    add("", "samples failed", summary.Failed, nan, nan, "");
    add("", "samples not calculated", summary.NotRun, nan, nan, "");
    for (const RiskStageSummary& s : summary.Stages) {
        for (size_t c = 0; c < RiskConditions.size(); ++c) {
            const Proportion& p = s.Conditions[c];
            add(s.Name, "P(" + std::string(VerdictWord(RiskConditions[c])) + ")", p.P, p.Low, p.High, "");
        }
        const SpreadSummary& f = s.StabilityFactor;
        add(s.Name, "SF mean", f.Mean, nan, nan, "");
        add(s.Name, "SF sd", f.Sd, nan, nan, "");
        // The median goes in value, with the 5th and 95th percentiles as low and high.
        add(s.Name, "SF median (low 5th, high 95th percentile)", f.P50, f.P5, f.P95, "");
        if (s.BelowSuggested.Total > 0)
            add(s.Name, "P(SF < suggested)", s.BelowSuggested.P, s.BelowSuggested.Low, s.BelowSuggested.High,
                "");
        const char* support[] = {"without support", "with support"};
        for (size_t i = 0; i < 2; ++i) {
            const SpreadSummary& ci = s.CriticalInterburden[i];
            add(s.Name, std::string("critical interburden ") + support[i] + " mean", ci.Mean, nan, nan,
                LengthUnit(study));
            add(s.Name,
                std::string("critical interburden ") + support[i] + " median (low 5th, high 95th percentile)",
                ci.P50, ci.P5, ci.P95, LengthUnit(study));
        }
        for (size_t k = 0; k < study.inputs().size(); ++k) {
            const std::string name(MapInputName(study.inputs()[k].Input));
            add(s.Name, "Spearman SF " + name, s.Spearman[k], nan, nan, "");
            // Tornado rows leave value blank and put the stability factor at the input's 10th and
            // 90th percentiles in low and high.
            add(s.Name, "tornado SF " + name + " (low at its 10th, high at its 90th percentile)", nan,
                s.Tornado[k][0], s.Tornado[k][1], "");
        }
    }
    return table;
}

bool ExportRiskWorkbook(const RiskStudy& study, const RiskSummary& summary, const std::string& path,
                        std::string& error) {
    const ExportTable rows = RiskSampleTable(study);
    const ExportTable sums = RiskSummaryTable(study, summary);
    // The tables are locals passed by address for the duration of the call; the result and error
    // come from ExportTablesXlsx.
    return ExportTablesXlsx({{"Samples", &rows}, {"Summary", &sums}}, path, error);
}

}  // namespace vesk
