#include "retreat/ondar_layout_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "project/settings.h"
#include "retreat/ondar_model_state.h"
#include "retreat/ondar_plot_text.h"

namespace vesk {
namespace {

// Four entries 60 ft apart, 20 ft wide, crosscuts every 80 ft.
OndarLayoutInputs Panel(double angle, int16_t loading = 0) {
    OndarParams w;
    w.EntryWidth = 20;
    w.CrosscutSpacing = 80;
    w.CrosscutAngle = angle;
    w.NumberOfEntries = 4;
    w.EntryCenters = {0, 60, 60, 60};
    w.LoadingCondition = loading;
    w.FirstGobExtent = 500;
    w.SecondGobExtent = 300;
    w.FirstGobBarrierWidth = 100;
    w.SecondGobBarrierWidth = 90;
    w.LeaveRowC = w.LeaveRowD = 1;
    w.RowCPillarWidth = 30;
    w.RowDPillarWidth = 25;
    return OndarLayoutInputsFromWork(w, Settings{});
}

int CountLeaveRow(const OndarLayoutGeometry& g, int row) {
    int count = 0;
    for (const OndarLayoutPillar& p : g.Pillars) count += p.LeaveRow == row ? 1 : 0;
    return count;
}

TEST(OndarLayoutGeometryTest, SquareCrosscutsDrawRectanglesAndSkewedOnesParallelograms) {
    for (double angle : {90.0, 60.0}) {
        SCOPED_TRACE(angle);
        const OndarLayoutGeometry g = OndarLayout(Panel(angle));
        ASSERT_TRUE(g.valid());
        // 200 ft across, 80 ft crosscuts: the fewest rows.
        ASSERT_EQ(g.Rows, OndarMinLayoutRows);
        ASSERT_EQ(g.Pillars.size(), 3u * OndarMinLayoutRows);
        const double s = std::sin(angle * M_PI / 180);
        for (const OndarLayoutPillar& p : g.Pillars) {
            const auto& c = p.Corners;
            // Sides along the entries are vertical and as long as the spacing
            // less the crosscut's width along the entry.
            EXPECT_DOUBLE_EQ(c[0].X, c[3].X);
            EXPECT_DOUBLE_EQ(c[1].X, c[2].X);
            EXPECT_NEAR(c[3].Y - c[0].Y, 80 - 20 / s, 1e-9);
            EXPECT_NEAR(c[1].X - c[0].X, 40, 1e-9);
            // The crosscut side drops by the pillar's width / tan(angle).
            EXPECT_NEAR(c[0].Y - c[1].Y, 40 / std::tan(angle * M_PI / 180), 1e-9);
            EXPECT_NEAR(c[2].Y - c[3].Y, c[1].Y - c[0].Y, 1e-9);
        }
        // Crosscuts run straight across the panel: the next column starts as
        // much lower as its distance from the first.
        EXPECT_NEAR(g.Pillars[0].Corners[0].Y - g.Pillars[OndarMinLayoutRows].Corners[0].Y,
                    60 / std::tan(angle * M_PI / 180), 1e-9);
    }
}

TEST(OndarLayoutGeometryTest, SidesFollowTheLoadingCondition) {
    struct Case {
        int16_t loading;
        size_t barriers, gobs;
        bool rowC, rowD;
    };
    for (const Case& c : {Case{0, 0, 0, false, false}, Case{1, 0, 0, false, false},
                          Case{2, 1, 1, true, false}, Case{3, 2, 2, true, true}}) {
        SCOPED_TRACE(c.loading);
        // Rows C and D checked in every case: only the loading condition
        // decides whether their side exists.
        const OndarLayoutGeometry g = OndarLayout(Panel(90, c.loading));
        EXPECT_EQ(g.Barriers.size(), c.barriers);
        EXPECT_EQ(g.Gobs.size(), c.gobs);
        EXPECT_EQ(CountLeaveRow(g, 1), c.rowC ? g.Rows : 0);
        EXPECT_EQ(CountLeaveRow(g, 2), c.rowD ? g.Rows : 0);
    }
}

TEST(OndarLayoutGeometryTest, ExtentAndSideWidthsToScaleAndSchematic) {
    OndarLayoutInputs in = Panel(90, 3);
    in.GobsToScale = true;
    OndarLayoutGeometry g = OndarLayout(in);
    // 500 gob + 30 row C + 20 entry + 100 barrier + 3 x 60 + 20 panel
    // + 90 barrier + 20 entry + 25 row D + 300 gob.
    EXPECT_DOUBLE_EQ(g.Width, 1285);
    // Rows enough for a square drawing, at most the limit.
    EXPECT_EQ(g.Rows, OndarMaxLayoutRows);
    EXPECT_DOUBLE_EQ(g.Height, OndarMaxLayoutRows * 80);
    EXPECT_DOUBLE_EQ(g.LeftRib, 650);
    EXPECT_DOUBLE_EQ(g.Barriers[0].SlabCutX, -1);

    in.GobsToScale = false;
    in.Work.FirstGobSlabCut = 40;
    g = OndarLayout(in);
    // A schematic gob is one mean entry spacing wide but is dimensioned
    // with its extent.
    EXPECT_DOUBLE_EQ(g.Gobs[0].Box.Width, 60);
    EXPECT_TRUE(g.Gobs[0].Schematic);
    EXPECT_DOUBLE_EQ(g.Barriers[0].SlabCutX, g.LeftRib - 40);
    std::vector<std::string> bottom;
    for (const auto& d : g.Dimensions)
        if (d.Place == OndarDimensionPlace::Bottom) bottom.push_back(d.Text);
    EXPECT_EQ(bottom, (std::vector<std::string>{"500", "30", "100", "90", "25", "300"}));

    // The skew adds the drop of the crosscuts across the panel.
    g = OndarLayout(Panel(60));
    EXPECT_NEAR(g.Height, 3 * 80 + 200 / std::tan(M_PI / 3), 1e-9);
}

TEST(OndarLayoutGeometryTest, UndrawablePillarsGiveAZeroExtent) {
    struct Case {
        const char* name;
        void (*spoil)(OndarLayoutInputs&);
    };
    const Case cases[] = {
        {"one entry", [](OndarLayoutInputs& in) { in.Work.NumberOfEntries = 1; }},
        {"entry as wide as the spacing", [](OndarLayoutInputs& in) { in.Work.EntryCenters[2] = 20; }},
        {"crosscut spacing 0", [](OndarLayoutInputs& in) { in.PillarCrosscutSpacingPlot[3] = 0; }},
        {"crosscut wider than the spacing", [](OndarLayoutInputs& in) { in.PillarCrosscutAnglePlot = 10; }},
        {"angle 0", [](OndarLayoutInputs& in) { in.PillarCrosscutAnglePlot = 0; }},
        {"not a number", [](OndarLayoutInputs& in) { in.Work.EntryCenters[1] = std::nan(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OndarLayoutInputs in = Panel(90, 3);
        c.spoil(in);
        const OndarLayoutGeometry g = OndarLayout(in);
        EXPECT_EQ(g.Width, 0);
        EXPECT_EQ(g.Height, 0);
        EXPECT_TRUE(g.Pillars.empty());
    }
}

TEST(OndarLayoutGeometryTest, DimensionsFollowTheOptions) {
    auto count = [](const OndarLayoutGeometry& g, OndarDimensionPlace place) {
        int n = 0;
        for (const auto& d : g.Dimensions) n += d.Place == place ? 1 : 0;
        return n;
    };
    OndarLayoutInputs in = Panel(90, 2);
    in.CrosscutDimensionOnce = false;
    OndarLayoutGeometry g = OndarLayout(in);
    EXPECT_EQ(count(g, OndarDimensionPlace::Top), 3);
    EXPECT_EQ(g.Rows, 6);  // 410 ft across
    EXPECT_EQ(count(g, OndarDimensionPlace::Left), g.Rows);
    in.CrosscutDimensionOnce = true;
    EXPECT_EQ(count(OndarLayout(in), OndarDimensionPlace::Left), 1);
    in.EntryDimensions = in.CrosscutDimensions = in.BarrierDimensions = false;
    EXPECT_TRUE(OndarLayout(in).Dimensions.empty());
}

TEST(OndarLayoutGeometryTest, LabelsOnSelectedRowsInTheChosenPlotType) {
    OndarLayoutInputs in = Panel(90, 2);
    in.Work.EntryCenters[3] = 75.6;
    const OndarLayoutGeometry g = OndarLayout(in);
    // Three columns and row C, each on the labelled rows 2 and 5 of six.
    ASSERT_EQ(g.Rows, 6);
    ASSERT_EQ(g.Labels.size(), 4u * 2);
    OndarModelState results;
    results.PillarStrength = {0, 2520.4, 2000, 1999.6};
    results.PillarCapacity = {0, 1.5e6, 2e6, 2.5e6};
    results.LeaveStrength = {0, 1234.2, 0};
    results.LeaveCapacity = {0, 98765, 0};
    results.StressLabel = " (psi)";
    results.LoadLabel = " (tons)";
    const auto dims = OndarPlotLabelTexts(g, OndarPlotType::PillarDimensions, results);
    const auto strength = OndarPlotLabelTexts(g, OndarPlotType::UnitPillarStrength, results);
    const auto capacity = OndarPlotLabelTexts(g, OndarPlotType::PillarLoadBearingCapacity, results);
    const auto stress = OndarPlotLabelTexts(g, OndarPlotType::StressesTotal, results);
    for (size_t k = 0; k < g.Labels.size(); ++k) {
        const OndarLayoutLabel& label = g.Labels[k];
        if (label.LeaveRow == 1) {
            EXPECT_EQ(dims[k], "30x60");
            EXPECT_EQ(strength[k], "1234");
            EXPECT_EQ(capacity[k], "98765");
        } else {
            // Width 40 is the smaller side; column 3's 55.6 rounds to 56.
            EXPECT_EQ(dims[k], label.Column == 3 ? "56x60" : "40x60");
            EXPECT_EQ(strength[k], label.Column == 1 ? "2520" : "2000");
        }
        EXPECT_EQ(stress[k], "");
    }
    EXPECT_EQ(OndarPlotTitle(OndarPlotType::PillarDimensions, 1, results),
              "Ondar: Actual Pillar Dimensions (width*length, m).  Entries shown from left to right.");
    EXPECT_EQ(OndarPlotTitle(OndarPlotType::PillarLoadBearingCapacity, 0, results),
              "Ondar: Pillar Load Bearing Capacity (tons).  Entries shown from left to right.");
}

}  // namespace
}  // namespace vesk
