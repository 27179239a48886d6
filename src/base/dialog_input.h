#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/messages.h"

namespace vesk {

// The input routines every dialog shares, without widgets: the dialogs' Qt
// helpers (base/gui/input_helpers.h) feed them the texts of their boxes.

// The message of the range check for a box's text, or nothing when the text
// is a number within min..max (blanks around it ignored). A blank box gives
// label + ": Blank field not allowed"; anything else label + ": Value '" +
// text + "' is outside input range" + CR LF + "Valid range is: " + min + "-" +
// max. Without a label the message starts with the fault. A text with a comma
// gets that message with the comma advice (CommaFault).
std::optional<std::string> RangeCheckMessage(std::string_view text, std::string_view label, double min,
                                             double max);

// A comma in a number box is never read: "45,5" may be 45.5 typed with a
// comma locale's decimal separator and "1,500" may be 1500 with a thousands
// separator, and either guess would store a wrong number. Every check that
// reads a box refuses such a text with the field's own message followed by
// CR LF, "Value '" + text + "': " and this advice.
inline constexpr std::string_view CommaAdvice =
    "type numbers with a decimal point and no thousands separator";

// The refusal of a box's text with a comma: nothing when the text holds none,
// else `fieldMessage` with the advice above.
std::optional<std::string> CommaFault(std::string_view text, std::string_view fieldMessage);

// The range check of a dialog's box: true when the text is a number within
// min..max; otherwise shows the message above with the error icon, titled
// with the dialog's title prefix and "Range Error", and returns false.
bool RangeCheck(const Messenger& msg, std::string_view text, std::string_view label, double min, double max,
                std::string_view titlePrefix = "");

// True when the whole text (blanks around it allowed) reads as a number.
bool IsNumericText(std::string_view text);

// True when the text is a number or the start of one that typing can still
// complete ("", "-", ".", "1.", "2e", "2e-").
bool IsNumericPrefix(std::string_view text);

// Backspace and tab, the only control keys a numeric box receives as
// characters.
inline constexpr int KeyBackspace = 8;
inline constexpr int KeyTab = 9;

// The numeric key filter of the number boxes: returns `keyCode` when the key
// may go into the box, 0 to drop it. Backspace and tab always pass; a
// character passes when the box's text with the character typed over the
// selection (or inserted at the caret) still reads as a number or as the
// start of one. A comma always passes and the text is judged without its
// commas: the box then holds what was typed, and its check refuses it with a
// message instead of the box silently reading "45,5" as 455. Caret movement
// and Delete never reach the filter as characters, so they always work.
int NumericKeyFilter(std::string_view text, std::size_t selectionStart, std::size_t selectionLength,
                     int keyCode);

// An option group's selection by index: true when `index` names one of the
// group's `count` options; otherwise shows "Internal Error: SetArrayIndex.
// Check input/form data." and returns false (the group is left as it is).
bool CheckOptionIndex(const Messenger& msg, int index, int count);

// The top-left corner that centres a window on the screen; a window larger
// than the screen on an axis goes to 0 on that axis.
struct WindowPosition {
    int left = 0;
    int top = 0;
    bool operator==(const WindowPosition&) const = default;
};
WindowPosition CenteredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

// A results window with a chart right below it on a screen `screenHeight`
// high (heights of frames include the title bar): the frame tops of both and
// the results window's new client height. The pair is centred when it fits;
// otherwise the results window starts at the top and gives up height, down to
// `minResultsHeight`, and a chart that still does not fit overlaps its lower
// part, never leaving the screen.
struct StackedPlacement {
    int ResultsTop = 0;
    int ResultsHeight = 0;
    int ChartTop = 0;
    bool operator==(const StackedPlacement&) const = default;
};
StackedPlacement StackBelow(int screenHeight, int resultsFrameHeight, int resultsHeight, int chartFrameHeight,
                            int minResultsHeight);

}  // namespace vesk
