/*
 * Checks how the workspace's stored graph data become plotted curves, how those curves are
 * exported, and how graph settings follow the unit system. The profile tests fill GraphData
 * through FillProfiles, pick a GraphKind and read PlotSeries(ws.graphView()), while the sweep test
 * fills GraphTable directly. The settings test drives ResetGraphSettings, PrepareGraphSettings and
 * SetGraphParms in turn on one Settings object.
 */
#include <gtest/gtest.h>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "graphs/graph_export.h"
#include "graphs/graph_settings.h"
#include "graphs/plotted_series.h"
#include "support/test_support.h"

namespace vesk {
namespace {

class GraphSeriesTest : public ::testing::Test {
protected:
    RecordingUserInterface ui;
    // Declared after ui so that ui already exists when ws is built from it.
    Workspace ws{ui};

    // Four elements of 10 ft; the critical element is 2 on seam 1.
    void FillProfiles() {
        GraphData& g = ws.Graph;
        ws.Model.ElementWidth = 10;
        ws.Model.ElementCount = 4;
        ws.Model.CriticalElement = 2;
        ws.Model.CriticalSeam = 1;
        g.ProfileX = {0, 10, 20, 30, 40};
        // Row r pairs with ProfileX[r], so element 1 plots at x 10; row 0 is left empty.
        g.ProfileRowsA.assign(5, ProfileRow{});
        g.ProfileRowsB.assign(5, ProfileRow{});
        g.ProfilePairs.assign(5, ProfilePair{});
        for (int r = 1; r <= 4; ++r) {
            g.ProfileRowsA[r][4] = 1000.0f + r;  // average pillar stress
            g.ProfileRowsA[r][5] = 100.0f;       // smeared induced stress
            g.ProfileRowsB[r][4] = 5.0f;
            g.ProfilePairs[r][1] = 700.0f + r;  // single seam
            g.ProfilePairs[r][2] = 900.0f + r;  // multiple seam
        }
        g.ProfileRowsA[4][4] = 0;  // a gob element: no stress, no induced stress
        g.ProfileRowsA[4][5] = 0;
        g.StressSeriesNames = {"Total Vertical Stress", "Single Seam Stress"};
        g.GraphSeriesCount = 2;
        g.GraphPointCount = 4;
        // Divides the smeared induced stress when the single-seam option is on: 100 / 0.5 takes
        // 200 psi off.
        ws.Run.StressAdjustDivisor = 0.5f;
        // Shown for every pillar element when the single-seam option is off.
        ws.Stress.DevStress = 850.0f;
    }
};

TEST_F(GraphSeriesTest, AverageStressProfileFollowsTheSingleSeamPlotOption) {
    FillProfiles();
    // Kind 4 plots column 4 of ProfileRowsA against ProfileX, one point per element from 1 to
    // GraphPointCount.
    ws.Graph.GraphKind = 4;
    ws.Options.PlotSSstress = 0;
    std::vector<PlottedSeries> s = PlotSeries(ws.graphView());
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Name, "Total Vertical Stress");
    ASSERT_EQ(s[0].Points.size(), 4u);
    EXPECT_EQ(s[0].Points[0], std::make_pair(10.0f, 1001.0f));
    // Pillar elements show the method's development stress, the gob none.
    EXPECT_EQ(s[1].Points[0].second, 850.0f);
    EXPECT_EQ(s[1].Points[3].second, 0.0f);

    ws.Options.PlotSSstress = 1;
    s = PlotSeries(ws.graphView());
    // With the option on, the second curve is average stress less induced stress over the divisor:
    // 1001 - 100 / 0.5 = 801.
    EXPECT_EQ(s[1].Points[0].second, 1001.0f - 100.0f / 0.5f);
}

TEST_F(GraphSeriesTest, DetailGraphShowsTheRowsAfterHalfTheCriticalElement) {
    FillProfiles();
    // Kind 7 starts after half the critical element (2 / 2 = 1) and takes CriticalElement rows, so
    // rows 2 and 3. The first curve reads the multiple-seam column 2 of ProfilePairs and the
    // second reads the single-seam column 1.
    ws.Graph.GraphKind = 7;
    std::vector<PlottedSeries> s = PlotSeries(ws.graphView());
    ASSERT_EQ(s[0].Points.size(), 2u);  // CriticalElement points, from row 2
    EXPECT_EQ(s[0].Points[0], std::make_pair(20.0f, 902.0f));
    EXPECT_EQ(s[1].Points[1], std::make_pair(30.0f, 703.0f));
}

TEST_F(GraphSeriesTest, MetricProjectPlotsMetresAndMegapascals) {
    FillProfiles();
    ws.Header.UnitSystem = 1;
    // Kind 6 plots ProfilePairs from row 1. In metric, X is divided by 3.2808 ft per metre and Y
    // by 145.0377 psi per MPa, so (10, 901) becomes about (3.048, 6.212).
    ws.Graph.GraphKind = 6;
    std::vector<PlottedSeries> s = PlotSeries(ws.graphView());
    EXPECT_FLOAT_EQ(s[0].Points[0].first, static_cast<float>(10 / 3.280839895013123));
    EXPECT_FLOAT_EQ(s[0].Points[0].second, static_cast<float>(901 / 145.0377));
}

TEST_F(GraphSeriesTest, SweepTablesArePlottedAsStored) {
    ws.Header.UnitSystem = 1;
    // Kind 0 reads GraphTable, with column 0 of each row as X and column k as curve k's Y. Nothing
    // is converted, even though the project is metric.
    ws.Graph.GraphKind = 0;
    ws.Graph.GraphSeriesCount = 2;
    ws.Graph.GraphPointCount = 2;
    ws.Graph.SeriesNames = {"Development", "Development with Extra Support", "", ""};
    ws.Graph.GraphTable.assign(3, {});
    ws.Graph.GraphTable[1] = {240, 40, 20};
    ws.Graph.GraphTable[2] = {280, 45, 25};
    std::vector<PlottedSeries> s = PlotSeries(ws.graphView());
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].Name, "Development with Extra Support");
    EXPECT_EQ(s[1].Points[1], std::make_pair(280.0f, 25.0f));
}

TEST_F(GraphSeriesTest, CsvExportHasTwoColumnsPerCurve) {
    FillProfiles();
    ws.Graph.GraphKind = 6;
    test::TempDir dir;
    std::string error;
    // Each curve gets an X-coord column and a column headed by its name, and rows end in CR LF.
    // The kind 6 row for element 1 gives 10,901 and 10,701.
    ASSERT_TRUE(ExportGraphCsv(PlotSeries(ws.graphView()), dir.file("g.csv"), error)) << error;
    const std::string text = test::ReadTextFile(dir.file("g.csv"));
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "X-coord,Total Vertical Stress,X-coord,Single Seam Stress");
    EXPECT_NE(text.find("\r\n10,901,10,701\r\n"), std::string::npos);
    ASSERT_TRUE(ExportGraphXlsx(PlotSeries(ws.graphView()), dir.file("g.xlsx"), error)) << error;
    // Only checks that a workbook with some body is written, not its cells.
    EXPECT_GT(std::filesystem::file_size(dir.file("g.xlsx")), 1000u);
    EXPECT_EQ(ExportedMessage(2), "Exported 2 Curves");
}

TEST_F(GraphSeriesTest, ChangingTheUnitSystemRenewsAllTitles) {
    // The workspace starts in English units, so every title carries ft or psi.
    ResetGraphSettings(ws.Options, ws.Header.UnitSystem);
    EXPECT_EQ(ws.Options.XAxisTitle[0], "Depth of Cover (ft)");
    EXPECT_EQ(ws.Options.YAxisTitle[0], "Critical Interburden (ft)");
    EXPECT_EQ(ws.Options.YAxisTitle[2], "Stability Factors");
    EXPECT_EQ(ws.Options.YAxisTitle[7], "Vertical Stresses - Detail (psi)");
    ws.Options.GraphSetParams = 1;
    ws.Options.SymbolSize = 12;
    ws.Options.GridStyle = 3;
    ws.Header.UnitSystem = 1;
    // After the switch to metric, preparing kind 4 rewrites the titles in metric and sets symbol
    // size and grid style back to 5 and 0, even though GraphSetParams was 1. It records the units
    // in GraphUnits.
    PrepareGraphSettings(ws.Options, ws.Graph, ws.Header.UnitSystem, 4);
    EXPECT_EQ(ws.Options.XAxisTitle[4], "Location of Pillar (m)");
    EXPECT_EQ(ws.Options.YAxisTitle[4], "Average Vertical Stresses (MPa)");
    EXPECT_EQ(ws.Options.SymbolSize, 5);
    EXPECT_EQ(ws.Options.GridStyle, 0);
    EXPECT_EQ(ws.Options.GraphUnits, 1);

    // A settings file as the program writes it first: titles without units.
    // The first graph shows them with units, as Basic Options does.
    const Settings fresh;
    ws.Options.XAxisTitle = fresh.XAxisTitle;
    ws.Options.YAxisTitle = fresh.YAxisTitle;
    ws.Options.GraphSetParams = 0;
    // GraphUnits is still 1 here, so the units are added without any change of unit system.
    PrepareGraphSettings(ws.Options, ws.Graph, ws.Header.UnitSystem, 0);
    EXPECT_EQ(ws.Options.XAxisTitle[0], "Depth of Cover (m)");
    EXPECT_EQ(ws.Options.YAxisTitle[0], "Critical Interburden (m)");
    Settings shown = ws.Options;
    SetGraphParms(shown, ws.Header.UnitSystem);  // what the options dialog fills in
    EXPECT_EQ(shown.XAxisTitle, ws.Options.XAxisTitle);
    EXPECT_EQ(shown.YAxisTitle, ws.Options.YAxisTitle);

    // The options dialog's reset keeps the grid style.
    ws.Options.GraphSetParams = 0;
    ws.Options.GridStyle = 2;
    ws.Options.GraphTitle = "Mine";
    // GraphTitle returns to its default while GridStyle 2 survives.
    SetGraphParms(ws.Options, ws.Header.UnitSystem);
    EXPECT_EQ(ws.Options.GraphTitle, "Vesk");
    EXPECT_EQ(ws.Options.GridStyle, 2);
}

}  // namespace
}  // namespace vesk
