/*
 * Tests the geometry dialog, the program options dialog, the layout sketch drawing and the solver
 * output window. The fixture builds a ProjectSession over a RecordingUserInterface and seeds it
 * with known parameters. Each test builds a widget over that session and drives it by object name
 * or button text. It then checks what the session stored, what messages the recorder captured, and
 * the dialog's focus, visibility and signals. Printing and viewer launching are sent to a
 * temporary folder and to an injected launcher, so the tests leave nothing outside the temporary
 * folders.
 */
#include "interaction/gui/geometry_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <map>

#include "base/recording_user_interface.h"
#include "gui/offscreen_application.h"
#include "interaction/gui/layout_large_view.h"
#include "interaction/gui/layout_sketch_painter.h"
#include "interaction/gui/vesk_options_dialog.h"
#include "project/project_session.h"
#include "project/units.h"
#include "stresslink/gui/solver_output_window.h"
#include "stresslink/solver_files.h"

namespace vesk {
namespace {

class GeometryGuiTest : public ::testing::Test {
protected:
    // Widgets can only be built once a QApplication exists, so the offscreen application is made
    // once, before any test of the suite runs.
    static void SetUpTestSuite() { test::EnsureOffscreenApplication(); }

    // session takes a reference to ui, and ui is declared first so it is constructed first; every
    // message box the dialogs raise is then captured in ui.messages instead of being shown.
    GeometryGuiTest() : session(ui) {
        session.Options.DisplayHistoryWin = 1;
        // Both flags start true so the OK test can see a real change turn them to false; the
        // widths below are the texts the boxes start with, such as the 600 checked later in the
        // disabled gob box.
        session.State.ProjectSaved = ByteTrue;
        session.State.NoData = ByteTrue;
        VeskParams& v = session.VeskInput;
        v.InterburdenThickness = 50;
        v.SeamThickness = 6;
        v.GobWidth = 600;
        v.RemnantWidth = 80;
        v.GobWidth1 = 300;
        v.GobWidth2 = 400;
    }

    // Matching ignores '&' so a mnemonic caption such as "&OK" still matches "OK"; the first match
    // wins, and a missing button records a non-fatal failure and returns nullptr.
    static QPushButton* Button(QWidget& w, const QString& text) {
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text().remove('&') == text) return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    // Unlike Button, a missing box records no failure here; it only yields nullptr.
    static QLineEdit* Box(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(name); }
    // A substring search over the whole history text, so it proves a line was written but not its
    // order or how often.
    bool HistoryHas(const std::string& line) const {
        return session.History.Text.find(line) != std::string::npos;
    }

    RecordingUserInterface ui;
    ProjectSession session;
};

// Each row starts from the stored values and sets only its listed boxes, then clicks OK. The first
// row zeroes both thicknesses but expects only the interburden message, which shows the checks
// stop at the first failure. Gob and remnant both at 0 report the gob width when previous mining
// is 0 and the remnant when it is 1. CMRR "20" is refused while "20.5" and "100" are accepted.
TEST_F(GeometryGuiTest, OkRunsTheChecksInOrderAndFocusesTheFailingBox) {
    struct Row {
        int previousMining;
        std::map<const char*, const char*> texts;
        const char* message;  // empty: the dialog is accepted
        const char* focus;
    } rows[] = {
        {0, {{"txtInter", "0"}, {"txtSeam", "0"}}, "Invalid interburden thickness", "txtInter"},
        {0, {{"txtInter", "abc"}}, "Invalid interburden thickness", "txtInter"},
        {0, {{"txtSeam", ""}}, "Invalid seam thickness", "txtSeam"},
        {0, {{"txtCMRR", "20"}}, "Invalid CMRR. CMRR should be between 20 and 100", "txtCMRR"},
        {0, {{"txtAge", "-1"}}, "Invalid age of older workings", "txtAge"},
        {0, {{"txtGobWidth", "0"}, {"txtRemnant", "0"}}, "Invalid gob width", "txtGobWidth"},
        {1, {{"txtGobWidth", "0"}, {"txtRemnant", "0"}}, "Invalid remnant width", "txtRemnant"},
        {1, {{"txtGobWidth1", "x"}}, "Invalid width of Gob 1", "txtGobWidth1"},
        {1, {{"txtGobWidth2", "-3"}}, "Invalid width of Gob 2", "txtGobWidth2"},
        {1, {{"txtCMRR", "20.5"}, {"txtAge", "0"}, {"txtGobWidth", "0"}}, "", nullptr},
        {0, {{"txtCMRR", "100"}, {"txtRemnant", ""}}, "", nullptr},
    };
    // Snapshot that every row is reset to, because an accepted row writes its values into
    // VeskInput.
    const VeskParams stored = session.VeskInput;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        ui.messages.clear();
        session.VeskInput = stored;  // an accepted row stores its values
        GeometryDialog dialog(session);
        dialog.show();
        // The layout option is set before the texts so the row is checked under that layout's set
        // of boxes.
        dialog.findChild<QRadioButton*>(row.previousMining ? "optPrevMining_1" : "optPrevMining_0")->click();
        for (const auto& [name, text] : row.texts) Box(dialog, name)->setText(text);
        Button(dialog, "OK")->click();
        // An empty message marks a row the dialog must accept; comparing the first character to
        // '\0' tests for the empty string.
        if (*row.message == '\0') {
            EXPECT_EQ(ui.messages.size(), 0u) << (ui.messages.empty() ? "" : ui.messages[0].prompt);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        // The message names the field, then (where the model limits it) the range.
        EXPECT_EQ(ui.messages[0].prompt.rfind(row.message, 0), 0u) << ui.messages[0].prompt;
        // Range text is expected exactly when the message is not the CMRR one, whose own wording
        // already gives its bounds of 20 and 100.
        EXPECT_EQ(ui.messages[0].prompt.find("Valid range is") != std::string::npos,
                  std::string_view(row.message).find("CMRR") == std::string_view::npos)
            << ui.messages[0].prompt;
        EXPECT_EQ(ui.messages[0].title, "Project Description: Range Error");
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
        // A refused OK leaves the dialog open with focus on the failing box, for example txtCMRR
        // after CMRR "20".
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->objectName(), row.focus);
    }
}

// First OK with nothing changed only logs "Not Modified" and leaves both project flags true. Then
// two changed controls are stored and an untouched width keeps its 300, both flags drop, and
// projectModified fires once.
TEST_F(GeometryGuiTest, OkStoresChangedControlsOnlyAndMarksTheProject) {
    {
        GeometryDialog dialog(session);
        EXPECT_TRUE(HistoryHas("Editing Vesk Parameters"));
        Button(dialog, "OK")->click();
        EXPECT_TRUE(HistoryHas("Vesk Parameters Not Modified"));
        EXPECT_EQ(session.State.ProjectSaved, ByteTrue);
        EXPECT_EQ(session.State.NoData, ByteTrue);
    }
    // Taken after the first dialog so the comparison below isolates what the second OK does to the
    // working copy.
    const VeskParams work = session.VeskWork;
    GeometryDialog dialog(session);
    QSignalSpy modified(&dialog, &GeometryDialog::projectModified);
    Box(dialog, "txtInter")->setText("75.5");
    dialog.findChild<QRadioButton*>("optVertical_1")->click();
    Button(dialog, "OK")->click();
    EXPECT_EQ(session.VeskInput.InterburdenThickness, 75.5f);
    EXPECT_EQ(session.VeskInput.VerticalPosition, 1);
    EXPECT_EQ(session.VeskInput.GobWidth1, 300.0f);
    EXPECT_EQ(session.VeskWork, work);  // OK never touches the working copy
    EXPECT_EQ(session.State.ProjectSaved, ByteFalse);
    EXPECT_EQ(session.State.NoData, ByteFalse);
    EXPECT_TRUE(HistoryHas("Vesk Parameters Modified"));
    EXPECT_EQ(modified.count(), 1);
}

// Cancel with no edits closes silently. After an edit it asks Yes/No, and No keeps the dialog
// open. With IssueWarningCancel at 0 the edit is dropped without any question.
TEST_F(GeometryGuiTest, CancelAsksBeforeDiscardingChangesWhenTheOptionIsOn) {
    const VeskParams stored = session.VeskInput;
    GeometryDialog dialog(session);
    dialog.show();
    Button(dialog, "Cancel")->click();  // nothing changed: no question
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(dialog.isVisible());

    dialog.show();
    Box(dialog, "txtSeam")->setText("9");
    // One scripted answer is consumed per question in order: No for this Cancel click, Yes for the
    // close below.
    ui.scriptedAnswers = {MessageAnswer::No, MessageAnswer::Yes};
    Button(dialog, "Cancel")->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Changes in Input Data will be discarded. Proceed?");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(dialog.isVisible());  // No keeps the dialog open
    dialog.close();                   // closing the window asks the same
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_FALSE(dialog.isVisible());
    // The typed "9" was discarded, so the stored parameters are unchanged.
    EXPECT_EQ(session.VeskInput, stored);

    session.Options.IssueWarningCancel = 0;
    GeometryDialog quiet(session);
    quiet.show();
    Box(quiet, "txtSeam")->setText("9");
    Button(quiet, "Cancel")->click();
    // Still two messages: with the warning option off no third question was asked.
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_FALSE(quiet.isVisible());
    EXPECT_EQ(session.VeskInput, stored);
}

// Metric units give labels in m and y. The previous-mining option moves input from the gob box to
// the remnant and gob 2 boxes. Next Form runs the same checks as OK, and on success it fills only
// the working copy.
TEST_F(GeometryGuiTest, LayoutOptionsSwitchTheBoxesAndNextFormFillsTheWorkingCopy) {
    session.Header.UnitSystem = Metric;
    GeometryDialog dialog(session);
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text().remove('&');
    EXPECT_TRUE(labels.contains("Interburden Thickness (m)"));
    EXPECT_TRUE(labels.contains("Width of Gob 2 (m)"));
    EXPECT_TRUE(labels.contains("Age of the Older Workings (y)"));
    EXPECT_TRUE(labels.contains("CMRR"));

    EXPECT_TRUE(Box(dialog, "txtGobWidth")->isEnabled());
    EXPECT_FALSE(Box(dialog, "txtRemnant")->isEnabled());
    dialog.findChild<QRadioButton*>("optPrevMining_1")->click();
    EXPECT_FALSE(Box(dialog, "txtGobWidth")->isEnabled());
    EXPECT_EQ(Box(dialog, "txtGobWidth")->text(), "600");  // disabled, value kept
    EXPECT_TRUE(Box(dialog, "txtRemnant")->isEnabled());
    EXPECT_TRUE(Box(dialog, "txtGobWidth2")->isEnabled());

    dialog.findChild<QRadioButton*>("optActMining_1")->click();
    // The picture index is ActiveMiningMode*4 + PreviousMining*2 + VerticalPosition, as the sketch
    // test builds it: 1*4 + 1*2 + 0 gives 6.
    EXPECT_EQ(LayoutSketchPainter::pictureIndex(dialog.currentValues()), 6);
    QSignalSpy next(&dialog, &GeometryDialog::nextFormRequested);
    Box(dialog, "txtInter")->setText("0");
    // Interburden "0" fails the check, so no nextFormRequested is emitted and the dialog stays
    // enabled.
    Button(dialog, "Next Form")->click();  // the check comes first
    EXPECT_EQ(next.count(), 0);
    EXPECT_TRUE(dialog.isEnabled());

    Box(dialog, "txtInter")->setText("33");
    Button(dialog, "Next Form")->click();
    ASSERT_EQ(next.count(), 1);
    EXPECT_EQ(next.at(0).at(0).toInt(), 1);
    EXPECT_EQ(session.VeskWork.InterburdenThickness, 33.0f);
    EXPECT_EQ(session.VeskWork.PreviousMining, 1);
    EXPECT_EQ(session.VeskInput.InterburdenThickness, 50.0f);  // stored only on OK
    // After handing on to the next form the dialog is left disabled.
    EXPECT_FALSE(dialog.isEnabled());
}

// "45,5" may be 45.5 or 455: the typed comma reaches the box, and OK and Next
// Form refuse the text with the box's message, storing nothing.
TEST_F(GeometryGuiTest, TypedCommaIsRefusedAndNothingIsStored) {
    const VeskParams stored = session.VeskInput;
    const VeskParams work = session.VeskWork;
    GeometryDialog dialog(session);
    dialog.show();
    QLineEdit* interburden = Box(dialog, "txtInter");
    interburden->clear();
    // keyClicks goes through the box's key handling, so any input filter applies; the comma passes
    // it and reaches the text.
    QTest::keyClicks(interburden, "45,5");
    EXPECT_EQ(interburden->text(), "45,5");
    // OK and Next Form each refuse the comma with the same message and focus, so neither copy of
    // the parameters changes.
    for (const char* button : {"OK", "Next Form"}) {
        SCOPED_TRACE(button);
        ui.messages.clear();
        Button(dialog, button)->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt,
                  "Invalid interburden thickness\r\nValue '45,5': type numbers with a "
                  "decimal point and no thousands separator");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), interburden);
    }
    EXPECT_EQ(session.VeskInput, stored);
    EXPECT_EQ(session.VeskWork, work);
    EXPECT_EQ(session.State.ProjectSaved, ByteTrue);
    // The age is not filtered and 0 is a valid age: "4,5" is refused all the same.
    interburden->setText("45.5");
    // The age box has no filter and 0 is a valid age, so a refusal here can only come from the
    // comma itself.
    Box(dialog, "txtAge")->setText("4,5");
    ui.messages.clear();
    Button(dialog, "OK")->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt.rfind("Invalid age of older workings\r\n", 0), 0u);
    EXPECT_EQ(session.VeskInput, stored);
}

TEST_F(GeometryGuiTest, ThicknessAndGobBoxesTakeOnlyNumbersAndEveryBoxSelectsAllOnFocus) {
    GeometryDialog dialog(session);
    dialog.show();
    QLineEdit* interburden = Box(dialog, "txtInter");
    interburden->clear();
    // Of "-1x2.5e" only the 'x' is dropped: the minus, digits, decimal point and exponent letter
    // are accepted.
    QTest::keyClicks(interburden, "-1x2.5e");
    EXPECT_EQ(interburden->text(), "-12.5e");
    QLineEdit* age = Box(dialog, "txtAge");  // not filtered: a letter gets in and the check counts it as 0
    age->clear();
    QTest::keyClicks(age, "1x");
    EXPECT_EQ(age->text(), "1x");
    QLineEdit* seam = Box(dialog, "txtSeam");
    // A synthetic focus-in with a mouse reason, as a click would give; processEvents runs pending
    // events before the selection is read.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(seam, &focusIn);
    QApplication::processEvents();
    // The whole text, the seam thickness 6 set in the fixture, is selected.
    EXPECT_EQ(seam->selectedText(), "6");
}

// Every combination draws on its area without a pixel on the border margin,
// at the dialog's size, at an odd shape and with a new project's zeros.
TEST_F(GeometryGuiTest, EverySketchStaysInsideItsArea) {
    // The dialog's sketch size, a tall narrow shape and a very wide one; the outer 6 pixels of
    // each must stay white.
    const QSize sizes[] = {{540, 336}, {300, 600}, {1800, 700}};
    const int margin = 6;
    // The eight indexes cover every mix of the three two-way options, and each is asserted to map
    // back to itself.
    for (int index = 0; index < 8; ++index) {
        for (bool zeros : {false, true}) {
            // A default-constructed VeskParams stands for a new project whose values are all zero.
            VeskParams g = zeros ? VeskParams{} : session.VeskInput;
            g.ActiveMiningMode = static_cast<int16_t>(index / 4);
            g.PreviousMining = static_cast<int16_t>(index / 2 % 2);
            g.VerticalPosition = static_cast<int16_t>(index % 2);
            ASSERT_EQ(LayoutSketchPainter::pictureIndex(g), index);
            for (const QSize& size : sizes) {
                SCOPED_TRACE(testing::Message() << "sketch " << index << (zeros ? " zeros " : " ")
                                                << size.width() << "x" << size.height());
                QImage image(size, QImage::Format_RGB32);
                image.fill(Qt::white);
                {
                    QPainter painter(&image);
                    LayoutSketchPainter(g, English).paint(painter, QRectF(image.rect()));
                }
                int inked = 0, outside = 0;
                for (int y = 0; y < size.height(); ++y) {
                    for (int x = 0; x < size.width(); ++x) {
                        // Any pixel that is not pure white counts as ink, whether from lines, fill
                        // or text.
                        if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
                        const bool border = x < margin || y < margin || x >= size.width() - margin ||
                                            y >= size.height() - margin;
                        (border ? outside : inked)++;
                    }
                }
                EXPECT_EQ(outside, 0);
                // At least a twentieth of the area must be inked, for example more than 9072
                // pixels at 540x336, so a blank or nearly blank sketch fails.
                EXPECT_GT(inked, size.width() * size.height() / 20);
            }
        }
    }
}

// The large view prints by painting the same drawing onto the page.
TEST_F(GeometryGuiTest, LargeViewPrintsTheSketchOnAPage) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.path() + "/sketch.pdf");
    LayoutLargeView::printSketch(session.VeskInput, English, printer);
    // A PDF above 5000 bytes is taken to mean the sketch was actually painted onto the page.
    EXPECT_GT(QFileInfo(folder.path() + "/sketch.pdf").size(), 5000);
}

// Each row is one range error: a blank minimum, a maximum over 150, and a minimum not below the
// maximum. Each leaves the dialog open on RangeTab with focus on the box at fault.
TEST_F(GeometryGuiTest, OptionsDialogChecksTheRangeOnItsTabAndStoresOnOk) {
    QTemporaryDir folder;
    // The INI path is sent to a temporary folder so the OK below writes there and the file can be
    // read back.
    session.Paths.IniFileName = (folder.path() + "/Vesk.INI").toStdString();
    struct Row {
        const char* min;
        const char* max;
        const char* message;
        const char* focus;
    } rows[] = {
        {"", "150", "Minimum Value (%): Blank field not allowed", "Text1"},
        {"80", "151", "Maximum Value (%): Value '151' is outside input range\r\nValid range is: 0-150",
         "Text2"},
        {"100", "100", "Invalid range for parametric graphs. Min Value should be < Max Value", "Text1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        ui.messages.clear();
        VeskOptionsDialog dialog(session);
        dialog.show();
        Box(dialog, "Text1")->setText(row.min);
        Box(dialog, "Text2")->setText(row.max);
        Button(dialog, "OK")->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, row.message);
        EXPECT_EQ(ui.messages[0].title, "Program Options: Range Error");
        EXPECT_EQ(dialog.findChild<QTabWidget*>()->currentIndex(), VeskOptionsDialog::RangeTab);
        EXPECT_EQ(dialog.focusWidget()->objectName(), row.focus);
        EXPECT_TRUE(dialog.isVisible());
    }

    {
        VeskOptionsDialog dialog(session);
        Box(dialog, "Text1")->setText("60");
        dialog.findChild<QCheckBox*>("chkJirn2DOut")->setChecked(true);
        // reject drops both edits: PlotRangeMin stays 80 and Jirn2DViewOutput stays 0.
        dialog.reject();
        EXPECT_TRUE(HistoryHas("Options Not Modified"));
        EXPECT_EQ(session.Options.PlotRangeMin, 80);
        EXPECT_EQ(session.Options.Jirn2DViewOutput, 0);
    }
    VeskOptionsDialog dialog(session);
    Box(dialog, "Text1")->setText("60");
    Box(dialog, "txtCellSizeEng")->setText("3.4");
    dialog.findChild<QCheckBox*>("chkJirn2DOut")->setChecked(true);
    dialog.findChild<QCheckBox*>("Check1")->setChecked(false);
    dialog.findChild<QRadioButton*>("optTmpDir_3")->click();
    Button(dialog, "OK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(session.Options.PlotRangeMin, 60);
    // The text "3.4" is stored as 3 in CellSizeEnglish.
    EXPECT_EQ(session.Options.CellSizeEnglish, 3);
    EXPECT_EQ(session.Options.Jirn2DViewOutput, 1);
    EXPECT_EQ(session.Options.ShowInputScreenOnLoad, 0);
    EXPECT_EQ(session.Options.iOptDir, 3);
    QFile ini(QString::fromStdString(session.Paths.IniFileName));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // The saved INI must hold the new values as key=value lines.
    EXPECT_TRUE(text.contains("PlotRangeMin=60"));
    EXPECT_TRUE(text.contains("iOptDir=3"));
}

// The injected launcher records "program|arguments" and returns true, so no viewer process is
// started. Returning false makes the window report that the program could not be started.
TEST_F(GeometryGuiTest, OutputWindowOpensEachSolverFileInTheViewer) {
    QTemporaryDir folder;
    session.Options.iOptDir = 3;
    session.Options.ExternalEditor = "myviewer";
    session.Paths.UserTempFolder = (folder.path() + "/").toStdString();
    // With iOptDir 3 the solver files are looked up in UserTempFolder under the project's base
    // name, giving folder/Longwall Over.
    const std::string project = "/data/Longwall Over.VSK";
    SolverOutputWindow window(session.Options, session.Paths, project, session.messenger());
    QStringList started;
    window.setLauncher([&](const QString& program, const QStringList& arguments) {
        started << program + "|" + arguments.join("|");
        return true;
    });
    auto* results = window.findChild<QPushButton*>("cmdResults");
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->text(), "Jirn2D Results");
    results->click();  // no run yet: said so, nothing started
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(ui.messages.size(), 1u);
    // Before any run the message names the missing results file, with the lower-case .vk1
    // extension although the project ends in .VSK.
    EXPECT_NE(ui.messages[0].prompt.find("Longwall Over.vk1"), std::string::npos);

    // Empty files are enough, since only their existence is needed before the viewer is launched.
    for (const char* extension : {".out", ".dat", ".vk1"}) {
        QFile file(
            QString::fromStdString(SolverFilePath(session.Options, session.Paths, project, extension)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    window.findChild<QPushButton*>("cmdOutput")->click();
    window.findChild<QPushButton*>("cmdInput")->click();
    results->click();
    const QString base = folder.path() + "/Longwall Over";
    // Each button opens its own file in the configured viewer: cmdOutput the .out, cmdInput the
    // .dat, and Results the .vk1.
    EXPECT_EQ(started, (QStringList{"myviewer|" + base + ".out", "myviewer|" + base + ".dat",
                                    "myviewer|" + base + ".vk1"}));

    window.setLauncher([](const QString&, const QStringList&) { return false; });
    results->click();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[1].prompt.find("'myviewer' could not be started"), std::string::npos);
}

}  // namespace
}  // namespace vesk
