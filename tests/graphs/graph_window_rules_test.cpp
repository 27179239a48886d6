#include <gtest/gtest.h>

#include "graphs/chart_state.h"
#include "graphs/graph_options.h"
#include "graphs/graph_quantities.h"
#include "graphs/graph_window_layout.h"
#include "graphs/nearest_point.h"
#include "project/settings.h"

namespace vesk {
namespace {

// Two curves on a chart of 10 pixels per X unit and -2 per Y unit (pixels
// grow downwards) with the origin at (100, 500).
TEST(GraphWindowRulesTest, NearestPointIsSearchedInPixelsOverEveryCurve) {
    const std::vector<PlottedSeries> curves = {{"a", {{0, 0}, {10, 100}}}, {"b", {{5, 50}, {10, 100}}}};
    const AxisTransform toPixels{100, 10, 500, -2};
    struct Row {
        double x, y;
        int series, point;
        double distance;
        bool within;
    } rows[] = {
        {100, 500, 0, 0, 0, true},     // on the first point
        {152, 397, 1, 0, 3.6, false},  // (150, 400) of "b" is 3.6 px away
        {151, 402, 1, 0, 2.24, true},
        {200, 300, 0, 1, 0, true},  // shared point: the earlier curve wins
    };
    for (const Row& row : rows) {
        const PointHit hit = FindNearestPoint(curves, toPixels, row.x, row.y);
        EXPECT_EQ(hit.Series, row.series) << row.x;
        EXPECT_EQ(hit.Point, row.point) << row.x;
        EXPECT_NEAR(hit.Distance, row.distance, 0.01) << row.x;
        EXPECT_EQ(hit.within(PointIdRadius), row.within) << row.x;
    }
    EXPECT_FALSE(FindNearestPoint({}, toPixels, 0, 0).within(PointIdRadius));
}

TEST(GraphWindowRulesTest, ChartStateGoesBackIntoTheSettingsOfTheShownKind) {
    Settings options;
    ChartState state;
    state.SymbolSize = 9;
    state.LegendShown = false;
    state.Header = "Seam 2";
    state.XAxisTitle = "Depth (ft)";
    state.YAxisTitle = "SF";
    for (const auto& [y, x, style] :
         {std::tuple{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}}) {
        state.YGridLines = y;
        state.XGridLines = x;
        StoreChartState(options, 5, state);
        EXPECT_EQ(options.GridStyle, style);
        EXPECT_EQ(ShowsYGridLines(style), y);
        EXPECT_EQ(ShowsXGridLines(style), x);
    }
    EXPECT_EQ(options.SymbolSize, 9);
    EXPECT_EQ(options.CurveLegend, 0);
    EXPECT_EQ(options.GraphTitle, "Seam 2");
    EXPECT_EQ(options.XAxisTitle[5], "Depth (ft)");
    EXPECT_EQ(options.YAxisTitle[5], "SF");
    EXPECT_EQ(options.XAxisTitle[4], Settings{}.XAxisTitle[4]);
}

// The Point ID labels name what each kind plots, in the project's units.
TEST(GraphWindowRulesTest, PointLabelsNameThePlottedQuantityWithItsUnit) {
    const struct {
        int kind;
        int16_t units;
        const char* x;
        const char* y;
    } rows[] = {
        {0, 0, "Depth of Cover (ft)", "Critical Interburden (ft)"},
        {1, 1, "Crosscut Spacing (m)", "Critical Interburden (m)"},
        {2, 0, "Depth of Cover (ft)", "Stability Factor"},
        {3, 1, "Crosscut Spacing (m)", "Stability Factor"},
        {4, 0, "Location of Pillar (ft)", "Average Vertical Stress (psi)"},
        {5, 1, "Location of Pillar (m)", "Average Vertical Stress (MPa)"},
        {6, 1, "Location of Pillar (m)", "Vertical Stress (MPa)"},
        {7, 0, "Location of Pillar (ft)", "Vertical Stress (psi)"},
        {8, 0, "", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GraphXQuantity(row.kind, row.units), row.x) << row.kind;
        EXPECT_EQ(GraphYQuantity(row.kind, row.units), row.y) << row.kind;
    }
}

TEST(GraphWindowRulesTest, ListEntriesAndChartExtent) {
    EXPECT_EQ(ListEntryIndex(GridStyleEntries, "Horizontal & Vertical"), 3);
    EXPECT_EQ(ListEntryIndex(GraphStyleEntries, "Lines"), -1);
    EXPECT_EQ(ListEntryIndex(GraphStyleEntries, ""), -1);
    // The chart fills the window but for 300 twips right and 700 below; a
    // window too small for that leaves the chart a token size.
    const ChartExtent normal = ChartExtentTwips(9000, 6000, 90, 900);
    EXPECT_EQ(normal.Width, 8610);
    EXPECT_EQ(normal.Height, 4400);
    const ChartExtent small = ChartExtentTwips(1000, 1800, 90, 900);
    EXPECT_EQ(small.Width, 610);
    EXPECT_EQ(small.Height, 200);
    const ChartExtent tiny = ChartExtentTwips(889, 1699, 90, 900);
    EXPECT_EQ(tiny.Width, 500);
    EXPECT_EQ(tiny.Height, 100);
}

}  // namespace
}  // namespace vesk
