/*
 * Tests the dialog-level input checks of the Kavo pillar model. In the table test, each row starts
 * from the same valid dialog text, applies one edit, runs CheckKavoDialog and compares the
 * reported field, pillar index, tab and message. The other tests cover passing edge values, the
 * unit-dependent metric suffix and leave-field warnings, stored floats surviving a dialog that was
 * not edited, filling blank entry centres, the computed extraction-ratio boxes and the CMRR factor
 * texts. Each test builds its own text, so no state carries from one test to the next.
 */
#include "longwall/kavo_input_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "project/vesk_params.h"

namespace vesk {
namespace {

// A three-entry gate road that passes every test.
KavoDialogText ValidText() {
    // Fields left unset keep the KavoParams defaults; those defaults must pass every check too,
    // because the passing test expects no failure from this text as it stands.
    KavoParams kavo;
    kavo.EntryHeight = 7;
    kavo.DepthOfCover = 800;
    kavo.PanelWidth = 1000;
    kavo.EntryWidth = 20;
    kavo.CrosscutSpacing = 150;
    kavo.NumberOfEntries = 3;
    // Three entries give two centre-to-centre distances, held at indices 1 and 2; index 0 is
    // unused, as the six-box arrays below also show.
    kavo.EntryCenters[1] = 100;
    kavo.EntryCenters[2] = 120;
    return KavoDialogTextFrom(kavo);
}

// One table case. The edit may change the dialog text, the VeskParams, or both. Pillar is 0 for
// single boxes and the 1-based box index for per-pillar boxes.
struct CheckRow {
    const char* name;
    std::function<void(KavoDialogText&, VeskParams&)> edit;
    KavoField field;
    int pillar;
    KavoTab tab;
    const char* message;
};

// The macro is pasted directly after the quoted value; literal concatenation supplies the closing
// quote and the advice text.
#define ADVICE "': type numbers with a decimal point and no thousands separator"

TEST(KavoInputChecks, FirstFailureGivesFieldTabAndMessage) {
    // Each row must contain the only fault, or the first fault in check order, because the checker
    // reports a single failure.
    const CheckRow rows[] = {
        {"height", [](auto& t, auto&) { t.EntryHeight = "0"; }, KavoField::EntryHeight, 0, KavoTab::Standard,
         "Invalid entry height"},
        {"blank depth", [](auto& t, auto&) { t.DepthOfCover = ""; }, KavoField::DepthOfCover, 0,
         KavoTab::Standard, "Invalid depth of cover"},
        {"panel", [](auto& t, auto&) { t.PanelWidth = "-5"; }, KavoField::PanelWidth, 0, KavoTab::Standard,
         "Invalid panel width"},
        {"narrow entry", [](auto& t, auto&) { t.EntryWidth = "0.5"; }, KavoField::EntryWidth, 0,
         KavoTab::Standard, "Invalid entry width. Should be >= 1  (ft)"},
        {"half panel",
         [](auto& t, auto&) {
             // 10 is not less than 20 / 2 = 10, so equality fails this check.
             t.EntryWidth = "10";
             t.PanelWidth = "20";
         },
         KavoField::EntryWidth, 0, KavoTab::Standard,
         "Invalid entry width. Should be less that 1/2 of panel width"},
        {"crosscut = entry width", [](auto& t, auto&) { t.CrosscutSpacing = "20"; },
         KavoField::CrosscutSpacing, 0, KavoTab::Standard, "Invalid crosscut spacing"},
        {"coal strength", [](auto& t, auto&) { t.CoalStrength = "0"; }, KavoField::CoalStrength, 0,
         KavoTab::Defaults, "Invalid in situ coal strength"},
        {"abutment blank", [](auto& t, auto&) { t.AbutmentAngle = " "; }, KavoField::AbutmentAngle, 0,
         KavoTab::Defaults, "Abutment Angle (deg): Blank field not allowed"},
        {"abutment 91", [](auto& t, auto&) { t.AbutmentAngle = "91"; }, KavoField::AbutmentAngle, 0,
         KavoTab::Defaults,
         "Abutment Angle (deg): Value '91' is outside input range\r\nValid range is: 0-90"},
        // A comma is refused in any box before a value is read, with the box's
        // own message: a comma box wins over a value fault in an earlier box.
        {"comma height", [](auto& t, auto&) { t.EntryHeight = "7,5"; }, KavoField::EntryHeight, 0,
         KavoTab::Standard, "Invalid entry height\r\nValue '7,5" ADVICE},
        {"comma depth after a zero panel",
         [](auto& t, auto&) {
             t.PanelWidth = "0";
             t.DepthOfCover = "1,500";
         },
         KavoField::DepthOfCover, 0, KavoTab::Standard, "Invalid depth of cover\r\nValue '1,500" ADVICE},
        {"comma tailgate factor", [](auto& t, auto&) { t.SFTailgate = "1,5"; }, KavoField::SFTailgate, 0,
         KavoTab::CmrrSizing,
         "Tailgate: Value '1,5' is outside input range\r\nValid range is: 0.1-10\r\nValue '1,5" ADVICE},
        {"comma yield width of equal pillars", [](auto& t, auto&) { t.YieldPillarWidth = "4,5,6"; },
         KavoField::YieldPillarWidth, 0, KavoTab::CmrrSizing,
         "Invalid width of Yield Pillar(s)\r\nValue '4,5,6" ADVICE},
        {"comma second pillar", [](auto& t, auto&) { t.EntryCenters[2] = "120.5,1"; }, KavoField::EntryCenter,
         2, KavoTab::Standard, "Invalid entry spacing\r\nValue '120.5,1" ADVICE},
        {"unit weight", [](auto& t, auto&) { t.UnitWeight = "0"; }, KavoField::UnitWeight, 0,
         KavoTab::Defaults, "Invalid overburden unit weight"},
        {"undermining",
         [](auto&, auto& v) {
             // Cover 800 is more than 795 and more than 7 taken separately, so the fault shows
             // that the check compares the cover against their sum, 795 + 7 = 802.
             v.VerticalPosition = 1;
             v.InterburdenThickness = 795;
         },
         KavoField::DepthOfCover, 0, KavoTab::Standard,
         "This is an undermining case. Overburden should be > interburden and extraction thickness"},
        {"bleeder factor", [](auto& t, auto&) { t.SFBleeder = "0.05"; }, KavoField::SFBleeder, 0,
         KavoTab::CmrrSizing, "Bleeder: Value '0.05' is outside input range\r\nValid range is: 0.1-10"},
        {"cmrr", [](auto& t, auto&) { t.CMRR = "101"; }, KavoField::CMRR, 0, KavoTab::CmrrSizing,
         "Coal Mine Roof Rating (CMRR): Value '101' is outside input range\r\nValid range is: 0-100"},
        {"yield width",
         [](auto& t, auto&) {
             // Configuration 1 makes the yield width count; the passing test shows the default
             // configuration ignores a zero width.
             t.PillarConfiguration = 1;
             t.YieldPillarWidth = "0";
         },
         KavoField::YieldPillarWidth, 0, KavoTab::CmrrSizing, "Invalid width of Yield Pillar(s)"},
        {"spacing blank", [](auto& t, auto&) { t.EntryCenters[2] = ""; }, KavoField::EntryCenter, 2,
         KavoTab::Standard, "Invalid entry spacing"},
        {"spacing <= width", [](auto& t, auto&) { t.EntryCenters[1] = "20"; }, KavoField::EntryCenter, 1,
         KavoTab::Standard, "Entry spacing should be more than Entry Width"},
        {"depth beyond the model", [](auto& t, auto&) { t.DepthOfCover = "9999999"; },
         KavoField::DepthOfCover, 0, KavoTab::Standard,
         "Depth of Cover: Value '9999999' is outside the range the stress model can compute with\r\n"
         "Valid range is: more than 0 to 5000 ft"},
        {"advanced angle 44",
         [](auto& t, auto&) {
             // Only boxes 1 and 2 are filled, one per pillar of a three-entry road; 44 is just
             // under the 45 that the passing test accepts.
             t.PillarCrosscutSpacing = {"", "150", "150", "", "", ""};
             t.PillarCrosscutAngle = {"", "60", "44", "", "", ""};
         },
         KavoField::PillarCrosscutAngle, 2, KavoTab::Advanced, "Invalid crosscut angle"},
        {"advanced spacing",
         [](auto& t, auto&) {
             t.PillarCrosscutSpacing = {"", "150", "-1", "", "", ""};
             t.PillarCrosscutAngle = {"", "60", "60", "", "", ""};
         },
         KavoField::PillarCrosscutSpacing, 2, KavoTab::Advanced, "Invalid crosscut spacing"},
    };
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh copy for each row keeps edits from one row out of the next.
        KavoDialogText text = ValidText();
        VeskParams vesk;
        row.edit(text, vesk);
        // Argument 0 selects the unit system whose messages end in ft. The advanced-geometry flag
        // is derived from the same edited text, so filled crosscut boxes switch the advanced
        // checks on.
        const KavoCheckFailure failure = CheckKavoDialog(text, 0, vesk, KavoAdvancedGeometry(text));
        EXPECT_EQ(failure.Field, row.field);
        EXPECT_EQ(failure.Pillar, row.pillar);
        EXPECT_EQ(failure.Tab, row.tab);
        EXPECT_EQ(failure.Message, row.message);
    }
}

TEST(KavoInputChecks, PassingInputsAndTheEdgesTheDialogAllows) {
    KavoDialogText text = ValidText();
    // Default VeskParams and flag 0 mean no multiple-seam geometry and no advanced geometry.
    EXPECT_FALSE(CheckKavoDialog(text, 0, {}, 0).failed());
    // Equal sized pillars ignore a zero yield width; an angle of exactly 45 passes.
    text.YieldPillarWidth = "0";
    text.PillarCrosscutSpacing = {"", "150", "150", "", "", ""};
    text.PillarCrosscutAngle = {"", "45", "45", "", "", ""};
    // Filled per-pillar crosscut boxes are what turn advanced geometry on.
    ASSERT_EQ(KavoAdvancedGeometry(text), 1);
    EXPECT_FALSE(CheckKavoDialog(text, 0, {}, 1).failed());
    // Metric suffix in the entry-width message.
    text.EntryWidth = "0";
    // Unit system 1 changes only the suffix of this message, from (ft) to (m).
    EXPECT_EQ(CheckKavoDialog(text, 1, {}, 0).Message, "Invalid entry width. Should be >= 1  (m)");
}

TEST(KavoInputChecks, LeaveFieldWarningsFollowTheUnitSystem) {
    // The warning limit depends on the unit system: 900 is quiet with system 0 and 850 warns,
    // while 6.21 is quiet with system 1.
    EXPECT_EQ(KavoLeaveFieldWarning(KavoField::CoalStrength, "900", 0), "");
    EXPECT_EQ(KavoLeaveFieldWarning(KavoField::CoalStrength, "6.21", 1), "");
    // rfind with position 0 returns 0 only when the warning starts with the given text.
    EXPECT_EQ(
        KavoLeaveFieldWarning(KavoField::CoalStrength, "850", 0).rfind("Warning: The Kavo case history", 0),
        0u);
    EXPECT_EQ(KavoLeaveFieldWarning(KavoField::UnitWeight, "25.45", 1), "");
    EXPECT_NE(KavoLeaveFieldWarning(KavoField::UnitWeight, "162", 1), "");
    EXPECT_NE(KavoLeaveFieldWarning(KavoField::AbutmentAngle, "21.5", 0), "");
}

TEST(KavoInputChecks, StoredValuesSurviveAnUnchangedDialog) {
    KavoParams metric;
    // The stored float converts to "6.21" for display, but parsing "6.21" back would not give the
    // same float.
    metric.CoalStrength = static_cast<float>(900 / 145.0377);
    metric.UnitWeight = static_cast<float>(162 / 6.3663022639200495);
    const KavoDialogText shown = KavoDialogTextFrom(metric);
    EXPECT_EQ(shown.CoalStrength, "6.21");
    // An untouched dialog must return the stored floats bit for bit rather than reparse the
    // rounded text.
    EXPECT_FALSE(KavoDialogChanged(shown, shown, metric));
    EXPECT_EQ(KavoParamsFromDialog(shown, shown, metric, 0), metric);

    KavoDialogText typed = shown;
    typed.CoalStrength = "6.3";
    EXPECT_TRUE(KavoDialogChanged(typed, shown, metric));
    // Only a box whose text differs from what was shown is parsed again.
    EXPECT_FLOAT_EQ(KavoParamsFromDialog(typed, shown, metric, 0).CoalStrength, 6.3f);
}

TEST(KavoInputChecks, EntryCountFillAndComputedBoxes) {
    KavoDialogText text = ValidText();
    text.NumberOfEntries = 5;
    text.EntryCenters = {"", "100", "120", "0", "", ""};
    // Boxes within the entry count (1 to 4 for five entries) that are blank or "0" take the first
    // centre, 100; box 2 already has a value and keeps 120.
    FillPillarsFromFirst(text);
    EXPECT_EQ(text.EntryCenters[2], "120");
    EXPECT_EQ(text.EntryCenters[3], "100");
    EXPECT_EQ(text.EntryCenters[4], "100");

    // Three entries, 100 + 120 ft centres, 20 ft entries, 150 ft crosscuts:
    // pillars (220 - 40) x 130 of 150 x 220.
    text = ValidText();
    // The pillar is 180 × 130 = 23400 of a 220 × 150 = 33000 cell, so 1 − 23400 / 33000 = 0.291
    // gives 29.1; across the entries, 1 − 180 / 220 = 0.182 gives 18.2.
    const KavoExtractionRatioText ratios = KavoExtractionRatios(text);
    EXPECT_EQ(ratios.Average, "29.1");
    EXPECT_EQ(ratios.OutOfPlane, "18.2");
    text.EntryCenters = {"", "0", "0", "", "", ""};
    // Zero centres leave no pillar, so the computed boxes are blanked rather than filled with a
    // meaningless ratio.
    EXPECT_EQ(KavoExtractionRatios(text).Average, "");

    // CMRR 45 gives 1.13 with the classic formula and 1.28 with the R formula; 120 lies above the
    // 0-100 rating range.
    EXPECT_EQ(SuggestedKavoFactorText(45), "1.13");
    EXPECT_EQ(KavoCmrrFactors("45").Classic, "1.13");
    EXPECT_EQ(KavoCmrrFactors("45").R, "1.28");
    EXPECT_TRUE(KavoCmrrOutOfRange("120"));
}

}  // namespace
}  // namespace vesk
