/*
 * Checks the numbered history log that AddHistory and ShowMessage write into the workspace. It
 * covers how each line is prefixed, how the log is trimmed at its size limit, and that nothing is
 * logged while the history window option is off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/workspace.h"
#include "base/messages.h"
#include "base/recording_user_interface.h"

namespace vesk {
namespace {

TEST(History, NumbersLinesAndRecordsMessages) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    ws.Options.DisplayHistoryWin = 1;
    AddHistory(ws.messenger(), "Opening: a.VSK");
    ShowMessage(ws.messenger(), "Invalid File Type");
    ShowMessage(ws.messenger(), "Blank field not allowed", MessageButtons::Ok, MessageIcon::Error,
                "Settings: Range Error");
    EXPECT_EQ(ws.History.Text,
              "1. Opening: a.VSK\r\n2. Message: Invalid File Type\r\n"
              "3. Settings: Range Error: Blank field not allowed\r\n");
    // Only the two ShowMessage calls reach the user interface; AddHistory writes to the log alone.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt, "Invalid File Type");
}

TEST(History, CutToLastTwoLinesAtTheSizeLimit) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    ws.Options.DisplayHistoryWin = 1;
    ws.Options.MaxDisplaySize = 4096;
    int lines = 0;
    while (ws.History.Text.size() < 4096) {
        AddHistory(ws.messenger(), std::string(50, 'x'));
        ++lines;
    }
    AddHistory(ws.messenger(), "next");
    // Three line ends remain because the log was cut at the limit before "next" was added, and the
    // line numbering carries on from the counter instead of restarting.
    EXPECT_EQ(std::count(ws.History.Text.begin(), ws.History.Text.end(), '\n'), 3);
    EXPECT_NE(ws.History.Text.find(std::to_string(lines + 1) + ". next\r\n"), std::string::npos);
}

TEST(History, DisabledWindowRecordsNothing) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    AddHistory(ws.messenger(), "x");
    EXPECT_TRUE(ws.History.Text.empty());
    EXPECT_EQ(ws.History.Counter, 0);
}

}  // namespace
}  // namespace vesk
