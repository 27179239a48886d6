#pragma once
#include <cstdint>

#include "analysis/workspace.h"
#include "project/units.h"

namespace vesk::python {

// What a Result takes from a run besides the batch program's keys: the
// values it converts to the project's units, copied while the project's
// lock is held.
struct RunInUnits {
    int16_t Units = English;
    int16_t Mode = 0;
    bool LoadsInTons = false;  // the room-and-pillar report's load option (English)
    InteractionResults Interaction;
    StressSummary Stress;
    float MultiSeamStress = 0;
    float SingleSeamStress = 0;
    float ElementWidth = 0;
    int16_t ElementCount = 0;
    int16_t CriticalElement = 0;
    int16_t CriticalSeam = 0;
    float StressAdjustDivisor = 0;
    KavoModelState::PerCondition KavoLoads{};
    KavoModelState::PerCondition KavoTotalStress{};
    double AMZCapacity = 0;  // as the report keeps them
    double TributaryLoad = 0;
};

RunInUnits TakeRun(const Workspace& ws);

}  // namespace vesk::python
