#pragma once
#include <array>
#include <string>
#include <vector>

#include "analysis/design_map_cell.h"
#include "analysis/study_statistics.h"

namespace vesk {

class RiskStudy;

// What an uncertainty study says about one predicted-condition stage
// ("Development", "Tailgate" or "Retreat"), over the samples that completed
// with a verdict for it.
struct RiskStageSummary {
    std::string Name;
    MapCase Case = MapCase::Development;
    // GREEN, YELLOW, RED.
    std::array<Proportion, 3> Conditions;
    // The multiple-seam stability factor, and how often it fell below the
    // suggested value of its sample (Total 0 where the stage has none).
    SpreadSummary StabilityFactor;
    Proportion BelowSuggested;
    double SuggestedLow = 0, SuggestedHigh = 0;  // the suggested values' range
    // The critical interburden without and with supplemental support, in the
    // project's length unit.
    std::array<SpreadSummary, 2> CriticalInterburden;
    // Per uncertain input: Spearman's rank correlation with the factor, and
    // the factor with the input at its 10th and 90th percentile, the others
    // as the project has them (NaN where that calculation did not complete).
    std::vector<double> Spearman;
    std::vector<std::array<double, 2>> Tornado;
    // P(RED) over the first 10%, 20%, ... 100% of the samples: the number of
    // samples and the proportion over those that completed.
    std::vector<std::pair<int, Proportion>> RedConvergence;
};

struct RiskSummary {
    int Ok = 0, Refused = 0, Failed = 0, NotRun = 0;
    std::string RefusedMessage, FailedMessage;  // the first of each
    std::vector<RiskStageSummary> Stages;
};

// Over the calculations that have finished: may be called while the study
// runs, from any thread.
RiskSummary SummarizeRisk(const RiskStudy& study);

// The verdict words of the three conditions, in the order of Conditions.
inline constexpr std::array<InteractionVerdict, 3> RiskConditions = {
    InteractionVerdict::Green, InteractionVerdict::Yellow, InteractionVerdict::Red};

}  // namespace vesk
