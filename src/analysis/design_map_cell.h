#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "interaction/interaction_results.h"

namespace vesk {

// How the calculation of one cell ended.
enum class MapCellStatus : int8_t {
    NotRun,   // not calculated (the map was cancelled first)
    Ok,       // complete results
    Refused,  // the input checks of a calculation refused the cell's values
    Failed,   // the stress model, the solver or a method failed
};

// Which predicted condition a map colours by.
enum class MapCase : int8_t {
    Development,
    SecondCase,  // tailgate loading (longwall) or retreat (room and pillar)
};

// The results of one cell of a design map: one quiet calculation of the
// project with the two axis values set. The names are those of the
// calculation's own results; lengths of the statistics are in feet and
// stresses in psi, whatever the project's unit system.
struct DesignMapCell {
    int XIndex = 0;
    int YIndex = 0;
    double X = 0;  // the axis values, project units
    double Y = 0;
    MapCellStatus Status = MapCellStatus::NotRun;
    std::string Message;  // a refused or failed cell: its messages, one per line

    int16_t ActiveMiningMode = 0;       // 0 longwall, 1 room and pillar
    bool HasSecondCase = false;         // longwall always; room and pillar with a retreat section
    std::array<float, 6> KavoSFMS{};    // [1..5] longwall loading conditions
    std::array<double, 3> OndarSFMS{};  // [1..2] development, retreat
    // Critical interburden and allowable stress of both cases, the suggested
    // stability factors, MinOndarSFMS and the verdicts.
    InteractionResults Interaction;

    bool ok() const { return Status == MapCellStatus::Ok; }

    // "ok", the messages of a refused or failed cell, or "not calculated".
    std::string StatusText() const;
    // "ok", "refused", "failed" or "not calculated".
    const char* StatusWord() const;

    // The multiple-seam stability factor of a case: development (KavoSFMS (1)
    // or OndarSFMS (1)), tailgate loading (KavoSFMS (4)) or retreat
    // (OndarSFMS (2)).
    double StabilityFactor(MapCase which) const;

    // The suggested value the factor of the case is compared with; 0 where
    // the calculation compares none (the development case of a longwall).
    double SuggestedStabilityFactor(MapCase which) const;

    // The predicted condition of a case as the statistics word it (green,
    // yellow, red; None for a case the run does not have). With a pattern of
    // supplemental support a yellow cell is green: yellow means the
    // interburden lies above the critical value with support.
    InteractionVerdict Condition(MapCase which, bool extraSupport) const;
};

}  // namespace vesk
