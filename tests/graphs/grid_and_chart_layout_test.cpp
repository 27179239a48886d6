#include <gtest/gtest.h>

#include <limits>

#include "graphs/grid_colour_table.h"
#include "graphs/interburden_chart_case.h"
#include "graphs/model_grid_layout.h"
#include "project/settings.h"

namespace vesk {
namespace {

constexpr double Q = 150;

// The marker for stresses below, on and above the bounds 1000..1400 psi: each
// outer zone spans the same 400 psi as the middle one.
TEST(InterburdenMarkerTest, PlacesTheStressOnTheThreeZoneScale) {
    struct Row {
        double stress;
        double offset;
    };
    const Row rows[] = {
        {1000, Q},         // on the first bound: first zone boundary
        {1400, 2 * Q},     // on the second bound: second boundary
        {1200, 1.5 * Q},   // middle of the yellow zone
        {1800, 3 * Q},     // one interval above: right end of the bar
        {2000, 3.5 * Q},   // beyond the bar
        {800, 0.5 * Q},    // middle of the green zone
        {600, 0},          // one interval below: left end of the bar
        {500, -0.25 * Q},  // below S1 - (S2 - S1): left of the bar
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stress);
        const auto offset = InterburdenMarkerOffset(row.stress, 1000, 1400, Q);
        ASSERT_TRUE(offset.has_value());
        EXPECT_DOUBLE_EQ(*offset, row.offset);
    }
}

TEST(InterburdenMarkerTest, EqualBoundsLeaveNoMarker) {
    EXPECT_FALSE(InterburdenMarkerOffset(1000, 1000, 1000, Q).has_value());
    EXPECT_FALSE(InterburdenMarkerOffset(900, 1000, 1000, Q).has_value());
    EXPECT_FALSE(
        InterburdenMarkerOffset(std::numeric_limits<double>::quiet_NaN(), 1000, 1400, Q).has_value());
}

TEST(InterburdenChartCaseTest, EnglishValuesAsStoredMetricInMetresAndMegapascals) {
    InterburdenChartInputs in;
    in.CriticalInterburden = {0, 35.5f, 62.4f};
    in.AllowableStress = {0, 1450.4f, 2175.6f};
    in.TotalStress = 1813;

    const InterburdenChartCase english = MakeInterburdenChartCase(in, 0, Q);
    EXPECT_EQ(english.InterburdenTexts[0], "36 (ft)");  // halves to even
    EXPECT_EQ(english.InterburdenTexts[1], "62 (ft)");
    EXPECT_EQ(english.StressTexts[0], "1450 (psi)");
    EXPECT_EQ(english.StressTexts[1], "2176 (psi)");
    ASSERT_TRUE(english.MarkerOffset.has_value());
    EXPECT_NEAR(*english.MarkerOffset, Q + Q * (1813 - 1450.4) / (2175.6 - 1450.4), 1e-3);

    const InterburdenChartCase metric = MakeInterburdenChartCase(in, 1, Q);
    EXPECT_EQ(metric.InterburdenTexts[0], "10.8 (m)");
    EXPECT_EQ(metric.InterburdenTexts[1], "19.0 (m)");
    EXPECT_EQ(metric.StressTexts[0], "10.0 (MPa)");
    EXPECT_EQ(metric.StressTexts[1], "15.0 (MPa)");
    EXPECT_NEAR(metric.TotalStress, 1813 / 145.0377, 1e-9);
    // The scale is the same in either unit system.
    ASSERT_TRUE(metric.MarkerOffset.has_value());
    EXPECT_NEAR(*metric.MarkerOffset, *english.MarkerOffset, 1e-6);
}

TEST(ModelGridLayoutTest, DetailRangeRoundsHalvesToEvenAndStopsAtTheLastElement) {
    struct Row {
        int critical, count;
        GridElementRange range;
        int edgeColumn;
    };
    const Row rows[] = {
        {40, 120, {20, 60}, 20},      // element 40 in column 20
        {200, 250, {100, 250}, 100},  // 300 cut to the element count
        {41, 120, {20, 62}, 21},      // 20.5 -> 20, 61.5 -> 62; the edge stays on element 41
        {43, 120, {22, 64}, 21},      // 21.5 -> 22, 64.5 -> 64
        {1, 120, {1, 2}, 0},          // never element 0
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.critical);
        const GridElementRange range = DetailGridRange(row.critical, row.count);
        EXPECT_EQ(range, row.range);
        EXPECT_EQ(CriticalEdgeColumn(range, row.critical), row.edgeColumn);
        EXPECT_EQ(range.elementAt(row.edgeColumn), row.critical);
    }
    EXPECT_EQ(CriticalEdgeColumn(FullGridRange(120), 40), 39);
    EXPECT_EQ(CriticalEdgeColumn(FullGridRange(120), 121), -1);
}

TEST(ModelGridLayoutTest, ColumnWidthCountsTheDigitsOfTheLastElement) {
    EXPECT_EQ(DoCalcColWidth(FullGridRange(120), 12), 540);  // 15 x 3 x 12
    EXPECT_EQ(DoCalcColWidth(FullGridRange(3000), 6), 360);
    EXPECT_EQ(DoCalcColWidth({20, 60}, 6), 180);
    EXPECT_EQ(DoCalcColWidth({1, 10}, 6), 180);      // ten columns: two digits
    EXPECT_EQ(DoCalcColWidth({995, 1000}, 6), 180);  // few columns: two digits whatever the element
    EXPECT_EQ(DoCalcColWidth(FullGridRange(120), 1), 4);
}

TEST(ModelGridLayoutTest, MarkerStripLiesAboveTheCriticalSeamRow) {
    EXPECT_EQ(EdgeMarkerRows(1).First, 0);
    EXPECT_EQ(EdgeMarkerRows(1).Last, 9);
    EXPECT_EQ(EdgeMarkerRows(2).First, 11);
    EXPECT_EQ(EdgeMarkerRows(2).Last, 18);
}

TEST(GridColourTableTest, CellTextSelectsItsColours) {
    GridColourTable table = GridColourTable::Defaults();
    table.Fore[27] = RgbColour(1, 2, 3);
    bool blank = true;
    auto colours = CellColours("A", table, blank);
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->Back, RgbColour(255, 0, 0));
    EXPECT_FALSE(blank);
    colours = CellColours("Z", table, blank);
    EXPECT_EQ(colours->Back, RgbColour(0, 0, 255));
    colours = CellColours("0", table, blank);
    EXPECT_EQ(colours->Fore, RgbColour(1, 2, 3));
    colours = CellColours("", table, blank);
    EXPECT_EQ(colours->Back, GridWhite);
    EXPECT_FALSE(blank);
    colours = CellColours(" ", table, blank);
    EXPECT_EQ(colours->Back, GridWhite);
    EXPECT_EQ(colours->Fore, GridBlack);
    EXPECT_TRUE(blank);
    EXPECT_FALSE(CellColours("a", table, blank));  // lower case is no code
    EXPECT_FALSE(CellColours("2", table, blank));
}

TEST(GridColourTableTest, BlackAndWhiteAndSettingsRoundTrip) {
    Settings options;
    GridColourTable table = GridColourTable::FromSettings(options);
    EXPECT_EQ(table, GridColourTable::Defaults());
    EXPECT_EQ(GridColourCode(1), "A");
    EXPECT_EQ(GridColourCode(27), "0");
    EXPECT_EQ(GridColourCode(28), "1");
    EXPECT_EQ(GridColourCode(29), "");

    table.makeBlackAndWhite();
    table.storeInto(options);
    for (int entry = 1; entry <= 28; ++entry) {
        EXPECT_EQ(options.GridBackColors[entry], GridWhite) << entry;
        EXPECT_EQ(options.GridForeColors[entry], GridBlack) << entry;
    }
}

}  // namespace
}  // namespace vesk
