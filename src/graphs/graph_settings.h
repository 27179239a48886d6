#pragma once
#include <cstdint>

namespace vesk {

struct Settings;
struct GraphData;

// Axis titles with the unit suffixes of the current unit system, the header
// "Vesk", no grid lines, lines and symbols, the legend, symbol size 5, and the
// graph units set to the current unit system.
void ResetGraphSettings(Settings& options, int16_t unitSystem);

// The options dialog's reset: nothing when the user keeps the last used
// format; otherwise titles, style, legend and symbol size go back to the
// defaults while the grid style and the graph units stay.
void SetGraphParms(Settings& options, int16_t unitSystem);

// Prepares the settings for showing a graph of this kind: renews every title
// when the kind's X title is empty or the unit system changed since the titles
// were made, and otherwise gives the axes the default titles with their units
// unless the user keeps the last used format.
void PrepareGraphSettings(Settings& options, GraphData& graph, int16_t unitSystem, int kind);

}  // namespace vesk
