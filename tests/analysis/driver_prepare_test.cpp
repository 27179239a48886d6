// The pre-check of a run: working copies, the automatic pressure arch factor
// and the multiple-seam input check.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "analysis/calculation_driver.h"
#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "interaction/multi_seam_checks.h"

namespace vesk {
namespace {

// Expected factors are rounded to two decimals. The deep panel's 0.857 becomes 0.86, and the
// metric deep case (1000 ft against 300 ft) gives 1 - 0.28 ln(1000 / 300) ≈ 0.663, which becomes
// 0.66.
TEST(CalcArchFactorAutoTest, DepthAgainstPanelWidth) {
    const struct {
        const char* name;
        int16_t unitSystem;
        double depth;
        // Only the first `entries` values count, so the 999 at index 4 in the unused-centres case
        // is ignored. The panel width of the deep case is 100 + 100 + 100 = 300.
        std::array<double, 10> centers;
        int16_t entries;
        float expected;
    } cases[] = {
        // 1 - 0.28 ln(500 / 300) = 0.857...
        {"deep panel", 0, 500, {0, 100, 100, 100}, 4, 0.86f},
        // 350 - 80 = 270 is less than the 300 ft panel.
        {"shallow panel", 0, 350, {0, 100, 100, 100}, 4, 1.0f},
        // The same project in metres is converted first: 500 - 262.47 < 300.
        {"metric", 1, 152.4, {0, 30.48, 30.48, 30.48}, 4, 1.0f},
        {"metric deep", 1, 304.8, {0, 30.48, 30.48, 30.48}, 4, 0.66f},
        // Only the centres of the entries in use count.
        {"unused centres", 0, 500, {0, 100, 100, 100, 999}, 4, 0.86f},
        {"no panel width", 0, 500, {0, 0, 0, 0}, 4, 1.0f},
        // A very deep, narrow panel is held at 0.28.
        {"lower bound", 0, 20000, {0, 10}, 2, 0.28f},
    };
    // Each case gets a fresh workspace with its own recording interface, so nothing carries over
    // between cases.
    for (const auto& c : cases) {
        RecordingUserInterface ui;
        Workspace ws(ui);
        // The factor is computed from the working copy (OndarWork) and the unit system, not from
        // the stored input.
        ws.Header.UnitSystem = c.unitSystem;
        ws.OndarWork.DepthOfCover = c.depth;
        ws.OndarWork.EntryCenters = c.centers;
        ws.OndarWork.NumberOfEntries = c.entries;
        // The lower-bound case, 1 - 0.28 ln(20000 / 10), would fall below zero, so the expected
        // value is held at 0.28.
        EXPECT_FLOAT_EQ(CalcArchFactorAuto(ws), c.expected) << c.name;
    }
}

// PrepareRun copies each stored input into its working copy and fills the working arch factor
// automatically only when the stored factor is 0 and the automatic flag is set.
TEST(PrepareRunTest, WorkingCopiesAndTheAutomaticArchFactor) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    ws.State.NoData = 0;
    ws.VeskInput.InterburdenThickness = 60;
    ws.VeskInput.SeamThickness = 6;
    ws.VeskInput.GobWidth = 500;
    ws.KavoInput.EntryHeight = 7;
    ws.KavoInput.DepthOfCover = 750;
    ws.KavoInput.EntryWidth = 18;
    ws.KavoInput.CrosscutSpacing = 120;
    ws.OndarInput.DepthOfCover = 500;
    ws.OndarInput.NumberOfEntries = 4;
    ws.OndarInput.EntryCenters = {0, 100, 100, 100};
    ws.OndarInput.ArchFactor = 0;
    ws.OndarInput.ArchFactorAuto = 1;
    // A stale working value must be overwritten by the copy. If it is not, the KavoWork comparison
    // below fails.
    ws.KavoWork.DepthOfCover = 999;  // left over from an earlier run
    ASSERT_TRUE(PrepareRun(ws));
    EXPECT_EQ(ws.VeskWork, ws.VeskInput);
    EXPECT_EQ(ws.KavoWork, ws.KavoInput);
    // The same depth of 500 and three 100 ft centres as the deep panel case, giving 0.86.
    EXPECT_FLOAT_EQ(ws.OndarWork.ArchFactor, 0.86f);
    EXPECT_FLOAT_EQ(ws.OndarInput.ArchFactor, 0);  // the stored copy is not touched

    // A factor of the user's own, or a manual factor, stays.
    ws.OndarInput.ArchFactor = 0.5f;
    // A nonzero stored factor wins even with the automatic flag on.
    ASSERT_TRUE(PrepareRun(ws));
    EXPECT_FLOAT_EQ(ws.OndarWork.ArchFactor, 0.5f);
    ws.OndarInput.ArchFactor = 0;
    ws.OndarInput.ArchFactorAuto = 0;
    // With the flag off, a zero factor is kept as zero rather than computed.
    ASSERT_TRUE(PrepareRun(ws));
    EXPECT_FLOAT_EQ(ws.OndarWork.ArchFactor, 0);
    // Three successful runs show no message at all.
    EXPECT_TRUE(ui.messages.empty());

    // The geometry check runs on the fresh working copy.
    ws.VeskInput.SeamThickness = 0;
    // The fault is only in the stored input. This run fails because the check reads the copy made
    // from it, not the earlier working copy that was still valid.
    EXPECT_FALSE(PrepareRun(ws));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Check Vesk Parameters. Invalid seam thickness");
}

// Only the first fault in dialog order is reported, as one message with an empty title and an Ok
// button. The CMRR cases fix the range as above 20 and up to 100 inclusive, and age 0 is allowed.
TEST(ValidateMultiSeamInputsTest, FirstFaultInDialogOrder) {
    VeskParams valid;
    valid.InterburdenThickness = 60;
    valid.SeamThickness = 6;
    valid.GobWidth = 500;
    valid.ActiveSeamCMRR = 45;
    valid.AgeOfWorkings = 10;
    const struct {
        const char* name;
        void (*change)(VeskParams&);
        const char* message;  // nullptr: valid
    } cases[] = {
        {"valid", [](VeskParams&) {}, nullptr},
        {"no interburden", [](VeskParams& v) { v.InterburdenThickness = 0; },
         "Check Vesk Parameters. Invalid interburden thickness"},
        {"interburden not a number",
         [](VeskParams& v) { v.InterburdenThickness = std::numeric_limits<float>::quiet_NaN(); },
         "Check Vesk Parameters. Invalid interburden thickness"},
        {"interburden before seam thickness",
         [](VeskParams& v) {
             // Both fields are bad, but interburden is checked first, so its message is the one
             // shown.
             v.InterburdenThickness = -1;
             v.SeamThickness = 0;
         },
         "Check Vesk Parameters. Invalid interburden thickness"},
        {"no seam thickness", [](VeskParams& v) { v.SeamThickness = 0; },
         "Check Vesk Parameters. Invalid seam thickness"},
        {"CMRR 20", [](VeskParams& v) { v.ActiveSeamCMRR = 20; },
         "Check Vesk Parameters. Invalid CMRR. CMRR should be between 20 and 100"},
        {"CMRR 20.5", [](VeskParams& v) { v.ActiveSeamCMRR = 20.5f; }, nullptr},
        {"CMRR 100", [](VeskParams& v) { v.ActiveSeamCMRR = 100; }, nullptr},
        {"CMRR 100.5", [](VeskParams& v) { v.ActiveSeamCMRR = 100.5f; },
         "Check Vesk Parameters. Invalid CMRR. CMRR should be between 20 and 100"},
        {"age 0", [](VeskParams& v) { v.AgeOfWorkings = 0; }, nullptr},
        {"negative age", [](VeskParams& v) { v.AgeOfWorkings = -1; },
         "Check Vesk Parameters. Invalid age of older workings\r\nValid range is: 0 to 200 years"},
        {"no gob", [](VeskParams& v) { v.GobWidth = 0; }, "Check Vesk Parameters. Invalid gob width"},
        {"remnant layout ignores the gob width",
         [](VeskParams& v) {
             // PreviousMining 1 switches to the remnant layout, which checks RemnantWidth,
             // GobWidth1 and GobWidth2 instead of GobWidth.
             v.PreviousMining = 1;
             v.GobWidth = 0;
             v.RemnantWidth = 50;
             v.GobWidth1 = 100;
             v.GobWidth2 = 100;
         },
         nullptr},
        {"no remnant",
         [](VeskParams& v) {
             // RemnantWidth is left as in `valid`, which never sets it.
             v.PreviousMining = 1;
             v.GobWidth1 = 100;
             v.GobWidth2 = 100;
         },
         "Check Vesk Parameters. Invalid remnant width"},
        {"no gob 1",
         [](VeskParams& v) {
             v.PreviousMining = 1;
             v.RemnantWidth = 50;
             v.GobWidth2 = 100;
         },
         "Check Vesk Parameters. Invalid width of Gob 1"},
        {"no gob 2",
         [](VeskParams& v) {
             v.PreviousMining = 1;
             v.RemnantWidth = 50;
             v.GobWidth1 = 100;
         },
         "Check Vesk Parameters. Invalid width of Gob 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUserInterface ui;
        Workspace ws(ui);
        // The check is given the working copy, the same one PrepareRun validates.
        ws.VeskWork = valid;
        c.change(ws.VeskWork);
        EXPECT_EQ(ValidateMultiSeamInputs(ws.VeskWork, ws.messenger()), c.message == nullptr);
        if (c.message == nullptr) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, c.message);
            EXPECT_EQ(ui.messages[0].title, "");
            EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
        }
    }
}

}  // namespace
}  // namespace vesk
