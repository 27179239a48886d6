/*
 * Tests the retreat dialog's input checks and the values it derives for display. One table spoils
 * a valid reference panel per row. Each row expects OndarCheckDialogValues to return the first
 * failing check, with its message, field, tab, centre index and title suffix. A second table
 * checks that OndarCheckBoxText refuses commas in box text before any range check. The remaining
 * tests fix several derived results: the sketch index chosen from loading condition and leave
 * rows, the formatted extraction ratios, the automatic AMZ breadth and arch factor in both unit
 * systems, and the warning codes for abutment angle, coal strength and unit weight.
 */
#include "retreat/ondar_input_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ondar_test_case.h"
#include "project/vesk_params.h"
#include "retreat/ondar_dialog_rules.h"
#include "retreat/ondar_model.h"

namespace vesk::test {
namespace {

// One table row. spoil receives the panel values, the project parameters and the crosscut angle
// text, and may edit any of them; the other members give the expected fault.
struct DialogCase {
    const char* name;
    std::function<void(OndarParams&, VeskParams&, std::string& angle)> spoil;
    const char* message;  // "" when the values pass
    OndarDialogField field;
    OndarDialogTab tab;
    // Only entry-centre rows set this; all other rows expect zero.
    int centerIndex = 0;
};

using F = OndarDialogField;
using T = OndarDialogTab;

// Each row spoils a valid panel and expects the first failing check: an
// earlier check must win over a later one, and a loading condition must
// switch only its own checks on.
TEST(OndarCheckDialogValues, ReportsTheFirstFailingCheckWithItsTabAndField) {
    const std::vector<DialogCase> cases = {
        {"valid", [](OndarParams&, VeskParams&, std::string&) {}, "", F::EntryHeight, T::Standard},
        {"height before depth",
         [](OndarParams& p, VeskParams&, std::string&) {
             // Both values are invalid, and the expected message names the height, so the height
             // check must run before the depth check.
             p.EntryHeight = 0;
             p.DepthOfCover = 0;
         },
         "Invalid entry height", F::EntryHeight, T::Standard},
        {"depth", [](OndarParams& p, VeskParams&, std::string&) { p.DepthOfCover = -1; },
         "Invalid depth of cover", F::DepthOfCover, T::Standard},
        {"angle 25", [](OndarParams&, VeskParams&, std::string& a) { a = "25"; },
         "Value '25' is outside input range\r\nValid range is: 30-90", F::CrosscutAngle, T::Standard},
        {"angle blank", [](OndarParams&, VeskParams&, std::string& a) { a = "  "; },
         "Blank field not allowed", F::CrosscutAngle, T::Standard},
        {"angle 30 passes", [](OndarParams&, VeskParams&, std::string& a) { a = "30"; }, "", F::EntryHeight,
         T::Standard},
        {"entry width", [](OndarParams& p, VeskParams&, std::string&) { p.EntryWidth = 0; },
         "Invalid entry width", F::EntryWidth, T::Standard},
        {"entry as wide as the crosscut spacing",
         [](OndarParams& p, VeskParams&, std::string&) { p.EntryWidth = 80; }, "Invalid crosscut spacing",
         F::CrosscutSpacing, T::Standard},
        {"undermining",
         [](OndarParams&, VeskParams& v, std::string&) {
             // Vertical position 1 with this interburden is reported against depth of cover as
             // undermining. The next case keeps the default vertical position with the same
             // interburden and passes.
             v.VerticalPosition = 1;
             v.InterburdenThickness = 393;
         },
         "This is an undermining case. Overburden should be > interburden and extraction thickness",
         F::DepthOfCover, T::Standard},
        {"overmining with the same interburden",
         [](OndarParams&, VeskParams& v, std::string&) { v.InterburdenThickness = 393; }, "", F::EntryHeight,
         T::Standard},
        {"strength", [](OndarParams& p, VeskParams&, std::string&) { p.CoalStrength = 0; },
         "Invalid in situ coal strength", F::CoalStrength, T::Defaults},
        {"unit weight", [](OndarParams& p, VeskParams&, std::string&) { p.UnitWeight = 0; },
         "Invalid overburden unit weight", F::UnitWeight, T::Defaults},
        {"AMZ", [](OndarParams& p, VeskParams&, std::string&) { p.AMZBreadth = 0; }, "Invalid breadth of AMZ",
         F::AMZBreadth, T::Defaults},
        {"arch below 0.28", [](OndarParams& p, VeskParams&, std::string&) { p.ArchFactor = 0.27f; },
         "Invalid percent of Arch", F::ArchFactor, T::Defaults},
        {"arch 0.28 passes", [](OndarParams& p, VeskParams&, std::string&) { p.ArchFactor = 0.28f; }, "",
         F::EntryHeight, T::Standard},
        {"row C without width",
         [](OndarParams& p, VeskParams&, std::string&) {
             // RetreatWithSideGobs takes the loading condition. Row C's width is checked here
             // under condition 2 and row D's under condition 3, each without a width being set.
             p = RetreatWithSideGobs(2);
             p.LeaveRowC = 1;
         },
         "Invalid Pillar Width for Row C", F::RowCPillarWidth, T::Retreat},
        {"row D without width",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(3);
             p.LeaveRowD = 1;
         },
         "Invalid Pillar Width for Row D", F::RowDPillarWidth, T::Retreat},
        {"row A with a first slab cut",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(2);
             p.LeaveRowA = 1;
             // Leaving row A while cutting a slab from the first barrier is a conflict between
             // settings. Messages like this one, starting "Cannot take", carry the logic-error
             // suffix.
             p.FirstGobSlabCut = 10;
         },
         "Cannot take slab cut from first side barrier when Row A pillars are left", F::FirstGobSlabCut,
         T::Retreat},
        {"row B with a second slab cut",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(3);
             p.LeaveRowB = 1;
             p.SecondGobSlabCut = 10;
         },
         "Cannot take slab cut from second side barrier when Row B pillars are left", F::SecondGobSlabCut,
         T::Retreat},
        {"negative active gob with a side gob",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(2);
             p.ActiveGobExtent = -1;
         },
         "Invalid extent of active gob", F::ActiveGobExtent, T::Retreat},
        {"active abutment angle",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(1);
             p.ActiveGobAbutmentAngle = 91;
         },
         "Invalid abutment angle of active gob", F::ActiveGobAbutmentAngle, T::Retreat},
        {"first gob extent",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(2);
             p.FirstGobExtent = -5;
         },
         "Invalid extent of first gob", F::FirstGobExtent, T::Retreat},
        {"first abutment angle",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(2);
             p.FirstGobAbutmentAngle = -1;
         },
         "Invalid abutment angle of first gob", F::FirstGobAbutmentAngle, T::Retreat},
        {"first barrier",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(2);
             p.FirstGobBarrierWidth = -1;
         },
         "Invalid extent of barrier of first gob", F::FirstGobBarrierWidth, T::Retreat},
        {"first slab cut wider than its barrier",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(2);
             // A slab cut wider than its barrier fails the check for the cut, not for the barrier.
             p.FirstGobSlabCut = 61;
         },
         "Invalid extent of slab cut in barrier of first gob", F::FirstGobSlabCut, T::Retreat},
        {"one active section without gob",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(1);
             // Under loading condition 1 a zero active gob is rejected, while the next case
             // accepts zero once a side gob exists.
             p.ActiveGobExtent = 0;
         },
         "Invalid extent of active gob", F::ActiveGobExtent, T::Retreat},
        {"a side gob accepts no active gob",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(2);
             p.ActiveGobExtent = 0;
         },
         "", F::EntryHeight, T::Standard},
        {"second gob ignored with one side gob",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(2);
             // Under loading condition 2 only the first side gob is checked, so a bad second gob
             // passes; condition 3 in the following cases reports it.
             p.SecondGobExtent = -1;
         },
         "", F::EntryHeight, T::Standard},
        {"second gob extent",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(3);
             p.SecondGobExtent = -1;
         },
         "Invalid extent of second gob", F::SecondGobExtent, T::Retreat},
        {"second abutment angle",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(3);
             p.SecondGobAbutmentAngle = 95;
         },
         "Invalid abutment angle of second gob", F::SecondGobAbutmentAngle, T::Retreat},
        {"second barrier",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(3);
             p.SecondGobBarrierWidth = -1;
         },
         "Invalid extent of barrier of second gob", F::SecondGobBarrierWidth, T::Retreat},
        {"second slab cut",
         [](OndarParams& p, VeskParams&, std::string&) {
             p = RetreatWithSideGobs(3);
             p.SecondGobSlabCut = -1;
         },
         "Invalid extent of slab cut in barrier of second gob", F::SecondGobSlabCut, T::Retreat},
        {"third centre distance", [](OndarParams& p, VeskParams&, std::string&) { p.EntryCenters[3] = 0; },
         "Invalid entry spacing", F::EntryCenter, T::Standard, 3},
        {"centre as narrow as the entry",
         [](OndarParams& p, VeskParams&, std::string&) { p.EntryCenters[5] = 20; },
         "Entry spacing should be more than Entry Width", F::EntryCenter, T::Standard, 5},
        {"hidden centre distances are not checked",
         [](OndarParams& p, VeskParams&, std::string&) { p.EntryCenters[6] = 0; }, "", F::EntryHeight,
         T::Standard},
        {"no entries",
         [](OndarParams& p, VeskParams&, std::string&) {
             // Centre distances are checked only up to NumberOfEntries. A centre equal to the 20
             // ft entry width fails because it must be strictly wider, index 6 is never examined,
             // and with no entries nothing in the centre checks runs.
             p.NumberOfEntries = 0;
             p.EntryCenters = {};
         },
         "", F::EntryHeight, T::Standard},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from fresh reference values and default project parameters, so one row's
        // spoil cannot leak into the next.
        OndarParams values = ReferenceRetreat();
        VeskParams vesk;
        // The crosscut angle is checked from its text, not from the parameters. "90" passes, "30"
        // passing shows the 30-90 range is inclusive, and blank text gets its own message.
        std::string angle = "90";
        c.spoil(values, vesk, angle);
        const auto fault = OndarCheckDialogValues(values, angle, vesk);
        if (c.message[0] == '\0') {
            // gtest evaluates the streamed text only when the expectation fails, so fault is
            // dereferenced only when it holds a value.
            EXPECT_FALSE(fault.has_value()) << fault->Message;
            continue;
        }
        // ASSERT returns from the whole test, so the remaining rows are skipped once an expected
        // fault is missing.
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->Message, c.message);
        EXPECT_EQ(fault->Field, c.field);
        EXPECT_EQ(fault->Tab, c.tab);
        EXPECT_EQ(fault->CenterIndex, c.centerIndex);
        // rfind from position 0 tests for a prefix: only messages beginning "Cannot take" expect
        // "Logic Error".
        const bool logic = std::string(c.message).rfind("Cannot take", 0) == 0;
        EXPECT_EQ(fault->TitleSuffix, logic ? "Logic Error" : "Range Error");
    }
}

// Every box refuses a text with a comma, with its own message on its own tab,
// whatever the loading condition checks; plain numbers pass to the checks.
TEST(OndarCheckBoxText, RefusesACommaWithTheBoxesMessage) {
    // Follows the quoted box text; a refusal message is the box's own range message, then the
    // quoted text, then this advice.
    const std::string advice = "': type numbers with a decimal point and no thousands separator";
    const struct {
        F field;
        int centre;
        const char* text;
        std::string message;  // empty: the text may be read
        T tab;
    } rows[] = {
        {F::DepthOfCover, 0, "7,5", "Invalid depth of cover\r\nValue '7,5" + advice, T::Standard},
        {F::DepthOfCover, 0, " 45 ", "", T::Standard},
        {F::DepthOfCover, 0, "1e3", "", T::Standard},
        {F::DepthOfCover, 0, "", "", T::Standard},
        {F::CrosscutAngle, 0, "4,5",
         "Value '4,5' is outside input range\r\nValid range is: 30-90\r\nValue '4,5" + advice, T::Standard},
        {F::AMZBreadth, 0, "1,500", "Invalid breadth of AMZ\r\nValue '1,500" + advice, T::Defaults},
        {F::SecondGobSlabCut, 0, "4,5,6",
         "Invalid extent of slab cut in barrier of second gob\r\nValue '4,5,6" + advice, T::Retreat},
        {F::EntryCenter, 3, "45.5,1", "Invalid entry spacing\r\nValue '45.5,1" + advice, T::Standard},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // Surrounding spaces, exponent notation and empty text are not refused here; only a comma
        // is, whichever field or centre index the row names.
        const auto fault = OndarCheckBoxText(row.field, row.centre, row.text);
        ASSERT_EQ(fault.has_value(), !row.message.empty());
        if (!fault) continue;
        EXPECT_EQ(fault->Field, row.field);
        EXPECT_EQ(fault->CenterIndex, row.centre);
        EXPECT_EQ(fault->Tab, row.tab);
        EXPECT_EQ(fault->Message, row.message);
        // A comma refusal always uses the range-error suffix, whatever the field.
        EXPECT_EQ(fault->TitleSuffix, "Range Error");
    }
}

TEST(OndarDialogRules, SketchIndexFollowsLoadingAndLeaveRows) {
    // With loading condition 0 the leave-row flags make no difference. In these rows, condition 3
    // spans indices 13 to 28 depending on the flags.
    EXPECT_EQ(OndarSketchIndex(0, true, true, true, true), 0);
    EXPECT_EQ(OndarSketchIndex(1, false, false, true, true), 1);
    EXPECT_EQ(OndarSketchIndex(1, true, true, false, false), 4);
    EXPECT_EQ(OndarSketchIndex(2, false, true, false, true), 7);
    EXPECT_EQ(OndarSketchIndex(2, true, false, true, false), 10);
    EXPECT_EQ(OndarSketchIndex(3, false, false, false, false), 13);
    EXPECT_EQ(OndarSketchIndex(3, true, true, true, false), 20);
    EXPECT_EQ(OndarSketchIndex(3, false, false, false, true), 21);
    EXPECT_EQ(OndarSketchIndex(3, false, false, true, true), 25);
    EXPECT_EQ(OndarSketchIndex(3, true, true, true, true), 28);
}

TEST(OndarDialogRules, ExtractionRatiosOfTheShownEntries) {
    OndarParams p = ReferenceRetreat();  // five 80 ft centres, 20 ft entries, 80 ft crosscuts
    // 1 - (400 - 100) x 60 / (80 x 400) = 0.4375
    OndarExtractionRatioText text = OndarExtractionRatios(p);
    EXPECT_EQ(text.Average, "43.8");
    // The out-of-plane ratio uses the crosscut direction alone: 1 - (80 - 20)/80 = 0.25.
    EXPECT_EQ(text.OutOfPlane, "25.0");
    p.EntryCenters[6] = 500;  // beyond the entries: ignored
    EXPECT_EQ(OndarExtractionRatios(p).Average, "43.8");
    // A zero crosscut spacing and a zero centre leave no valid ratio, so both texts are blank
    // instead of a number.
    p.CrosscutSpacing = 0;
    p.EntryCenters[1] = 0;
    text = OndarExtractionRatios(p);
    EXPECT_EQ(text.Average, "");
    EXPECT_EQ(text.OutOfPlane, "");
}

// The dialog's automatic values come from the model's own rules; these are
// the values an engineer sees in the boxes.
TEST(OndarDialogRules, AutomaticBreadthAndArchInBothUnitSystems) {
    // The second argument selects the unit system, and a negative input yields 0.
    EXPECT_EQ(AutoAMZBreadth(400.0f, 0), 100);
    EXPECT_EQ(AutoAMZBreadth(122.0f, 1), 30);
    EXPECT_EQ(AutoAMZBreadth(-1.0f, 1), 0);
    EXPECT_FLOAT_EQ(AutoArchFactor(500.0f, 400.0f, 0), 0.94f);
    EXPECT_FLOAT_EQ(AutoArchFactor(1000.0f, 400.0f, 0), 0.74f);
    // 80 m of depth margin in a metric project, 80 ft in an English one.
    EXPECT_FLOAT_EQ(AutoArchFactor(304.8f, 121.92f, 1), 0.74f);  // 1000 ft over 400 ft
    EXPECT_FLOAT_EQ(AutoArchFactor(152.4f, 121.92f, 1), 1.0f);   // 500 ft over 400 ft: 400 ft > 500 ft - 80 m
}

TEST(OndarDialogRules, ReferenceValuesGiveNoWarning) {
    // Each warning function returns 0 for an acceptable value and a nonzero code otherwise. Since
    // 6.21 passes and 6.2 does not, the metric coal-strength limit lies between them.
    EXPECT_EQ(AbutmentAngleWarning(21), 0);
    EXPECT_EQ(AbutmentAngleWarning(25), 12);
    EXPECT_EQ(CoalStrengthWarning(900, 0), 0);
    EXPECT_EQ(CoalStrengthWarning(6.21, 1), 0);
    EXPECT_EQ(CoalStrengthWarning(6.2, 1), 10);
    EXPECT_EQ(UnitWeightWarning(162, 0), 0);
    EXPECT_EQ(UnitWeightWarning(25.446, 1), 9);
}

}  // namespace
}  // namespace vesk::test
