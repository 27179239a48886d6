#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "analysis/gui/run_progress_window.h"
#include "base/gui/progress_box.h"
#include "gui/modal_answer.h"
#include "gui/workspace_fixture.h"
#include "longwall/gui/kavo_input_dialog.h"
#include "retreat/gui/ondar_parameters_dialog.h"

namespace vesk {
namespace {

// The Results runs of the method dialogs, on a longwall and a retreat example.
class DialogRunsTest : public test::WorkspaceFixture {
protected:
    void Open(const char* example) {
        ws.Header.ProjectFileName = (test::ExamplesDir() / example).string();
        ASSERT_TRUE(FileOpen(ws));
        ui.messages.clear();
    }
    template <class T>
    static T* child(QWidget& parent, const char* name) {
        T* widget = parent.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

// The run shows its progress lines in a window of its own over the disabled
// dialog; the window's Cancel stops the run before a results window opens.
TEST_F(DialogRunsTest, ResultsRunShowsItsProgressAndCancels) {
    Open("Longwall_Gob_Over.VSK");
    KavoInputDialog dialog(ws, nullptr);
    QSignalSpy shown(&dialog, &KavoInputDialog::resultsShown);
    QString lines;
    {
        const test::AnswerNextWindow<RunProgressWindow> watch(
            [&](RunProgressWindow* window) {
                EXPECT_FALSE(dialog.isEnabled());
                EXPECT_TRUE(window->cancelButton()->isEnabled());
                QObject::connect(window->box(), &QPlainTextEdit::textChanged, window,
                                 [&lines, box = window->box()] { lines = box->toPlainText(); });
            },
            test::AnswerWhen::AtShow);
        child<QPushButton>(dialog, "cmdResults")->click();
        EXPECT_TRUE(watch.answered());
    }
    ASSERT_EQ(shown.count(), 1) << (ui.messages.empty() ? std::string() : ui.messages.back().prompt);
    EXPECT_TRUE(lines.contains("Invoking Multi Seam Calculations ...")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("avgSingleSeamStress = "));
    shown.at(0).at(0).value<QWidget*>()->close();

    {
        const test::AnswerNextWindow<RunProgressWindow> cancel(
            [](RunProgressWindow* window) { window->cancelButton()->click(); }, test::AnswerWhen::AtShow);
        child<QPushButton>(dialog, "cmdResults")->click();
    }
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(
        child<QPlainTextEdit>(dialog, "txtProgress")->toPlainText().endsWith("Calculations cancelled ..."));
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_TRUE(ui.messages.empty());
}

// A value the stress model cannot compute with is refused at the box, with
// the field and its range in an error box, and no run starts.
TEST_F(DialogRunsTest, ValuesBeyondTheModelAreRefusedBeforeTheRun) {
    Open("RoomPillar_Retreat1_Gob_Over.VSK");
    OndarParametersDialog dialog(ws, nullptr);
    child<QLineEdit>(dialog, "txtDepthCover")->setText("9999999");
    const test::AnswerNextWindow<RunProgressWindow> progress([](RunProgressWindow*) {});
    child<QPushButton>(dialog, "cmdResults")->click();
    EXPECT_FALSE(progress.answered());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Depth of Cover: Value '9999999' is outside the range the stress model can compute with\r\n"
              "Valid range is: more than 0 to 5000 ft");
    EXPECT_EQ(ui.messages[0].title, "Project Parameters: Range Error");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
}

}  // namespace
}  // namespace vesk
