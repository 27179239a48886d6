/*
 * Drives the retreat layout plots through the widgets a user would touch. The parameters dialog
 * either opens a plot window or draws the sketch inside itself. The results window opens plots of
 * one run. The plot window keeps its proportions and writes the same drawing to picture files and
 * printers. Each test loads the example project into a new main window and swaps the workspace's
 * message interface for a recorder, so prompts are read back with lastPrompt and questions are
 * answered from scriptedAnswers.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>

#include "analysis/workspace.h"
#include "app/main_window.h"
#include "base/recording_user_interface.h"
#include "base/text_format.h"
#include "gui/offscreen_application.h"
#include "retreat/gui/ondar_layout_view.h"
#include "retreat/gui/ondar_parameters_dialog.h"
#include "retreat/gui/ondar_plot_window.h"
#include "retreat/gui/ondar_results_window.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// The layout plots of the retreat example with one active section (five
// entries, row A left), messages recorded instead of shown.
class OndarPlotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static so the folder lasts as long as the suite's application, which is created once
        // rather than per test.
        static test::TempDir home;
        test::UseHomeFolder(home.path());
        // The home folder is set before the application is made; the platform variable is only set
        // when not already present, so a display can still be chosen from outside.
        test::EnsureOffscreenApplication();
    }
    void SetUp() override {
        main_ = std::make_unique<MainWindow>();
        main_->startUp("\"" + (test::ExamplesDir() / "RoomPillar_Retreat1_Gob_Over.VSK").string() + "\"",
                       false);
        // The main window's own interface is kept so TearDown can put it back; from here on the
        // workspace's messages go to ui_.
        screen_ = ws().Ui;
        ws().Ui = &ui_;
    }
    // Members are destroyed in reverse order, so ui_ goes before main_; restoring the pointer
    // first keeps the workspace from pointing at a dead recorder while the main window is torn
    // down.
    void TearDown() override { ws().Ui = screen_; }

    Workspace& ws() { return main_->workspace(); }
    // Gives an empty string when nothing was recorded, rather than reading back() of an empty
    // list.
    std::string lastPrompt() const { return ui_.messages.empty() ? "" : ui_.messages.back().prompt; }

    // The main window is the parent, but the returned pointer owns the dialog, so it is deleted at
    // the end of the test, before the main window.
    std::unique_ptr<OndarParametersDialog> openDialog() {
        auto dialog = std::make_unique<OndarParametersDialog>(ws(), main_.get());
        dialog->show();
        return dialog;
    }
    static void Click(QWidget& window, const QString& name) {
        auto* button = window.findChild<QPushButton*>(name);
        // ASSERT in a void helper only leaves the helper; the failure is still recorded with the
        // button's name, and the test carries on.
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
    }
    // The labels of the pillar columns (not of the leave rows) with their columns.
    static std::vector<std::pair<int, QString>> ColumnLabels(const OndarPlotWindow& window) {
        // layout().Labels and drawing.labels() are parallel: entry k of one is the text of entry k
        // of the other.
        const OndarLayoutPainter& drawing = window.picture()->drawing();
        std::vector<std::pair<int, QString>> labels;
        for (size_t k = 0; k < drawing.layout().Labels.size(); ++k)
            if (drawing.layout().Labels[k].LeaveRow == 0)
                labels.emplace_back(drawing.layout().Labels[k].Column,
                                    drawing.labels()[static_cast<qsizetype>(k)]);
        return labels;
    }

    std::unique_ptr<MainWindow> main_;
    RecordingUserInterface ui_;
    UserInterface* screen_ = nullptr;
};

TEST_F(OndarPlotTest, FromTheDialogTheDimensionPlotWithoutPlotTypes) {
    // With the child-window option on, View is expected to signal true and leave creating the
    // window to the listener, here the slot below.
    ws().Options.ViewChildWindow = 1;
    auto dialog = openDialog();
    QPointer<OndarPlotWindow> window;
    QObject::connect(dialog.get(), &OndarParametersDialog::layoutViewRequested, [&](bool inChildWindow) {
        if (inChildWindow) window = new OndarPlotWindow(ws(), dialog.get());
    });
    Click(*dialog, "cmdView");
    ASSERT_FALSE(window.isNull());
    window->show();
    EXPECT_EQ(window->windowTitle(), "View Plots");
    EXPECT_EQ(window->origin(), OndarPlotOrigin::InputDialog);
    // Plot types are numbered from 1 to OndarPlotTypeCount, so the loop starts at 1.
    for (int t = 1; t <= OndarPlotTypeCount; ++t) {
        EXPECT_FALSE(window->plotTypeAction(static_cast<OndarPlotType>(t))->isEnabled()) << t;
        EXPECT_FALSE(window->plotTypeAction(static_cast<OndarPlotType>(t))->isChecked()) << t;
    }
    const OndarLayoutPainter& drawing = window->picture()->drawing();
    EXPECT_EQ(drawing.title(),
              "Ondar: Actual Pillar Dimensions (width*length, ft).  Entries shown from left to right.");
    // 70 ft centres, 20 ft entries: 50 ft wide pillars between crosscuts.
    const auto labels = ColumnLabels(*window);
    EXPECT_FALSE(labels.empty());
    // The length is derived from the workspace rather than written in, so only the width part of
    // the label is fixed.
    const std::string length = FormatNumber(ws().OndarWork.CrosscutSpacing - ws().OndarWork.EntryWidth, "#0");
    for (const auto& [column, text] : labels) EXPECT_EQ(text.toStdString(), "50x" + length) << column;

    // Esc closes the window and gives the dialog back.
    QTest::keyClick(window.data(), Qt::Key_Escape);
    // Pending events are run so the closed window can be deleted before the QPointer is checked.
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(dialog->isEnabled());

    // Pillars without room give the message and draw nothing.
    OndarPlotData broken{ws().OndarWork, 0, {}};
    // Moving an entry's centre to one entry width leaves the pillars beside it no room.
    broken.Work.EntryCenters[2] = broken.Work.EntryWidth;
    // The check happens in the constructor: the message is recorded before any show, and the kept
    // layout has no pillars.
    OndarPlotWindow invalid(ws(), dialog.get(), OndarPlotOrigin::InputDialog, broken);
    EXPECT_EQ(lastPrompt(), "Invalid Pillar Dimensions");
    EXPECT_TRUE(invalid.picture()->drawing().layout().Pillars.empty());
    // reject() is expected to ask a question; the scripted Yes lets the dialog close.
    ui_.scriptedAnswers = {MessageAnswer::Yes};
    dialog->reject();
}

TEST_F(OndarPlotTest, FromTheResultsTheRunsStrengthsAndCapacities) {
    auto dialog = openDialog();
    OndarResultsWindow* results = nullptr;
    QObject::connect(dialog.get(), &OndarParametersDialog::resultsWindowOpened,
                     [&](OndarResultsWindow* opened) { results = opened; });
    Click(*dialog, "cmdResults");
    ASSERT_NE(results, nullptr) << lastPrompt();
    // Copied now: after the strengths are zeroed, a window reading the live state would label
    // every pillar "0", which EXPECT_GT on run's values and the label comparison would catch.
    const OndarModelState run = ws().Ondar;
    const std::string pillarPage = ws().OutBuf[4];
    // A graph run from the results window overwrites the model state; the
    // plots keep showing the run of the window.
    ws().Ondar.PillarStrength.fill(0);

    // Parented to the results window, whose run it shows and which it re-enables when closed.
    auto* window = new OndarPlotWindow(ws(), results);
    window->show();
    EXPECT_TRUE(window->plotTypeAction(OndarPlotType::PillarDimensions)->isChecked());
    for (int t = 1; t <= OndarPlotTypeCount; ++t) {
        const auto type = static_cast<OndarPlotType>(t);
        // The model has no per-pillar stresses: those plots stay off.
        EXPECT_EQ(window->plotTypeAction(type)->isEnabled(), t <= 3) << t;
    }
    struct Case {
        OndarPlotType type;
        // A reference into run, which outlives the loop; the braced Case list also lives until the
        // loop ends.
        const OndarModelState::PillarValues& values;
        const char* reportPattern;
        std::string unit;
    };
    for (const Case& c :
         {Case{OndarPlotType::UnitPillarStrength, run.PillarStrength, "##0.00", run.StressLabel},
          Case{OndarPlotType::PillarLoadBearingCapacity, run.PillarCapacity, "#.00E+00", run.LoadLabel}}) {
        SCOPED_TRACE(OndarPlotName(c.type));
        window->plotTypeAction(c.type)->trigger();
        EXPECT_EQ(window->plotType(), c.type);
        EXPECT_TRUE(window->plotTypeAction(c.type)->isChecked());
        EXPECT_FALSE(window->plotTypeAction(OndarPlotType::PillarDimensions)->isChecked());
        EXPECT_NE(window->picture()->drawing().title().toStdString().find(c.unit), std::string::npos);
        for (const auto& [column, text] : ColumnLabels(*window)) {
            const double value = c.values[static_cast<size_t>(column)];
            EXPECT_GT(value, 0);
            // Labels round to whole numbers while the report uses its own pattern per type, so
            // each value is checked in both forms.
            EXPECT_EQ(text.toStdString(), FormatNumber(value, "#0")) << column;
            // The same value the pillar page of the report prints.
            EXPECT_NE(pillarPage.find(FormatNumber(value, c.reportPattern)), std::string::npos) << column;
        }
    }
    // Back to the dimensions: the labels change with the type.
    window->plotTypeAction(OndarPlotType::PillarDimensions)->trigger();
    // Dimension labels read width x length, so an 'x' in the first label shows the dimensions are
    // back.
    EXPECT_NE(ColumnLabels(*window).front().second.indexOf('x'), -1);

    window->close();
    EXPECT_TRUE(results->isEnabled());
    results->close();
    ui_.scriptedAnswers = {MessageAnswer::Yes};
    dialog->reject();
}

TEST_F(OndarPlotTest, WindowKeepsItsHeight510TwipsAboveItsWidth) {
    // The height stays 34 above the width and the short side grows: 400x400 raises the height to
    // 434, 300x500 widens to 466, and a size already in proportion is kept.
    EXPECT_EQ(OndarPlotWindow::proportioned({400, 400}), QSize(400, 434));
    EXPECT_EQ(OndarPlotWindow::proportioned({300, 500}), QSize(466, 500));
    EXPECT_EQ(OndarPlotWindow::proportioned({466, 500}), QSize(466, 500));

    OndarPlotWindow window(ws(), main_.get(), OndarPlotOrigin::InputDialog, {ws().OndarInput, 0, {}});
    ASSERT_FALSE(window.picture()->drawing().labels().isEmpty());
    window.show();
    window.resize(300, 200);
    // The correction happens as events are handled, so sizes are read after processing: 300 wide
    // gives 334 high, and 400 high gives 366 wide.
    QApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(300, 334));
    window.resize(200, 400);
    QApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(366, 400));

    // The same drawing goes into a picture file, as vector text.
    const test::TempDir folder;
    const QString path = QString::fromStdString((folder.path() / "layout.svg").string());
    QString error;
    ASSERT_TRUE(window.savePicture(path, error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(svg.contains("Ondar:"));
    EXPECT_TRUE(svg.contains(window.picture()->drawing().labels().front()));

    // Printed on one page at the printer's own resolution.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder.file("layout.pdf")));
    EXPECT_TRUE(window.printOn(printer));
    EXPECT_GT(std::filesystem::file_size(folder.file("layout.pdf")), 1000u);
}

TEST_F(OndarPlotTest, ViewDrawsInTheDialogWhenTheChildWindowIsOff) {
    // With the option off the signal still fires once, carrying false, and the dialog draws the
    // layout inside itself.
    ws().Options.ViewChildWindow = 0;
    auto dialog = openDialog();
    QSignalSpy views(dialog.get(), &OndarParametersDialog::layoutViewRequested);
    EXPECT_FALSE(dialog->layoutPictureShown());
    Click(*dialog, "cmdView");
    ASSERT_EQ(views.count(), 1);
    EXPECT_FALSE(views.at(0).at(0).toBool());
    ASSERT_TRUE(dialog->layoutPictureShown());
    OndarLayoutView* picture = dialog->layoutPicture();
    EXPECT_TRUE(picture->isVisible());
    // Five entries leave four pillars in each row.
    EXPECT_EQ(picture->drawing().layout().Pillars.size(),
              4u * static_cast<size_t>(picture->drawing().layout().Rows));
    const QImage image = picture->grab().toImage();
    // Every second pixel in both directions is sampled, a quarter of the picture; more than 200
    // pixels darker than grey 100 show the drawing is really painted.
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 200);

    // A changed value brings the sketch back.
    dialog->findChild<QLineEdit*>("txtEntryWidth")->setText("22");
    // setText alone, without Enter or a focus change, is enough to hide the picture.
    EXPECT_FALSE(dialog->layoutPictureShown());
    ui_.scriptedAnswers = {MessageAnswer::Yes};
    dialog->reject();
}

}  // namespace
}  // namespace vesk
