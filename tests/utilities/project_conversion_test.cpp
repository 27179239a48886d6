/*
 * Tests ConvertProjectUnits, ConvertedFileName and CanConvertProject on a Workspace set up as a
 * saved project that holds data. Converted lengths, strengths and weights come out rounded to two
 * decimals, which the tests check with exact equality, with ties going to the even digit. A failed
 * conversion must leave the fields and the file name as they were and show one message. A
 * successful one prefixes the file name with the target system, sets UnitSystem and clears
 * ProjectSaved; converting into the current system, or to 2, returns false.
 */
#include "utilities/project_conversion.h"

#include <gtest/gtest.h>

#include <functional>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "base/text_format.h"
#include "project/project_state.h"

namespace vesk {
namespace {

class ProjectConversionTest : public ::testing::Test {
protected:
    // A file name with a folder, saved and not empty, is what CanConvertProject accepts and what
    // the renaming tests build on.
    ProjectConversionTest() : ws(ui) {
        ws.Header.ProjectFileName = "/data/mine/a.VSK";
        ws.State.ProjectSaved = ByteTrue;
        ws.State.NoData = ByteFalse;
    }
    RecordingUserInterface ui;
    Workspace ws;
};

TEST_F(ProjectConversionTest, LengthsRoundTripThroughTwoDecimals) {
    // 152.4 m / 0.3048 = 500 ft and 30.48 m gives 100 ft; going back, 500 ft gives 152.4 m again,
    // and all of these are exact after two-decimal rounding.
    ws.Header.UnitSystem = 1;
    ws.KavoInput.DepthOfCover = 152.4f;
    ws.OndarInput.DepthOfCover = 152.4;
    ws.VeskInput.InterburdenThickness = 30.48f;
    ASSERT_TRUE(ConvertProjectUnits(ws, 0));
    EXPECT_EQ(ws.KavoInput.DepthOfCover, 500.0f);
    EXPECT_EQ(ws.OndarInput.DepthOfCover, 500.0);
    EXPECT_EQ(ws.VeskInput.InterburdenThickness, 100.0f);

    // EntryHeight is set only after the first pass, so its 100 ft is converted once, to 30.48 m.
    ws.KavoInput.EntryHeight = 100;
    ASSERT_TRUE(ConvertProjectUnits(ws, 1));
    EXPECT_EQ(ws.KavoInput.DepthOfCover, 152.4f);
    EXPECT_EQ(ws.OndarInput.DepthOfCover, 152.4);
    EXPECT_EQ(ws.KavoInput.EntryHeight, 30.48f);
    EXPECT_EQ(ws.VeskInput.InterburdenThickness, 30.48f);
}

// A value whose converted form its field cannot hold: the conversion fails
// as a whole, names the field and changes nothing.
TEST_F(ProjectConversionTest, ResultThatIsNotFiniteFailsNamingTheField) {
    const struct {
        const char* field;
        std::function<void(Workspace&)> set;
    } cases[] = {
        {"DepthOfCover", [](Workspace& w) { w.KavoInput.DepthOfCover = 3e38f; }},
        {"GobWidth", [](Workspace& w) { w.VeskInput.GobWidth = 3e38f; }},
        {"EntryCenters(1)", [](Workspace& w) { w.KavoInput.EntryCenters[1] = 3e38f; }},
        {"AMZBreadth", [](Workspace& w) { w.OndarInput.AMZBreadth = 1e308; }},
    };
    // Each case gets its own Workspace and interface so that messages from one case do not add to
    // the count of the next.
    for (const auto& c : cases) {
        RecordingUserInterface localUi;
        Workspace w(localUi);
        w.Header.UnitSystem = 1;
        w.Header.ProjectFileName = "/data/mine/a.VSK";
        // Three entries put EntryCenters(1) in the converted range, and EntryHeight = 2 would
        // convert fine, so an unchanged height shows no field was written before the failure; 3e38
        // times about 3.28 ft per m passes the float maximum, as 1e308 does for double.
        w.KavoInput.NumberOfEntries = 3;
        w.KavoInput.EntryHeight = 2;
        c.set(w);
        const float height = w.KavoInput.EntryHeight;
        EXPECT_FALSE(ConvertProjectUnits(w, 0)) << c.field;
        EXPECT_EQ(w.Header.UnitSystem, 1) << c.field;
        EXPECT_EQ(w.KavoInput.EntryHeight, height) << c.field;
        EXPECT_EQ(w.Header.ProjectFileName, "/data/mine/a.VSK");
        ASSERT_EQ(localUi.messages.size(), 1u) << c.field;
        EXPECT_NE(localUi.messages[0].prompt.find(std::string(c.field) + " is too large"), std::string::npos)
            << localUi.messages[0].prompt;
    }
}

TEST_F(ProjectConversionTest, TiesRoundToEven) {
    // 31.25 ft = 9.525 m and 43.75 ft = 13.335 m; 50 MPa = 7251.885 psi.
    ws.OndarInput.EntryWidth = 31.25;
    ws.OndarInput.EntryHeight = 43.75;
    ws.KavoInput.EntryWidth = 31.25f;
    // Ties go to the even last digit: 9.525 keeps its 2, 13.335 rises to 4, and 7251.885 below
    // stays at 8.
    ASSERT_TRUE(ConvertProjectUnits(ws, 1));
    EXPECT_EQ(ws.OndarInput.EntryWidth, 9.52);
    EXPECT_EQ(ws.OndarInput.EntryHeight, 13.34);
    EXPECT_EQ(ws.KavoInput.EntryWidth, 9.52f);

    // Set after the first conversion, so the second one, to system 0, is their only conversion.
    ws.OndarInput.CoalStrength = 50;
    ws.KavoInput.CoalStrength = 50;
    ASSERT_TRUE(ConvertProjectUnits(ws, 0));
    EXPECT_EQ(ws.OndarInput.CoalStrength, 7251.88);
    EXPECT_EQ(ws.KavoInput.CoalStrength, 7251.88f);
}

TEST_F(ProjectConversionTest, ConvertsEveryLengthStrengthAndWeightOnly) {
    ws.Header.UnitSystem = 0;
    VeskParams& v = ws.VeskInput;
    // Positional initialisation: the six 10s are the lengths checked below, and 55 and 20 are the
    // CMRR and age that must stay.
    v = {1, 1, 1, 10, 10, 10, 10, 10, 10, 1, 55, 20};
    KavoParams& k = ws.KavoInput;
    // Arrays are filled from index 1; with three entries only indexes 1 and 2 are expected to
    // change.
    k.NumberOfEntries = 3;
    for (size_t i = 1; i <= 5; ++i)
        k.EntryCenters[i] = k.PillarCrosscutSpacing[i] = k.PillarCrosscutAngle[i] = 10;
    k.EntryHeight = k.PanelWidth = k.DepthOfCover = k.EntryWidth = k.CrosscutSpacing = k.YieldPillarWidth =
        10;
    OndarParams& o = ws.OndarInput;
    o.NumberOfEntries = 2;
    for (size_t i = 1; i <= 9; ++i) o.EntryCenters[i] = 10;
    o.EntryHeight = o.DepthOfCover = o.EntryWidth = o.CrosscutSpacing = o.AMZBreadth = 10;
    o.ActiveGobExtent = o.FirstGobExtent = o.FirstGobBarrierWidth = o.FirstGobSlabCut = 10;
    o.SecondGobExtent = o.SecondGobBarrierWidth = o.SecondGobSlabCut = 10;
    o.RowCPillarWidth = o.RowDPillarWidth = 10;
    o.ArchFactor = 0.5f;
    // Copies taken before the conversion give the expected value of each field that must stay.
    const KavoParams kavoBefore = k;
    const OndarParams ondarBefore = o;

    ASSERT_TRUE(ConvertProjectUnits(ws, 1));
    // 10 ft × 0.3048 = 3.048 m, which rounds to 3.05.
    const float m = 3.05f;  // 10 ft
    for (float value :
         {v.InterburdenThickness, v.SeamThickness, v.GobWidth, v.RemnantWidth, v.GobWidth1, v.GobWidth2,
          k.EntryHeight, k.PanelWidth, k.DepthOfCover, k.EntryWidth, k.CrosscutSpacing, k.YieldPillarWidth,
          k.EntryCenters[1], k.EntryCenters[2], k.PillarCrosscutSpacing[1], k.PillarCrosscutSpacing[2],
          o.RowCPillarWidth, o.RowDPillarWidth})
        EXPECT_EQ(value, m);
    for (double value : {o.EntryHeight, o.DepthOfCover, o.EntryWidth, o.CrosscutSpacing, o.AMZBreadth,
                         o.ActiveGobExtent, o.FirstGobExtent, o.FirstGobBarrierWidth, o.FirstGobSlabCut,
                         o.SecondGobExtent, o.SecondGobBarrierWidth, o.SecondGobSlabCut, o.EntryCenters[1]})
        EXPECT_EQ(value, 3.05);
    // 900 / 145.0377 ≈ 6.205, which rounds to 6.21.
    EXPECT_EQ(k.CoalStrength, 6.21f);  // 900 psi
    EXPECT_EQ(k.UnitWeight, 25.45f);   // 162 pcf
    EXPECT_EQ(o.CoalStrength, 6.21);
    EXPECT_EQ(o.UnitWeight, 25.45);

    // Entries past NumberOfEntries-1, angles, CMRR, age, factors and flags stay.
    EXPECT_EQ(k.EntryCenters[3], 10.0f);
    EXPECT_EQ(k.PillarCrosscutSpacing[3], 10.0f);
    EXPECT_EQ(k.PillarCrosscutAngle, kavoBefore.PillarCrosscutAngle);
    EXPECT_EQ(o.EntryCenters[2], 10.0);
    EXPECT_EQ(k.AbutmentAngle, kavoBefore.AbutmentAngle);
    EXPECT_EQ(k.CMRR, kavoBefore.CMRR);
    EXPECT_EQ(k.SFHeadgate, kavoBefore.SFHeadgate);
    EXPECT_EQ(o.CrosscutAngle, ondarBefore.CrosscutAngle);
    EXPECT_EQ(o.ActiveGobAbutmentAngle, ondarBefore.ActiveGobAbutmentAngle);
    EXPECT_EQ(o.ArchFactor, 0.5f);
    EXPECT_EQ(v.ActiveSeamCMRR, 55.0f);
    EXPECT_EQ(v.AgeOfWorkings, 20.0f);
    EXPECT_EQ(v.ExtraSupport, 1);
    EXPECT_EQ(ws.VeskWork, VeskParams());  // working copies are not touched
}

TEST_F(ProjectConversionTest, NewNameAndFlags) {
    ASSERT_TRUE(ConvertProjectUnits(ws, 1));
    // The prefix goes on the bare file name and the folder is kept; the second conversion stacks
    // English_ in front of Metric_.
    EXPECT_EQ(ws.Header.ProjectFileName, "/data/mine/Metric_a.VSK");  // Save writes beside the source
    EXPECT_EQ(ws.Header.UnitSystem, 1);
    EXPECT_EQ(ws.State.ProjectSaved, ByteFalse);
    ASSERT_TRUE(ConvertProjectUnits(ws, 0));
    EXPECT_EQ(ws.Header.ProjectFileName, "/data/mine/English_Metric_a.VSK");
    // ConvertedFileName returns only the prefixed name, splitting off a backslash-separated folder
    // too.
    EXPECT_EQ(ConvertedFileName("C:\\old\\b.VSK", 0), "English_b.VSK");

    // Converting into the project's own system changes nothing.
    ws.KavoInput.DepthOfCover = 10;
    // UnitSystem is 0 after the last conversion, so 0 is refused, and 2 is refused as well.
    EXPECT_FALSE(ConvertProjectUnits(ws, 0));
    EXPECT_FALSE(ConvertProjectUnits(ws, 2));
    EXPECT_EQ(ws.KavoInput.DepthOfCover, 10.0f);
    EXPECT_EQ(ws.Header.ProjectFileName, "/data/mine/English_Metric_a.VSK");
}

TEST_F(ProjectConversionTest, RefusedForAnEmptyOrUnsavedProject) {
    EXPECT_TRUE(CanConvertProject(ws));
    ws.State.ProjectSaved = ByteFalse;
    EXPECT_FALSE(CanConvertProject(ws));
    ws.State.NoData = ByteTrue;
    EXPECT_FALSE(CanConvertProject(ws));
    // One message per refusal; when the project is both unsaved and empty, the empty-file message
    // is the one shown.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt, "Save Current File before accessing this option");
    EXPECT_EQ(ui.messages[1].prompt, "Current file is empty");
}

}  // namespace
}  // namespace vesk
