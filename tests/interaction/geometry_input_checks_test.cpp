/*
 * Each geometry row starts from a valid gob geometry, changes it in one place and expects the
 * first failing box and its message; the same rows must get the same pass or fail from the
 * calculation pre-check, whose message adds a fixed prefix. Further tests cover the dialog's model
 * ranges in English and metric units, how box text reads as a number (comma refused, non-numbers
 * as zero), and the options dialog's cell-size and parametric-range checks and how their values
 * are stored.
 */
#include "interaction/geometry_input_checks.h"

#include <gtest/gtest.h>

#include "base/recording_user_interface.h"
#include "interaction/multi_seam_checks.h"
#include "interaction/vesk_options_checks.h"
#include "project/project_session.h"
#include "project/settings.h"
#include "project/units.h"

namespace vesk {
namespace {

// A valid gob solid geometry that each row breaks in one place.
VeskParams ValidGob() {
    // Every value lies inside its range (CMRR 45 between 20 and 100, age 10 between 0 and 200), so
    // a row's single change is the only possible fault.
    VeskParams v;
    v.InterburdenThickness = 50;
    v.SeamThickness = 6;
    v.GobWidth = 600;
    v.ActiveSeamCMRR = 45;
    v.AgeOfWorkings = 10;
    return v;
}

TEST(GeometryInputChecks, FirstFaultInCheckOrderWithItsBoxAndMessage) {
    using F = GeometryField;
    // A captureless lambda turns into the plain function pointer `change`; F::None with an empty
    // message means the check passes.
    struct Row {
        const char* what;
        void (*change)(VeskParams&);
        F field;
        const char* message;
    } rows[] = {
        {"valid gob", [](VeskParams&) {}, F::None, ""},
        {"age 0 passes", [](VeskParams& v) { v.AgeOfWorkings = 0; }, F::None, ""},
        {"CMRR 20.5 passes", [](VeskParams& v) { v.ActiveSeamCMRR = 20.5f; }, F::None, ""},
        {"CMRR 100 passes", [](VeskParams& v) { v.ActiveSeamCMRR = 100; }, F::None, ""},
        {"interburden 0, seam 0 too: interburden first",
         [](VeskParams& v) { v.InterburdenThickness = 0, v.SeamThickness = 0; }, F::Interburden,
         "Invalid interburden thickness"},
        {"seam -1", [](VeskParams& v) { v.SeamThickness = -1; }, F::SeamThickness, "Invalid seam thickness"},
        {"CMRR 20", [](VeskParams& v) { v.ActiveSeamCMRR = 20; }, F::CMRR,
         "Invalid CMRR. CMRR should be between 20 and 100"},
        {"CMRR 100.5", [](VeskParams& v) { v.ActiveSeamCMRR = 100.5f; }, F::CMRR,
         "Invalid CMRR. CMRR should be between 20 and 100"},
        {"age -1", [](VeskParams& v) { v.AgeOfWorkings = -1; }, F::Age,
         "Invalid age of older workings\r\nValid range is: 0 to 200 years"},
        {"age 200 passes", [](VeskParams& v) { v.AgeOfWorkings = 200; }, F::None, ""},
        {"age a million", [](VeskParams& v) { v.AgeOfWorkings = 1e6f; }, F::Age,
         "Invalid age of older workings\r\nValid range is: 0 to 200 years"},
        {"gob 0", [](VeskParams& v) { v.GobWidth = 0; }, F::GobWidth, "Invalid gob width"},
        {"gob solid ignores the remnant boxes", [](VeskParams& v) { v.RemnantWidth = -5; }, F::None, ""},
        {"remnant ignores the gob width",
         [](VeskParams& v) {
             // The comma operator sets several fields in one statement; with PreviousMining 1 the
             // gob width of 0 is not checked, only the remnant and the two gob widths.
             v.PreviousMining = 1, v.GobWidth = 0, v.RemnantWidth = 80, v.GobWidth1 = 300, v.GobWidth2 = 300;
         },
         F::None, ""},
        {"remnant 0", [](VeskParams& v) { v.PreviousMining = 1, v.GobWidth1 = 1, v.GobWidth2 = 1; },
         F::RemnantWidth, "Invalid remnant width"},
        {"gob 1 0", [](VeskParams& v) { v.PreviousMining = 1, v.RemnantWidth = 1, v.GobWidth2 = 1; },
         F::GobWidth1, "Invalid width of Gob 1"},
        {"gob 2 0", [](VeskParams& v) { v.PreviousMining = 1, v.RemnantWidth = 1, v.GobWidth1 = 1; },
         F::GobWidth2, "Invalid width of Gob 2"},
    };
    // The rows fix the bounds: CMRR 20 and 100.5 fail while 20.5 and 100 pass, so only the lower
    // bound is exclusive; age 0 and 200 both pass.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        VeskParams v = ValidGob();
        row.change(v);
        // When interburden and seam are both 0, only interburden is reported, so the result names
        // the first fault in check order.
        const GeometryCheckResult result = CheckGeometryInputs(v);
        EXPECT_EQ(result.field, row.field);
        EXPECT_EQ(result.message, row.message);

        // The calculation pre-check gives the same verdict with its own wording.
        RecordingUserInterface ui;
        // A fresh interface and session per row keep messages from earlier rows out of the count
        // of one.
        ProjectSession session(ui);
        // The pre-check returns true exactly when the row expects no fault.
        EXPECT_EQ(ValidateMultiSeamInputs(v, session.messenger()), row.field == F::None);
        if (row.field != F::None) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, std::string("Check Vesk Parameters. ") + row.message);
        }
    }
}

// The dialog adds the ranges the stress model can compute with, in the
// project's units, after the checks above.
TEST(GeometryInputChecks, DialogRefusesValuesBeyondTheModel) {
    VeskParams v = ValidGob();
    // The message prints the value as '1E+09' and gives the English range, more than 0 to 5000 ft.
    v.InterburdenThickness = 1e9f;
    GeometryCheckResult result = CheckGeometryDialog(v, English);
    EXPECT_EQ(result.field, GeometryField::Interburden);
    EXPECT_EQ(
        result.message,
        "Interburden Thickness: Value '1E+09' is outside the range the stress model can compute with\r\n"
        "Valid range is: more than 0 to 5000 ft");
    v = ValidGob();
    // Remnant geometry in metric units: a Gob 2 width of 4573 is refused and 4572 accepted, so
    // 4572 m is the inclusive limit.
    v.PreviousMining = 1, v.RemnantWidth = 80, v.GobWidth1 = 300, v.GobWidth2 = 4573;
    EXPECT_EQ(CheckGeometryDialog(v, Metric).field, GeometryField::GobWidth2);
    v.GobWidth2 = 4572;
    EXPECT_EQ(CheckGeometryDialog(v, Metric).field, GeometryField::None);
    // A seam of 0 fails the older check first, and the dialog adds the metric range to that
    // message.
    v.SeamThickness = 0;  // the older check speaks first, naming the range
    EXPECT_EQ(CheckGeometryDialog(v, Metric).message,
              "Invalid seam thickness\r\nValid range is: 0.09144 to 9.144 m");
}

TEST(GeometryInputChecks, BoxTextThatIsNotANumberCountsAsZero) {
    // Surrounding blanks are ignored; empty text, letters or a lone minus sign read as 0 rather
    // than failing.
    EXPECT_EQ(GeometryBoxValue("12.5"), 12.5f);
    EXPECT_EQ(GeometryBoxValue(" 7 "), 7.0f);
    EXPECT_EQ(GeometryBoxValue(""), 0.0f);
    EXPECT_EQ(GeometryBoxValue("abc"), 0.0f);
    EXPECT_EQ(GeometryBoxValue("-"), 0.0f);
}

// Plain numbers are read as meant; a comma may be a decimal or a thousands
// separator, so every box refuses it with its own message before reading.
TEST(GeometryInputChecks, TypedTextWithACommaIsRefusedInEveryBox) {
    // "1e3" passes as 1000 and "" passes as 0, since this check only refuses commas; "45.5,1" is
    // refused although it starts with a number.
    const struct {
        const char* text;
        bool refused;
        float value;  // as read when accepted
    } texts[] = {{"45.5", false, 45.5f}, {"45,5", true, 0},   {"1,500", true, 0},   {"4,5,6", true, 0},
                 {"45.5,1", true, 0},    {" 45 ", false, 45}, {"1e3", false, 1000}, {"", false, 0}};
    using F = GeometryField;
    // All eight boxes share one rule; the message starts with the box's own label from
    // GeometryFieldMessage.
    for (F field : {F::Interburden, F::SeamThickness, F::CMRR, F::Age, F::RemnantWidth, F::GobWidth1,
                    F::GobWidth2, F::GobWidth}) {
        for (const auto& t : texts) {
            SCOPED_TRACE(GeometryFieldMessage(field) + " '" + t.text + "'");
            const GeometryCheckResult result = CheckGeometryBoxText(field, t.text);
            if (!t.refused) {
                EXPECT_EQ(result.field, F::None);
                EXPECT_EQ(GeometryBoxValue(t.text), t.value);
                continue;
            }
            EXPECT_EQ(result.field, field);
            EXPECT_EQ(result.message, GeometryFieldMessage(field) + "\r\nValue '" + t.text +
                                          "': type numbers with a decimal point and no thousands separator");
        }
    }
}

TEST(VeskOptionsChecks, CellSizeWithACommaIsRefused) {
    using F = VeskOptionsField;
    // The four texts are the English cell size, metric cell size, plot range minimum and maximum;
    // a comma in any of them names that box.
    EXPECT_EQ(CheckVeskOptions({"2,5", "0.5", "80", "150"}).field, F::CellSizeEnglish);
    const VeskOptionsCheckResult metric = CheckVeskOptions({"2", "0,5", "80", "150"});
    EXPECT_EQ(metric.field, F::CellSizeMetric);
    EXPECT_EQ(metric.message,
              "Invalid Jirn2D cell size (Metric Units (m))\r\nValue '0,5': type numbers with a "
              "decimal point and no thousands separator");
    EXPECT_EQ(CheckVeskOptions({"2", "0.5", "80", "1,50"}).field, F::PlotRangeMax);
}

TEST(VeskOptionsChecks, ParametricRangeBoxesInOrder) {
    using F = VeskOptionsField;
    // Shared tail of the out-of-range message; the min and max boxes both accept 0 to 150.
    const std::string outside = "' is outside input range\r\nValid range is: 0-150";
    struct Row {
        const char* min;
        const char* max;
        F field;
        std::string message;
    } rows[] = {
        {"80", "150", F::None, ""},
        {"0", "1", F::None, ""},
        {"", "150", F::PlotRangeMin, "Minimum Value (%): Blank field not allowed"},
        {"-1", "", F::PlotRangeMin, "Minimum Value (%): Value '-1" + outside},
        {"abc", "150", F::PlotRangeMin, "Minimum Value (%): Value 'abc" + outside},
        {"80", " ", F::PlotRangeMax, "Maximum Value (%): Blank field not allowed"},
        {"80", "151", F::PlotRangeMax, "Maximum Value (%): Value '151" + outside},
        {"100", "100", F::PlotRangeMin,
         "Invalid range for parametric graphs. Min Value should be < Max Value"},
        {"120", "90", F::PlotRangeMin,
         "Invalid range for parametric graphs. Min Value should be < Max Value"},
        // Both would be stored as 100.
        {"100.2", "100.4", F::PlotRangeMin,
         "Invalid range for parametric graphs. Min Value should be < Max Value"},
    };
    // "-1" with a blank maximum reports the minimum, so the minimum box is checked first; equal or
    // reversed values are reported on the minimum box.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.min) + " to " + row.max);
        // 100.2 and 100.4 both round to 100, so the range is compared after rounding and refused
        // as equal.
        const VeskOptionsCheckResult result = CheckVeskOptions({"2", "0.5", row.min, row.max});
        EXPECT_EQ(result.field, row.field);
        EXPECT_EQ(result.message, row.message);
    }
}

// A cell size of 0 (or any out of its range) is refused, naming its box and
// the range, before the parametric range is looked at.
TEST(VeskOptionsChecks, CellSizesOutOfRangeAreRefused) {
    using F = VeskOptionsField;
    const struct {
        const char* english;
        const char* metric;
        F field;
        const char* start;
    } rows[] = {
        {"0", "0.5", F::CellSizeEnglish, "English Units (ft): Value '0' is outside input range"},
        {"11", "0.5", F::CellSizeEnglish, "English Units (ft): Value '11'"},
        {"", "0.5", F::CellSizeEnglish, "English Units (ft): Blank field not allowed"},
        {"2", "0", F::CellSizeMetric, "Metric Units (m): Value '0' is outside input range"},
        {"1", "3", F::None, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.english) + " / " + row.metric);
        // The range 0 to 1 passes, so any fault here comes from a cell size, before the range is
        // looked at.
        const VeskOptionsCheckResult result = CheckVeskOptions({row.english, row.metric, "0", "1"});
        EXPECT_EQ(result.field, row.field);
        // Only the message's start is compared, so the range text after it may vary.
        EXPECT_EQ(result.message.rfind(row.start, 0), 0u) << result.message;
    }
}

TEST(VeskOptionsChecks, StoredNumbersAreWholeWhereTheSettingIsAndCellSizesNeverZero) {
    Settings options;
    // Values round to whole numbers except the metric cell size: 2.5 gives 2 and 79.5 gives 80
    // (ties to even), and 149.6 gives 150.
    StoreVeskOptionNumbers(options, {"2.5", "0.75", "79.5", "149.6"});
    EXPECT_EQ(options.CellSizeEnglish, 2);  // ties to even
    EXPECT_EQ(options.CellSizeMetric, 0.75f);
    EXPECT_EQ(options.PlotRangeMin, 80);
    EXPECT_EQ(options.PlotRangeMax, 150);

    // A metric cell size that reads as zero stores 0.5 rather than the earlier 0.75, and an
    // English 0 stores 2, so neither is ever 0.
    StoreVeskOptionNumbers(options, {"0", "abc", "0", "10"});
    EXPECT_EQ(options.CellSizeEnglish, 2);
    EXPECT_EQ(options.CellSizeMetric, 0.5f);
    // 3.6 rounds to 4, and a negative metric size also falls back to 0.5.
    StoreVeskOptionNumbers(options, {"3.6", "-1", "0", "10"});
    EXPECT_EQ(options.CellSizeEnglish, 4);
    EXPECT_EQ(options.CellSizeMetric, 0.5f);
}

}  // namespace
}  // namespace vesk
