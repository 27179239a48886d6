// A look at the project dialogs under a display, for screenshots:
//   project_dialogs_preview description | description-locked | description-question | settings |
//                           select-path | recent-files [--short]
// Folders and the settings file live in a scratch folder under /tmp.
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

#include "base/gui/qt_user_interface.h"
#include "project/data_folders.h"
#include "project/gui/project_description_dialog.h"
#include "project/gui/recent_files_menu.h"
#include "project/gui/select_path_dialog.h"
#include "project/gui/settings_dialog.h"
#include "project/project_records.h"
#include "project/project_session.h"
#include "project/settings_file.h"
#include "project/units.h"

// Builds a project session in a scratch folder with built-in English settings, a sample title and
// description and new project records, then shows the dialog or menu named by args[1]; returns 2
// when none is named or the name is unknown.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) return 2;
    const QString which = args[1];

    vesk::QtUserInterface ui;
    vesk::ProjectSession session(ui);
    const std::string scratch = "/tmp/vesk-project-dialogs-preview/";
    // The program, documents and temporary folders are three subfolders of the scratch folder.
    session.Paths = vesk::PrepareDataFolders(scratch + "app", scratch + "docs", scratch + "tmp");
    // Options come from the built-in settings rather than a settings file, so each run starts from
    // the same values.
    session.Options = vesk::BuiltInSettings(session.Paths, vesk::English);
    session.Options.MaxDisplaySize = 8192;
    session.Header.ProjectTitle = "Panel 7 North, over the abandoned Lower Seam mains";
    // The description keeps CR LF line ends, so the dialog shows it as two lines.
    session.Header.ProjectDescription =
        "Gate-entry pillars of panel 7 mined 120 ft over the Lower Seam\r\n"
        "room-and-pillar workings (1978). Three-entry headgate.\r\n";
    vesk::SetNewProjectRecords(session, vesk::English);
    // Units are locked, with 255, only for "description-locked"; every other view sees them
    // unlocked.
    session.State.UnitsLocked = which == QLatin1String("description-locked") ? 255 : 0;

    // This test must come before the startsWith("description") branch below, which would also
    // match "description-question".
    if (which == QLatin1String("description-question")) {
        // Entered data, then a switch to metric units: the question before the reset.
        session.VeskInput.InterburdenThickness = 40;
        auto* dialog = new vesk::ProjectDescriptionDialog(session);
        dialog->show();
        // After 300 ms the metric button is clicked and the dialog accepted on the shown window,
        // so the question appears over it.
        QTimer::singleShot(300, dialog, [dialog] {
            dialog->findChild<QRadioButton*>(QStringLiteral("metric"))->click();
            dialog->accept();
        });
    } else if (which.startsWith(QLatin1String("description"))) {
        auto* dialog = new vesk::ProjectDescriptionDialog(session);
        dialog->show();
    } else if (which == QLatin1String("settings")) {
        auto* dialog = new vesk::SettingsDialog(session);
        dialog->show();
    } else if (which == QLatin1String("select-path")) {
        // The dialog starts at the user data folder that PrepareDataFolders returned.
        auto* dialog =
            new vesk::SelectPathDialog(session, QString::fromStdString(session.Paths.UserDataFolder));
        dialog->show();
    } else if (which == QLatin1String("recent-files")) {
        auto* menu = new QMenu;
        menu->addAction(QStringLiteral("&New"));
        menu->addAction(QStringLiteral("&Open..."));
        menu->addAction(QStringLiteral("&Save"));
        QAction* exit = menu->addAction(QStringLiteral("E&xit"));
        // The recent-files menu is built on the File menu and its Exit action.
        auto* recent = new vesk::RecentFilesMenu(menu, exit);
        // Count matches the three entries filled below; the second name carries an ampersand to
        // show how the menu draws it.
        session.Recent.Count = 3;
        session.Recent.Entries[0] = {"panel7.VSK", "/home/engineer/Documents/MyPavex/panel7.VSK", 1};
        session.Recent.Entries[1] = {"R&D mains.VSK", "/home/engineer/Documents/MyPavex/R&D mains.VSK", 1};
        session.Recent.Entries[2] = {"Example1.VSK", "/home/engineer/Documents/MyPavex/Example1.VSK", 1};
        // Set before rebuild, which reads the session to build the entries.
        session.Options.ShortRecentFiles = args.contains(QStringLiteral("--short")) ? 1 : 0;
        recent->rebuild(session);
        // The popup waits for a zero-length timer, so it opens once the event loop is running.
        QTimer::singleShot(0, menu, [menu] { menu->popup(QPoint(40, 40)); });
    } else {
        return 2;
    }
    return app.exec();
}
