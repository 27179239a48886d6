/*
 * Tests how a new project gets its default input records and how a run converts one method's
 * working records to English units and then brings them back. FileNew fills the stored Input
 * records from the DefaultUnits option, and CopyStoredToWorking copies them into the Work records
 * that the conversion changes. ToEnglishUnits takes the method number: 0 converts the Kavo and
 * Vesk work records, and 1 converts the Ondar and Vesk work records. It returns a snapshot, and
 * RestoreProjectUnits uses that snapshot to put the exact metric values back. ConvertKavoUnits is
 * also checked on its own for how many entry-centre distances it converts.
 */
#include "project/project_records.h"

#include <gtest/gtest.h>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "base/text_format.h"
#include "project/project_file.h"

namespace vesk {
namespace {

// With DefaultUnits set to 1, each metric default is the English default divided by the test's
// factor. The division is done in double; Kavo fields then narrow the result to float, while Ondar
// fields stay double. For example, coal strength is 900 / 145.0377, which is 6.205 to four
// figures.
TEST(NewProject, MetricDefaultsAreTheEnglishOnesConverted) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    ws.Options.DefaultUnits = 1;
    ws.KavoInput.UseCMRRFactors = 1;  // left over from the project before
    ws.OndarInput.ArchFactor = 0.61f;
    FileNew(ws, true, true);

    EXPECT_EQ(ws.Header.UnitSystem, 1);
    EXPECT_EQ(ws.Header.ProjectFileName, "Untitled");
    EXPECT_EQ(ws.KavoInput.CoalStrength, static_cast<float>(900.0 / 145.0377));
    EXPECT_EQ(ws.KavoInput.UnitWeight, static_cast<float>(162.0 / 6.3663022639200495));
    EXPECT_EQ(ws.OndarInput.CoalStrength, 900.0 / 145.0377);
    EXPECT_EQ(ws.OndarInput.UnitWeight, 162.0 / 6.3663022639200495);
    EXPECT_EQ(FormatGeneral(ws.KavoInput.CoalStrength).substr(0, 5), "6.205");
    EXPECT_EQ(FormatGeneral(ws.KavoInput.UnitWeight).substr(0, 5), "25.44");
    // A new project never inherits the factors of the one open before.
    EXPECT_EQ(ws.KavoInput.UseCMRRFactors, 0);
    EXPECT_EQ(ws.OndarInput.ArchFactor, 0.0f);
    // 255 is the value these byte flags hold when set, so a fresh project counts as saved and
    // empty, and its units are not locked.
    EXPECT_EQ(ws.State.ProjectSaved, 255);
    EXPECT_EQ(ws.State.NoData, 255);
    EXPECT_EQ(ws.State.UnitsLocked, 0);

    // Calling FileNew again with English units shows that the English defaults come back as they
    // are and are not carried over from the metric project.
    ws.Options.DefaultUnits = 0;
    FileNew(ws, true, true);
    EXPECT_EQ(ws.KavoInput.CoalStrength, 900.0f);
    EXPECT_EQ(ws.OndarInput.UnitWeight, 162.0);
    EXPECT_EQ(ws.VeskInput.ActiveSeamCMRR, 45.0f);
    EXPECT_EQ(ws.VeskInput.AgeOfWorkings, 10.0f);
    EXPECT_EQ(ws.OndarInput.CrosscutAngle, 90.0);
    EXPECT_EQ(ws.KavoInput.SFBleeder, 1.3f);
}

// A metric project as the user typed it.
void FillMetricProject(Workspace& ws) {
    ws.Header.UnitSystem = 1;
    ws.VeskInput = VeskParams{};
    ws.VeskInput.InterburdenThickness = 12.3f;
    ws.VeskInput.SeamThickness = 1.83f;
    ws.VeskInput.GobWidth = 305.0f;
    ws.VeskInput.RemnantWidth = 18.29f;
    ws.VeskInput.GobWidth1 = 152.4f;
    ws.VeskInput.GobWidth2 = 91.44f;
    ws.VeskInput.ActiveSeamCMRR = 52;
    ws.VeskInput.AgeOfWorkings = 15;

    KavoParams& k = ws.KavoInput;
    // Starting from the metric new-project record supplies the fields that are not set below, such
    // as coal strength and unit weight, which the conversion tests check.
    k = NewProjectRecords(1).Kavo;
    k.EntryHeight = 2.13f;
    k.DepthOfCover = 213.36f;
    k.PanelWidth = 304.8f;
    k.EntryWidth = 5.97f;
    k.CrosscutSpacing = 30.48f;
    k.NumberOfEntries = 3;
    // Slot 0 is not a distance. With three entries only slots 1 and 2 are distances, so the 7.5
    // values after them show that unused slots are left as they are.
    k.EntryCenters = {0, 24.38f, 36.58f, 7.5f, 7.5f, 7.5f};
    k.PillarCrosscutAngle = {0, 90, 75, 60, 60, 60};
    k.PillarCrosscutSpacing = {0, 30.48f, 33.53f, 9.5f, 9.5f, 9.5f};
    k.YieldPillarWidth = 9.14f;

    OndarParams& o = ws.OndarInput;
    o = NewProjectRecords(1).Ondar;
    o.EntryHeight = 1.98;
    o.DepthOfCover = 182.88;
    o.EntryWidth = 5.97;
    o.CrosscutSpacing = 24.38;
    o.NumberOfEntries = 2;
    // With two entries only slot 1 is a distance, so the seven slots holding 7 stay unused unless
    // a test raises NumberOfEntries.
    o.EntryCenters = {0, 24.38, 7, 7, 7, 7, 7, 7, 7, 7};
    o.AMZBreadth = 45.72;
    o.ActiveGobExtent = 304.8;
    o.FirstGobExtent = 228.6;
    o.FirstGobBarrierWidth = 45.72;
    o.FirstGobSlabCut = 3.05;
    o.SecondGobExtent = 152.4;
    o.SecondGobBarrierWidth = 60.96;
    o.SecondGobSlabCut = 0.1;
    o.RowCPillarWidth = 12.19f;
    o.RowDPillarWidth = 0.1f;
}

TEST(UnitConversion, LongwallRunConvertsItsFieldsAndRestoresThemExactly) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    FillMetricProject(ws);
    // Conversion works on the Work copies, so they must first be filled from the stored records;
    // the Input records then serve as the metric reference after the restore.
    CopyStoredToWorking(ws);
    const OndarParams ondarBefore = ws.OndarWork;

    // Method 0 sets UnitSystem to 0 and keeps the previous system, 1, in Run.SavedUnitSystem.
    ProjectUnitsSnapshot saved = ToEnglishUnits(ws, ws.Run, 0);
    EXPECT_EQ(ws.Header.UnitSystem, 0);
    EXPECT_EQ(ws.Run.SavedUnitSystem, 1);
    const double ft = 3.280839895013123;
    // Kavo fields are float, so the expected value widens to double, is multiplied by ft and is
    // narrowed back; 5.97f becomes about 19.59.
    EXPECT_EQ(ws.KavoWork.EntryWidth, static_cast<float>(static_cast<double>(5.97f) * ft));
    // Coal strength goes back through the factor and ends up within 1e-3 of 900, not exactly on
    // it, because of the float rounding on the metric side.
    EXPECT_EQ(ws.KavoWork.CoalStrength,
              static_cast<float>(static_cast<double>(static_cast<float>(900.0 / 145.0377)) * 145.0377));
    EXPECT_NEAR(ws.KavoWork.CoalStrength, 900.0f, 1e-3f);
    EXPECT_NEAR(ws.KavoWork.UnitWeight, 162.0f, 1e-3f);
    EXPECT_EQ(ws.KavoWork.EntryCenters[2], static_cast<float>(static_cast<double>(36.58f) * ft));
    EXPECT_EQ(ws.KavoWork.PillarCrosscutSpacing[2], static_cast<float>(static_cast<double>(33.53f) * ft));
    EXPECT_EQ(ws.KavoWork.EntryCenters[3], 7.5f);          // beyond NumberOfEntries - 1
    EXPECT_EQ(ws.KavoWork.PillarCrosscutAngle[2], 75.0f);  // angles stay
    EXPECT_EQ(ws.VeskWork.GobWidth2, static_cast<float>(static_cast<double>(91.44f) * ft));
    EXPECT_EQ(ws.VeskWork.ActiveSeamCMRR, 52.0f);
    EXPECT_EQ(ws.VeskWork.AgeOfWorkings, 15.0f);
    EXPECT_EQ(ws.OndarWork, ondarBefore);  // the other method is left alone

    // Restoring copies the values saved in the snapshot instead of converting back, so the Work
    // records equal the Input records bit for bit and 5.97 prints as "5.97".
    RestoreProjectUnits(ws, saved);
    EXPECT_EQ(ws.Header.UnitSystem, 1);
    EXPECT_EQ(ws.KavoWork, ws.KavoInput);
    EXPECT_EQ(ws.VeskWork, ws.VeskInput);
    EXPECT_EQ(FormatGeneral(ws.KavoWork.EntryWidth), "5.97");
}

TEST(UnitConversion, RetreatRunConvertsItsFieldsAndRestoresThemExactly) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    FillMetricProject(ws);
    // Ten entries make slots 1 through 9 of EntryCenters distances, so every slot past 0 is
    // converted.
    ws.OndarInput.NumberOfEntries = 10;
    CopyStoredToWorking(ws);
    const KavoParams kavoBefore = ws.KavoWork;

    ProjectUnitsSnapshot saved = ToEnglishUnits(ws, ws.Run, 1);
    const double ft = 3.280839895013123;
    // Ondar lengths are double, so they are simply multiplied, with no narrowing.
    EXPECT_EQ(ws.OndarWork.EntryWidth, 5.97 * ft);
    EXPECT_EQ(ws.OndarWork.EntryCenters[9], 7 * ft);  // all nine with ten entries
    EXPECT_EQ(ws.OndarWork.SecondGobSlabCut, 0.1 * ft);
    EXPECT_EQ(ws.OndarWork.RowDPillarWidth, static_cast<float>(static_cast<double>(0.1f) * ft));
    EXPECT_EQ(ws.OndarWork.CoalStrength, 900.0 / 145.0377 * 145.0377);
    EXPECT_EQ(ws.OndarWork.CrosscutAngle, 90.0);
    EXPECT_EQ(ws.OndarWork.ActiveGobAbutmentAngle, 21.0);
    EXPECT_EQ(ws.KavoWork, kavoBefore);

    RestoreProjectUnits(ws, saved);
    EXPECT_EQ(ws.Header.UnitSystem, 1);
    EXPECT_EQ(ws.OndarWork, ws.OndarInput);
    EXPECT_EQ(ws.VeskWork, ws.VeskInput);
}

TEST(UnitConversion, EnglishProjectIsNotTouched) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    FillMetricProject(ws);
    ws.Header.UnitSystem = 0;
    // SavedUnitSystem is preset to 1 to show that ToEnglishUnits overwrites it with the current
    // system, 0, even when nothing is converted.
    ws.Run.SavedUnitSystem = 1;
    CopyStoredToWorking(ws);
    ProjectUnitsSnapshot saved = ToEnglishUnits(ws, ws.Run, 0);
    EXPECT_EQ(ws.Run.SavedUnitSystem, 0);
    EXPECT_EQ(ws.KavoWork, ws.KavoInput);
    ws.KavoWork.EntryWidth = 99;  // a swept value stays after the run
    // The snapshot of an English project holds nothing to put back, so a value changed in Work
    // during the run survives the restore.
    RestoreProjectUnits(ws, saved);
    EXPECT_EQ(ws.KavoWork.EntryWidth, 99.0f);
    EXPECT_EQ(ws.Header.UnitSystem, 0);
}

// For N entries, distances 1 to N-1 are converted, with the slot count capping them at 5. A count
// of zero or less converts none, and 40 entries convert slots 1 to 5.
TEST(UnitConversion, CentreDistancesFollowTheEntryCount) {
    struct Case {
        int16_t entries;
        int converted;  // centre distances converted, from 1
    };
    for (Case c : {Case{1, 0}, Case{2, 1}, Case{6, 5}, Case{0, 0}, Case{-3, 0}, Case{40, 5}}) {
        KavoParams k;
        k.NumberOfEntries = c.entries;
        k.EntryCenters = {1, 1, 1, 1, 1, 1};
        ConvertKavoUnits(k, UnitDirection::ToEnglish);
        EXPECT_EQ(k.EntryCenters[0], 1.0f);
        for (int i = 1; i <= 5; ++i) {
            // A slot counts as converted when its value has moved away from 1.0.
            EXPECT_EQ(k.EntryCenters[static_cast<size_t>(i)] != 1.0f, i <= c.converted)
                << "entries " << c.entries << " distance " << i;
        }
    }
}

}  // namespace
}  // namespace vesk
