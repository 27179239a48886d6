#pragma once
#include <string>

#include "analysis/map_axis.h"

namespace vesk {

// One axis as the map dialog holds it: the chosen input and the three texts
// the user typed.
struct MapAxisEntry {
    MapInput Input = MapInput::Depth;
    std::string From;
    std::string To;
    std::string Count;
};

// The most points an axis of the dialog takes: 101 x 101 cells are already
// hours of calculation on a small machine.
inline constexpr int MaxMapAxisCount = 101;

// Reads the dialog's two axes into `x` and `y`: "" when they can be mapped,
// otherwise the message for the user (a bound that is not a number, equal
// bounds, a count that is not a whole number from 2 to MaxMapAxisCount, then
// the checks of CheckMapAxes). Numbers are read with "." whatever the locale.
std::string ReadMapAxes(const MapAxisEntry& xEntry, const MapAxisEntry& yEntry, MapAxis& x, MapAxis& y);

}  // namespace vesk
