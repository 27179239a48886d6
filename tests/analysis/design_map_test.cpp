// The design map: every cell is the calculation of the project saved with the
// cell's two values, whatever the number of workers; axes, refused cells and
// cancelling.
#include "analysis/design_map.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/calculation_driver.h"
#include "analysis/opened_project.h"
#include "analysis/project_inputs.h"
#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "base/text_format.h"
#include "project/data_folders.h"
#include "project/project_file.h"
#include "project/settings.h"
#include "project/startup.h"
#include "project/units.h"
#include "support/test_support.h"
#include "utilities/project_conversion.h"

namespace vesk {
namespace {

void ExpectSameCell(const DesignMapCell& a, const DesignMapCell& b, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(a.Status, b.Status);
    EXPECT_EQ(a.Message, b.Message);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
    EXPECT_EQ(a.KavoSFMS, b.KavoSFMS);
    EXPECT_EQ(a.OndarSFMS, b.OndarSFMS);
    EXPECT_EQ(a.Interaction.CriticalInterburdenDev, b.Interaction.CriticalInterburdenDev);
    EXPECT_EQ(a.Interaction.CriticalInterburdenRet, b.Interaction.CriticalInterburdenRet);
    EXPECT_EQ(a.Interaction.DevelopmentVerdict, b.Interaction.DevelopmentVerdict);
    EXPECT_EQ(a.Interaction.SecondCaseVerdict, b.Interaction.SecondCaseVerdict);
}

// The cell against the project with its two values set as the input dialogs
// set them (checks, then the values they derive), saved, opened and
// calculated as Calculate does.
void ExpectCellIsTheSavedProject(OpenedProject& source, MapInput x, MapInput y, const DesignMapCell& cell,
                                 const std::string& where) {
    SCOPED_TRACE(where);
    test::TempDir saved;
    ProjectDocument& doc = source.ws;
    const ProjectDocument before = doc;
    std::optional<InputRefusal> refusal = SetProjectInput(doc, x, cell.X);
    if (!refusal) refusal = SetProjectInput(doc, y, cell.Y);
    doc = before;
    if (refusal) {
        EXPECT_EQ(cell.Status, MapCellStatus::Refused);
        EXPECT_FALSE(cell.Message.empty());
        return;
    }
    ASSERT_FALSE(SetProjectInput(doc, x, cell.X));
    ASSERT_FALSE(SetProjectInput(doc, y, cell.Y));
    source.ws.Header.ProjectFileName = saved.file("cell.VSK");
    ASSERT_TRUE(FileSave(source.ws));
    doc = before;

    OpenedProject reference(saved.file("cell.VSK"));
    ASSERT_TRUE(reference.opened);
    EXPECT_EQ(MapInputValue(reference.ws, x), cell.X);
    EXPECT_EQ(MapInputValue(reference.ws, y), cell.Y);
    const bool calculated = Calculate(reference.ws);
    ASSERT_EQ(calculated, cell.ok()) << cell.Message;
    if (calculated) {
        ExpectSameResults(cell, reference.ws, where);
    } else {
        ASSERT_FALSE(reference.ui.messages.empty());
        EXPECT_EQ(cell.Message, reference.ui.messages.front().prompt);
    }
}

struct MapTestCase {
    const char* name;
    const char* example;
    bool toMetric;  // convert the example's stored copies to metric first
    MapAxis x, y;
};

TEST(DesignMapTest, EveryCellIsTheCalculationOfTheProjectSavedWithItsValues) {
    // Steps of a third land between the number texts a project file holds;
    // the roof rating of 15 is refused by the input check of a calculation.
    const MapTestCase cases[] = {
        {"longwall english",
         "Longwall_Gob_Over.VSK",
         false,
         {MapInput::Depth, 500, 900, 4},
         {MapInput::Interburden, 40, 110, 2}},
        {"longwall metric",
         "Longwall_Gob_Over_Metric.VSK",
         false,
         {MapInput::EntryCenters, 20, 32, 2},
         {MapInput::Cmrr, 15, 60, 2}},
        {"room and pillar english",
         "RoomPillar_Retreat3_Gob_Under.VSK",
         false,
         {MapInput::Crosscut, 60, 100, 2},
         {MapInput::Height, 5, 8, 2}},
        {"room and pillar metric",
         "RoomPillar_Retreat1_Gob_Over.VSK",
         true,
         {MapInput::Depth, 150, 250, 4},
         {MapInput::Interburden, 12, 30, 2}},
    };
    for (const MapTestCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedProject source(Example(c.example));
        ASSERT_TRUE(source.opened);
        if (c.toMetric) {
            ASSERT_TRUE(ConvertProjectUnits(source.ws, Metric));
        }

        DesignMap alone(source.ws, c.x, c.y);
        DesignMap shared(source.ws, c.x, c.y);
        ASSERT_EQ(alone.axisError(), "");
        alone.run(1);
        shared.run(3);
        ASSERT_EQ(alone.cellsDone(), alone.cellCount());
        ASSERT_EQ(shared.cellsDone(), shared.cellCount());
        EXPECT_GT(alone.count(MapCellStatus::Ok), 0);

        for (const DesignMapCell& cell : alone.cells()) {
            const std::string where = "x " + FormatGeneral(cell.X) + ", y " + FormatGeneral(cell.Y);
            ExpectSameCell(cell, shared.cell(cell.XIndex, cell.YIndex), where);

            ExpectCellIsTheSavedProject(source, c.x.Input, c.y.Input, cell, where);
        }
    }
}

// Every input of a map on every bundled example (one of them metric, one
// room-and-pillar example converted to metric): 2 x 2 cells around the
// project's values, each equal to the project saved with them.
TEST(DesignMapTest, EveryInputOfEveryExampleIsTheSavedProject) {
    const char* examples[] = {"Longwall_Gob_Over.VSK",
                              "Longwall_Gob_Over_Metric.VSK",
                              "Longwall_Remnant_Under.VSK",
                              "RoomPillar_Development_Remnant_Over.VSK",
                              "RoomPillar_Retreat1_Gob_Over.VSK",
                              "RoomPillar_Retreat2_Remnant_Under.VSK",
                              "RoomPillar_Retreat3_Gob_Under.VSK"};
    for (const char* example : examples) {
        for (bool toMetric : {false, true}) {
            if (toMetric && std::string(example) != "RoomPillar_Retreat3_Gob_Under.VSK") continue;
            OpenedProject source(Example(example));
            ASSERT_TRUE(source.opened);
            if (toMetric) {
                ASSERT_TRUE(ConvertProjectUnits(source.ws, Metric));
            }
            for (int i = 0; i < MapInputCount; ++i) {
                const auto input = static_cast<MapInput>(i);
                // Depth beside every other input, interburden beside depth.
                const MapInput other = input == MapInput::Depth ? MapInput::Interburden : MapInput::Depth;
                const double v = MapInputValue(source.ws, input);
                const double w = MapInputValue(source.ws, other);
                DesignMap map(source.ws, {input, v * 0.85, v * 1.1, 2}, {other, w * 0.9, w * 1.2, 2});
                ASSERT_EQ(map.axisError(), "");
                map.run(2);
                for (const DesignMapCell& cell : map.cells()) {
                    const std::string where = std::string(example) + (toMetric ? " metric " : " ") +
                                              std::string(MapInputName(input)) + " " + FormatGeneral(cell.X) +
                                              ", " + FormatGeneral(cell.Y);
                    ExpectCellIsTheSavedProject(source, input, other, cell, where);
                }
            }
        }
    }
}

TEST(DesignMapTest, RefusedAndFailedCellsKeepTheirMessagesAndTheMapGoesOn) {
    OpenedProject source(Example("Longwall_Gob_Over.VSK"));
    ASSERT_TRUE(source.opened);
    // No interburden at all is refused by the multiple-seam check.
    DesignMap map(source.ws, {MapInput::Interburden, 0, 60, 2}, {MapInput::Cmrr, 50, 60, 2});
    map.run(2);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(map.cell(0, y).Status, MapCellStatus::Refused);
        EXPECT_FALSE(map.cell(0, y).Message.empty());
        EXPECT_EQ(map.cell(0, y).StatusText(), map.cell(0, y).Message);
        EXPECT_EQ(map.cell(1, y).Status, MapCellStatus::Ok);
        EXPECT_EQ(map.cell(1, y).StatusText(), "ok");
    }
    EXPECT_EQ(map.count(MapCellStatus::Refused), 2);
    // The map left the project it was made from as it was.
    EXPECT_EQ(source.ws.VeskInput.InterburdenThickness, 60.0f);
}

TEST(DesignMapTest, CancelStopsAfterTheCellsUnderWayAndKeepsThem) {
    OpenedProject source(Example("Longwall_Gob_Over.VSK"));
    ASSERT_TRUE(source.opened);
    const MapAxis x{MapInput::Depth, 500, 800, 3};
    const MapAxis y{MapInput::Interburden, 50, 90, 2};

    // One worker: the cancel during the second cell's hand-over stops it there.
    DesignMap one(source.ws, x, y);
    std::vector<int> seen;
    one.run(1, [&](const DesignMapCell& c) {
        seen.push_back(c.YIndex * 3 + c.XIndex);
        if (seen.size() == 2) one.cancel();
    });
    EXPECT_TRUE(one.cancelled());
    EXPECT_EQ(one.cellsDone(), 2);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(one.count(MapCellStatus::Ok), 2);
    EXPECT_EQ(one.count(MapCellStatus::NotRun), 4);
    EXPECT_EQ(one.cell(2, 0).StatusText(), "not calculated");

    // Two workers: no cell starts after the first one is handed over, so at
    // most the one the other worker had begun is added.
    DesignMap two(source.ws, x, y);
    two.run(2, [&](const DesignMapCell&) { two.cancel(); });
    EXPECT_GE(two.cellsDone(), 1);
    EXPECT_LE(two.cellsDone(), 2);
    EXPECT_EQ(two.count(MapCellStatus::Ok), two.cellsDone());
    // A finished map does not run again.
    two.run(2);
    EXPECT_EQ(two.count(MapCellStatus::NotRun), two.cellCount() - two.cellsDone());
}

// Resident memory of this process, in bytes.
long long ResidentBytes() {
    long long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The largest map holds memory for the cells its workers reach, not for all
// of its cells (a quarter of a kilobyte each), before its first cell.
TEST(DesignMapTest, LargestMapHoldsMemoryForTheCellsUnderWayOnly) {
    OpenedProject source(Example("Longwall_Gob_Over.VSK"));
    ASSERT_TRUE(source.opened);
    const long long before = ResidentBytes();
    DesignMap map(source.ws, {MapInput::Depth, 500, 1000, 1000}, {MapInput::Interburden, 40, 120, 1000});
    ASSERT_EQ(map.axisError(), "");
    ASSERT_EQ(map.cellCount(), MaxMapCells);
    map.run(2, [&](const DesignMapCell&) { map.cancel(); });
    EXPECT_LT(ResidentBytes() - before, 64ll << 20);

    EXPECT_EQ(map.count(MapCellStatus::Ok), map.cellsDone());
    EXPECT_EQ(map.count(MapCellStatus::NotRun), map.cellCount() - map.cellsDone());
    const DesignMapCell last = map.cell(999, 999);
    EXPECT_EQ(last.Status, MapCellStatus::NotRun);
    EXPECT_EQ(last.X, map.xValues().back());
    EXPECT_EQ(last.Y, map.yValues().back());
    EXPECT_EQ(map.cell(0, 0).Status, MapCellStatus::Ok);
    int seen = 0;
    for (const DesignMapCell& c : map.cells()) seen += c.XIndex == 998 && c.YIndex == 999 ? 1 : 0;
    EXPECT_EQ(seen, 1);
}

TEST(MapAxisTest, ValuesAreWhatAProjectFileKeeps) {
    ProjectDocument longwall;
    ProjectDocument roomAndPillar;
    roomAndPillar.VeskInput.ActiveMiningMode = 1;
    // Single fields: each value reads back from its own number text.
    const std::vector<double> depths = MapAxisValues(longwall, {MapInput::Depth, 400, 1000, 20});
    ASSERT_EQ(depths.size(), 20u);
    EXPECT_EQ(depths.front(), 400);
    EXPECT_EQ(depths.back(), 1000);
    for (double v : depths) {
        float read = 0;
        ASSERT_TRUE(ParseNumber(FormatGeneral(static_cast<float>(v)), read));
        EXPECT_EQ(static_cast<double>(read), v);
    }
    // 400 + 600/19 held as a Single written with 7 digits.
    EXPECT_EQ(FormatGeneral(static_cast<float>(depths[1])), "431.5789");
    // Double fields of the room-and-pillar method keep 15 digits; the
    // interburden is a Single in both methods.
    const std::vector<double> thirds = MapAxisValues(roomAndPillar, {MapInput::Depth, 0, 1, 4});
    EXPECT_EQ(FormatGeneral(thirds[1]), "0.333333333333333");
    EXPECT_EQ(MapAxisValues(roomAndPillar, {MapInput::Interburden, 0, 1, 4})[1],
              static_cast<double>(0.3333333f));
}

TEST(MapAxisTest, InputsNamesAndFields) {
    ProjectDocument doc;
    doc.KavoInput.NumberOfEntries = 3;
    doc.KavoInput.EntryCenters = {0, 80, 90, 7, 7, 7};
    for (int i = 0; i < MapInputCount; ++i) {
        const MapInput input = static_cast<MapInput>(i);
        EXPECT_EQ(MapInputFromName(MapInputName(input)), input);
        SetMapInput(doc, input, 100 + i);
        EXPECT_EQ(MapInputValue(doc, input), 100 + i) << MapInputName(input);
    }
    EXPECT_FALSE(MapInputFromName("Depth").has_value());
    EXPECT_EQ(doc.VeskInput.InterburdenThickness, 100);
    EXPECT_EQ(doc.VeskInput.ActiveSeamCMRR, 105);
    // Every distance of the entries in use; the rest of the array stays.
    EXPECT_EQ(doc.KavoInput.EntryCenters, (std::array<float, 6>{0, 103, 103, 7, 7, 7}));
    // Room and pillar: the method's own fields, the geometry's for the rest.
    doc.VeskInput.ActiveMiningMode = 1;
    doc.OndarInput.NumberOfEntries = 4;
    SetMapInput(doc, MapInput::EntryCenters, 55.5);
    SetMapInput(doc, MapInput::Depth, 700);
    EXPECT_EQ(doc.OndarInput.EntryCenters[3], 55.5);
    EXPECT_EQ(doc.OndarInput.EntryCenters[4], 0);
    EXPECT_EQ(doc.OndarInput.DepthOfCover, 700);
    EXPECT_EQ(doc.KavoInput.DepthOfCover, 101);
}

TEST(MapAxisTest, AxisChecks) {
    const MapAxis depth{MapInput::Depth, 400, 800, 5};
    EXPECT_EQ(CheckMapAxes(depth, {MapInput::Interburden, 40, 80, 2}), "");
    EXPECT_EQ(CheckMapAxes(depth, {MapInput::Interburden, 40, 80, 1}),
              "The interburden axis needs at least 2 points");
    EXPECT_EQ(CheckMapAxes(depth, depth), "The two axes must vary different inputs");
    EXPECT_EQ(CheckMapAxes({MapInput::Depth, 400, std::numeric_limits<double>::infinity(), 5},
                           {MapInput::Cmrr, 40, 60, 3}),
              "The depth axis needs finite bounds");
    // A descending axis is allowed.
    EXPECT_EQ(CheckMapAxes({MapInput::Depth, 800, 400, 5}, {MapInput::Cmrr, 40, 60, 3}), "");
}

// The starting axis is centred on the project's value (its middle point),
// as wide as the design graphs' range or as needed to hold the critical
// interburden, and never reaches zero.
TEST(MapAxisTest, DefaultAxisIsCentredOnTheProjectAndHoldsTheCriticalInterburden) {
    ProjectDocument doc;
    doc.KavoInput.DepthOfCover = 750;
    doc.VeskInput.InterburdenThickness = 60;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        MapInput input;
        std::optional<double> include;
        double from, to;
    } cases[] = {
        {MapInput::Depth, std::nullopt, 487.5, 1012.5},  // 80..150 %: 35 % either side
        {MapInput::Interburden, inf, 39, 81},            // no finite critical value
        {MapInput::Interburden, 70, 39, 81},             // already inside
        {MapInput::Interburden, 30, 27, 93},             // below: 1.1 x 30 either side
    };
    for (const auto& c : cases) {
        const MapAxis axis = DefaultMapAxis(doc, Settings{}, c.input, 11, c.include);
        EXPECT_DOUBLE_EQ(axis.From, c.from);
        EXPECT_DOUBLE_EQ(axis.To, c.to);
        EXPECT_EQ(axis.Count, 11);
        EXPECT_NEAR(MapAxisValues(doc, axis)[5], MapInputValue(doc, c.input), 1e-3);
    }
    // The longwall example's 145 ft lies far above 60 ft: the axis keeps 60
    // on a point, stays above zero and reaches past 145.
    const MapAxis wide = DefaultMapAxis(doc, Settings{}, MapInput::Interburden, 11, 145.0);
    EXPECT_GT(wide.From, 0);
    EXPECT_GE(wide.To, 145);
    const std::vector<double> points = MapAxisValues(doc, wide);
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](double v) { return std::abs(v - 60) < 1e-3; }));
}

TEST(DesignMapCellTest, ConditionWithExtraSupport) {
    DesignMapCell cell;
    cell.Interaction.DevelopmentVerdict = InteractionVerdict::Yellow;
    cell.Interaction.SecondCaseVerdict = InteractionVerdict::Red;
    EXPECT_EQ(cell.Condition(MapCase::Development, false), InteractionVerdict::Yellow);
    EXPECT_EQ(cell.Condition(MapCase::Development, true), InteractionVerdict::Green);
    EXPECT_EQ(cell.Condition(MapCase::SecondCase, true), InteractionVerdict::Red);
}

}  // namespace
}  // namespace vesk
