/*
 * Tests the main window's start-up, file opening, Save As and unsaved-changes questions, each run
 * in a fresh home folder. StartWindow builds a MainWindow and replaces its workspace's front end
 * with the recording `screen_` before startUp. Start-up prompts are therefore recorded and
 * answered from `screen_.scriptedAnswers`. File dialogs are answered by AnswerNextWindow objects
 * that must still exist when the triggering action runs, so each test keeps them in named locals
 * across that call. The results are read from the window title, the workspace fields and the
 * recorded prompts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/main_window.h"
#include "base/recording_user_interface.h"
#include "gui/modal_answer.h"
#include "gui/offscreen_application.h"
#include "project/project_state.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// Each test starts the program in a home folder of its own, so that the
// settings file and the data folder are new.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own home, so the settings file and the data folder are created anew.
        test::UseHomeFolder(home_.path());
        // Removing this variable keeps the documents location from being taken from the
        // environment of the machine running the tests.
        unsetenv("XDG_DOCUMENTS_DIR");
        test::EnsureOffscreenApplication();
    }
    static std::string Example(const char* name) { return (test::ExamplesDir() / name).string(); }

    // The window with a scripted front end in place of its message boxes.
    std::unique_ptr<MainWindow> StartWindow(const std::string& commandLine) {
        auto window = std::make_unique<MainWindow>();
        // The front end is replaced before startUp, so questions asked during start-up are
        // recorded and answered by the script as well.
        window->workspace().Ui = &screen_;
        window->startUp(commandLine, false);
        return window;
    }

    // Answers the next file dialog with `path` (or cancels it when empty).
    static std::unique_ptr<test::AnswerNextWindow<QFileDialog>> AnswerFileDialog(const QString& path) {
        // An empty path rejects the dialog, as a user's Cancel would. Otherwise the file is
        // selected and the dialog's accept slot is called through the meta-object.
        return std::make_unique<test::AnswerNextWindow<QFileDialog>>([path](QFileDialog* dialog) {
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    test::TempDir home_;
    RecordingUserInterface screen_;
};

TEST_F(StartUpTest, FirstStartWritesTheSettingsFileAndOpensAnUntitledProject) {
    auto window = StartWindow("");
    const Workspace& ws = window->workspace();
    EXPECT_TRUE(std::filesystem::exists(ws.Paths.IniFileName)) << ws.Paths.IniFileName;
    // 4096 is the value a first start must write for MaxDisplaySize.
    EXPECT_EQ(ws.Options.MaxDisplaySize, 4096);
    EXPECT_EQ(window->windowTitle(), "Vesk: Untitled");
    EXPECT_EQ(ws.State.NoData, ByteTrue);
    // The examples are copied into the data folder.
    EXPECT_TRUE(std::filesystem::exists(ws.Options.DataPath + "Longwall_Gob_Over.VSK"));
}

TEST_F(StartUpTest, QuotedCommandLineFileWithBlanksIsLoaded) {
    // A folder name long enough for the caption to shorten the path.
    const std::filesystem::path folder = home_.path() / "my projects of the north district";
    const std::string path = (folder / "gate road.VSK").string();
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(Example("Longwall_Gob_Over.VSK"), path);
    // The path is quoted because it holds blanks; the quotes must keep it as a single file
    // argument.
    auto window = StartWindow("\"" + path + "\"");
    EXPECT_EQ(window->workspace().Header.ProjectFileName, path);
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Vesk: " + path.substr(0, 10) + "..." + path.substr(path.size() - 37));
}

TEST_F(StartUpTest, InterruptedCalculationIsRestoredAsAnUntitledModifiedProject) {
    {
        // A first run leaves its folders; a work file then survives a crash.
        auto first = StartWindow("");
        std::filesystem::copy_file(Example("RoomPillar_Retreat1_Gob_Over.VSK"),
                                   first->workspace().Paths.TempWorkFile);
        // The first window is marked saved, so its teardown at the end of this block asks nothing.
        // The copied work file stays behind, as a crashed run would leave it.
        first->workspace().State.ProjectSaved = ByteTrue;
    }
    screen_.messages.clear();
    auto window = StartWindow(Example("Longwall_Gob_Over.VSK"));
    const Workspace& ws = window->workspace();
    EXPECT_EQ(window->windowTitle(), "Vesk: Untitled*");
    EXPECT_EQ(ws.VeskInput.ActiveMiningMode, 1);  // the restored retreat project, not the command-line file
    // The work file is deleted once its data are recovered.
    EXPECT_FALSE(std::filesystem::exists(ws.Paths.TempWorkFile));
    ASSERT_FALSE(screen_.messages.empty());
    EXPECT_EQ(screen_.messages.back().prompt, "Latest Input Data recovered and loaded");
}

TEST_F(StartUpTest, OpenSaveAsAndReopenThroughTheFileDialogs) {
    auto window = StartWindow("");
    // Each answer is held in a named constant so that it lives until the action that opens the
    // file dialog has run.
    const auto answer1 = AnswerFileDialog(QString::fromStdString(Example("Longwall_Gob_Over.VSK")));
    window->action(Command::FileOpen)->trigger();
    EXPECT_TRUE(window->windowTitle().endsWith("Longwall_Gob_Over.VSK"));
    // The opened file stands among the recent files of the File menu.
    QStringList fileMenu;
    // The first action of the menu bar is the File menu; its entries include the recent files.
    for (QAction* a : window->menuBar()->actions().first()->menu()->actions()) fileMenu << a->text();
    EXPECT_TRUE(fileMenu.contains(QString::fromStdString(Example("Longwall_Gob_Over.VSK"))))
        << fileMenu.join('|').toStdString();

    window->workspace().Header.ProjectTitle = "Renamed gate road";
    // The title edit is marked unsaved. Reopening the copy later shows that Save As wrote this
    // title into the file.
    window->workspace().State.ProjectSaved = ByteFalse;
    const QString copy = QString::fromStdString((home_.path() / "copy.VSK").string());
    const auto answer2 = AnswerFileDialog(copy);
    window->action(Command::FileSaveAs)->trigger();
    EXPECT_EQ(window->windowTitle(), "Vesk: " + copy);

    // A cancelled Save As changes nothing.
    const auto answer3 = AnswerFileDialog(QString());
    window->action(Command::FileSaveAs)->trigger();
    EXPECT_EQ(window->workspace().Header.ProjectFileName, copy.toStdString());

    // After New, opening the copy brings back the renamed title and the example's interburden
    // thickness of 60.
    window->newProject();
    const auto answer4 = AnswerFileDialog(copy);
    window->action(Command::FileOpen)->trigger();
    EXPECT_EQ(window->workspace().Header.ProjectTitle, "Renamed gate road");
    EXPECT_EQ(window->workspace().VeskInput.InterburdenThickness, 60.0f);
}

TEST_F(StartUpTest, UnsavedChangesAreAskedAboutOnNewOpenAndClose) {
    auto window = StartWindow(Example("Longwall_Gob_Over.VSK"));
    Workspace& ws = window->workspace();
    ws.State.ProjectSaved = ByteFalse;
    screen_.messages.clear();

    // No answers "don't save" and lets New go on. Exactly one YesNoCancel question is expected.
    screen_.scriptedAnswers = {MessageAnswer::No};
    window->newProject();
    ASSERT_EQ(screen_.messages.size(), 1u);
    EXPECT_EQ(screen_.messages[0].prompt, "Save changes to: " + Example("Longwall_Gob_Over.VSK") + "?");
    EXPECT_EQ(screen_.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(window->windowTitle(), "Vesk: Untitled");
    screen_.messages.clear();

    ws.State.ProjectSaved = ByteFalse;
    screen_.scriptedAnswers = {MessageAnswer::No};
    ASSERT_TRUE(window->openProject(QString::fromStdString(Example("Longwall_Remnant_Under.VSK"))));
    ASSERT_EQ(screen_.messages.size(), 1u);
    // After New the project has no file, so the question names it Untitled.
    EXPECT_EQ(screen_.messages[0].prompt, "Save changes to: Untitled?");

    ws.State.ProjectSaved = ByteFalse;
    screen_.messages.clear();
    screen_.scriptedAnswers = {MessageAnswer::Cancel};
    // QWidget::close() returns false when the close is refused, here by Cancel. The following No
    // lets it close.
    EXPECT_FALSE(window->close());  // Cancel keeps the program open
    ASSERT_EQ(screen_.messages.size(), 1u);
    EXPECT_EQ(screen_.messages[0].buttons, MessageButtons::YesNoCancel);
    screen_.scriptedAnswers = {MessageAnswer::No};
    EXPECT_TRUE(window->close());
}

// Open reads the file into a new project first: a damaged file, and Cancel at
// the question, leave the project, its changes and its caption as they were.
TEST_F(StartUpTest, FailedOrCancelledOpenKeepsTheProject) {
    const std::string example = Example("Longwall_Gob_Over.VSK");
    auto window = StartWindow(example);
    Workspace& ws = window->workspace();
    ws.Header.ProjectTitle = "Edited gate road";
    ws.VeskInput.InterburdenThickness = 77;
    ws.State.ProjectSaved = ByteFalse;
    // refresh brings the caption up to date, so the saved caption carries the unsaved mark `*`.
    window->refresh();
    const QString caption = window->windowTitle();
    ASSERT_TRUE(caption.endsWith("*"));
    // Compares every workspace field a load would replace, along with the caption.
    auto expectKept = [&] {
        EXPECT_EQ(ws.Header.ProjectTitle, "Edited gate road");
        EXPECT_EQ(ws.VeskInput.InterburdenThickness, 77.0f);
        EXPECT_EQ(ws.State.ProjectSaved, ByteFalse);
        EXPECT_EQ(ws.Header.ProjectFileName, example);
        EXPECT_EQ(window->windowTitle(), caption);
    };

    const std::string damaged = (home_.path() / "damaged.VSK").string();
    // A file that begins like a project file but is cut short, so reading it fails.
    test::WriteTextFile(damaged, "Vesk_103\r\n 0 \r\nCut short\r\n");
    screen_.messages.clear();
    // Two answers for the two boxes: No at the save question, then one answer for the error box.
    screen_.scriptedAnswers = {MessageAnswer::No, MessageAnswer::Cancel};
    {
        const auto answer = AnswerFileDialog(QString::fromStdString(damaged));
        window->action(Command::FileOpen)->trigger();
    }
    ASSERT_EQ(screen_.messages.size(), 2u);
    EXPECT_EQ(screen_.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(screen_.messages[1].prompt.rfind("Error occurred: ", 0), 0u) << screen_.messages[1].prompt;
    expectKept();

    // Cancel (Escape) at "Save changes" reads nothing; New likewise.
    for (const char* route : {"Open", "New"}) {
        SCOPED_TRACE(route);
        screen_.messages.clear();
        screen_.scriptedAnswers = {MessageAnswer::Cancel};
        // The route is told apart by its first character: O for Open, N for New.
        if (*route == 'O') {
            // openProject returns false when Cancel at the save question stops it.
            ASSERT_FALSE(window->openProject(QString::fromStdString(Example("Longwall_Remnant_Under.VSK"))));
        } else {
            window->newProject();
        }
        ASSERT_EQ(screen_.messages.size(), 1u);
        EXPECT_EQ(screen_.messages[0].prompt, "Save changes to: " + example + "?");
        expectKept();
    }
}

}  // namespace
}  // namespace vesk
