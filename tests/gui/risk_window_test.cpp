// The uncertainty study's dialog and window: where they open from, the
// dialog's rows and refusals, and the window filled in from the study with
// the batch program's summary, its cancel and its exports.
#include "analysis/gui/risk_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <nlohmann/json.hpp>

#include "analysis/gui/risk_dialog.h"
#include "analysis/gui/study_window_commands.h"
#include "app/main_window.h"
#include "graphs/gui/verdict_color.h"
#include "gui/workspace_fixture.h"
#include "longwall/gui/kavo_results_window.h"
#include "project/project_file.h"
#include "retreat/gui/ondar_results_window.h"

namespace vesk {
namespace {

constexpr int StudyWaitMs = 300000;  // the worst case of a slow shared machine, not a pace

// Path of a project in the examples folder.
std::string ExamplePath(const char* name) {
    return (test::ExamplesDir() / name).string();
}

// `vesk-cli risk` of the same study, its JSON or its exit and messages.
struct BatchRun {
    // Stays -1 when the program did not finish in time.
    int exitCode = -1;
    std::string out, err;
};
BatchRun RunBatch(const QStringList& args) {
    QProcess batch;
    // The command-line program from the build folder, with the risk command first and the caller's
    // arguments after it.
    batch.start(QString::fromStdString((test::BinaryDir() / "vesk-cli").string()),
                QStringList{"risk"} + args);
    BatchRun run;
    // On a timeout the run comes back with exit code -1 and empty outputs.
    if (!batch.waitForFinished(StudyWaitMs)) return run;
    run.exitCode = batch.exitCode();
    run.out = batch.readAllStandardOutput().toStdString();
    run.err = batch.readAllStandardError().toStdString();
    return run;
}

// Builds its own main windows, so it needs only the home folder and the offscreen application.
class RiskEntryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static test::TempDir home;
        test::UseHomeFolder(home.path());
        test::EnsureOffscreenApplication();
    }
};

TEST_F(RiskEntryTest, OutputMenuAndBothResultsWindowsListsOpenTheDialog) {
    MainWindow window;
    window.startUp(ExamplePath("Longwall_Gob_Over.VSK"), false);
    // The Output menu command for the study, looked up by its command id.
    QAction* entry = window.action(Command::Uncertainty);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "&Uncertainty...");
    entry->trigger();
    // The dialog opens as a child of the main window, so it is found there.
    auto* dialog = window.findChild<RiskDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->reject();

    for (const char* example : {"Longwall_Gob_Over.VSK", "RoomPillar_Retreat1_Gob_Over.VSK"}) {
        SCOPED_TRACE(example);
        ASSERT_TRUE(window.openProject(QString::fromStdString(ExamplePath(example))));
        // The calculation opens the results window of the project's method: longwall or retreat.
        ASSERT_TRUE(window.calculate());
        QWidget* results = window.findChild<KavoResultsWindow*>();
        // Falls back to the retreat window when no longwall window is shown.
        if (results == nullptr || !results->isVisible()) results = window.findChild<OndarResultsWindow*>();
        ASSERT_NE(results, nullptr);
        auto* list = results->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        // The last entry, right after the design map's.
        ASSERT_EQ(list->item(list->count() - 1)->text(), "Uncertainty...");
        EXPECT_EQ(list->item(list->count() - 2)->text(), "Design Map...");
        // Clicking the list's last item opens the dialog as a child of that results window.
        emit list->itemClicked(list->item(list->count() - 1));
        auto* fromList = results->findChild<RiskDialog*>();
        ASSERT_NE(fromList, nullptr);
        EXPECT_TRUE(fromList->isVisible());
        fromList->reject();
        results->close();
        // Lets the close be handled before the next project is opened.
        QApplication::processEvents();
    }
}

// A workspace with a recording front end and the longwall example open.
class RiskWindowTest : public test::WorkspaceFixture {
protected:
    void open(const char* example) {
        ws.Header.ProjectFileName = ExamplePath(example);
        ASSERT_TRUE(FileOpen(ws));
        // Messages from opening are cleared, so tests count only their own.
        ui.messages.clear();
    }

    // The dialog with `input` ticked and its parameters typed.
    static void tick(RiskDialog& dialog, const QString& input, int kind, const QStringList& parameters) {
        // Each input's widgets are named by a prefix and the input's key, the parameter boxes by
        // their position.
        dialog.findChild<QCheckBox*>("vary-" + input)->setChecked(true);
        dialog.findChild<QComboBox*>("distribution-" + input)->setCurrentIndex(kind);
        for (int i = 0; i < parameters.size(); ++i)
            dialog.findChild<QLineEdit*>(QString("parameter%1-").arg(i) + input)->setText(parameters[i]);
    }

    // The window of the study the dialog makes from `seed`, 6 samples of
    // depth and interburden, run to its end on two workers.
    std::unique_ptr<RiskWindow> runStudy(const char* seed) {
        // Depth normal about 750 with SD 60 and interburden lognormal about 60 with 12, as
        // batchStudy gives them.
        RiskDialog dialog(ws);
        tick(dialog, "depth", 0, {"750", "60"});
        tick(dialog, "interburden", 1, {"60", "12"});
        dialog.findChild<QLineEdit*>("samples")->setText("6");
        dialog.findChild<QLineEdit*>("seed")->setText(seed);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // takeStudy hands the study from the dialog to the window.
        auto window = std::make_unique<RiskWindow>(ws, dialog.takeStudy());
        // The window is owned by the unique_ptr, so closing it must not also delete it.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        return window;
    }
    // The same study for the batch program, its inputs in the dialog's order
    // (the order of the exported columns; the draws do not depend on it).
    static const QStringList& batchStudy() {
        // The seed is added by each caller, so the same list serves the JSON and the CSV runs.
        static const QStringList args = {
            "--vary", "interburden=lognormal:60:12", "--vary", "depth=normal:750:60", "--samples", "6",
            "--lhs"};
        return args;
    }
};

TEST_F(RiskWindowTest, DialogListsTheInputsWithTheProjectsValuesAndRefusesWhatCannotBeStudied) {
    open("Longwall_Gob_Over.VSK");
    RiskDialog dialog(ws);
    // Every input off, normal about the project's value with a tenth of it as SD.
    EXPECT_EQ(dialog.findChild<QLabel*>("project-depth")->text(), "750 (ft)");
    EXPECT_EQ(dialog.findChild<QLabel*>("project-interburden")->text(), "60 (ft)");
    EXPECT_EQ(dialog.findChild<QLabel*>("project-cmrr")->text(), "50");
    // All six inputs start off, with their distribution boxes disabled.
    for (const char* input : {"interburden", "depth", "crosscut", "entry-centers", "height", "cmrr"}) {
        SCOPED_TRACE(input);
        auto* box = dialog.findChild<QCheckBox*>(QString("vary-") + input);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(dialog.findChild<QComboBox*>(QString("distribution-") + input)->isEnabled());
    }
    EXPECT_EQ(dialog.findChild<QLineEdit*>("parameter0-depth")->text(), "750");
    // The default SD is a tenth of the project's 750.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("parameter1-depth")->text(), "75");
    // The default sample count and Latin hypercube sampling match the batch program's --lhs run.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("samples")->text(), "1000");
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("latinHypercube")->isChecked());
    // A triangular distribution shows its third box, refilled about the value.
    tick(dialog, "depth", 3, {});
    EXPECT_TRUE(dialog.findChild<QComboBox*>("distribution-depth")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QLineEdit*>("parameter2-depth")->isHidden());
    // Choosing the triangular kind refills the second box with the project's value, 750.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("parameter1-depth")->text(), "750");

    // Each refusal keeps the dialog open with one Range Error message and no study to take.
    const struct {
        int kind;
        QStringList parameters;
        const char* samples;
        std::string message;
    } refusals[] = {
        {0, {"750", "0"}, "1000", "Depth of Cover: the standard deviation must be more than 0"},
        {2, {"800", "700"}, "1000", "Depth of Cover: LOW must be less than HIGH"},
        {3, {"700", "950", "900"}, "1000", "Depth of Cover: the MODE must lie from LOW to HIGH"},
        {0, {"750", "60"}, "1", "Samples must be a whole number from 2 to 1000000"},
        {2, {"6000", "7000"}, "1000", "depth: the model refuses every value of uniform:6000:7000"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.message);
        tick(dialog, "depth", r.kind, r.parameters);
        dialog.findChild<QLineEdit*>("samples")->setText(r.samples);
        ui.messages.clear();
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(ui.messages.size(), 1u);
        // Only the start of the prompt is matched, so text after the reason may vary.
        EXPECT_EQ(ui.messages[0].prompt.rfind(r.message, 0), 0u) << ui.messages[0].prompt;
        EXPECT_EQ(ui.messages[0].title, "Uncertainty: Range Error");
        EXPECT_EQ(dialog.takeStudy(), nullptr);
    }
    // With no input ticked the dialog refuses with its own message.
    dialog.findChild<QCheckBox*>("vary-depth")->setChecked(false);
    ui.messages.clear();
    dialog.accept();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Tick at least one input to vary");
}

TEST_F(RiskWindowTest, WindowShowsTheBatchProgramsSummaryAndExportsItsTables) {
    open("Longwall_Gob_Over.VSK");
    std::unique_ptr<RiskWindow> window = runStudy("17");
    window->show();
    QSignalSpy finished(window.get(), &RiskWindow::finished);
    // Two workers; finished is waited on because the study runs off the GUI thread.
    window->start(2);
    ASSERT_TRUE(finished.wait(StudyWaitMs));
    EXPECT_FALSE(window->running());
    EXPECT_EQ(window->findChild<QProgressBar*>("progress")->value(), 10);  // the tornado's 4 and 6 samples
    EXPECT_TRUE(window->findChild<QLabel*>("timeLeft")->text().startsWith("Done in"));

    // The same study and seed through the batch program, whose JSON holds the reference figures.
    const BatchRun batch =
        RunBatch(QStringList{QString::fromStdString(ExamplePath("Longwall_Gob_Over.VSK"))} + batchStudy() +
                 QStringList{"--seed", "17", "--json"});
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    const nlohmann::json json = nlohmann::json::parse(batch.out);
    const RiskSummary& summary = window->summary();
    EXPECT_EQ(summary.Ok, json["counts"]["ok"].get<int>());
    ASSERT_EQ(summary.Stages.size(), json["probabilities"].size());
    for (const RiskStageSummary& stage : summary.Stages) {
        SCOPED_TRACE(stage.Name);
        // Three verdict conditions per stage, looked up in the JSON by stage name and verdict
        // word.
        for (size_t c = 0; c < 3; ++c) {
            const nlohmann::json& p =
                json["probabilities"][stage.Name][std::string(VerdictWord(RiskConditions[c]))];
            EXPECT_DOUBLE_EQ(stage.Conditions[c].P, p["p"].get<double>());
            EXPECT_DOUBLE_EQ(stage.Conditions[c].High, p["high"].get<double>());
        }
    }
    // The table shows the batch program's summary rows.
    const QTableWidget& table = window->summaryTable();
    // Row 0 is the sample count, 6 for this study.
    ASSERT_GT(table.rowCount(), 4);
    EXPECT_EQ(table.item(0, 1)->text(), "samples ok");
    EXPECT_EQ(table.item(0, 2)->text(), "6");

    // Each stage's bars in the verdict colours, as tall as their shares.
    const QImage picture = window->commands().picture();
    const QRectF target(QPointF(), RiskPainter::logicalSize());
    for (size_t s = 0; s < summary.Stages.size(); ++s) {
        for (size_t c = 0; c < 3; ++c) {
            const QRectF bar = window->painter().probabilityBar(target, s, c);
            // Only bars with a share of at least 0.2 are sampled for their colour.
            if (summary.Stages[s].Conditions[c].P < 0.2) continue;
            const QPointF inside = bar.center() + QPointF(bar.width() / 4, 0);  // beside the whisker
            // The picture is drawn at its device pixel ratio, so the logical point is scaled
            // before reading the pixel.
            EXPECT_EQ(picture.pixelColor((inside * picture.devicePixelRatio()).toPoint()),
                      VerdictColor(RiskConditions[c]))
                << s << " " << c;
        }
    }

    // Export: the batch program's CSV byte for byte, and its workbook.
    const std::string csv = data_.file("window.csv");
    const std::string batchCsv = data_.file("batch.csv");
    ASSERT_TRUE(window->exportTo(QString::fromStdString(csv)));
    ASSERT_TRUE(window->exportTo(QString::fromStdString(data_.file("window.xlsx"))));
    // The workbook is a zip file, which starts with "PK".
    EXPECT_EQ(test::ReadTextFile(data_.file("window.xlsx")).rfind("PK", 0), 0u);
    ASSERT_EQ(RunBatch(QStringList{QString::fromStdString(ExamplePath("Longwall_Gob_Over.VSK"))} +
                       batchStudy() + QStringList{"--seed", "17", "--csv", QString::fromStdString(batchCsv)})
                  .exitCode,
              0);
    EXPECT_EQ(test::ReadTextFile(csv), test::ReadTextFile(batchCsv));
    EXPECT_TRUE(historyHas("Uncertainty: 6 of 6 samples calculated"));
    const std::string png = data_.file("window.png");
    ASSERT_TRUE(window->commands().savePictureTo(QString::fromStdString(png)));
    // The saved picture is twice the painter's logical size.
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), RiskPainter::logicalSize() * 2);

    // Print draws the picture on a page of its own, here a PDF file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(data_.file("window.pdf")));
    window->commands().printOn(printer);
    EXPECT_EQ(test::ReadTextFile(data_.file("window.pdf")).rfind("%PDF", 0), 0u);
    EXPECT_TRUE(historyHas("Printing Uncertainty"));
}

TEST_F(RiskWindowTest, CancelKeepsTheDoneSamplesAndShowsThem) {
    open("Longwall_Gob_Over.VSK");
    std::unique_ptr<RiskWindow> window = runStudy("3");
    // Cancelled from the worker the moment the first sample is done: the
    // calculations under way finish, nothing starts after.
    QObject::connect(
        window.get(), &RiskWindow::jobCalculated, window.get(),
        [&window](int sample) {
            // Only a sample number of 0 or more triggers the cancel.
            if (sample >= 0) window->cancel();
        },
        Qt::DirectConnection);
    QSignalSpy finished(window.get(), &RiskWindow::finished);
    window->start(2);
    ASSERT_TRUE(finished.wait(StudyWaitMs));
    const RiskSummary& summary = window->summary();
    EXPECT_GE(summary.Ok, 1);
    EXPECT_GE(summary.NotRun, 4);
    EXPECT_EQ(summary.Ok + summary.NotRun, 6);
    // Each condition's total counts only the samples that completed.
    EXPECT_EQ(summary.Stages[0].Conditions[0].Total, summary.Ok);
    EXPECT_EQ(window->findChild<QProgressBar*>("progress")->value(), window->study().jobsDone());
    EXPECT_TRUE(window->findChild<QLabel*>("timeLeft")->text().startsWith("Cancelled after"));
    // Row 3 of the summary table reports the samples not run.
    EXPECT_EQ(window->summaryTable().item(3, 2)->text(), QString::number(summary.NotRun));
}

TEST_F(RiskWindowTest, AStudyTheChecksRefuseSaysWhyAndWritesNothing) {
    open("Longwall_Gob_Over.VSK");
    // An interburden of 0 makes every sample fail the input checks.
    ws.VeskInput.InterburdenThickness = 0;
    RiskDialog dialog(ws);
    tick(dialog, "depth", 0, {"750", "60"});
    dialog.findChild<QLineEdit*>("samples")->setText("3");
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    RiskWindow window(ws, dialog.takeStudy());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy finished(&window, &RiskWindow::finished);
    window.start(1);
    ASSERT_TRUE(finished.wait(StudyWaitMs));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt.rfind("The input checks refuse every sample: ", 0), 0u);
    EXPECT_NE(ui.messages[0].prompt.find("Invalid interburden thickness"), std::string::npos);
    // All three samples are listed as refused.
    EXPECT_TRUE(window.findChild<QLabel*>("sampleMessages")->text().startsWith("3 refused"));
    ui.messages.clear();
    const std::string csv = data_.file("never.csv");
    // With no completed sample the export is refused and no file is made.
    EXPECT_FALSE(window.exportTo(QString::fromStdString(csv)));
    EXPECT_FALSE(std::filesystem::exists(csv));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "No sample of the study has completed: there is nothing to export.");
}

}  // namespace
}  // namespace vesk
