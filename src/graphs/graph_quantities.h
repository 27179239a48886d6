#pragma once
#include <cstdint>
#include <string>

namespace vesk {

// What a graph kind plots on its axes, with the unit of the project's unit
// system (0 English, 1 Metric): the sweeps plot in the project's units, the
// stress profiles in ft/m and psi/MPa.

// The unit suffixes of the axes (" (ft)", " (MPa)"); the stability factors
// have none.
std::string GraphXUnit(int kind, int16_t unitSystem);
std::string GraphYUnit(int kind, int16_t unitSystem);

// The quantity of one plotted point with its unit, as the Point ID labels
// name it: X "Depth of Cover (ft)", "Crosscut Spacing (m)", "Location of
// Pillar (ft)"; Y "Critical Interburden (ft)", "Stability Factor", "Average
// Vertical Stress (psi)", "Vertical Stress (MPa)". Empty for a kind outside
// 0..7.
std::string GraphXQuantity(int kind, int16_t unitSystem);
std::string GraphYQuantity(int kind, int16_t unitSystem);

}  // namespace vesk
