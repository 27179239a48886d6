/*
 * Checks how error numbers are classed and what HandleError does with each class. Every error is
 * written to the history as a numbered line. A recoverable error asks Retry/Cancel, and a fatal
 * one shows an OK box and ends. A cancelled one shows nothing and ends. Each case builds a fresh
 * RecordingMessenger, so the history numbering starts at 1 again.
 */
#include "base/error_handler.h"

#include <gtest/gtest.h>

#include "support/recording_messenger.h"

namespace vesk {
namespace {

// Neighbours of recoverable numbers (481, 485) are fatal, as is 0. Of these numbers, only 32755 is
// Cancelled.
TEST(ErrorHandler, ClassesByNumber) {
    const struct {
        int32_t number;
        ErrorClass expected;
    } cases[] = {
        {24, ErrorClass::Recoverable}, {25, ErrorClass::Recoverable},  {27, ErrorClass::Recoverable},
        {53, ErrorClass::Recoverable}, {57, ErrorClass::Recoverable},  {61, ErrorClass::Recoverable},
        {62, ErrorClass::Recoverable}, {70, ErrorClass::Recoverable},  {71, ErrorClass::Recoverable},
        {72, ErrorClass::Recoverable}, {482, ErrorClass::Recoverable}, {484, ErrorClass::Recoverable},
        {481, ErrorClass::Fatal},      {485, ErrorClass::Fatal},       {52, ErrorClass::Fatal},
        {6, ErrorClass::Fatal},        {32755, ErrorClass::Cancelled}, {0, ErrorClass::Fatal},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyError(c.number), c.expected) << c.number;
}

TEST(ErrorHandler, MessagesAnswersAndHistoryLines) {
    const struct {
        int32_t number;
        const char* description;
        MessageAnswer answer;  // the button the user presses, when a box shows
        ErrorAction expected;
        const char* prompt;  // empty: no message box
    } cases[] = {
        {482, "Printer error", MessageAnswer::Retry, ErrorAction::Retry,
         "Error occurred: Printer error (482)"},
        {61, "Disk full", MessageAnswer::Cancel, ErrorAction::Skip, "Error occurred: Disk full (61)"},
        {32755, "Cancel was selected", MessageAnswer::Ok, ErrorAction::End, ""},
        {11, "Division by zero", MessageAnswer::Ok, ErrorAction::End,
         "Error occurred: Division by zero (11). Procedure Terminated"},
    };
    // Retry on a recoverable error gives Retry and Cancel gives Skip. A fatal error appends ".
    // Procedure Terminated" and only ends.
    for (const auto& c : cases) {
        test::RecordingMessenger f;
        // The answer is queued before the call. For the cancelled case no box shows, so it goes
        // unused.
        f.ui.scriptedAnswers.push_back(c.answer);
        EXPECT_EQ(HandleError(f.msg, c.number, c.description), c.expected) << c.number;
        // The history line has no blank between the colon and the description, and it ends in
        // "\r\n".
        const std::string historyLine = "1. Error " + std::to_string(c.number) + ":" + c.description + "\r\n";
        EXPECT_EQ(f.history.Text.substr(0, historyLine.size()), historyLine);
        // Even with no box shown, the history line was checked above, so a cancelled error is
        // still recorded.
        if (std::string(c.prompt).empty()) {
            EXPECT_TRUE(f.ui.messages.empty()) << c.number;
            continue;
        }
        ASSERT_EQ(f.ui.messages.size(), 1u) << c.number;
        EXPECT_EQ(f.ui.messages[0].prompt, c.prompt);
        // Error boxes carry an empty title. The prompt holds all the text.
        EXPECT_EQ(f.ui.messages[0].title, "");
        const MessageButtons buttons =
            c.expected == ErrorAction::End ? MessageButtons::Ok : MessageButtons::RetryCancel;
        EXPECT_EQ(f.ui.messages[0].buttons, buttons) << c.number;
    }
}

}  // namespace
}  // namespace vesk
