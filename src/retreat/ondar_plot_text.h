#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vesk {

struct OndarLayoutGeometry;
struct OndarModelState;

// What the retreat layout plot writes on each pillar.
enum class OndarPlotType {
    PillarDimensions = 1,
    UnitPillarStrength = 2,
    PillarLoadBearingCapacity = 3,
    StressesAbutment = 4,
    StressesTotal = 5,
};

inline constexpr int OndarPlotTypeCount = 5;

// "Pillar Dimensions", "Unit Pillar Strength", "Pillar Load Bearing
// Capacity", "Individual Pillar Stresses - Abutment", "... - Total".
const char* OndarPlotName(OndarPlotType type);

// The retreat model works out no stress of its own for a single pillar (only
// the average stresses of the active mining zone), so the two per-pillar
// stress plots have no values to show.
bool OndarPlotHasValues(OndarPlotType type);

// The title line: "Ondar: ", the plot's name with the unit of its values, and
// ".  Entries shown from left to right.". The units of the strength and
// capacity plots are the report's (the run's `StressLabel`, `LoadLabel`).
std::string OndarPlotTitle(OndarPlotType type, int16_t unitSystem, const OndarModelState& results);

// The text of every label of the layout for the plot type, in the order of
// `layout.Labels`: the pillar's plan dimensions, or the unit strength or
// load-bearing capacity of its column (of its leave row for rows C and D),
// whole numbers in the report's units; "" where the type has no value.
std::vector<std::string> OndarPlotLabelTexts(const OndarLayoutGeometry& layout, OndarPlotType type,
                                             const OndarModelState& results);

}  // namespace vesk
