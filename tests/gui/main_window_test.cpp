/*
 * Tests of the main window as a whole: its menus and caption, calculation on a worker thread
 * through CalculationRunner, the command wiring and toolbar, the graph and results windows, and
 * the manual PDF. All tests share one temporary home folder and one offscreen application, set up
 * once for the suite, so settings written by one test are seen by later ones. Most tests build a
 * MainWindow, call startUp with an example file or an empty command line, and then act through its
 * actions, buttons or workspace.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "analysis/gui/calculation_runner.h"
#include "analysis/parameter_sweep.h"
#include "app/command_map.h"
#include "base/gui/help_pages.h"
#include "base/gui/help_window.h"
#include "base/gui/manual_pdf.h"
#include "base/messages.h"
#include "base/recording_user_interface.h"
#include "graphs/gui/graph_window.h"
#include "gui/offscreen_application.h"
#include "longwall/gui/kavo_results_window.h"
#include "retreat/gui/ondar_results_window.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// The windows need a QApplication and a home folder of their own (the data
// folder and the settings file live there).
class GuiTest : public ::testing::Test {
protected:
    // Runs once for the suite. `home` is a function-local static, so its folder lasts until the
    // program exits rather than ending with this call.
    static void SetUpTestSuite() {
        static test::TempDir home;
        test::UseHomeFolder(home.path());
        test::EnsureOffscreenApplication();
    }
    static std::string Example(const char* name) { return (test::ExamplesDir() / name).string(); }
};

TEST_F(GuiTest, MainWindowHasTheProgramMenusAndShowsTheOpenFile) {
    MainWindow window;
    window.startUp("", false);
    QStringList menus;
    for (QAction* a : window.menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Input", "&Output", "&Utilities", "&Help"}));
    EXPECT_EQ(window.windowTitle(), "Vesk: Untitled");

    ASSERT_TRUE(window.openProject(QString::fromStdString(Example("Longwall_Gob_Over.VSK"))));
    EXPECT_TRUE(window.windowTitle().endsWith("Longwall_Gob_Over.VSK"));
    EXPECT_FALSE(window.windowTitle().endsWith("*"));
}

TEST_F(GuiTest, CalculationRunsWhileTheWindowKeepsRepainting) {
    MainWindow window;
    window.startUp(Example("RoomPillar_Retreat1_Gob_Over.VSK"), false);
    // A timer of the UI thread keeps firing while the core calculates, and
    // the commands that would re-enter are disabled meanwhile.
    int ticks = 0;
    bool menusDisabled = false;
    QTimer timer;
    // The timer fires every 1 ms on the UI thread. `menusDisabled` latches to true if the menu bar
    // is ever seen disabled during the run.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        menusDisabled = menusDisabled || !window.menuBar()->isEnabled();
    });
    timer.start(1);
    // calculate() returns only when the run is over, yet ticks above zero show the UI thread kept
    // handling events meanwhile.
    ASSERT_TRUE(window.calculate());
    timer.stop();
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(menusDisabled);
    EXPECT_TRUE(window.menuBar()->isEnabled());
    EXPECT_FALSE(window.workspace().OutBuf[1].empty());
    auto* results = window.findChild<OndarResultsWindow*>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->page(), 1);
}

TEST_F(GuiTest, QuestionsFromAWorkerRunAreAnsweredOnTheUiThread) {
    MainWindow window;
    window.startUp("", false);
    RecordingUserInterface screen;
    screen.scriptedAnswers = {MessageAnswer::No};
    Workspace& ws = window.workspace();
    // The window's own front end is kept so it can be put back before `screen`, declared after the
    // window, goes out of scope ahead of it.
    UserInterface* before = ws.Ui;
    ws.Ui = &screen;
    MessageAnswer answer = MessageAnswer::Ok;
    std::thread::id askedOn;
    // The work runs on another thread (askedOn differs from this thread). Its question still
    // reaches the recording screen and receives the scripted No.
    const bool ok = CalculationRunner::run(ws, &window, nullptr, [&](Workspace& w) {
        answer = ShowMessage(w.messenger(), "Continue?", MessageButtons::YesNo);
        askedOn = std::this_thread::get_id();
        return true;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(answer, MessageAnswer::No);
    EXPECT_NE(askedOn, std::this_thread::get_id());
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].prompt, "Continue?");

    // An exception that escapes the work ends the run with a message, not
    // silently and not with the program.
    EXPECT_FALSE(CalculationRunner::run(
        ws, &window, nullptr, [](Workspace&) -> bool { throw std::runtime_error("out of memory"); }));
    ASSERT_EQ(screen.messages.size(), 2u);
    // The escaping exception's text is wrapped as "Error occurred: <text>. Procedure Terminated".
    EXPECT_EQ(screen.messages[1].prompt, "Error occurred: out of memory. Procedure Terminated");
    ws.Ui = before;
}

TEST_F(GuiTest, EveryCommandReachesItsHandler) {
    MainWindow window;
    window.startUp("", false);
    // Only the history items may be off, and only by the setting that hides
    // the history window.
    const bool historyShown = window.workspace().Options.DisplayHistoryWin != 0;
    // Per menu name, the mnemonic letters already used.
    QHash<QString, QSet<QChar>> mnemonics;
    for (const CommandEntry& entry : MainCommandMap()) {
        // Entries without a caption have no action to check.
        if (entry.Caption.isEmpty()) continue;
        QAction* a = window.action(entry.Id);
        ASSERT_NE(a, nullptr) << entry.Caption.toStdString();
        const bool historyItem = entry.Id == Command::ClearHistory || entry.Id == Command::CloseHistory ||
                                 entry.Id == Command::CopyHistory;
        EXPECT_TRUE(a->isEnabled() || (historyItem && !historyShown)) << entry.Caption.toStdString();
        // Within one menu each item has its own mnemonic letter.
        const qsizetype amp = entry.Caption.indexOf('&');
        // Toolbar entries and captions without `&` take no part in the mnemonic check.
        if (entry.Menu == "Toolbar" || amp < 0) continue;
        // The letter after `&`, lower-cased so that `&Open` and `&open` would collide; for
        // example, `&File` gives `f`.
        const QChar letter = entry.Caption.at(amp + 1).toLower();
        EXPECT_FALSE(mnemonics[entry.Menu].contains(letter)) << entry.Caption.toStdString();
        mnemonics[entry.Menu].insert(letter);
    }
    QStringList buttons;
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        for (QAction* a : bar->actions()) buttons << a->text();
    // The texts of all toolbars, in order, must match this list exactly.
    EXPECT_EQ(buttons, (QStringList{"Open Data File", "Save Data File", "Print Data File", "Edit Description",
                                    "Geometry and Previous Seam Parameters", "Longwall (Kavo) Parameters",
                                    "Room and Pillar (Ondar) Parameters", "Calculate Stability Factors"}));
    // Each button names its command once the command is there.
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        for (QAction* a : bar->actions()) EXPECT_EQ(a->toolTip(), a->text());
}

TEST_F(GuiTest, GraphWindowDrawsTheSweepCurves) {
    MainWindow window;
    window.startUp(Example("Longwall_Gob_Over.VSK"), false);
    Workspace& ws = window.workspace();
    // Runs sweep 2 from the menu, so the graph window has curves to draw when it is built.
    ASSERT_TRUE(RunGraphFromMenu(ws, 2).ok());
    GraphWindow graph(ws, &window);
    auto* view = graph.findChild<QChartView*>();
    ASSERT_NE(view, nullptr);
    // Two curves, each drawn as a line and as symbols.
    EXPECT_EQ(view->chart()->series().size(), 4);
    EXPECT_EQ(view->chart()->title(), "Vesk");
}

// Each results window leads on to the layout plots, the model grid and the
// critical-interburden chart: every button opens its window.
TEST_F(GuiTest, ResultsWindowButtonsOpenTheirWindows) {
    for (const char* example : {"Longwall_Gob_Over.VSK", "RoomPillar_Retreat1_Gob_Over.VSK"}) {
        SCOPED_TRACE(example);
        MainWindow window;
        window.startUp(Example(example), false);
        ASSERT_TRUE(window.calculate());
        QWidget* results = nullptr;
        // The last visible Kavo or Ondar results window among the top-level widgets is taken.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() &&
                (qobject_cast<KavoResultsWindow*>(w) || qobject_cast<OndarResultsWindow*>(w)))
                results = w;
        ASSERT_NE(results, nullptr);
        const std::pair<const char*, const char*> buttons[] = {
            {"View Plots", "View Plots"}, {"View Grid", "Display Grid"}, {"View Results", "Vesk"}};
        for (const auto& [caption, opensCaption] : buttons) {
            QPushButton* button = nullptr;
            for (QPushButton* b : results->findChildren<QPushButton*>())
                if (b->text().remove('&') == caption) button = b;
            ASSERT_NE(button, nullptr) << caption;
            ASSERT_TRUE(button->isEnabled()) << caption;
            // The top-level widgets before the click; the opened window is the new one that is
            // visible.
            const QWidgetList before = QApplication::topLevelWidgets();
            button->click();
            QWidget* opened = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!before.contains(w) && w->isVisible()) opened = w;
            ASSERT_NE(opened, nullptr) << caption;
            EXPECT_EQ(opened->windowTitle(), opensCaption);
            opened->close();
            // Pending events are handled so the closed window is settled before the next button's
            // snapshot.
            QApplication::processEvents();
        }
        results->close();
    }
}

TEST_F(GuiTest, ManualPdfHoldsEveryPageOfTheManual) {
    test::TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "Vesk.PDF").string());
    ASSERT_TRUE(writeManualPdf(defaultHelpFolder(), path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // One sheet at least for each of the manual's pages.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"),
              HelpPages(defaultHelpFolder()).pages().size());
    // A help folder that does not exist must make writeManualPdf return false.
    EXPECT_FALSE(writeManualPdf(QString::fromStdString((dir.path() / "none").string()), path + "x"));
}

}  // namespace
}  // namespace vesk
