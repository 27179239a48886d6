/*
 * Checks and filters number-box texts without widgets. ParseNumber does the reading, range and
 * comma faults become message texts that RangeCheck shows through the messenger, and the key
 * filter judges each keystroke by the text it would leave. Placement helpers compute window
 * corners from plain sizes.
 */
#include "base/dialog_input.h"

#include <algorithm>
#include <cctype>

#include "base/text_format.h"

namespace vesk {

bool IsNumericText(std::string_view text) {
    double value = 0;
    return ParseNumber(text, value);
}

// Follows the number grammar (sign, digits, point, digits, exponent with
// sign and digits) as far as the text goes; the text is a prefix when it ends
// anywhere inside that grammar.
bool IsNumericPrefix(std::string_view text) {
    if (IsNumericText(text)) return true;
    const std::size_t first = text.find_first_not_of(" \t");
    // An empty or all-blank text is where typing starts, so it counts as a prefix.
    if (first == std::string_view::npos) return true;
    const std::string_view s = text.substr(first);
    std::size_t p = 0;
    const auto skipDigits = [&s, &p] {
        const std::size_t start = p;
        while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) ++p;
        return p - start;
    };
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    std::size_t mantissaDigits = skipDigits();
    if (p < s.size() && s[p] == '.') {
        ++p;
        mantissaDigits += skipDigits();
    }
    // Stopping after a sign, digits or a point is still a prefix: "-", "." and "1." end here.
    if (p == s.size()) return true;
    // An exponent needs a mantissa digit first, so ".e" is refused while "2e" goes on.
    if (mantissaDigits == 0 || (s[p] != 'e' && s[p] != 'E')) return false;
    ++p;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    skipDigits();
    // Trace of "2e-": one digit, 'e', '-', no exponent digits yet, and the end is reached, so it
    // is a prefix.
    return p == s.size();
}

std::optional<std::string> CommaFault(std::string_view text, std::string_view fieldMessage) {
    if (text.find(',') == std::string_view::npos) return std::nullopt;
    return std::string(fieldMessage) + CrLf + "Value '" + std::string(TrimBlanks(text)) +
           "': " + std::string(CommaAdvice);
}

std::optional<std::string> RangeCheckMessage(std::string_view text, std::string_view label, double min,
                                             double max) {
    // A check whose message stands alone (no label) starts with the fault.
    const std::string prefix = label.empty() ? std::string() : std::string(label) + ": ";
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty()) return prefix + "Blank field not allowed";
    double value = 0;
    if (ParseNumber(trimmed, value) && value >= min && value <= max) return std::nullopt;
    const std::string message = prefix + "Value '" + std::string(trimmed) + "' is outside input range" +
                                CrLf + "Valid range is: " + FormatGeneral(min) + "-" + FormatGeneral(max);
    // A refused text that holds a comma gets the comma advice after the range message.
    return CommaFault(trimmed, message).value_or(message);
}

bool RangeCheck(const Messenger& msg, std::string_view text, std::string_view label, double min, double max,
                std::string_view titlePrefix) {
    const std::optional<std::string> message = RangeCheckMessage(text, label, min, max);
    if (!message) return true;
    ShowMessage(msg, *message, MessageButtons::Ok, MessageIcon::Error,
                std::string(titlePrefix) + "Range Error");
    return false;
}

int NumericKeyFilter(std::string_view text, std::size_t selectionStart, std::size_t selectionLength,
                     int keyCode) {
    if (keyCode == KeyBackspace || keyCode == KeyTab) return keyCode;
    if (keyCode < 32 || keyCode > 126) return 0;
    if (keyCode == ',') return keyCode;
    // The selection is clamped to the text, so a caret past the end appends instead of slicing out
    // of range.
    const std::size_t start = std::min(selectionStart, text.size());
    const std::size_t end = std::min(start + selectionLength, text.size());
    // Example: text "12" with "2" selected and key '5' gives the candidate "15".
    std::string candidate(text.substr(0, start));
    candidate += static_cast<char>(keyCode);
    candidate += text.substr(end);
    // Commas are dropped only for judging: "4,5" plus '.' is judged as "45.".
    std::erase(candidate, ',');
    return IsNumericText(candidate) || IsNumericPrefix(candidate) ? keyCode : 0;
}

bool CheckOptionIndex(const Messenger& msg, int index, int count) {
    if (index >= 0 && index < count) return true;
    ShowMessage(msg, "Internal Error: SetArrayIndex. Check input/form data.", MessageButtons::Ok,
                MessageIcon::Error);
    return false;
}

WindowPosition CenteredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    WindowPosition position{(screenWidth - windowWidth) / 2, (screenHeight - windowHeight) / 2};
    // Example: a 2000-wide window on a 1920-wide screen gets left -40, which is reset to 0.
    if (position.left + windowWidth > screenWidth || position.left < 0) position.left = 0;
    if (position.top + windowHeight > screenHeight || position.top < 0) position.top = 0;
    return position;
}

StackedPlacement StackBelow(int screenHeight, int resultsFrameHeight, int resultsHeight, int chartFrameHeight,
                            int minResultsHeight) {
    const int total = resultsFrameHeight + chartFrameHeight;
    if (total <= screenHeight) {
        const int top = (screenHeight - total) / 2;
        return {top, resultsHeight, top + resultsFrameHeight};
    }
    const int decoration = resultsFrameHeight - resultsHeight;
    // The results window gives up the overflow, but not below minResultsHeight, or its own height
    // if that is smaller. Example: screen 1000, frames 700 and 500, client 670, minimum 300: the
    // overflow of 200 gives 470.
    const int height =
        std::max(std::min(minResultsHeight, resultsHeight), resultsHeight - (total - screenHeight));
    // The chart goes just under the shrunk frame (470 + 30 decoration = 500) unless that leaves
    // the screen's bottom, and never above its top.
    const int chartTop = std::max(0, std::min(height + decoration, screenHeight - chartFrameHeight));
    return {0, height, chartTop};
}

}  // namespace vesk
