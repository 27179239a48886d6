/*
 * Read-side helpers of one map cell: its status in words, and the stability factor, suggested
 * factor and verdict of a case, chosen by the cell's mining mode.
 */
#include "analysis/design_map_cell.h"

namespace vesk {

std::string DesignMapCell::StatusText() const {
    if (Status == MapCellStatus::Ok) return "ok";
    if (Status == MapCellStatus::NotRun) return "not calculated";
    return Message;
}

const char* DesignMapCell::StatusWord() const {
    switch (Status) {
        case MapCellStatus::Ok: return "ok";
        case MapCellStatus::Refused: return "refused";
        case MapCellStatus::Failed: return "failed";
        case MapCellStatus::NotRun: break;
    }
    return "not calculated";
}

double DesignMapCell::StabilityFactor(MapCase which) const {
    // Room and pillar reads OndarSFMS 1 or 2; longwall reads KavoSFMS 1 (development) or 4
    // (tailgate loading); index 0 of both arrays is not read.
    if (ActiveMiningMode == 1) return OndarSFMS[which == MapCase::Development ? 1 : 2];
    return KavoSFMS[which == MapCase::Development ? 1 : 4];
}

double DesignMapCell::SuggestedStabilityFactor(MapCase which) const {
    if (ActiveMiningMode == 1) return Interaction.SuggestedSFRet;
    // Room and pillar compares both cases with the retreat value; the longwall development case
    // has none and reads 0.
    return which == MapCase::SecondCase ? Interaction.SuggestedSFTailgate : 0.0;
}

InteractionVerdict DesignMapCell::Condition(MapCase which, bool extraSupport) const {
    const InteractionVerdict verdict =
        which == MapCase::Development ? Interaction.DevelopmentVerdict : Interaction.SecondCaseVerdict;
    if (extraSupport && verdict == InteractionVerdict::Yellow) return InteractionVerdict::Green;
    return verdict;
}

}  // namespace vesk
