#pragma once
#include <gtest/gtest.h>

#include <QPushButton>
#include <string>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "gui/offscreen_application.h"
#include "project/data_folders.h"
#include "project/project_file.h"
#include "project/startup.h"
#include "support/test_support.h"

namespace vesk::test {

// A workspace as the program has it after start-up: its data folder and
// settings file in a temporary folder, a new project, the history kept, and
// a front end that records messages and answers questions from a script.
class WorkspaceFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureOffscreenApplication(); }

    void SetUp() override {
        const std::string folder = data_.path().string() + "/";
        ws.Paths = PrepareDataFolders(ExecutableFolder(), folder, folder);
        StartUpSettings(ws);
        ws.Options.iOptDir = 1;
        ws.Options.DisplayHistoryWin = 1;
        FileNew(ws, true, true);
        ui.messages.clear();
    }

    // The push button of the window with that caption; a test failure when
    // there is none.
    static QPushButton* button(QWidget& parent, const QString& caption) {
        for (QPushButton* b : parent.findChildren<QPushButton*>())
            if (b->text() == caption) return b;
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }

    bool historyHas(const std::string& line) const { return ws.History.Text.find(line) != std::string::npos; }

    TempDir data_;
    RecordingUserInterface ui;
    Workspace ws{ui};
};

}  // namespace vesk::test
