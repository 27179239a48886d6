/*
 * Condenses a RiskStudy's finished calculations into a RiskSummary of counts, proportions and
 * spreads. SummarizeRisk takes the status counts from the study and always builds the Development
 * stage. It adds the second case only when a finished sample has a verdict for it. SummarizeStage
 * does the per-stage pass. It reads only the samples and tornado runs that sampleFinished or
 * tornadoFinished report, so it may run while workers still fill the study.
 */
#include "analysis/risk_summary.h"

#include <cmath>
#include <limits>

#include "analysis/risk_study.h"
#include "interaction/result_units.h"

namespace vesk {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

InteractionVerdict VerdictOf(const DesignMapCell& c, MapCase which) {
    return which == MapCase::Development ? c.Interaction.DevelopmentVerdict : c.Interaction.SecondCaseVerdict;
}

// A sample counts toward a stage only when it completed and gave that stage a verdict; every
// per-stage tally uses this test.
bool Counts(const DesignMapCell& c, MapCase which) {
    return c.ok() && VerdictOf(c, which) != InteractionVerdict::None;
}

RiskStageSummary SummarizeStage(const RiskStudy& study, const std::string& name, MapCase which) {
    RiskStageSummary s;
    s.Name = name;
    s.Case = which;
    const int16_t unitSystem = study.project().Header.UnitSystem;
    std::vector<double> factors, below, critical[2];
    std::vector<std::vector<double>> inputs(study.inputs().size());
    std::array<int, 3> counts{};
    int total = 0, under = 0;
    // Starting at +infinity and −infinity lets the first suggested value set both ends; when there
    // is none, both become NaN below.
    s.SuggestedLow = std::numeric_limits<double>::infinity();
    s.SuggestedHigh = -s.SuggestedLow;
    for (size_t i = 0; i < study.samples().size(); ++i) {
        if (!study.sampleFinished(i)) continue;
        const RiskSample& sample = study.samples()[i];
        const DesignMapCell& c = sample.Result;
        // factors and each inputs[k] grow only for the same samples, so they stay paired index by
        // index for the Spearman correlation.
        if (!Counts(c, which)) continue;
        ++total;
        for (size_t k = 0; k < 3; ++k) counts[k] += VerdictOf(c, which) == RiskConditions[k] ? 1 : 0;
        const double sf = c.StabilityFactor(which);
        factors.push_back(sf);
        const double suggested = c.SuggestedStabilityFactor(which);
        // A sample without a positive suggested value is left out of BelowSuggested's total rather
        // than counted as above it.
        if (suggested > 0) {
            below.push_back(sf);
            under += sf < suggested ? 1 : 0;
            s.SuggestedLow = std::min(s.SuggestedLow, suggested);
            s.SuggestedHigh = std::max(s.SuggestedHigh, suggested);
        }
        const auto& bounds = which == MapCase::Development ? c.Interaction.CriticalInterburdenDev
                                                           : c.Interaction.CriticalInterburdenRet;
        // Bounds entries 1 and 2 are taken, in that order, as the without-support and with-support
        // values.
        for (size_t i = 0; i < 2; ++i)
            critical[i].push_back(InterburdenInProjectUnits(bounds[i + 1], unitSystem));
        for (size_t k = 0; k < inputs.size(); ++k) inputs[k].push_back(sample.Values[k]);
    }
    if (below.empty()) s.SuggestedLow = s.SuggestedHigh = kNaN;
    for (size_t k = 0; k < 3; ++k) s.Conditions[k] = WilsonProportion(counts[k], total);
    s.StabilityFactor = SummarizeSpread(factors);
    s.BelowSuggested = WilsonProportion(under, static_cast<int>(below.size()));
    for (size_t i = 0; i < 2; ++i) s.CriticalInterburden[i] = SummarizeSpread(critical[i]);
    for (size_t k = 0; k < inputs.size(); ++k) {
        s.Spearman.push_back(SpearmanCorrelation(inputs[k], factors));
        std::array<double, 2> bar{kNaN, kNaN};
        for (int high = 0; high < 2; ++high) {
            if (!study.tornadoFinished(k, high == 1)) continue;
            const DesignMapCell& c = study.tornado(k, high == 1).Result;
            // A second-case bar also needs the run to have a second case; a run that is unfinished
            // or not ok keeps NaN.
            if (c.ok() && (which == MapCase::Development || c.HasSecondCase))
                bar[static_cast<size_t>(high)] = c.StabilityFactor(which);
        }
        s.Tornado.push_back(bar);
    }
    const auto n = static_cast<int>(study.samples().size());
    // upTo is n·tenth/10 rounded up: 15 samples give 2, 3, 5, … 15, and 1000 give 100, 200, …
    // 1000. The prefix is by sample index, and unfinished or verdict-less samples inside it are
    // skipped.
    for (int tenth = 1; tenth <= 10; ++tenth) {
        const int upTo = (n * tenth + 9) / 10;
        int red = 0, done = 0;
        for (int i = 0; i < upTo; ++i) {
            if (!study.sampleFinished(static_cast<size_t>(i))) continue;
            const DesignMapCell& c = study.samples()[static_cast<size_t>(i)].Result;
            if (!Counts(c, which)) continue;
            ++done;
            red += VerdictOf(c, which) == InteractionVerdict::Red ? 1 : 0;
        }
        s.RedConvergence.emplace_back(upTo, WilsonProportion(red, done));
    }
    return s;
}

}  // namespace

RiskSummary SummarizeRisk(const RiskStudy& study) {
    RiskSummary out;
    out.Ok = study.count(MapCellStatus::Ok);
    out.Refused = study.count(MapCellStatus::Refused);
    out.Failed = study.count(MapCellStatus::Failed);
    out.NotRun = study.count(MapCellStatus::NotRun);
    out.RefusedMessage = study.firstMessage(MapCellStatus::Refused);
    out.FailedMessage = study.firstMessage(MapCellStatus::Failed);
    // A stage is summarised when a sample has a verdict for it: the second
    // case of a room-and-pillar project only with a retreat section.
    const bool roomAndPillar = study.project().VeskInput.ActiveMiningMode == 1;
    out.Stages.push_back(SummarizeStage(study, "Development", MapCase::Development));
    bool second = false;
    // Looks for any finished sample with a second-case verdict; once one is found, || stops
    // calling Counts.
    for (size_t i = 0; i < study.samples().size(); ++i)
        second =
            second || (study.sampleFinished(i) && Counts(study.samples()[i].Result, MapCase::SecondCase));
    if (second)
        out.Stages.push_back(
            SummarizeStage(study, roomAndPillar ? "Retreat" : "Tailgate", MapCase::SecondCase));
    return out;
}

}  // namespace vesk
