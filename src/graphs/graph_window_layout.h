#pragma once

namespace vesk {

// The graph window's measures are kept in twips, 15 to a logical pixel.
inline constexpr int TwipsPerPixel = 15;
inline constexpr int GraphWindowMinimumTwips = 4000;

struct ChartExtent {
    int Width = 0;
    int Height = 0;
};

// The chart's size (twips) for a window of the given outer size with the chart
// at (left, top): it fills the window up to 300 twips from the right and 700
// from the bottom; where less than 800 twips remain it keeps a token size
// (500 wide, 100 high) instead of a negative one.
inline ChartExtent ChartExtentTwips(int windowWidth, int windowHeight, int chartLeft, int chartTop) {
    ChartExtent extent;
    extent.Height = windowHeight - chartTop >= 800 ? windowHeight - chartTop - 700 : 100;
    extent.Width = windowWidth - chartLeft >= 800 ? windowWidth - chartLeft - 300 : 500;
    return extent;
}

// The window width (twips) that gives a chart at `chartLeft` the width
// `chartWidth` under the rule above.
inline int WindowWidthForChartTwips(int chartWidth, int chartLeft) {
    return chartWidth + chartLeft + 300;
}

}  // namespace vesk
