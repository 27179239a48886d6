#pragma once
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "analysis/workspace.h"
#include "app/command_map.h"
#include "base/gui/qt_user_interface.h"
#include "project/project_file.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolBar;

namespace vesk {

class HistoryWindow;
class ProgressBox;
class LayoutSketchWidget;
class RecentFilesMenu;
class ReportPrintCommands;

// The main window: the command map's menus and toolbar over the core's
// commands, the layout picture of the project, the version label, the
// history window at the bottom and the progress box shown during
// calculations. Every command of the map has a handler; one that lost it
// would stay disabled with a tooltip rather than do nothing.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Workspace& workspace() { return workspace_; }

    // The start-up sequence once the settings are read: disclaimer and update
    // reminder (when their settings are on), the window shown, then a new
    // project, the last file, the command-line file and the restore of an
    // interrupted calculation. Without `interactive` (the widget tests) no
    // window opens by itself: no notices, and no geometry dialog after a load.
    void startUp(const std::string& commandLine, bool interactive = true);

    // The action of a command (its menu entry; the toolbar button shares it).
    QAction* action(Command id) const { return actions_.value(id); }
    // What a command does; a command without one stays disabled.
    void setHandler(Command id, std::function<void()> handler);

    void newProject();
    bool openProject(const QString& path);
    bool saveProject(bool forceDialog);
    bool calculate();
    void showGraph(int kind);
    // The design map's dialog, window-modal to `parent` (the main window or a
    // results window); OK opens the map window and starts the map.
    void showDesignMapDialog(QWidget* parent);
    void showRiskDialog(QWidget* parent);
    // Re-reads everything the window shows from the workspace (after a dialog
    // or command changed it).
    void refresh();
    // Applies the display settings: history window and its items, toolbar,
    // history font.
    void applySettings();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildActions();
    void buildCentralArea();
    void bindCommands();
    void refreshCaption();
    void refreshHistory();
    void setBusy(bool busy);
    void openWithDialog();
    void showResults();
    // Connects a results window of either method to the windows it leads on to.
    void connectResultsWindow(QWidget* results);
    void showSolverOutput(QWidget* owner);
    void editDescription();
    void editGeometry();
    void editMethod(int activeMiningMode, bool fromGeometryDialog);
    void editSettings();
    // Registers the project file type and the program with this desktop.
    void createFileAssociation();
    void placeVersionLabel();
    FileCommandHooks hooks();

    QtUserInterface ui_;
    Workspace workspace_{ui_};
    QHash<Command, QAction*> actions_;
    QHash<Command, std::function<void()>> handlers_;
    QToolBar* toolbar_ = nullptr;
    HistoryWindow* history_ = nullptr;
    ProgressBox* progress_ = nullptr;
    std::unique_ptr<ReportPrintCommands> printCommands_;
    bool interactive_ = true;
    std::string lastBrowseFolder_;  // the text browser's folder, kept while the program runs
    LayoutSketchWidget* layoutPicture_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    RecentFilesMenu* recentFiles_ = nullptr;
};

}  // namespace vesk
