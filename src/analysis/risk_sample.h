#pragma once
#include <vector>

#include "analysis/design_map_cell.h"

namespace vesk {

// One sample of an uncertainty study: its index, the value of each uncertain
// input (in the study's order, project units, as a project file holds them)
// and the calculation of the project with those values (X and Y unused).
struct RiskSample {
    int Index = 0;
    std::vector<double> Values;
    DesignMapCell Result;
};

}  // namespace vesk
