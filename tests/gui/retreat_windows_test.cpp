/*
 * Drives the retreat (Ondar) parameters dialog, its options dialog, its results window and its
 * layout sketch through their widgets, with answers scripted and messages recorded rather than
 * shown. Each test opens the example project in a fresh main window and swaps in a recording user
 * interface, which is swapped back afterwards. Most tests find widgets by object name or label,
 * type or click, and then check the recorded prompt, the workspace fields and the history text.
 * The results tests compare each page with what the command-line program prints for the same
 * project file. The sketch tests check the painter's geometry and pixels directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "analysis/gui/calculation_runner.h"
#include "analysis/workspace.h"
#include "app/main_window.h"
#include "base/gui/report_printer.h"
#include "base/recording_user_interface.h"
#include "gui/modal_answer.h"
#include "gui/offscreen_application.h"
#include "project/exchange_file.h"
#include "project/project_file.h"
#include "project/units.h"
#include "retreat/gui/ondar_options_dialog.h"
#include "retreat/gui/ondar_parameters_dialog.h"
#include "retreat/gui/ondar_results_window.h"
#include "retreat/gui/ondar_sketch_painter.h"
#include "retreat/ondar_dialog_rules.h"
#include "retreat/ondar_report.h"
#include "stresslink/solver_files.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// The retreat windows on the five-entry retreat example (loading condition
// 1, row A left, 600 ft of cover, 70 ft centres), with messages recorded
// instead of shown.
class RetreatWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static, so the home folder outlives every test of the suite rather than one call.
        static test::TempDir home;
        test::UseHomeFolder(home.path());
        test::EnsureOffscreenApplication();
    }
    void SetUp() override {
        main_ = std::make_unique<MainWindow>();
        // The project path goes in wrapped in double quotes, as a command-line argument would.
        main_->startUp("\"" + example_ + "\"", false);
        // The screen interface is kept so TearDown can put it back once the test is done with the
        // recording one.
        screen_ = ws().Ui;
        ws().Ui = &ui_;
        ws().Options.DisplayHistoryWin = 1;
    }
    void TearDown() override { ws().Ui = screen_; }

    Workspace& ws() { return main_->workspace(); }
    // Gives an empty string when nothing was recorded, so an expectation on the prompt fails
    // instead of reading past an empty list.
    std::string lastPrompt() const { return ui_.messages.empty() ? "" : ui_.messages.back().prompt; }
    bool historyHas(const std::string& line) { return ws().History.Text.find(line) != std::string::npos; }

    // A dialog on screen with the focus, as the user sees it.
    std::unique_ptr<OndarParametersDialog> openDialog() {
        auto dialog = std::make_unique<OndarParametersDialog>(ws(), main_.get());
        dialog->show();
        test::Activate(dialog.get());
        EXPECT_TRUE(dialog->isActiveWindow());
        return dialog;
    }
    template <class T>
    static T* Child(QWidget& window, const QString& name) {
        T* child = window.findChild<T*>(name);
        // The name is streamed into the failure so a renamed widget shows up by its name.
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    static void Type(QWidget& window, const QString& name, const QString& text) {
        Child<QLineEdit>(window, name)->setText(text);
    }
    static void Click(QWidget& window, const QString& name) { Child<QAbstractButton>(window, name)->click(); }

    const std::string example_ = (test::ExamplesDir() / "RoomPillar_Retreat1_Gob_Over.VSK").string();
    std::unique_ptr<MainWindow> main_;
    RecordingUserInterface ui_;
    UserInterface* screen_ = nullptr;
};

// One row of the OK-check table: a label for the trace, the edit to make, the expected prompt, the
// tab and the field the dialog must move to, and the message title.
struct CheckRow {
    const char* name;
    std::function<void(QWidget&)> enter;
    const char* message;
    int tab;
    const char* focus;
    // Every row uses Range Error except the slab cut row, which sets Logic Error.
    const char* title = "Project Parameters: Range Error";
};

// One row per check family: the message, the tab it opens (from another
// tab) and the field it focuses. The order of the checks is the core's
// table test.
TEST_F(RetreatWindowsTest, OkRunsTheChecksAndSendsTheUserToTheField) {
    const std::vector<CheckRow> rows = {
        {"height", [](QWidget& d) { Type(d, "Text1", "0"); },
         "Invalid entry height\r\nValid range is: 0.3 to 30 ft", 0, "Text1"},
        {"angle", [](QWidget& d) { Type(d, "txtXcutAngle", "25"); },
         "Value '25' is outside input range\r\nValid range is: 30-90", 0, "txtXcutAngle"},
        {"blank angle", [](QWidget& d) { Type(d, "txtXcutAngle", ""); }, "Blank field not allowed", 0,
         "txtXcutAngle"},
        {"coal strength", [](QWidget& d) { Type(d, "txtCoalStrength", "0"); },
         "Invalid in situ coal strength", 1, "txtCoalStrength"},
        {"arch by hand",
         [](QWidget& d) {
             // The arch box is clicked before the factor is typed, so the 1.5 reaches the arch
             // check.
             Click(d, "chkArch");
             Type(d, "txtArchFactor", "1.5");
         },
         "Invalid percent of Arch", 1, "txtArchFactor"},
        {"no active gob", [](QWidget& d) { Type(d, "txtExtentActiveGob", "0"); },
         "Invalid extent of active gob", 2, "txtExtentActiveGob"},
        {"slab cut beside row A",
         [](QWidget& d) {
             // Uses the analysis option in which a first side barrier and slab cut can be typed,
             // with row A left as the example has it.
             Click(d, "optAnal2");
             Type(d, "txtBarrierFirstGob", "60");
             Type(d, "txtSlabcutFirstGob", "10");
         },
         "Cannot take slab cut from first side barrier when Row A pillars are left", 2, "txtSlabcutFirstGob",
         "Project Parameters: Logic Error"},
        {"narrow centres", [](QWidget& d) { Type(d, "txtXcutCenters2", "20"); },
         "Entry spacing should be more than Entry Width", 0, "txtXcutCenters2"},
    };
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh dialog for each row, so one row's bad value cannot trip the check of the next.
        auto dialog = openDialog();
        row.enter(*dialog);
        // Starts on a different tab from the expected one, so the test shows that OK switched
        // tabs: for tab 2 this starts on (2 + 1) % 3 = 0.
        dialog->tabs()->setCurrentIndex((row.tab + 1) % 3);
        Click(*dialog, "cmdOK");
        // A refused OK leaves the dialog open.
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_FALSE(ui_.messages.empty());
        EXPECT_EQ(ui_.messages.back().prompt, row.message);
        EXPECT_EQ(ui_.messages.back().title, row.title);
        EXPECT_EQ(dialog->tabs()->currentIndex(), row.tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), row.focus);
        // The Yes answers the discard prompt that reject can raise now that a field was edited, as
        // Cancel does in the next test.
        ui_.scriptedAnswers = {MessageAnswer::Yes};
        dialog->reject();
    }
}

TEST_F(RetreatWindowsTest, StoresOnOkOnlyAndAsksBeforeDiscarding) {
    // A copy of the stored parameters, to prove that Cancel and the close box leave them as they
    // were.
    const OndarParams before = ws().OndarInput;
    {
        auto dialog = openDialog();
        Type(*dialog, "txtDepthCover", "700");
        // No to the discard prompt keeps the dialog open with the edit.
        ui_.scriptedAnswers = {MessageAnswer::No};
        Click(*dialog, "cmdCancel");
        EXPECT_EQ(lastPrompt(), "Changes in Input Data will be discarded. Proceed?");
        EXPECT_TRUE(dialog->isVisible());
        ui_.scriptedAnswers = {MessageAnswer::Yes};
        dialog->close();  // the window's close box asks the same
        EXPECT_FALSE(dialog->isVisible());
        // Nothing typed reached the workspace, because the edit was discarded.
        EXPECT_EQ(ws().OndarInput, before);
        EXPECT_TRUE(historyHas("Editing Project Parameters"));
        EXPECT_TRUE(historyHas("Project Parameters Not Modified"));
    }
    {
        // Marked saved first, so the test can see OK clear it.
        ws().State.ProjectSaved = ByteTrue;
        auto dialog = openDialog();
        Type(*dialog, "txtDepthCover", "700");
        Click(*dialog, "cmdOK");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(ws().OndarInput.DepthOfCover, 700);
        EXPECT_EQ(ws().OndarInput.AMZBreadth, 132);  // automatic: Int(5 sqrt(700))
        EXPECT_EQ(ws().State.ProjectSaved, ByteFalse);
        // Units are locked once parameters are stored.
        EXPECT_EQ(ws().State.UnitsLocked, ByteTrue);
        EXPECT_TRUE(historyHas("Project Parameters Modified"));
    }
    {
        // Values the boxes show rounded ("6.21") come back exactly when
        // untouched: OK without an edit changes nothing.
        ws().Header.UnitSystem = Metric;
        // In metric units the boxes show converted, rounded values, which is where a stored value
        // could drift on OK.
        ws().OndarInput.EntryWidth = 6;  // metres, as a metric project has them
        // 900 / 145.0377 is about 6.2053, shown as "6.21"; storing the box text would change the
        // value.
        ws().OndarInput.CoalStrength = 900 / 145.0377;
        // With both automatic values off, the stored struct can change only through the boxes,
        // which is what the equality below checks.
        ws().OndarInput.AMZAuto = 0;
        ws().OndarInput.ArchFactorAuto = 0;
        const OndarParams stored = ws().OndarInput;
        ws().State.ProjectSaved = ByteTrue;
        auto dialog = openDialog();
        EXPECT_EQ(Child<QLineEdit>(*dialog, "txtCoalStrength")->text(), "6.21");
        Click(*dialog, "cmdOK");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(ws().OndarInput, stored);
        // Still saved: an OK that changes nothing does not mark the project as modified.
        EXPECT_EQ(ws().State.ProjectSaved, ByteTrue);
    }
}

// A warning on leaving a field keeps the OK click that caused it from
// closing the dialog; the next OK closes it.
TEST_F(RetreatWindowsTest, WarningOnLeavingAFieldHoldsTheOkThatFollows) {
    auto dialog = openDialog();
    dialog->tabs()->setCurrentIndex(2);
    QLineEdit* angle = Child<QLineEdit>(*dialog, "txtAbutmentAngleActiveGob");
    // The field must hold the focus so the OK click makes it lose the focus and raise its warning.
    angle->setFocus();
    angle->setText("25");
    Click(*dialog, "cmdOK");
    // Warning 12 is the one raised by an angle of 25 on leaving the field.
    EXPECT_EQ(lastPrompt(), "Warning: " + OndarWarningText(12, English));
    EXPECT_TRUE(dialog->isVisible());
    // The warning did not refuse the value: the second OK closes and stores the 25.
    Click(*dialog, "cmdOK");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ws().OndarInput.ActiveGobAbutmentAngle, 25);
}

TEST_F(RetreatWindowsTest, EntryCountAndEqualSpacingFollowTheFirstBox) {
    auto dialog = openDialog();
    QLineEdit* first = Child<QLineEdit>(*dialog, "txtXcutCenters1");
    QLineEdit* second = Child<QLineEdit>(*dialog, "txtXcutCenters2");
    QLineEdit* third = Child<QLineEdit>(*dialog, "txtXcutCenters3");
    first->setText("60");
    // The second box is zeroed so the test can see the count change refill it from the first.
    second->setText("0");
    emit Child<QComboBox>(*dialog, "Combo1")->activated(2);  // 3 entries
    EXPECT_EQ(second->text(), "60");
    EXPECT_FALSE(first->isHidden());
    EXPECT_FALSE(second->isHidden());
    // With three entries, two centre boxes show and the third hides.
    EXPECT_TRUE(third->isHidden());
    // 1 - (120 - 2 x 20) x (90 - 20) / (90 x 120)
    EXPECT_EQ(Child<QLineEdit>(*dialog, "Text10")->text(), "48.1");
    EXPECT_EQ(Child<QLineEdit>(*dialog, "txtAvgOutRatio")->text(), "33.3");

    // Equal spacing ties the second box to the first: it is disabled and the first is marked red.
    Click(*dialog, "chkEqual");
    EXPECT_FALSE(second->isEnabled());
    EXPECT_TRUE(first->styleSheet().contains("red"));
    first->setText("70");
    EXPECT_EQ(second->text(), "70");
    // With 70 + 70 = 140: 1 - 100 x 70 / 12600 = 1 - 0.5556 = 0.444, shown as 44.4.
    EXPECT_EQ(Child<QLineEdit>(*dialog, "Text10")->text(), "44.4");
    Click(*dialog, "chkEqual");
    EXPECT_TRUE(second->isEnabled());
    EXPECT_FALSE(first->styleSheet().contains("red"));
    // The entry count comes from the combo box, not from the shown boxes.
    EXPECT_EQ(dialog->dialogValues().NumberOfEntries, 3);
}

TEST_F(RetreatWindowsTest, AutomaticBreadthAndArchFollowTheDepthInBothUnitSystems) {
    for (const int16_t units : {English, Metric}) {
        SCOPED_TRACE(units);
        // Set before the dialog opens, since the dialog reads the unit system when it is built.
        ws().Header.UnitSystem = units;
        auto dialog = openDialog();
        Type(*dialog, "txtDepthCover", units == English ? "400" : "122");
        // In English units 5 sqrt(400) = 100; the metric figure comes from the dialog's own metric
        // rule.
        EXPECT_EQ(Child<QLineEdit>(*dialog, "txtBreadthAMZ")->text(), units == English ? "100" : "30");
        // Four 70-unit centres: a 280 ft (or m) panel under 1000 ft (or m):
        // 1 - 0.28 ln(1000/280).
        Type(*dialog, "txtDepthCover", "1000");
        // ln(1000/280) = 1.273, times 0.28 is 0.356, and 1 - 0.356 = 0.644, shown as 0.64.
        EXPECT_EQ(Child<QLineEdit>(*dialog, "txtArchFactor")->text(), "0.64");
        // The panel grows beyond the depth less 80: the arch factor is 1.
        Type(*dialog, "txtXcutCenters1", "800");
        EXPECT_EQ(Child<QLineEdit>(*dialog, "txtArchFactor")->text(), "1");
        // Clicking the automatic box turns automatic breadth off: the breadth box becomes editable
        // and warning 8 is raised.
        Click(*dialog, "chkAMZ");
        EXPECT_TRUE(Child<QLineEdit>(*dialog, "txtBreadthAMZ")->isEnabled());
        EXPECT_EQ(lastPrompt(), "Warning: " + OndarWarningText(8, units));
        ui_.scriptedAnswers = {MessageAnswer::Yes};
        dialog->reject();
    }
}

// Results from the dialog: the run uses the dialog's fields, keeps the model
// codes in the ".grid" file and opens the results window on page 1 with the
// pages of the batch program on the same file.
TEST_F(RetreatWindowsTest, ResultsRunOpensTheResultsWindowWithTheBatchProgramsPages) {
    // Kept to show that running results from the dialog does not store its fields.
    const OndarParams before = ws().OndarInput;
    auto dialog = openDialog();
    OndarResultsWindow* results = nullptr;
    QObject::connect(dialog.get(), &OndarParametersDialog::resultsWindowOpened,
                     [&](OndarResultsWindow* window) { results = window; });
    // Results run on the dialog's current fields; the signal above captures the window it opens.
    Click(*dialog, "cmdResults");
    ASSERT_NE(results, nullptr) << lastPrompt();
    EXPECT_EQ(results->page(), 1);
    EXPECT_EQ(ws().OndarInput, before);
    // The button beside Results is enabled once a run has finished.
    EXPECT_TRUE(Child<QPushButton>(*dialog, "cmdJirn2DRes")->isEnabled());

    const std::string grid =
        test::ReadTextFile(SolverFilePath(ws().Options, ws().Paths, ws().Header.ProjectFileName, ".grid"));
    // The grid file holds exactly two line breaks and does not start with an empty line.
    EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), 2);
    EXPECT_EQ(grid.find_first_not_of("\n"), 0u);

    QPlainTextEdit* text = results->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    const QFontMetricsF metrics(text->font());  // fixed pitch: the report columns line up
    EXPECT_EQ(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("MMMM"));
    QPushButton* next = nullptr;
    for (QPushButton* b : results->findChildren<QPushButton*>())
        if (b->text() == "&Next Page") next = b;
    ASSERT_NE(next, nullptr);
    // Each page the window shows must equal the batch program's output for that page of the same
    // file.
    for (int page = 1; page <= OndarResultsWindow::ResultPageCount; ++page) {
        SCOPED_TRACE(page);
        QProcess cli;
        // The macro gives the path of the command-line program built with the tests.
        cli.start(VESK_CLI_PATH, {"calc", QString::fromStdString(example_), "--page", QString::number(page)});
        // A minute for each page run before the test gives up.
        ASSERT_TRUE(cli.waitForFinished(60000));
        // Carriage returns are dropped and both texts trimmed, so only line ends and the edges may
        // differ.
        const QString expected = QString::fromUtf8(cli.readAllStandardOutput()).remove('\r').trimmed();
        EXPECT_EQ(text->toPlainText().trimmed(), expected);
        // Next is not clicked on the last page, where it must be disabled.
        if (page < OndarResultsWindow::ResultPageCount) next->click();
    }
    EXPECT_FALSE(next->isEnabled());

    for (QPushButton* b : results->findChildren<QPushButton*>())
        if (b->text() == "&Copy Page") b->click();
    EXPECT_EQ(QApplication::clipboard()->text(), text->toPlainText());
    // The window is on its last page here, so the history line names page 6; the text is matched
    // as written.
    EXPECT_TRUE(historyHas("Output page # 6copied to clipboard"));

    // The graph list runs its sweep off the results of this run; a cancel
    // stops it without a graph.
    auto* list = results->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 10);  // the eight graphs, the design map and the uncertainty study
    QSignalSpy graphs(results, &OndarResultsWindow::graphRequested);
    // Any busy signal cancels the run at once, so clicking the first graph must end without a
    // graph.
    const QMetaObject::Connection cancel = QObject::connect(
        &CalculationRunner::instance(), &CalculationRunner::busyChanged, results, [](bool busy) {
            if (busy) CalculationRunner::instance().requestCancel();
        });
    emit list->itemClicked(list->item(0));
    // Disconnected before the next click, so the stress profile run below is not cancelled.
    QObject::disconnect(cancel);
    EXPECT_EQ(graphs.count(), 0);
    // A cancelled sweep leaves no graph series behind.
    EXPECT_EQ(ws().Graph.GraphSeriesCount, 0);
    emit list->itemClicked(list->item(4));  // stress profiles: one quiet run
    ASSERT_EQ(graphs.count(), 1);
    // The signal's first argument is the index of the list item clicked.
    EXPECT_EQ(graphs.at(0).at(0).toInt(), 4);
    results->close();
}

// The progress box of the dialog shows the run's lines when the option is on.
TEST_F(RetreatWindowsTest, ResultsRunWritesItsProgressIntoTheDialog) {
    // With this option on, the run's lines go into the dialog's progress box.
    ws().Options.Jirn2DViewProgress = 1;
    auto dialog = openDialog();
    Click(*dialog, "cmdResults");
    auto* progress = Child<QPlainTextEdit>(*dialog, "txtProgress");
    EXPECT_TRUE(progress->isVisible());
    const QString text = progress->toPlainText();
    EXPECT_TRUE(text.startsWith("Progress...\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Checking parameters ...\nCreating Grid for Multiple Seam ..."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("SS Stress (i=")) << text.toStdString();
    // The run opens a results window this test does not keep a handle to, so it is found among the
    // top-level windows and closed.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* results = qobject_cast<OndarResultsWindow*>(window)) results->close();
}

TEST_F(RetreatWindowsTest, LeaveRowsAAndBRefuseASlabCutOnTheirSide) {
    auto dialog = openDialog();
    // An analysis option that lets the first side barrier and slab cut be typed.
    Click(*dialog, "optAnal3");
    Type(*dialog, "txtBarrierFirstGob", "60");
    Type(*dialog, "txtSlabcutFirstGob", "10");
    auto* rowA = Child<QCheckBox>(*dialog, "chkRowA");
    // Row A is unchecked first so that checking it is a real change and its check runs; setting a
    // box that is already checked emits nothing.
    rowA->setChecked(false);
    rowA->setChecked(true);
    EXPECT_EQ(lastPrompt(),
              "Cannot leave Row A pillars when a slab cut is taken from the first side barrier");
    // The refused tick is taken back.
    EXPECT_FALSE(rowA->isChecked());
    auto* rowB = Child<QCheckBox>(*dialog, "chkRowB");
    rowB->setChecked(true);  // no slab cut on the second side
    EXPECT_TRUE(rowB->isChecked());
    ui_.scriptedAnswers = {MessageAnswer::Yes};
    dialog->reject();
}

// Without the stand-alone program the export still writes its file and says
// where it is.
TEST_F(RetreatWindowsTest, OndarButtonKeepsTheExportWhenTheProgramIsMissing) {
    // With direct access on, the dialog shows the Ondar button.
    ws().Options.EnableDirectAccess = 1;
    auto dialog = openDialog();
    ASSERT_TRUE(Child<QPushButton>(*dialog, "cmdOndar")->isVisible());
    Click(*dialog, "cmdOndar");
    const std::string path = OndarExchangePath(ws().Paths);
    // The export file starts with its header whether or not the program runs.
    EXPECT_EQ(test::ReadTextFile(path).rfind("Ondar_602", 0), 0u);
    // The message names the module, says it is not available and gives the file's path.
    EXPECT_EQ(lastPrompt().rfind("Module: ", 0), 0u) << lastPrompt();
    EXPECT_NE(lastPrompt().find("not available"), std::string::npos);
    EXPECT_NE(lastPrompt().find(path), std::string::npos);
    ui_.scriptedAnswers = {MessageAnswer::Yes};
    dialog->reject();
}

TEST_F(RetreatWindowsTest, ViewChecksTheFieldsAndAsksForTheLayoutDrawing) {
    auto dialog = openDialog();
    QSignalSpy views(dialog.get(), &OndarParametersDialog::layoutViewRequested);
    // A width of 0 fails the width check, so the layout view is not asked for.
    Type(*dialog, "txtEntryWidth", "0");
    Click(*dialog, "cmdView");
    EXPECT_EQ(views.count(), 0);
    EXPECT_EQ(lastPrompt(), "Invalid entry width\r\nValid range is: more than 0 to 50 ft");
    Type(*dialog, "txtEntryWidth", "22");
    Click(*dialog, "cmdView");
    ASSERT_EQ(views.count(), 1);
    // The signal's argument follows the child-window option.
    EXPECT_EQ(views.at(0).at(0).toBool(), ws().Options.ViewChildWindow != 0);
    // View copies the fields into the working parameters only; the stored input keeps its 20.
    EXPECT_EQ(ws().OndarWork.EntryWidth, 22);
    EXPECT_EQ(ws().OndarInput.EntryWidth, 20);
    ui_.scriptedAnswers = {MessageAnswer::Yes};
    dialog->reject();
}

TEST_F(RetreatWindowsTest, OptionsDialogStoresAllEightSettingsOnOkOnly) {
    // The settings file of this test only: the batch program reads the
    // program's own.
    test::TempDir dir;
    // The settings file is redirected so accepting the dialog writes into a temporary folder.
    ws().Paths.IniFileName = dir.file("Vesk.INI");
    const Settings before = ws().Options;
    {
        OndarOptionsDialog options(ws(), main_.get());
        // Boxes are found by their labels, since this dialog's children are matched by text here.
        auto boxes = options.findChildren<QCheckBox*>();
        QCheckBox* crosscuts = nullptr;
        QCheckBox* once = nullptr;
        for (QCheckBox* box : boxes) {
            if (box->text() == "Plot crosscut spacing dimensions") crosscuts = box;
            if (box->text() == "Dimension crosscut spacing ONCE") once = box;
        }
        ASSERT_TRUE(crosscuts && once);
        crosscuts->setChecked(false);
        // Dimensioning once depends on plotting the spacing, so clearing the first disables the
        // second.
        EXPECT_FALSE(once->isEnabled());
        // Rejecting discards the change; the settings compare equal to the copy.
        options.reject();
        EXPECT_EQ(ws().Options, before);
        EXPECT_TRUE(historyHas("Options Not Modified"));
    }
    OndarOptionsDialog options(ws(), main_.get());
    EXPECT_TRUE(historyHas("Editing Ondar Options"));
    // Picking the three radio buttons by label sets the output units and the gob plot style.
    for (QRadioButton* option : options.findChildren<QRadioButton*>())
        if (option->text() == "psf" || option->text() == "tons, tons/ft" ||
            option->text() == "Plot gob width to scale")
            option->setChecked(true);
    options.accept();
    EXPECT_EQ(ws().Options.OndarOutputStrUnits, 1);
    EXPECT_EQ(ws().Options.OndarOutputStrGradUnits, 1);
    // Plotting the gob to scale stores 0 in this setting.
    EXPECT_EQ(ws().Options.OndarPlotGobExtLoose, 0);
    // Accept writes the new value into the redirected settings file as well as the workspace.
    const std::string ini = test::ReadTextFile(ws().Paths.IniFileName);
    EXPECT_NE(ini.find("OndarOutputStrUnits=1"), std::string::npos);
}

TEST_F(RetreatWindowsTest, PdfExportWritesTheReportText) {
    test::TempDir dir;
    const QString path = QString::fromStdString(dir.file("report.pdf"));
    ASSERT_TRUE(
        ExportReportPdf(ws().messenger(), path, "[Ondar STABILITY FACTORS]\r\nDevelopment....2.39\r\n"));
    // A written PDF starts with the "%PDF" header.
    EXPECT_EQ(test::ReadTextFile(path.toStdString()).rfind("%PDF", 0), 0u);
}

// The active gob of the sketch ends at the barriers; a slab cut lies inside
// its barrier on the panel side, as wide against the barrier as in the mine
// (a thin one still visible), and a side without a cut has none.
TEST_F(RetreatWindowsTest, ActiveGobStopsAtTheBarriersAndSlabCutsAreToScale) {
    // The third example has loading condition 3, with a gob on both sides and so a barrier on
    // each.
    ws().Header.ProjectFileName = (test::ExamplesDir() / "RoomPillar_Retreat3_Gob_Under.VSK").string();
    ASSERT_TRUE(FileOpen(ws()));
    const OndarParams stored = ws().OndarInput;
    ASSERT_EQ(stored.LoadingCondition, 3);
    struct Row {
        const char* name;
        double secondCut;
    } rows[] = {{"as stored", stored.SecondGobSlabCut}, {"thin", 1}, {"whole barrier", 250}, {"none", 0}};
    for (const Row& row : rows) {
        OndarParams values = stored;
        values.SecondGobSlabCut = row.secondCut;
        const OndarSketchPainter sketch(values, English);
        for (const QRectF area :
             {QRectF(0, 0, 300, 250), QRectF(20, 10, 600, 500), QRectF(0, 0, 1200, 1000)}) {
            SCOPED_TRACE(std::string(row.name) + " " + std::to_string(area.width()));
            const QRectF gob = sketch.activeGobBox(area);
            ASSERT_FALSE(gob.isEmpty());
            for (bool first : {true, false}) {
                const QRectF barrier = sketch.barrierBox(area, first);
                ASSERT_FALSE(barrier.isEmpty());
                // The active gob stops short of both barriers.
                EXPECT_FALSE(gob.intersects(barrier));
                const QRectF cut = sketch.slabCutBox(area, first);
                const double mined = first ? values.FirstGobSlabCut : values.SecondGobSlabCut;
                const double width = first ? values.FirstGobBarrierWidth : values.SecondGobBarrierWidth;
                // A side with no cut gives an empty box and nothing more to check.
                if (mined <= 0) {
                    EXPECT_TRUE(cut.isEmpty());
                    continue;
                }
                EXPECT_TRUE(barrier.contains(cut));
                // The cut sits flush with the panel-side edge: the right edge of the first barrier
                // and the left edge of the second.
                EXPECT_DOUBLE_EQ(first ? cut.right() : cut.left(), first ? barrier.right() : barrier.left());
                // The cut's share of the barrier's pixels equals its share of the barrier, unless
                // that is below the minimum: a 1 ft cut in a 60 ft barrier drawn 30 px wide gives
                // 0.5 px, raised to the minimum if that is larger.
                EXPECT_NEAR(
                    cut.width(),
                    std::max(OndarSketchPainter::MinimumSlabCutPixels, barrier.width() * mined / width),
                    1e-9);
                // The cut spans the same height as the active gob.
                EXPECT_DOUBLE_EQ(cut.top(), gob.top());
                EXPECT_DOUBLE_EQ(cut.bottom(), gob.bottom());
            }
        }
    }
}

// Every sketch draws inside its area, whatever the values, and the dialog
// picks the sketch of its loading condition and leave rows.
TEST_F(RetreatWindowsTest, EverySketchDrawsInsideItsArea) {
    OndarParams blank;
    // No entries at all, so every layout is also drawn from a degenerate set of values.
    blank.NumberOfEntries = 0;
    for (const OndarParams& base : {ws().OndarInput, blank}) {
        // Layout indexes 0 to 28, each checked on both value sets.
        for (int index = 0; index < 29; ++index) {
            SCOPED_TRACE(index);
            OndarParams values = base;
            // Both sides get a cut, so the cut drawing is exercised in every layout that has one.
            values.FirstGobSlabCut = values.SecondGobSlabCut = 5;
            OndarSketchPainter::applySketchLayout(index, values);
            // applySketchLayout and OndarSketchIndex must agree, so setting a layout and reading
            // its index gives the same number back.
            EXPECT_EQ(OndarSketchIndex(values.LoadingCondition, values.LeaveRowA, values.LeaveRowB,
                                       values.LeaveRowC, values.LeaveRowD),
                      index);
            QImage image(420, 360, QImage::Format_ARGB32);
            // Transparent first, so any paint outside the area shows up as a pixel with alpha.
            image.fill(Qt::transparent);
            const QRect area(30, 20, 360, 300);
            QPainter painter(&image);
            OndarSketchPainter(values, English).paint(painter, area);
            painter.end();
            int outside = 0;
            int drawn = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    if (!area.contains(x, y))
                        outside += qAlpha(pixel) != 0;
                    else
                        drawn += pixel != qRgb(255, 255, 255);
                }
            }
            EXPECT_EQ(outside, 0);
            // More than a fifth of the area, 360 x 300 / 5 = 21600 pixels, must be drawn.
            EXPECT_GT(drawn, area.width() * area.height() / 5);
        }
    }

    auto dialog = openDialog();
    Click(*dialog, "optAnal3");
    Type(*dialog, "txtBarrierFirstGob", "60");
    Type(*dialog, "txtBarrierSecondGob", "60");
    // setText does not emit editingFinished, so it is emitted by hand for the dialog to take up
    // the barrier widths.
    Child<QLineEdit>(*dialog, "txtBarrierFirstGob")->editingFinished();
    Child<QLineEdit>(*dialog, "txtBarrierSecondGob")->editingFinished();
    for (const char* row : {"chkRowA", "chkRowB"}) Child<QCheckBox>(*dialog, row)->setChecked(false);
    for (const char* row : {"chkRowC", "chkRowD"}) Child<QCheckBox>(*dialog, row)->setChecked(true);
    // Condition 3 with rows C and D left and rows A and B not left maps to layout 25.
    EXPECT_EQ(dialog->sketchIndex(), 25);
    ui_.scriptedAnswers = {MessageAnswer::Yes};
    dialog->reject();
}

}  // namespace
}  // namespace vesk
