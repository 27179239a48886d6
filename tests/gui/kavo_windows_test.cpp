/*
 * Tests the longwall parameter dialog, its options dialog, the results window and the layout
 * sketch against a workspace loaded from an example project. Each test builds a widget on the
 * fixture's workspace `ws` and finds its boxes and buttons by object name or caption. It then
 * checks what reaches `ws`, the recorded prompts in `ui.messages` and the history. Answers in
 * `ui.scriptedAnswers` stand in for the user at message boxes, so they are set before the click
 * that asks. The results test also runs the command-line program once per page and compares its
 * output with the window's text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "analysis/gui/calculation_runner.h"
#include "analysis/workspace.h"
#include "base/gui/report_printer.h"
#include "base/recording_user_interface.h"
#include "gui/modal_answer.h"
#include "gui/workspace_fixture.h"
#include "longwall/gui/kavo_input_dialog.h"
#include "longwall/gui/kavo_layout_sketch.h"
#include "longwall/gui/kavo_options_dialog.h"
#include "longwall/gui/kavo_results_window.h"
#include "project/data_folders.h"
#include "project/exchange_file.h"
#include "project/project_file.h"
#include "project/startup.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// A workspace as the program has it after opening a file, with a front end
// that records messages and answers questions from a script.
class KavoWindowsTest : public test::WorkspaceFixture {
protected:
    // The example is opened so every test starts from the same loaded project. Messages from
    // opening are then dropped, so the first recorded message is always the test's own.
    void SetUp() override {
        WorkspaceFixture::SetUp();
        ws.Header.ProjectFileName = Example();
        ASSERT_TRUE(FileOpen(ws));
        ui.messages.clear();
    }

    static std::string Example() { return (test::ExamplesDir() / "Longwall_Gob_Over.VSK").string(); }

    // A missing child is reported, with its name, through a non-fatal check, because fatal gtest
    // assertions need a function that returns void.
    template <class T = QLineEdit>
    static T* child(QWidget& parent, const char* name) {
        T* widget = parent.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Shows the dialog as the user sees it, with the focus inside.
    static void showActive(QWidget& window) {
        window.show();
        // The focus checks later on need the window to be active; a shown but inactive window
        // gives no widget the focus.
        test::Activate(&window);
        ASSERT_TRUE(window.isActiveWindow());
    }
};

// One case of the range check: `name` labels the trace, `value` goes into the box named `box`, and
// the rest is what the dialog must show: the current `tab`, the box holding the focus (`focus`)
// and the exact prompt (`message`).
struct DialogCheckRow {
    const char* name;
    const char* box;
    const char* value;
    KavoTab tab;
    const char* focus;
    const char* message;
};

// One row per tab: the message of the first failing test, the tab shown and
// the box with the focus. The two tabs that open disabled are opened.
TEST_F(KavoWindowsTest, CheckShowsMessageTabAndFocus) {
    // Each row breaks one field and leaves the others as loaded. For example, headgate 20 lies
    // outside 0.1-10, and that is the bound quoted in the expected prompt.
    const DialogCheckRow rows[] = {
        {"height", "Text1", "0", KavoTab::Standard, "Text1",
         "Invalid entry height\r\nValid range is: 0.3 to 30 ft"},
        {"crosscut", "Text5", "14", KavoTab::Standard, "Text5",
         "Invalid crosscut spacing\r\nValid range is: more than 0 to 1000 ft"},
        {"coal strength", "txtCoalStrength", "0", KavoTab::Defaults, "txtCoalStrength",
         "Invalid in situ coal strength"},
        {"headgate factor", "Text10", "20", KavoTab::CmrrSizing, "Text10",
         "Headgate: Value '20' is outside input range\r\nValid range is: 0.1-10"},
        {"second spacing", "Text14_2", "0", KavoTab::Standard, "Text14_2", "Invalid entry spacing"},
        {"advanced angle", "Text22_1", "30", KavoTab::Advanced, "Text22_1", "Invalid crosscut angle"},
    };
    for (const DialogCheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new dialog for each row, so a value broken by an earlier row cannot be the first
        // failure reported for the next one.
        KavoInputDialog dialog(ws, nullptr);
        showActive(dialog);
        child(dialog, row.box)->setText(row.value);
        // Only the advanced-angle row also writes 150 into these two boxes, so its own failing
        // check is reached with them set.
        if (row.tab == KavoTab::Advanced) {
            child(dialog, "Text23_1")->setText("150");
            child(dialog, "Text23_2")->setText("150");
        }
        // The messages are cleared after the edits, so the count of exactly one below belongs to
        // checkFields alone. It stops at the first failing field.
        ui.messages.clear();
        EXPECT_FALSE(dialog.checkFields());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, row.message);
        EXPECT_EQ(ui.messages[0].title, "Project Parameters: Range Error");
        // The KavoTab values are used directly as tab indexes of the dialog's tab widget.
        EXPECT_EQ(dialog.tabs()->currentIndex(), static_cast<int>(row.tab));
        EXPECT_TRUE(dialog.tabs()->isTabEnabled(static_cast<int>(row.tab)));
        EXPECT_TRUE(child(dialog, row.focus)->hasFocus());
    }
}

TEST_F(KavoWindowsTest, OkStoresOnlyChangesAndCancelAsksBeforeDiscarding) {
    // The stored parameters before any dialog, compared after an OK with no edits and after a
    // discarded edit.
    const KavoParams before = ws.KavoInput;
    {
        KavoInputDialog dialog(ws, nullptr);
        // An OK with no edits leaves the parameters equal and ProjectSaved at 255. It is the
        // edited OK further down that drops the flag to 0.
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(ws.KavoInput, before);
        EXPECT_EQ(ws.State.ProjectSaved, 255);
        EXPECT_TRUE(historyHas("Project Parameters Not Modified"));
    }
    {
        KavoInputDialog dialog(ws, nullptr);
        showActive(dialog);
        child(dialog, "Text2")->setText("900");
        // The first Cancel is answered No, so the dialog must stay open. The second is answered
        // Yes and closes it. In both cases the edit never reaches ws.KavoInput.
        ui.scriptedAnswers = {MessageAnswer::No};
        button(dialog, "Cancel")->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(ui.messages.back().prompt, "Changes in Input Data will be discarded. Proceed?");
        ui.scriptedAnswers = {MessageAnswer::Yes};
        button(dialog, "Cancel")->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(ws.KavoInput, before);
    }
    {
        KavoInputDialog dialog(ws, nullptr);
        QSignalSpy modified(&dialog, &KavoInputDialog::projectModified);
        // The dialog is never shown here; accept() alone stores the fields.
        child(dialog, "Text2")->setText("900");
        // Five entries: the new pillars take pillar 1's spacing.
        auto* entries = child<QComboBox>(dialog, "Combo1");
        // setCurrentIndex does not emit `activated`, which Qt sends only for user choices, so the
        // signal is emitted by hand to run the dialog's handler. Index 3 is the five-entry choice,
        // as NumberOfEntries 5 confirms after OK.
        entries->setCurrentIndex(3);
        emit entries->activated(3);
        EXPECT_EQ(child(dialog, "Text14_4")->text(), child(dialog, "Text14_1")->text());
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(ws.KavoInput.DepthOfCover, 900.0f);
        EXPECT_EQ(ws.KavoInput.NumberOfEntries, 5);
        EXPECT_EQ(ws.State.ProjectSaved, 0);
        // One accepted edit emits projectModified exactly once.
        EXPECT_EQ(modified.count(), 1);
        EXPECT_TRUE(historyHas("Project Parameters Modified"));
    }
}

TEST_F(KavoWindowsTest, WarningOnLeavingCoalStrengthHoldsTheNextOk) {
    KavoInputDialog dialog(ws, nullptr);
    showActive(dialog);
    dialog.tabs()->setCurrentIndex(static_cast<int>(KavoTab::Defaults));
    QLineEdit* strength = child(dialog, "txtCoalStrength");
    // The focus is placed in the strength box first, so the OK click takes the focus away from it,
    // which is the leaving that raises the warning.
    strength->setFocus();
    strength->setText("850");
    button(dialog, "OK")->click();
    ASSERT_FALSE(ui.messages.empty());
    // rfind with position 0 is a starts-with test: it returns 0 only when the prompt begins with
    // the text.
    EXPECT_EQ(ui.messages.back().prompt.rfind("Warning: The Kavo case history data base", 0), 0u);
    EXPECT_TRUE(dialog.isVisible());
    // OK is held for a moment after the warning; it closes the dialog once
    // the hold is over, however long the machine takes to get there.
    for (int tries = 0; tries < 3000 && dialog.isVisible(); ++tries) {
        QTest::qWait(10);
        button(dialog, "OK")->click();
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ws.KavoInput.CoalStrength, 850.0f);
}

// The Results button runs the pipeline from the dialog's fields and opens the
// results window on page 1 with the numbers of the batch program.
TEST_F(KavoWindowsTest, ResultsRunOpensPageOneWithTheBatchNumbers) {
    KavoInputDialog dialog(ws, nullptr);
    QSignalSpy shown(&dialog, &KavoInputDialog::resultsShown);
    child<QPushButton>(dialog, "cmdResults")->click();
    // The last prompt is streamed with the failure, so a run that ended in an error message says
    // why no results window appeared.
    ASSERT_EQ(shown.count(), 1) << (ui.messages.empty() ? std::string() : ui.messages.back().prompt);
    // The signal's first argument carries the results window as a QWidget*; the cast fails to null
    // for any other widget.
    auto* results = qobject_cast<KavoResultsWindow*>(shown.at(0).at(0).value<QWidget*>());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->page(), 1);
    EXPECT_TRUE(child<QPlainTextEdit>(dialog, "txtProgress")
                    ->toPlainText()
                    .contains("Reading Multi Seam Stress ..."));
    EXPECT_EQ(ws.KavoInput, ws.KavoWork);  // the stored copy untouched, the working copy from the fields

    const QString cli = QString::fromStdString((test::BinaryDir() / "vesk-cli").string());
    for (int page = 1; page <= KavoResultsWindow::LastPage; ++page) {
        SCOPED_TRACE(page);
        QProcess batch;
        batch.start(cli, {"calc", QString::fromStdString(Example()), "--page", QString::number(page)});
        ASSERT_TRUE(batch.waitForFinished(120000));
        results->showPage(page);
        EXPECT_EQ(results->pageText(), QString::fromUtf8(batch.readAllStandardOutput()));
    }
    EXPECT_TRUE(results->pageText().contains("[Kavo SINGLE SEAM LOADS ON PILLAR SYSTEM"));

    // The graph list: a sweep stopped by the window's Cancel leaves no graph;
    // the same sweep left to run comes through and is handed on.
    QSignalSpy graphs(results, &KavoResultsWindow::graphReady);
    // The click lands as soon as the run has started.
    {
        // When the runner reports busy, the handler clicks the window's Cancel, so runGraph(0) is
        // stopped mid-run, returns false and emits no graphReady. Passing `results` as the context
        // drops the connection if the window is destroyed.
        const QMetaObject::Connection click = QObject::connect(
            &CalculationRunner::instance(), &CalculationRunner::busyChanged, results, [&](bool busy) {
                if (busy) button(*results, "Cancel")->click();
            });
        EXPECT_FALSE(results->runGraph(0));
        // Disconnected before the second run, so that run is left to finish.
        QObject::disconnect(click);
    }
    EXPECT_EQ(graphs.count(), 0);
    // The uncancelled run succeeds and emits graphReady once, with graph index 0 as its argument.
    EXPECT_TRUE(results->runGraph(0));
    ASSERT_EQ(graphs.count(), 1);
    EXPECT_EQ(graphs.at(0).at(0).toInt(), 0);
    const std::string pdf = data_.file("report.pdf");
    // The PDF is written from the current page text and checked only by its `%PDF` header.
    ASSERT_TRUE(ExportReportPdf(ws.messenger(), QString::fromStdString(pdf), results->pageText()));
    EXPECT_EQ(test::ReadTextFile(pdf).rfind("%PDF", 0), 0u);
    results->close();
    EXPECT_TRUE(historyHas("Results displayed"));
}

// Without the stand-alone program the exchange file is kept and the message
// says where it is.
TEST_F(KavoWindowsTest, KavoButtonKeepsTheFileWhenTheProgramIsMissing) {
    // Direct access is switched on before the dialog is built. The click then writes the exchange
    // file to KavoExchangePath, which must begin with `Kavo_500`, and names that path in a prompt
    // beginning "Module: ".
    ws.Options.EnableDirectAccess = 1;
    KavoInputDialog dialog(ws, nullptr);
    button(dialog, "Kavo")->click();
    const std::string path = KavoExchangePath(ws.Paths);
    EXPECT_EQ(test::ReadTextFile(path).rfind("Kavo_500", 0), 0u);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().prompt.rfind("Module: ", 0), 0u);
    EXPECT_NE(ui.messages.back().prompt.find(path), std::string::npos);
}

}  // namespace
}  // namespace vesk

namespace vesk {
namespace {

// Every entry count, square and angled crosscuts: the pillars land inside the
// sketch and the sketch paints.
TEST_F(KavoWindowsTest, SketchDrawingStaysInsideItsArea) {
    KavoLayoutSketch sketch;
    // The sketch is never shown: grab() still renders it to a pixmap, and that pixmap must not be
    // null.
    sketch.resize(240, 180);
    for (int entries = 2; entries <= 5; ++entries) {
        for (float angle : {0.0f, 60.0f, 120.0f}) {
            SCOPED_TRACE(std::to_string(entries) + " entries, angle " + std::to_string(angle));
            sketch.setLayoutValues(18, 120, entries, {0, 80, 100, 90, 80, 0});
            sketch.setAdvancedValues({0, angle, angle, angle, angle, 0}, {0, 140, 140, 140, 140, 0});
            const QVector<QPolygonF> outlines = sketch.pillarOutlines();
            // The outline count is 6 × (entries − 1). For example, 2 entries give 6 outlines and 5
            // give 24.
            EXPECT_EQ(outlines.size(), 6 * (entries - 1));
            for (const QPolygonF& outline : outlines)
                EXPECT_TRUE(
                    QRectF(sketch.rect()).contains(sketch.layoutToWidget().map(outline).boundingRect()));
            EXPECT_FALSE(sketch.grab().isNull());
        }
    }
}

}  // namespace
}  // namespace vesk

namespace vesk {
namespace {

TEST_F(KavoWindowsTest, OptionsOkWritesTheSettingsAndCancelKeepsThem) {
    {
        KavoOptionsDialog options(ws, nullptr);
        // Building the dialog is enough to log the editing entry in the history.
        EXPECT_TRUE(historyHas("Editing Kavo Options"));
        // The radio buttons and check boxes are found by their visible text rather than by object
        // name.
        for (QRadioButton* b : options.findChildren<QRadioButton*>())
            if (b->text() == "ton/ft") b->setChecked(true);
        // Rejecting writes nothing: the unit setting stays at 0 and the history notes that nothing
        // changed.
        options.reject();
        EXPECT_EQ(ws.Options.KavoOutputStrGradUnits, 0);
        EXPECT_TRUE(historyHas("Options Not Modified"));
    }
    KavoOptionsDialog options(ws, nullptr);
    for (QRadioButton* b : options.findChildren<QRadioButton*>())
        if (b->text() == "ton/ft" || b->text() == "psf") b->setChecked(true);
    for (QCheckBox* c : options.findChildren<QCheckBox*>())
        if (c->text() == "Plot crosscut spacing dimensions") c->setChecked(false);
    options.accept();
    EXPECT_EQ(ws.Options.KavoOutputStrGradUnits, 1);
    EXPECT_EQ(ws.Options.KavoOutputStrUnits, 1);
    EXPECT_EQ(ws.Options.KavoPlotXcutDims, 0);
    // Accepting also writes the settings file; the new values are found there as `key=value` text.
    const std::string ini = test::ReadTextFile(ws.Paths.IniFileName);
    EXPECT_NE(ini.find("KavoOutputStrGradUnits=1"), std::string::npos);
    EXPECT_NE(ini.find("KavoPlotXcutDims=0"), std::string::npos);
}

}  // namespace
}  // namespace vesk
