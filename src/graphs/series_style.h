#pragma once
#include <array>

namespace vesk {

struct SeriesColor {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

// Colours of series 1..6 (index 0..5).
inline constexpr std::array<SeriesColor, 6> SeriesColors = {SeriesColor{0, 0, 255}, SeriesColor{205, 92, 92},
                                                            SeriesColor{0, 0, 0},   SeriesColor{0, 100, 0},
                                                            SeriesColor{4, 0, 0},   SeriesColor{5, 0, 0}};

// Symbol shape codes of series 1..6; code 1 is "no symbol". The chart widget
// maps the codes onto the shapes it can draw.
inline constexpr int NoSymbol = 1;
inline constexpr std::array<int, 6> SeriesSymbols = {5, 3, 4, 10, 6, 9};

}  // namespace vesk
