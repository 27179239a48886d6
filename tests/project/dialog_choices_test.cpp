/*
 * Checks two settings decisions. One is whether switching the unit system asks the user before
 * entered values are reset; the other is how a chosen history-window font size is rounded and
 * clamped when stored. Both run as case tables, with a recording user interface that supplies
 * scripted answers and captures the message boxes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "base/recording_user_interface.h"
#include "project/history_font_setting.h"
#include "project/project_records.h"
#include "project/project_session.h"
#include "project/unit_switch_check.h"
#include "project/units.h"

namespace vesk {
namespace {

// A question is asked only when input was entered and the units actually change; "units kept" has
// input but no switch, so it shows no message. A No answer cancels the switch.
TEST(UnitSwitch, AsksOnlyWhenEnteredValuesWouldBeReset) {
    struct Case {
        const char* name;
        int16_t projectUnits;
        bool entered;  // a stored value differs from the new-project values
        int16_t chosen;
        std::optional<MessageAnswer> answer;  // none: no question expected
        bool goesAhead;
    };
    const Case cases[] = {
        {"new English project", English, false, Metric, std::nullopt, true},
        {"new metric project", Metric, false, English, std::nullopt, true},
        {"units kept", English, true, English, std::nullopt, true},
        {"entered, answered No", English, true, Metric, MessageAnswer::No, false},
        {"entered, answered Yes", Metric, true, English, MessageAnswer::Yes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUserInterface ui;
        ProjectSession session(ui);
        session.Header.UnitSystem = c.projectUnits;
        SetNewProjectRecords(session, c.projectUnits);
        // Changing one value away from the new-project records is enough to count as entered
        // input.
        if (c.entered) session.VeskInput.InterburdenThickness = 40;
        EXPECT_EQ(UnitSwitchDiscardsInput(session), c.entered);
        // The answer is queued before the confirmation; cases with no answer must show no message
        // at all.
        if (c.answer) ui.scriptedAnswers.push_back(*c.answer);

        EXPECT_EQ(ConfirmUnitSwitch(session, c.chosen), c.goesAhead);
        ASSERT_EQ(ui.messages.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(ui.messages[0].title, "Project Description: Range Warning");
            EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
            EXPECT_EQ(ui.messages[0].defaultAnswer, MessageAnswer::No);
        }
    }
}

// Sizes round to the nearest whole point and are held between 7 and 24: 10.5 stores 11, 6 rises to
// 7, 24.4 becomes 24 and 36 is cut to 24. Bold true is stored as -1 and italic false as 0.
TEST(HistoryFont, SizeStaysWithinWhatTheSettingsFileAccepts) {
    const struct {
        double chosen;
        int16_t stored;
    } cases[] = {{10, 10}, {10.5, 11}, {6, 7}, {24.4, 24}, {36, 24}};
    for (const auto& c : cases) {
        Settings options;
        StoreHistoryFont(options, "DejaVu Sans Mono", c.chosen, true, false);
        EXPECT_EQ(options.DisplayFontSize, c.stored) << c.chosen;
        EXPECT_EQ(options.DisplayFontName, "DejaVu Sans Mono");
        EXPECT_EQ(options.DisplayFontBold, -1);
        EXPECT_EQ(options.DisplayFontItalic, 0);
    }
}

}  // namespace
}  // namespace vesk
