#pragma once
#include "analysis/input_distribution.h"
#include "analysis/map_axis.h"

namespace vesk {

// An input of the project not known exactly: which one, and the distribution
// of its value in the project's units.
struct UncertainInput {
    MapInput Input = MapInput::Depth;
    InputDistribution Distribution;
};

}  // namespace vesk
