#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "base/text_format.h"
#include "gui/modal_answer.h"
#include "gui/workspace_fixture.h"
#include "project/project_state.h"
#include "project/units.h"
#include "utilities/gui/file_conversion_window.h"
#include "utilities/gui/unit_calculator_window.h"
#include "utilities/project_conversion.h"

namespace vesk {
namespace {

class UnitToolsTest : public test::WorkspaceFixture {};

QStringList Results(const UnitCalculatorWindow& window, int tab, int units) {
    QStringList shown;
    for (int unit = 0; unit < units; ++unit) shown << window.resultBox(tab, unit)->text();
    return shown;
}

// Typed into the window: the input unit is chosen first, then the value is
// typed over the selected "0"; every keystroke converts.
TEST_F(UnitToolsTest, CalculatorConvertsWhatIsTyped) {
    UnitCalculatorWindow window(ws, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Unit Conversions");
    EXPECT_TRUE(historyHas("Loading Unit Conversion Form"));
    EXPECT_EQ(window.tabs()->currentIndex(), 0);
    EXPECT_EQ(window.inputBox(0)->text(), "0");
    EXPECT_TRUE(window.resultBox(0, 0)->isReadOnly());

    struct Row {
        int tab, unit;
        const char* typed;
        QStringList expected;
    } rows[] = {
        {0, 1, "1", {"12", "1", "30.48", "0.3048"}},
        {1,
         1,
         "1",
         {"2000", "1", QString::fromStdString(FormatGeneral(8.896440978786435)),
          QString::fromStdString(FormatGeneral(8.896440978786435 / 1000)), "2"}},
        {4, 0, "1", {"1", "12", "271447.137519685", "0.271447137519685"}},
        {3, 0, "abc", {"", "", "", "", ""}},
        {0, 1, "45,5", {"", "", "", ""}},  // 45.5 or 455: converted into neither
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        window.tabs()->setCurrentIndex(row.tab);
        QLineEdit* input = window.inputBox(row.tab);
        // The tab hands the focus to its input with the text selected.
        EXPECT_TRUE(input->hasFocus());
        EXPECT_EQ(input->selectedText(), input->text());
        window.unitButton(row.tab, row.unit)->click();
        input->setFocus();
        input->selectAll();
        QTest::keyClicks(input, row.typed);
        EXPECT_EQ(Results(window, row.tab, static_cast<int>(row.expected.size())), row.expected);
        // Text that is not a number is named under the box, not shown as 0.
        EXPECT_EQ(window.problemLabel(row.tab)->isVisibleTo(&window), row.expected.front().isEmpty());
    }
    EXPECT_TRUE(window.problemLabel(0)->text().endsWith(
        "'45,5': type numbers with a decimal point and no thousands separator"));
    // Choosing another unit converts the value again: 12 in are 1 ft.
    window.tabs()->setCurrentIndex(0);
    window.inputBox(0)->setText("12");
    window.unitButton(0, 0)->click();
    EXPECT_EQ(window.resultBox(0, 1)->text(), "1");
}

class FileConversionTest : public UnitToolsTest {
protected:
    void SetUp() override {
        UnitToolsTest::SetUp();
        ws.Header.UnitSystem = Metric;
        ws.Header.ProjectFileName = "/some/folder/a.VSK";
        ws.KavoInput.DepthOfCover = 152.4f;
        ws.State.ProjectSaved = ByteTrue;
        ws.State.NoData = 0;
    }

    // Opens the window as the command does and presses `button` once it is up.
    bool openAndPress(const QString& button) {
        const test::AnswerNextWindow<FileConversionWindow> answer(
            [this, button](FileConversionWindow* window) {
                shownCaption = window->windowTitle();
                metricEnabled = window->unitOption(Metric)->isEnabled();
                englishChecked = window->unitOption(English)->isChecked();
                for (QPushButton* b : window->findChildren<QPushButton*>())
                    if (b->text() == button) b->click();
            });
        return FileConversionWindow::openFor(ws, nullptr);
    }

    QString shownCaption;
    bool metricEnabled = true;
    bool englishChecked = false;
};

// Metric to English and back through the window: 152.4 m, 500 ft, 152.4 m;
// the name stays in the source's folder; the window closes after its message.
TEST_F(FileConversionTest, ConvertsThereAndBack) {
    ASSERT_TRUE(openAndPress("Convert"));
    EXPECT_EQ(shownCaption, "File Conversion Utility");
    EXPECT_FALSE(metricEnabled);  // the project's own system
    EXPECT_TRUE(englishChecked);
    EXPECT_TRUE(historyHas("Loading File Conversion Form"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, ConversionCompletedMessage);
    EXPECT_EQ(ws.Header.UnitSystem, English);
    EXPECT_EQ(ws.KavoInput.DepthOfCover, 500.0f);
    EXPECT_EQ(ws.Header.ProjectFileName, "/some/folder/English_a.VSK");
    EXPECT_EQ(ws.State.ProjectSaved, 0);

    ws.Header.ProjectFileName = "/some/folder/a.VSK";
    ws.State.ProjectSaved = ByteTrue;
    ASSERT_TRUE(openAndPress("Convert"));
    EXPECT_EQ(ws.Header.UnitSystem, Metric);
    EXPECT_EQ(ws.KavoInput.DepthOfCover, 152.4f);
    EXPECT_EQ(ws.Header.ProjectFileName, "/some/folder/Metric_a.VSK");

    // Cancel leaves the project as it is.
    ws.State.ProjectSaved = ByteTrue;
    EXPECT_FALSE(openAndPress("Cancel"));
    EXPECT_EQ(ws.Header.UnitSystem, Metric);
    EXPECT_EQ(ws.State.ProjectSaved, ByteTrue);
}

TEST_F(FileConversionTest, EmptyOrUnsavedProjectDoesNotOpen) {
    struct Row {
        uint8_t noData, saved;
        const char* message;
    } rows[] = {
        {ByteTrue, ByteTrue, "Current file is empty"},
        {0, 0, "Save Current File before accessing this option"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        ui.messages.clear();
        ws.State.NoData = row.noData;
        ws.State.ProjectSaved = row.saved;
        shownCaption.clear();
        EXPECT_FALSE(openAndPress("Convert"));
        EXPECT_TRUE(shownCaption.isEmpty());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, row.message);
        EXPECT_EQ(ws.Header.UnitSystem, Metric);
    }
}

}  // namespace
}  // namespace vesk
