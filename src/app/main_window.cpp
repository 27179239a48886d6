/*
 * Connects the main window's menus and toolbar to the one Workspace. buildActions creates every
 * menu entry and tool button from MainCommandMap, each disabled and labelled "not yet".
 * bindCommands then enables each command it gives a handler. Handlers open dialogs and windows
 * over the workspace and then call refresh, so the caption, recent files, history and layout
 * sketch follow the records. Calculations and graphs run through CalculationRunner, whose
 * busyChanged signal locks the menu bar and toolbar. The constructor's steps depend on each other
 * in order, and refresh needs the recent-files menu that buildActions creates.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <chrono>

#include "analysis/calculation_driver.h"
#include "analysis/gui/calculation_runner.h"
#include "analysis/gui/design_map_dialog.h"
#include "analysis/gui/design_map_window.h"
#include "analysis/gui/report_print_commands.h"
#include "analysis/gui/risk_dialog.h"
#include "analysis/gui/risk_window.h"
#include "analysis/parameter_sweep.h"
#include "app/about_dialog.h"
#include "app/disclaimer_dialog.h"
#include "app/update_reminder_dialog.h"
#include "base/font_choice.h"
#include "base/gui/desktop_open.h"
#include "base/gui/help_window.h"
#include "base/gui/history_window.h"
#include "base/gui/input_helpers.h"
#include "base/gui/manual_pdf.h"
#include "base/gui/progress_box.h"
#include "base/gui/save_file_dialog.h"
#include "base/gui/toolbar_icons.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "graphs/graph_kinds.h"
#include "graphs/gui/critical_interburden_chart.h"
#include "graphs/gui/graph_window.h"
#include "graphs/gui/grid_colors_dialog.h"
#include "graphs/gui/model_grid_window.h"
#include "interaction/gui/geometry_dialog.h"
#include "interaction/gui/layout_sketch_widget.h"
#include "interaction/gui/vesk_options_dialog.h"
#include "longwall/gui/kavo_input_dialog.h"
#include "longwall/gui/kavo_options_dialog.h"
#include "longwall/gui/kavo_plot_window.h"
#include "longwall/gui/kavo_results_window.h"
#include "project/data_folders.h"
#include "project/file_association.h"
#include "project/gui/project_description_dialog.h"
#include "project/gui/recent_files_menu.h"
#include "project/gui/settings_dialog.h"
#include "project/settings_file.h"
#include "project/startup.h"
#include "retreat/gui/ondar_options_dialog.h"
#include "retreat/gui/ondar_parameters_dialog.h"
#include "retreat/gui/ondar_plot_window.h"
#include "retreat/gui/ondar_results_window.h"
#include "stresslink/gui/solver_output_window.h"
#include "stresslink/gui/text_browser_dialog.h"
#include "utilities/gui/file_conversion_window.h"
#include "utilities/gui/unit_calculator_window.h"

namespace vesk {
namespace {

constexpr const char* kWindowTag = "Vesk";
// Tooltip of every action until setHandler binds it. Commands that bindCommands never binds stay
// disabled with this text.
constexpr const char* kNotYet = "Not available in this version of the program";

// The first of the history window's preferred fonts that this desktop has.
std::string DefaultDisplayFont() {
    // Qt's font family names are copied into plain strings because the font choice works on
    // std::string lists.
    std::vector<std::string> families;
    for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
    return FirstAvailableFont(DisplayFontPreference, families);
}

// Same format as AboutDialog::versionText, plus one trailing space, e.g. "1.0.03 ".
QString VersionText() {
    return QString("%1.%2.%3 ")
        .arg(VESK_VERSION_MAJOR)
        .arg(VESK_VERSION_MINOR)
        .arg(VESK_VERSION_PATCH, 2, 10, QChar('0'));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    ui_.setParent(this);
    // The desktop paths are set before StartUpSettings receives the workspace, and before any
    // widget is built.
    workspace_.Paths = DesktopDataPaths();
    // applySettings below reads workspace_.Options, so the settings are loaded before it runs.
    StartUpSettings(workspace_, DefaultDisplayFont());
    setWindowIcon(applicationIcon());
    // The central area must exist before buildActions and applySettings, which use the history
    // window and place the version label.
    buildCentralArea();
    buildActions();
    bindCommands();
    applySettings();
    ResizeWithinScreen(this, 960, 680);
    // While any calculation runs, the runner's busy signal disables the menu bar and toolbar.
    connect(&CalculationRunner::instance(), &CalculationRunner::busyChanged, this, &MainWindow::setBusy);
}

MainWindow::~MainWindow() = default;

// Starts from the settings-file hooks and overrides the save-path chooser. It overrides the
// geometry-dialog hook only when the window is interactive and a geometry handler is bound. The
// hooks are built anew at each call, so that check uses the state at that moment.
FileCommandHooks MainWindow::hooks() {
    FileCommandHooks h = SettingsFileHooks();
    h.ChooseSavePath = [this](ProjectSession& session, std::string& path) {
        const QString ext = QString::fromStdString(session.Options.FileExtension);
        // An empty or untitled path starts the dialog in the data folder; any other path starts at
        // that file.
        const QString start = QString::fromStdString(
            path.empty() || path == UntitledFileName ? session.Options.DataPath : path);
        // A name typed without extension gets the project extension under
        // either filter, so that Open lists the file.
        const QString chosen =
            AskSaveFileName(this, session.messenger(), "Save As", start,
                            {{QString("VESK Files (*.%1)").arg(ext), ext}, {"All Files (*)", ext}});
        // On cancel, path is left unchanged and the hook reports false.
        if (chosen.isEmpty()) return false;
        path = chosen.toStdString();
        return true;
    };
    // Without this hook, opening a project never shows the geometry dialog, e.g. before startUp
    // has set interactive_ or in a non-interactive start.
    if (interactive_ && handlers_.contains(Command::EditGeometry)) {
        h.ShowGeometryDialog = [this](ProjectSession&) {
            // The caption names the file just opened while its dialog is up.
            refreshCaption();
            handlers_[Command::EditGeometry]();
        };
    }
    return h;
}

void MainWindow::buildCentralArea() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    // No bottom margin, so the history window reaches the window's lower edge.
    layout->setContentsMargins(4, 4, 4, 0);
    // The layout picture keeps its own copy of the values it draws, so that
    // painting never reads the workspace while a calculation runs.
    layoutPicture_ = new LayoutSketchWidget(central);
    layoutPicture_->setObjectName("layoutPicture");
    progress_ = new ProgressBox(central);
    progress_->setObjectName("progressBox");
    // Hidden until calculate or showGraph starts it. It then shares the sketch's stretch factor of
    // 1 and can take the sketch's place.
    progress_->hide();
    history_ = new HistoryWindow(workspace_.History, central);
    history_->setObjectName("historyWindow");
    layout->addWidget(layoutPicture_, 1);
    layout->addWidget(progress_, 1);
    // The history window is added without stretch, so the extra height goes to the sketch and the
    // progress box.
    layout->addWidget(history_);
    setCentralWidget(central);
    ui_.setProgressBox(progress_);

    // The label is a child of the window, not of the layout. It floats over the central area and
    // placeVersionLabel positions it by hand.
    versionLabel_ = new QLabel(VersionText(), this);
    versionLabel_->setObjectName("versionLabel");
    // Mouse-transparent, so clicks on the label reach the widget beneath it.
    versionLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MainWindow::buildActions() {
    toolbar_ = addToolBar("Toolbar");
    toolbar_->setObjectName("mainToolbar");
    toolbar_->setMovable(false);
    QHash<QString, QMenu*> menus;
    // Menus are created on first use and nested along '/'. A submenu's parent path must have come
    // earlier in the map. For example, "&Output/&Graph" has its slash at index 7: it looks up
    // "&Output" and adds "&Graph" under it.
    auto menuFor = [&](const QString& path) {
        if (QMenu* menu = menus.value(path)) return menu;
        const int slash = path.lastIndexOf('/');
        QMenu* menu = slash < 0 ? menuBar()->addMenu(path)
                                : menus.value(path.left(slash))->addMenu(path.mid(slash + 1));
        menu->setToolTipsVisible(true);
        menus.insert(path, menu);
        return menu;
    };
    for (const CommandEntry& entry : MainCommandMap()) {
        // Toolbar entries come after the menus in the map. When a menu action with the same Id
        // already exists, the button only mirrors it. Otherwise the button itself becomes that
        // command's action, as for ToolbarPrint.
        if (entry.Menu == "Toolbar") {
            QAction* shared = actions_.value(entry.Id);
            auto* button = new QAction(toolbarIcon(entry.Icon), entry.Caption, this);
            button->setToolTip(entry.Caption);
            if (shared != nullptr) {
                // The button follows its menu command's enabled state.
                // An enabled button names its command, a disabled one says why.
                connect(shared, &QAction::changed, button, [button, shared, caption = entry.Caption] {
                    button->setEnabled(shared->isEnabled());
                    button->setToolTip(shared->isEnabled() ? caption : shared->toolTip());
                });
                // Clicking the button fires the menu action, so both share one handler lookup.
                connect(button, &QAction::triggered, shared, &QAction::trigger);
            } else {
                actions_.insert(entry.Id, button);
            }
            toolbar_->addAction(button);
            continue;
        }
        QMenu* menu = menuFor(entry.Menu);
        // An empty caption makes a separator. The Exit entry's separator also anchors the
        // recent-files list, and refresh relies on that menu existing.
        if (entry.Caption.isEmpty()) {
            QAction* separator = menu->addSeparator();
            // The recent files stand between View Source Files and Exit.
            if (entry.Id == Command::Exit) {
                recentFiles_ = new RecentFilesMenu(menu, separator, this);
                connect(recentFiles_, &RecentFilesMenu::recentFileChosen, this, [this](int index) {
                    // The index is the position chosen in the recent-files list. A full refresh
                    // follows because the open may change the project, the caption and the list.
                    OpenRecentFileCommand(workspace_, index, hooks());
                    refresh();
                });
            }
            continue;
        }
        QAction* a = menu->addAction(entry.Caption);
        if (!entry.Icon.isEmpty()) a->setIcon(toolbarIcon(entry.Icon));
        if (!entry.Shortcut.isEmpty()) a->setShortcut(QKeySequence(entry.Shortcut));
        actions_.insert(entry.Id, a);
    }
    // Each entry of actions_ gets one dispatcher that looks the handler up at trigger time, so a
    // handler bound later still runs. Mirroring buttons are not in actions_; they follow their
    // menu action through its changed signal.
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        const Command id = it.key();
        connect(it.value(), &QAction::triggered, this, [this, id] {
            // QHash::value returns an empty std::function for an unbound Id, and the test skips
            // it.
            if (auto handler = handlers_.value(id)) handler();
        });
        it.value()->setEnabled(false);
        it.value()->setToolTip(kNotYet);
    }
}

// Rebinding an Id replaces its handler. Enabling the action also emits changed, which enables any
// toolbar button that mirrors it.
void MainWindow::setHandler(Command id, std::function<void()> handler) {
    handlers_.insert(id, std::move(handler));
    if (QAction* a = actions_.value(id)) {
        a->setEnabled(true);
        // The tooltip is the caption without its mnemonic ampersand, e.g. "&Open" becomes "Open".
        a->setToolTip(a->text().remove('&'));
    }
}

void MainWindow::bindCommands() {
    using C = Command;
    setHandler(C::FileNew, [this] { newProject(); });
    setHandler(C::FileOpen, [this] { openWithDialog(); });
    setHandler(C::FileSave, [this] { saveProject(false); });
    setHandler(C::FileSaveAs, [this] { saveProject(true); });
    setHandler(C::Exit, [this] { close(); });
    setHandler(C::Calculate, [this] { calculate(); });
    for (int kind = 0; kind < GraphKindCount; ++kind) {
        // Assumes Graph0 to Graph7 are consecutive in Command: kind 3 maps to Graph3.
        setHandler(static_cast<C>(static_cast<int>(C::Graph0) + kind), [this, kind] { showGraph(kind); });
    }
    setHandler(C::DesignMap, [this] { showDesignMapDialog(this); });
    setHandler(C::Uncertainty, [this] { showRiskDialog(this); });
    // The three history items belong to the history window (applySettings).
    printCommands_ = std::make_unique<ReportPrintCommands>(workspace_, this);
    setHandler(C::PrinterSetup, [this] { printCommands_->printerSetup(); });
    setHandler(C::FilePrint, [this] {
        // The menu's Print and the toolbar button differ only in the flag they pass to print.
        printCommands_->print(true);
        refreshHistory();
    });
    setHandler(C::ToolbarPrint, [this] {
        printCommands_->print(false);
        refreshHistory();
    });
    setHandler(C::PrintPreview, [this] {
        printCommands_->preview();
        refreshHistory();
    });
    setHandler(C::ViewSourceFiles, [this] {
        TextBrowserDialog browser(
            workspace_.Options, workspace_.Paths, lastBrowseFolder_, workspace_.messenger(),
            [this] { WriteSettingsSection(workspace_, SettingsSection::TextBrowse); }, this);
        browser.exec();
        refreshHistory();
    });
    setHandler(C::EditDescription, [this] { editDescription(); });
    setHandler(C::EditGeometry, [this] { editGeometry(); });
    // Mode 0 opens the longwall dialog and mode 1 the retreat dialog, here with the stored
    // geometry.
    setHandler(C::EditLongwall, [this] { editMethod(0, false); });
    setHandler(C::EditRetreat, [this] { editMethod(1, false); });
    setHandler(C::Settings, [this] { editSettings(); });
    setHandler(C::VeskOptions, [this] {
        VeskOptionsDialog dialog(workspace_, this);
        // A file-association request from the options dialog runs the same code as the menu
        // command.
        connect(&dialog, &VeskOptionsDialog::fileAssociationRequested, this,
                [this] { createFileAssociation(); });
        dialog.exec();
        refresh();
    });
    setHandler(C::GridColors, [this] {
        GridColorsDialog(workspace_, this).exec();
        refreshHistory();
    });
    setHandler(C::UnitConversion, [this] {
        UnitCalculatorWindow(workspace_, this).exec();
        refreshHistory();
    });
    setHandler(C::FileConversion, [this] {
        FileConversionWindow::openFor(workspace_, this);
        refresh();
    });
    setHandler(C::CreateFileAssociation, [this] { createFileAssociation(); });
    setHandler(C::KavoOptions, [this] {
        KavoOptionsDialog(workspace_, this).exec();
        refresh();
    });
    setHandler(C::OndarOptions, [this] {
        OndarOptionsDialog(workspace_, this).exec();
        refresh();
    });
    // Contents and Index both open the help at its default topic (an empty name).
    setHandler(C::HelpContents, [this] { showHelpTopic(QString(), this); });
    setHandler(C::HelpIndex, [this] { showHelpTopic(QString(), this); });
    setHandler(C::HelpManual, [this] {
        // The manual as one PDF in the temporary folder, opened in the
        // desktop's PDF viewer for printing or filing.
        const QString path =
            QDir(QString::fromStdString(workspace_.Paths.UserTempFolder)).filePath("Vesk.PDF");
        // A failed write gives an error. A successful write with no desktop PDF handler gives an
        // information message that names the file.
        if (!writeManualPdf(defaultHelpFolder(), path)) {
            ShowMessage(workspace_.messenger(), "The manual could not be written to " + path.toStdString(),
                        MessageButtons::Ok, MessageIcon::Error);
        } else if (!OpenWithDesktop(path)) {
            ShowMessage(workspace_.messenger(),
                        "The PDF manual was written to " + path.toStdString() +
                            "\nThis desktop has no program to open PDF files; open it with a PDF viewer.",
                        MessageButtons::Ok, MessageIcon::Information);
        }
        refreshHistory();
    });
    setHandler(C::HelpResources, [this] { showHelpTopic("Resources.htm", this); });
    setHandler(C::HelpDisclaimer, [this] { DisclaimerDialog(this).exec(); });
    setHandler(C::HelpUpdates, [this] { UpdateReminderDialog(this).exec(); });
    setHandler(C::HelpAbout, [this] { AboutDialog(this).exec(); });
}

void MainWindow::applySettings() {
    const Settings& o = workspace_.Options;
    history_->attachMenuItems(action(Command::ClearHistory), action(Command::CloseHistory),
                              action(Command::CopyHistory), o.DisplayHistoryWin != 0);
    // These items are disabled by a setting, not for want of a window.
    for (Command id : {Command::ClearHistory, Command::CloseHistory, Command::CopyHistory}) {
        // While the history window is on, the tooltip is the caption without '&'; otherwise it
        // says which setting to change.
        action(id)->setToolTip(o.DisplayHistoryWin != 0
                                   ? action(id)->text().remove('&')
                                   : QString("Switch the history window on in Utilities, Settings"));
    }
    // A settings file from another desktop may name a font this one lacks:
    // the history then shows in the default font rather than stopping the
    // start-up with a message.
    const std::string family = QFontDatabase::hasFamily(QString::fromStdString(o.DisplayFontName))
                                   ? o.DisplayFontName
                                   : DefaultDisplayFont();
    history_->applyFont(family, o.DisplayFontSize, o.DisplayFontBold != 0, o.DisplayFontItalic != 0,
                        workspace_.messenger());
    // Any non-zero EnableMainMenuToolbar shows the toolbar.
    toolbar_->setVisible(o.EnableMainMenuToolbar != 0);
    // Runs after the toolbar's visibility is set, because the label's top edge depends on it.
    placeVersionLabel();
}

void MainWindow::startUp(const std::string& commandLine, bool interactive) {
    interactive_ = interactive;
    // The disclaimer is shown modally before the main window appears.
    if (interactive) DisclaimerDialog::showIfEnabled(workspace_.Options, this);
    if (workspace_.Options.MaxMainMenu != 0) {
        showMaximized();
    } else {
        // Centred on the screen, moved back to 0 where it would stick out.
        if (QScreen* screen = QApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // Centres the window in the available area, clamped to the area's top-left corner. On
            // an area 1920 wide at x 0, a 960-wide window goes to x 480. A 2000-wide window would
            // get -40, so it goes to 0 instead.
            move(std::max(area.left(), area.left() + (area.width() - width()) / 2),
                 std::max(area.top(), area.top() + (area.height() - height()) / 2));
        }
        show();
    }
    if (interactive) {
        // The reminder gets today's date, floored to whole days. The Settings section is written
        // only when showIfDue returns true.
        if (UpdateReminderDialog::showIfDue(
                workspace_.Options, std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()),
                this))
            WriteSettingsSection(workspace_, SettingsSection::Settings);
    }
    // The command line arrives as one string (main joins the arguments with spaces). It goes
    // through the same hooks as the File commands.
    StartUpProjects(workspace_, commandLine, hooks());
    refresh();
}

void MainWindow::refresh() {
    refreshCaption();
    recentFiles_->rebuild(workspace_);
    refreshHistory();
    // The sketch gets the current inputs and unit system; per the note in buildCentralArea, it
    // keeps its own copy.
    layoutPicture_->setSketch(workspace_.VeskInput, workspace_.Header.UnitSystem);
}

void MainWindow::refreshCaption() {
    setWindowTitle(QString::fromStdString(MainWindowCaption(workspace_, kWindowTag)));
}

void MainWindow::refreshHistory() {
    history_->refresh();
}

void MainWindow::setBusy(bool busy) {
    // Commands that would re-enter the running calculation wait for it.
    menuBar()->setEnabled(!busy);
    toolbar_->setEnabled(!busy);
}

void MainWindow::newProject() {
    // A refused or cancelled new project returns here without a refresh.
    if (!NewProjectCommand(workspace_, hooks())) return;
    refresh();
    // The geometry dialog opens after a new project only when interactive, when
    // ShowInputScreenOnLoad is non-zero and when its handler is bound.
    if (interactive_ && workspace_.Options.ShowInputScreenOnLoad != 0 &&
        handlers_.contains(Command::EditGeometry))
        handlers_[Command::EditGeometry]();
}

bool MainWindow::openProject(const QString& path) {
    const bool ok = OpenProjectCommand(workspace_, path.toStdString(), hooks());
    // The window refreshes even after a failed open, so the history shows whatever the command
    // reported.
    refresh();
    return ok;
}

void MainWindow::openWithDialog() {
    const QString ext = QString::fromStdString(workspace_.Options.FileExtension);
    const QString path =
        QFileDialog::getOpenFileName(this, "Open", QString::fromStdString(workspace_.Options.DataPath),
                                     QString("VESK Files (*.%1);;All Files (*)").arg(ext));
    // An empty path means the user cancelled.
    if (!path.isEmpty()) openProject(path);
}

bool MainWindow::saveProject(bool forceDialog) {
    // forceDialog is true only for Save As. A plain Save leaves it to the command whether to ask
    // for a path.
    const bool ok = SaveProjectCommand(workspace_, forceDialog, hooks());
    refresh();
    return ok;
}

bool MainWindow::calculate() {
    const bool showProgress = workspace_.Options.Jirn2DViewProgOutput != 0;
    progress_->start(showProgress);
    // With solver progress output on, the sketch hides and the progress box takes its place.
    layoutPicture_->setVisible(!showProgress);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool ok =
        CalculationRunner::run(workspace_, nullptr, progress_, [](Workspace& ws) { return Calculate(ws); });
    QApplication::restoreOverrideCursor();
    // The cursor, progress box and sketch are restored before refresh, whatever the outcome.
    progress_->finish();
    layoutPicture_->show();
    refresh();
    // Results open only after a successful calculation, and after the refresh.
    if (ok) showResults();
    return ok;
}

void MainWindow::showResults() {
    QWidget* window = nullptr;
    // Mode 1 gets the retreat (Ondar) results; any other value gets the longwall (Kavo) results.
    if (workspace_.VeskInput.ActiveMiningMode == 1) {
        window = new OndarResultsWindow(workspace_, this);
    } else {
        window = new KavoResultsWindow(workspace_, this, KavoResultsCaption);
    }
    connectResultsWindow(window);
    window->show();
}

void MainWindow::connectResultsWindow(QWidget* results) {
    // The results windows are modal to their opener: what they open must be
    // their own children.
    auto openGraph = [this, results](int) {
        refreshHistory();
        (new GraphWindow(workspace_, results))->show();
    };
    auto openGrid = [this, results] {
        (new ModelGridWindow(workspace_, results))->show();
        refreshHistory();
    };
    auto openChart = [this, results] {
        // One chart per results window: asked again, it comes to the front.
        // (A closed chart is only waiting to be deleted.)
        auto* open = results->findChild<CriticalInterburdenChart*>(QString(), Qt::FindDirectChildrenOnly);
        if (open != nullptr && open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
        auto* chart = new CriticalInterburdenChart(workspace_, results);
        chart->show();
        CriticalInterburdenChart::PlaceBelow(*results, *chart);
    };
    // Each results type has its own signal names, so the cast picks the set to connect. Any other
    // widget gets only the destroyed hookup below.
    if (auto* kavo = qobject_cast<KavoResultsWindow*>(results)) {
        connect(kavo, &KavoResultsWindow::graphReady, this, openGraph);
        connect(kavo, &KavoResultsWindow::mapRequested, this, [this, kavo] { showDesignMapDialog(kavo); });
        connect(kavo, &KavoResultsWindow::riskRequested, this, [this, kavo] { showRiskDialog(kavo); });
        connect(kavo, &KavoResultsWindow::solverOutputRequested, this,
                [this, kavo] { showSolverOutput(kavo); });
        connect(kavo, &KavoResultsWindow::gridRequested, this, openGrid);
        connect(kavo, &KavoResultsWindow::plotsRequested, this, [this, kavo] {
            (new KavoPlotWindow(workspace_, kavo, KavoPlotOwner::ResultsWindow))->show();
        });
        connect(kavo, &KavoResultsWindow::resultsChartRequested, this, openChart);
    } else if (auto* ondar = qobject_cast<OndarResultsWindow*>(results)) {
        connect(ondar, &OndarResultsWindow::graphRequested, this, openGraph);
        connect(ondar, &OndarResultsWindow::mapRequested, this,
                [this, ondar] { showDesignMapDialog(ondar); });
        connect(ondar, &OndarResultsWindow::riskRequested, this, [this, ondar] { showRiskDialog(ondar); });
        connect(ondar, &OndarResultsWindow::solverOutputRequested, this,
                [this, ondar] { showSolverOutput(ondar); });
        connect(ondar, &OndarResultsWindow::viewGridRequested, this, openGrid);
        connect(ondar, &OndarResultsWindow::viewPlotsRequested, this,
                [this, ondar] { (new OndarPlotWindow(workspace_, ondar))->show(); });
        connect(ondar, &OndarResultsWindow::viewResultsRequested, this, openChart);
    }
    // The history refreshes when the results window is destroyed.
    connect(results, &QObject::destroyed, history_, &HistoryWindow::refresh);
}

void MainWindow::showSolverOutput(QWidget* owner) {
    // Runs modally over its owner, which may be a results window or an input dialog. It reads the
    // project file name from the header.
    SolverOutputWindow(workspace_.Options, workspace_.Paths, workspace_.Header.ProjectFileName,
                       workspace_.messenger(), owner)
        .exec();
    refreshHistory();
}

void MainWindow::editDescription() {
    ProjectDescriptionDialog dialog(workspace_, this);
    bool next = false;
    // The request only sets a flag. The geometry dialog opens after the description dialog has
    // closed, not on top of it.
    connect(&dialog, &ProjectDescriptionDialog::nextFormRequested, this, [&next] { next = true; });
    dialog.exec();
    refresh();
    if (next) editGeometry();
}

void MainWindow::editGeometry() {
    // The wait cursor covers only the dialog's construction and is restored before exec.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GeometryDialog dialog(workspace_, this);
    QApplication::restoreOverrideCursor();
    connect(&dialog, &GeometryDialog::projectModified, this, [this] { refresh(); });
    // The method dialog opens nested over the geometry dialog, reading the working geometry. When
    // it closes, the geometry dialog is enabled again.
    connect(&dialog, &GeometryDialog::nextFormRequested, this, [this, &dialog](int mode) {
        editMethod(mode, true);
        dialog.setEnabled(true);
    });
    dialog.exec();
    refresh();
}

void MainWindow::editMethod(int activeMiningMode, bool fromGeometryDialog) {
    // Parents to the top modal widget, e.g. the geometry dialog, so the method dialog stacks over
    // it; otherwise to the main window.
    QWidget* parent = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : this;
    if (activeMiningMode == 1) {
        OndarParametersDialog dialog(workspace_, parent,
                                     fromGeometryDialog ? OndarParametersDialog::GeometrySource::Working
                                                        : OndarParametersDialog::GeometrySource::Stored);
        connect(&dialog, &OndarParametersDialog::projectModified, this, [this] { refresh(); });
        connect(&dialog, &OndarParametersDialog::solverOutputRequested, this,
                [this, &dialog] { showSolverOutput(&dialog); });
        // Without the child window the dialog draws the layout in place.
        connect(&dialog, &OndarParametersDialog::layoutViewRequested, this,
                [this, &dialog](bool inChildWindow) {
                    // When the signal passes false, nothing is done here.
                    if (inChildWindow) (new OndarPlotWindow(workspace_, &dialog))->show();
                });
        connect(&dialog, &OndarParametersDialog::resultsWindowOpened, this,
                [this](OndarResultsWindow* results) { connectResultsWindow(results); });
        dialog.exec();
    } else {
        KavoInputDialog dialog(
            workspace_, parent,
            fromGeometryDialog ? KavoDialogOpener::GeometryDialog : KavoDialogOpener::MainWindow);
        connect(&dialog, &KavoInputDialog::projectModified, this, [this] { refresh(); });
        connect(&dialog, &KavoInputDialog::solverOutputRequested, this,
                [this, &dialog] { showSolverOutput(&dialog); });
        connect(&dialog, &KavoInputDialog::layoutPlotRequested, this, [this, &dialog] {
            (new KavoPlotWindow(workspace_, &dialog, KavoPlotOwner::InputDialog))->show();
        });
        connect(&dialog, &KavoInputDialog::resultsShown, this,
                [this](QWidget* results) { connectResultsWindow(results); });
        dialog.exec();
    }
    refresh();
}

void MainWindow::createFileAssociation() {
    // The plan is built from XDG_DATA_HOME and HOME, this executable's path and the project
    // extension.
    const FileAssociationPlan plan = PlanFileAssociation(
        UserDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
        QCoreApplication::applicationFilePath().toStdString(), workspace_.Options.FileExtension);
    bool ok = false;
    // ApplyFileAssociation sets ok; false turns the report into a warning.
    const std::string report = ApplyFileAssociation(plan, SpawnTool, ok);
    ShowMessage(workspace_.messenger(), report, MessageButtons::Ok,
                ok ? MessageIcon::Information : MessageIcon::Warning, "Create File Association");
    refreshHistory();
}

void MainWindow::editSettings() {
    SettingsDialog dialog(workspace_, this);
    // Font changes apply while the dialog is still open. Accepting reapplies all settings and
    // maximizes the window if MaxMainMenu is set. Cancelling only refreshes.
    connect(&dialog, &SettingsDialog::historyFontChanged, this, [this] { applySettings(); });
    if (dialog.exec() == QDialog::Accepted) {
        applySettings();
        if (workspace_.Options.MaxMainMenu != 0) showMaximized();
    }
    refresh();
}

void MainWindow::showGraph(int kind) {
    progress_->start(workspace_.Options.Jirn2DViewProgOutput != 0);
    GraphRunResult result;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The lambda fills result by reference, so the status is read after the runner returns. Unlike
    // calculate, the sketch stays visible.
    CalculationRunner::run(workspace_, nullptr, progress_, [&](Workspace& ws) {
        result = RunGraphFromMenu(ws, kind);
        return result.ok();
    });
    QApplication::restoreOverrideCursor();
    progress_->finish();
    // A message is shown only for a Failed status with text. Other statuses that are not ok close
    // quietly.
    if (result.Status == GraphRunStatus::Failed && !result.Error.empty())
        ShowMessage(workspace_.messenger(), result.Error);
    refresh();
    // The graph window opens only when the result is ok.
    if (result.ok()) (new GraphWindow(workspace_, this))->show();
}

void MainWindow::showDesignMapDialog(QWidget* parent) {
    auto* dialog = new DesignMapDialog(workspace_, parent);
    // The dialog is deleted when it closes. open() leaves the call returning at once.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The accepted handler runs while the dialog still exists, so it can read the axes from it.
    connect(dialog, &QDialog::accepted, this, [this, dialog, parent] {
        // The map window belongs to the dialog's opener, as the graphs do,
        // and is not modal: the program stays usable while the map runs.
        auto* map = new DesignMapWindow(workspace_, dialog->xAxis(), dialog->yAxis(), parent);
        connect(map, &DesignMapWindow::finished, this, [this] { refreshHistory(); });
        map->show();
        map->start();
        refreshHistory();
    });
    dialog->open();
}

void MainWindow::showRiskDialog(QWidget* parent) {
    auto* dialog = new RiskDialog(workspace_, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, parent] {
        // Like the design map: the window belongs to the dialog's opener and
        // the program stays usable while the study runs.
        auto* window = new RiskWindow(workspace_, dialog->takeStudy(), parent);
        connect(window, &RiskWindow::finished, this, [this] { refreshHistory(); });
        window->show();
        window->start();
        refreshHistory();
    });
    dialog->open();
}

// Right-aligns the label 8 pixels from the window edge and 4 pixels below the toolbar, or below
// the menu bar when the toolbar is hidden. A 960-wide window with a 60-wide label puts it at x
// 892.
void MainWindow::placeVersionLabel() {
    versionLabel_->adjustSize();
    const int top =
        (toolbar_->isVisible() ? toolbar_->geometry().bottom() : menuBar()->geometry().bottom()) + 4;
    versionLabel_->move(width() - versionLabel_->width() - 8, top);
    versionLabel_->raise();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // After the layout has placed the toolbar for the new size.
    QTimer::singleShot(0, this, &MainWindow::placeVersionLabel);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing is refused while a calculation runs, or when the user cancels the project-close
    // prompt. ShutDown runs only after both checks pass.
    if (CalculationRunner::instance().isRunning() || !ConfirmCloseProject(workspace_, hooks())) {
        event->ignore();
        return;
    }
    ShutDown(workspace_);
    event->accept();
}

}  // namespace vesk
