/*
 * Drives the project dialogs (description, settings, folder choice) and the recent-files menu
 * against a ProjectSession whose data folders and settings file live in a temporary directory. The
 * fixture routes every message box through a RecordingUserInterface, so a test queues answers in
 * scriptedAnswers before the click that raises a box and reads the prompts back from messages.
 * Widgets are found by object name and clicked directly. Each test then checks the session fields,
 * the history text, emitted signals or the written settings file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <cstdlib>
#include <string>

#include "base/recording_user_interface.h"
#include "gui/offscreen_application.h"
#include "project/data_folders.h"
#include "project/gui/project_description_dialog.h"
#include "project/gui/recent_files_menu.h"
#include "project/gui/select_path_dialog.h"
#include "project/gui/settings_dialog.h"
#include "project/project_records.h"
#include "project/project_session.h"
#include "project/settings_file.h"
#include "project/units.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// Substring test for the history and settings-file text, which hold other lines around the one
// looked for.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Finds a child by object name; a missing one is reported with its name as a non-fatal failure,
// and the pointer is returned either way.
template <typename T>
T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Presses a standard button of the dialog's first QDialogButtonBox, the same path a user's click
// takes through the dialog's slots.
void ClickButton(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

// Bundles the three input records, so a reset to new-project values can be compared in one
// expectation.
ProjectRecords StoredRecords(const ProjectSession& session) {
    return {session.VeskInput, session.KavoInput, session.OndarInput};
}

// The members below are declared dir, ui, session: the session is built from ui, and the
// constructor body uses dir, so that order is needed.
class ProjectDialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureOffscreenApplication(); }

    // The settings are written once before any dialog opens, so a later read of the settings file
    // shows only what a dialog wrote. History is emptied last, so tests see only their own lines.
    ProjectDialogsTest() : session(ui) {
        session.Paths = PrepareDataFolders(dir.file("app"), dir.file("docs"), dir.file("systemp"));
        session.Options = BuiltInSettings(session.Paths, English);
        // The top of the history-size range quoted in the settings error message (4096-16384).
        session.Options.MaxDisplaySize = 16384;
        session.Options.DisplayHistoryWin = 1;  // so that the history lines are kept
        WriteAllSettings(session, session.Options);
        session.History = {};
    }

    const std::string& history() const { return session.History.Text; }

    test::TempDir dir;
    RecordingUserInterface ui;
    ProjectSession session;
};

// A new project whose units are still free, holding a value the user entered.
TEST_F(ProjectDialogsTest, DescriptionUnitSwitchAsksThenResetsTheRecords) {
    // Units not yet locked, so the unit radio buttons stay enabled and switching them is allowed
    // but confirmed.
    SetNewProjectRecords(session, English);
    session.VeskInput.InterburdenThickness = 40;
    session.State.UnitsLocked = 0;
    session.State.ProjectSaved = 255;
    ProjectDescriptionDialog dialog(session);
    QSignalSpy stored(&dialog, &ProjectDescriptionDialog::descriptionStored);
    QSignalSpy nextForm(&dialog, &ProjectDescriptionDialog::nextFormRequested);
    Child<QLineEdit>(dialog, "title")->setText(QStringLiteral("Panel 7, north"));
    Child<QPlainTextEdit>(dialog, "description")->setPlainText(QStringLiteral("Line one\nLine two"));
    auto* metric = Child<QRadioButton>(dialog, "metric");
    ASSERT_TRUE(metric->isEnabled());

    metric->click();
    // Refusing the unit switch leaves the dialog open, puts the English button back and stores
    // nothing, not even the new title.
    ui.scriptedAnswers = {MessageAnswer::No};
    ClickButton(dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Project Description: Range Warning");
    EXPECT_NE(dialog.result(), QDialog::Accepted);  // stays open, nothing stored
    EXPECT_TRUE(Child<QRadioButton>(dialog, "english")->isChecked());
    EXPECT_EQ(session.VeskInput.InterburdenThickness, 40);
    EXPECT_EQ(session.Header.ProjectTitle, "");
    EXPECT_EQ(stored.count(), 0);

    metric->click();
    // Accepting resets all three records to the metric defaults, so the entered 40 is dropped, and
    // the units become locked (255).
    ui.scriptedAnswers = {MessageAnswer::Yes};
    Child<QPushButton>(dialog, "nextForm")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.nextFormChosen());
    EXPECT_EQ(nextForm.count(), 1);
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(session.Header.UnitSystem, Metric);
    EXPECT_EQ(StoredRecords(session), NewProjectRecords(Metric));
    EXPECT_EQ(session.Header.ProjectTitle, "Panel 7, north");
    // The box's \n line breaks are stored as CR LF.
    EXPECT_EQ(session.Header.ProjectDescription, "Line one\r\nLine two");
    EXPECT_EQ(session.State.ProjectSaved, 0);
    EXPECT_EQ(session.State.NoData, 0);
    EXPECT_EQ(session.State.UnitsLocked, 255);
    EXPECT_TRUE(Contains(history(), "Editing Project Description"));
    EXPECT_TRUE(Contains(history(), "Project Description Modified"));
}

TEST_F(ProjectDialogsTest, DescriptionCancelKeepsTheProjectAndLockedUnitsStay) {
    session.Header.UnitSystem = Metric;
    session.Header.ProjectTitle = "Kept";
    // Trailing CR LF as a file read gives it; OK must hand this back byte for byte.
    session.Header.ProjectDescription = "First\r\nSecond\r\n";  // as a file read gives it
    session.State.UnitsLocked = 255;
    session.State.ProjectSaved = 255;
    {
        ProjectDescriptionDialog dialog(session);
        EXPECT_FALSE(Child<QRadioButton>(dialog, "english")->isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(dialog, "metric")->isChecked());
        Child<QLineEdit>(dialog, "title")->setText(QStringLiteral("Changed"));
        // Cancel inside a scope, so the dialog is destroyed before the session is checked.
        ClickButton(dialog, QDialogButtonBox::Cancel);
    }
    EXPECT_EQ(session.Header.ProjectTitle, "Kept");
    EXPECT_EQ(session.State.ProjectSaved, 255);
    EXPECT_TRUE(Contains(history(), "Project Description Not Modified"));

    // OK without an edit gives the description back unchanged.
    ProjectDescriptionDialog dialog(session);
    ClickButton(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(session.Header.ProjectDescription, "First\r\nSecond\r\n");
    EXPECT_TRUE(ui.messages.empty());
}

// The box takes 1000 characters, each line break counting as CR LF; a longer
// description read from a file is shown whole.
TEST_F(ProjectDialogsTest, DescriptionBoxStopsAtTheLimit) {
    ProjectDescriptionDialog dialog(session);
    auto* box = Child<QPlainTextEdit>(dialog, "description");
    // Counted with CR LF breaks, this is 500 + 2 + 700 = 1202 characters; the stored text keeps
    // 500 a, the break and 498 b, 1000 in all, so characters 498 to 503 straddle the break.
    box->insertPlainText(QString(500, QLatin1Char('a')) + QLatin1Char('\n') + QString(700, QLatin1Char('b')));
    ClickButton(dialog, QDialogButtonBox::Ok);
    const std::string& stored = session.Header.ProjectDescription;
    EXPECT_EQ(stored.size(), 1000u);
    EXPECT_EQ(stored.substr(498, 6), "aa\r\nbb");

    // The cut runs back through line breaks, two characters each.
    ProjectDescriptionDialog breaks(session);
    auto* breaksBox = Child<QPlainTextEdit>(breaks, "description");
    breaksBox->clear();
    // 996 a plus three breaks would be 1002; the cut drops the last break whole, leaving 996 + 2 +
    // 2 = 1000 and no b. The reference stored still names the session's description, so it sees
    // this second result.
    breaksBox->insertPlainText(QString(996, QLatin1Char('a')) + QStringLiteral("\n\n\nbbbbbbbbbb"));
    ClickButton(breaks, QDialogButtonBox::Ok);
    EXPECT_EQ(stored.size(), 1000u);
    EXPECT_EQ(stored.substr(994), "aa\r\n\r\n");

    // A description already over the limit is shown whole (1100), but the box takes no further
    // text.
    session.Header.ProjectDescription = std::string(1100, 'c');
    ProjectDescriptionDialog longer(session);
    auto* longerBox = Child<QPlainTextEdit>(longer, "description");
    EXPECT_EQ(longerBox->toPlainText().size(), 1100);
    longerBox->insertPlainText(QStringLiteral("more"));
    EXPECT_EQ(longerBox->toPlainText().size(), 1100);
}

TEST_F(ProjectDialogsTest, SettingsOkChecksPathThenSizeThenExtension) {
    const QString folder = QString::fromStdString(dir.path().string());
    // The cases are in check order: the second has a bad extension too but reports the blank size
    // first, and the third has a valid extension so the range check is the one hit. Focus must
    // land on the field named in the message.
    const struct {
        QString path, size, extension;
        std::string message;
        const char* focus;
    } cases[] = {
        {folder + "/nowhere", "4096", "VSK", "Invalid Path for Data Files", "dataPath"},
        {folder, "", "V.K", "Size of Command History Window: Blank field not allowed", "historySize"},
        {folder, "20000", "VSK",
         "Size of Command History Window: Value '20000' is outside input range\r\nValid range is: 4096-16384",
         "historySize"},
        {folder, "8192", "V.K", "Invalid character in file extension", "fileExtension"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ui.messages.clear();
        SettingsDialog dialog(session);
        dialog.show();
        Child<QLineEdit>(dialog, "dataPath")->setText(c.path);
        Child<QLineEdit>(dialog, "historySize")->setText(c.size);
        Child<QLineEdit>(dialog, "fileExtension")->setText(c.extension);
        ClickButton(dialog, QDialogButtonBox::Ok);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, c.message);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->objectName(), QLatin1String(c.focus));
    }
    // No case stored anything, so the extension is still the built-in one.
    EXPECT_FALSE(Contains(history(), "Settings Modified"));
    EXPECT_EQ(session.Options.FileExtension, "VSK");
}

TEST_F(ProjectDialogsTest, SettingsOkStoresAndWritesCancelDoesNot) {
    // Copied so the cancelled edit can be compared field by field afterwards.
    const Settings before = session.Options;
    {
        SettingsDialog dialog(session);
        Child<QCheckBox>(dialog, "showDisclaimer")->setChecked(false);
        ClickButton(dialog, QDialogButtonBox::Cancel);
    }
    EXPECT_EQ(session.Options, before);
    EXPECT_TRUE(Contains(history(), "Editing Settings"));
    EXPECT_TRUE(Contains(history(), "Settings Not Modified"));

    SettingsDialog dialog(session);
    QSignalSpy applied(&dialog, &SettingsDialog::settingsApplied);
    const std::string folder = dir.path().string();
    Child<QRadioButton>(dialog, "metricUnits")->click();
    Child<QLineEdit>(dialog, "fileExtension")->setText(QStringLiteral("vs1"));
    Child<QLineEdit>(dialog, "dataPath")->setText(QString::fromStdString(folder));
    // Surrounding spaces are accepted and give 8192.
    Child<QLineEdit>(dialog, "historySize")->setText(QStringLiteral(" 8192 "));
    Child<QCheckBox>(dialog, "showDisclaimer")->click();
    // Switching short names on is the only change here that raises a message, the restart note.
    Child<QCheckBox>(dialog, "shortNames")->click();  // was off: the restart note
    Child<QLineEdit>(dialog, "externalEditor")->setText(QStringLiteral("/usr/bin/gedit"));
    ClickButton(dialog, QDialogButtonBox::Ok);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Option will take effect upon restarting this program");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(applied.count(), 1);
    const Settings& o = session.Options;
    EXPECT_EQ(o.DefaultUnits, Metric);
    // The extension is stored upper-cased, and the data path gains a trailing slash.
    EXPECT_EQ(o.FileExtension, "VS1");
    EXPECT_EQ(o.DataPath, folder + "/");
    EXPECT_EQ(o.MaxDisplaySize, 8192);
    EXPECT_EQ(o.ShowDisclaim, 0);
    EXPECT_EQ(o.ShortRecentFiles, 1);
    EXPECT_EQ(o.ExternalEditor, "/usr/bin/gedit");
    EXPECT_TRUE(Contains(history(), "Settings Modified"));
    // The accepted settings are also written to the settings file, not only kept in the session.
    const std::string ini = test::ReadTextFile(session.Paths.IniFileName);
    EXPECT_TRUE(Contains(ini, "FileExtension=VS1"));
    EXPECT_TRUE(Contains(ini, "DataPath=" + folder + "/"));
    EXPECT_TRUE(Contains(ini, "ShowDisclaim=0"));
}

TEST_F(ProjectDialogsTest, SelectPathQuickChoicesMoveTheFolder) {
    // Two levels below the docs folder, neither of which exists.
    const QString current = QString::fromStdString(dir.file("docs")) + QStringLiteral("/gone/deeper");
    SelectPathDialog dialog(session, current, nullptr);
    // A path that no longer exists shows its nearest existing folder.
    EXPECT_EQ(dialog.selectedFolder(), QString::fromStdString(dir.file("docs")) + QLatin1Char('/'));
    const QStringList choices = {QStringLiteral("User home"), QStringLiteral("User temporary")};
    const std::string expected[] = {session.Paths.UserDataFolder, session.Paths.UserTempFolder};
    for (int i = 0; i < choices.size(); ++i) {
        // Clicking a quick choice moves the selected folder to that session path, one choice after
        // another in the same dialog.
        for (QRadioButton* choice : dialog.findChildren<QRadioButton*>())
            if (choice->text() == choices[i]) choice->click();
        EXPECT_EQ(dialog.selectedFolder().toStdString(), expected[i]);
    }
}

TEST_F(ProjectDialogsTest, RecentFilesMenuListsNamedEntriesAfterASeparator) {
    QMenu menu;
    menu.addAction(QStringLiteral("&Save"));
    QAction* exit = menu.addAction(QStringLiteral("E&xit"));
    // Entries are inserted before the given Exit action, after a separator.
    RecentFilesMenu recent(&menu, exit);
    QSignalSpy chosen(&recent, &RecentFilesMenu::recentFileChosen);
    session.Options.ShortRecentFiles = 1;
    session.Recent.Count = 3;
    // An ampersand in a name must be doubled in the action text so it is not taken as a mnemonic.
    session.Recent.Entries[0] = {"R&D.VSK", "/data/R&D.VSK", 1};
    session.Recent.Entries[1] = {"", "/data/unnamed.VSK", 1};  // no short name: not listed
    session.Recent.Entries[2] = {"c.VSK", "/data/c.VSK", 1};
    recent.rebuild(session);

    const QList<QAction*> actions = menu.actions();
    // Save, separator, two entries and Exit: the entry without a short name is skipped.
    ASSERT_EQ(actions.size(), 5);
    EXPECT_TRUE(actions[1]->isSeparator() && actions[1]->isVisible());
    EXPECT_EQ(actions[2]->text(), "R&&D.VSK");
    EXPECT_EQ(actions[3]->text(), "c.VSK");
    EXPECT_EQ(actions[4], exit);
    actions[3]->trigger();
    ASSERT_EQ(chosen.count(), 1);
    // The signal carries the index into Recent.Entries (2), not the position in the menu.
    EXPECT_EQ(chosen[0][0].toInt(), 2);

    // With short names off, the full paths are listed; Count limits the entries to the first.
    session.Options.ShortRecentFiles = 0;
    session.Recent.Count = 1;
    recent.rebuild(session);
    ASSERT_EQ(recent.entries().size(), 1);
    EXPECT_EQ(recent.entries()[0]->text(), "/data/R&&D.VSK");
    session.Recent.Count = 0;
    // With no entries the separator is hidden rather than removed, so the menu keeps its shape.
    recent.rebuild(session);
    EXPECT_TRUE(recent.entries().isEmpty());
    EXPECT_FALSE(menu.actions()[1]->isVisible());
}

}  // namespace
}  // namespace vesk
