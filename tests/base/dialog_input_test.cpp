/*
 * Checks the dialog input helpers with tables of cases. RangeCheckMessage, CommaFault and
 * NumericKeyFilter judge typed text. RangeCheck and CheckOptionIndex show their error through a
 * Messenger. CenteredPosition and StackBelow place windows on the screen. The tests that use a
 * RecordingMessenger read back the boxes it collected and the history text it kept.
 */
#include "base/dialog_input.h"

#include <gtest/gtest.h>

#include "base/text_format.h"
#include "support/recording_messenger.h"

namespace vesk {
namespace {

// The ends of the range are valid (4096 and 16384 pass), blanks around a value are trimmed, and
// exponent notation is read. Non-numeric text gets the same out-of-range message. A comma adds a
// second line about decimal points, and text of only blanks counts as a blank field.
TEST(RangeCheck, MessagesForBlankOutsideAndNonNumericText) {
    const struct {
        const char* text;
        double min, max;
        const char* message;  // empty: the value passes
    } cases[] = {
        {"4096", 4096, 16384, ""},
        {"16384", 4096, 16384, ""},
        {" 5000 ", 4096, 16384, ""},
        {"1e4", 4096, 16384, ""},
        {"4095", 4096, 16384,
         "Size of Command History Window: Value '4095' is outside input range\r\nValid range is: 4096-16384"},
        {"16384.5", 4096, 16384,
         "Size of Command History Window: Value '16384.5' is outside input range\r\nValid range is: "
         "4096-16384"},
        {"abc", 4096, 16384,
         "Size of Command History Window: Value 'abc' is outside input range\r\nValid range is: 4096-16384"},
        {"1,5", 0.5, 2.5,
         "Size of Command History Window: Value '1,5' is outside input range\r\nValid range is: 0.5-2.5"
         "\r\nValue '1,5': type numbers with a decimal point and no thousands separator"},
        {"4,096", 4096, 16384,
         "Size of Command History Window: Value '4,096' is outside input range\r\nValid range is: 4096-16384"
         "\r\nValue '4,096': type numbers with a decimal point and no thousands separator"},
        {"", 4096, 16384, "Size of Command History Window: Blank field not allowed"},
        {"  ", 4096, 16384, "Size of Command History Window: Blank field not allowed"},
    };
    for (const auto& c : cases) {
        const auto message = RangeCheckMessage(c.text, "Size of Command History Window", c.min, c.max);
        // value_or("") turns a passing value, which has no message, into the empty text that the
        // table uses for "passes".
        EXPECT_EQ(message.value_or(""), c.message) << "'" << c.text << "'";
    }
}

// Any comma refuses the text, even after a decimal point ("45.5,1"). Blank or empty text is left
// to the range check, so it is not refused here.
TEST(CommaFault, RefusesEveryTextWithACommaWithTheFieldsMessage) {
    const struct {
        const char* text;
        bool refused;
    } cases[] = {{"45.5", false},  {"45,5", true},  {"1,500", true}, {"4,5,6", true},
                 {"45.5,1", true}, {" 45 ", false}, {"1e3", false},  {"", false}};
    for (const auto& c : cases) {
        const auto fault = CommaFault(c.text, "Invalid interburden thickness");
        // ASSERT stops the case on a mismatch, so *fault below is read only when a fault is
        // expected.
        ASSERT_EQ(fault.has_value(), c.refused) << "'" << c.text << "'";
        if (fault) {
            // The message quotes the trimmed text, not the text as typed.
            EXPECT_EQ(*fault, "Invalid interburden thickness\r\nValue '" + std::string(TrimBlanks(c.text)) +
                                  "': type numbers with a decimal point and no thousands separator");
        }
    }
}

// 300 lies inside 50 to 3000 and shows nothing. 30 shows one error box titled by TitlePrefix(2).
TEST(RangeCheck, ShowsTheMessageWithThePrefixedTitleAndRecordsIt) {
    test::RecordingMessenger f;
    auto& ui = f.ui;
    const Messenger& msg = f.msg;
    EXPECT_TRUE(RangeCheck(msg, "300", "Depth of Cover", 50, 3000, TitlePrefix(2)));
    EXPECT_FALSE(RangeCheck(msg, "30", "Depth of Cover", 50, 3000, TitlePrefix(2)));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Project Parameters: Range Error");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    // 52 is the length of "1. Project Parameters: Range Error: Depth of Cover: ". Only that
    // numbered prefix of the history line is compared.
    EXPECT_EQ(f.history.Text.substr(0, 52), "1. Project Parameters: Range Error: Depth of Cover: ");
}

// The arguments are the text, the caret start, the selected length and the key. The result is the
// key when accepted, else 0. A minus is taken only at the start, a second point is refused, and E
// and a minus after it are accepted. A key that replaces a whole selection is judged against what
// remains. A trailing blank is accepted, but a digit after it is not.
TEST(NumericKeyFilter, KeepsTheTextANumberOrTheStartOfOne) {
    const struct {
        const char* text;
        std::size_t start, length;
        char key;
        bool accepted;
    } cases[] = {
        {"12", 2, 0, '3', true},
        {"12", 2, 0, 'a', false},
        {"12", 2, 0, '.', true},
        {"1.2", 3, 0, '.', false},
        {"", 0, 0, '-', true},
        {"", 0, 0, '.', true},
        {"-", 1, 0, '.', true},
        {"12", 0, 0, '-', true},
        {"12", 1, 0, '-', false},
        {"1.5", 3, 0, 'E', true},
        {"1.5E", 4, 0, '-', true},
        {"E", 0, 0, '1', true},
        {"1.5", 0, 3, 'x', false},
        {"1.5", 0, 3, '7', true},
        {"12", 2, 0, ' ', true},
        {"12 ", 3, 0, '3', false},
        {"12", 2, 0, '%', false},
        // A comma reaches the box, for the check to refuse, and the text is
        // judged without it as typing goes on.
        {"12", 2, 0, ',', true},
        {"45,", 3, 0, '5', true},
        {"1,5", 3, 0, 'x', false},
        {"", 0, 0, ',', true},
    };
    for (const auto& c : cases) {
        const int result = NumericKeyFilter(c.text, c.start, c.length, c.key);
        EXPECT_EQ(result, c.accepted ? c.key : 0) << "'" << c.text << "' + '" << c.key << "' at " << c.start;
    }
    // Backspace and Tab pass through unchanged. Any other control code is refused with 0.
    EXPECT_EQ(NumericKeyFilter("12", 2, 0, KeyBackspace), KeyBackspace);
    EXPECT_EQ(NumericKeyFilter("12", 2, 0, KeyTab), KeyTab);
    EXPECT_EQ(NumericKeyFilter("12", 2, 0, 13), 0);
}

TEST(OptionGroup, IndexOutsideTheGroupShowsTheInternalError) {
    test::RecordingMessenger f;
    auto& ui = f.ui;
    const Messenger& msg = f.msg;
    // Valid indexes run from 0 to count - 1. The two indexes outside that range each show one box,
    // hence two messages.
    EXPECT_TRUE(CheckOptionIndex(msg, 0, 2));
    EXPECT_TRUE(CheckOptionIndex(msg, 1, 2));
    EXPECT_FALSE(CheckOptionIndex(msg, 2, 2));
    EXPECT_FALSE(CheckOptionIndex(msg, -1, 2));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt, "Internal Error: SetArrayIndex. Check input/form data.");
}

TEST(CenterWindow, CentresAndMovesAnOversizedAxisToZero) {
    // (1600 - 800) / 2 = 400. With an odd difference, (1600 - 801) / 2 rounds down to 399. A
    // window wider than the screen goes to x = 0, while y is still centred: (768 - 600) / 2 = 84.
    EXPECT_EQ(CenteredPosition(1600, 1200, 800, 600), (WindowPosition{400, 300}));
    EXPECT_EQ(CenteredPosition(1600, 1200, 801, 601), (WindowPosition{399, 299}));
    EXPECT_EQ(CenteredPosition(1024, 768, 1200, 600), (WindowPosition{0, 84}));
    EXPECT_EQ(CenteredPosition(1024, 768, 800, 900), (WindowPosition{112, 0}));
}

// The results window and its chart below it: both frames wholly on the
// screen, the chart's title bar below the results window wherever the
// screen leaves room for it.
TEST(DialogInput, ChartBelowTheResultsWindowStaysOnTheScreen) {
    // The heights are the screen, the results frame with its content height, and the chart frame.
    // The last argument to StackBelow, 320, is the least height the results may shrink to. Case
    // two: 665 + 445 overruns 1000 by 110, so the results drop to 640 - 110 = 530 at top 0. The
    // chart then starts at 530 + 25 = 555.
    const struct {
        int screen, resultsFrame, results, chartFrame;
        StackedPlacement placed;
    } cases[] = {
        {1000, 425, 400, 425, {75, 400, 500}},  // both fit: centred
        {1000, 665, 640, 445, {0, 530, 555}},   // the results window gives up 110
        {1000, 665, 640, 900, {0, 320, 100}},   // at its least height the chart overlaps it
        {400, 665, 640, 445, {0, 320, 0}},      // a chart taller than the screen starts at its top
    };
    for (const auto& c : cases) {
        const StackedPlacement p = StackBelow(c.screen, c.resultsFrame, c.results, c.chartFrame, 320);
        EXPECT_EQ(p, c.placed) << c.resultsFrame << " + " << c.chartFrame;
        EXPECT_GE(p.ChartTop, 0);
        // With max, a chart taller than the screen passes only when it starts at 0.
        EXPECT_LE(p.ChartTop + c.chartFrame, std::max(c.screen, c.chartFrame));
        // resultsFrame - results is the frame's extra height (25 in these cases). It is added to
        // the content height so the whole outer frame must fit.
        EXPECT_LE(p.ResultsTop + p.ResultsHeight + (c.resultsFrame - c.results), c.screen);
    }
}

}  // namespace
}  // namespace vesk
