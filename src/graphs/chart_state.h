#pragma once
#include <string>

namespace vesk {

struct Settings;

// What the user may have changed on a shown chart, read back from it.
struct ChartState {
    int SymbolSize = 5;  // of series 1
    bool LegendShown = true;
    std::string Header;
    std::string XAxisTitle;
    std::string YAxisTitle;
    bool YGridLines = false;  // the horizontal lines of the Y axis
    bool XGridLines = false;  // the vertical lines of the X axis
};

// Grid style 1 and 3 show the Y axis lines, 2 and 3 those of the X axis.
inline bool ShowsYGridLines(int gridStyle) {
    return gridStyle == 1 || gridStyle == 3;
}
inline bool ShowsXGridLines(int gridStyle) {
    return gridStyle == 2 || gridStyle == 3;
}
inline int GridStyleOf(bool yGridLines, bool xGridLines) {
    return (yGridLines ? 1 : 0) + (xGridLines ? 2 : 0);
}

// Takes the chart's state into the graph settings: symbol size, legend,
// header, the titles of graph kind `kind` and the grid style.
void StoreChartState(Settings& options, int kind, const ChartState& state);

}  // namespace vesk
