/*
 * Exercises the input helpers on real widgets in an offscreen application: the numeric key filter
 * and RangeCheck on a line edit, getting and setting an index in a radio-button group, and how
 * ProgressBox joins appended text. The fixture collects every message the helpers raise in
 * ui.messages, so each test can count them and read their titles and prompts.
 */
#include "base/gui/input_helpers.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include "base/gui/progress_box.h"
#include "gui/offscreen_application.h"
#include "support/recording_messenger.h"

namespace vesk {
namespace {

class InputHelpersTest : public ::testing::Test, protected test::RecordingMessenger {
protected:
    // The offscreen application must exist before any test creates a widget.
    static void SetUpTestSuite() { test::EnsureOffscreenApplication(); }
};

TEST_F(InputHelpersTest, NumberBoxDropsNonNumericKeysAndChecksItsRange) {
    QWidget dialog;
    auto* box = new QLineEdit(&dialog);
    InstallNumericKeyFilter(box);
    // Only "-", "1", "2", the first "." and "5" get through; "a", the second "." and "x" are
    // dropped, giving "-12.5".
    QTest::keyClicks(box, "-1a2.5.x");
    EXPECT_EQ(box->text().toStdString(), "-12.5");
    box->home(false);
    QTest::keyClick(box, Qt::Key_Delete);  // caret keys and Delete pass
    EXPECT_EQ(box->text().toStdString(), "12.5");

    // 12.5 is below 20, so the check fails and raises one message whose title starts with the
    // given prefix. The whole text is selected so the user can retype it.
    EXPECT_FALSE(RangeCheck(msg, box, "Interburden Thickness", 20, 500, "Project Parameters: "));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Project Parameters: Range Error");
    EXPECT_EQ(box->selectedText(), box->text());
    box->setText("120");
    EXPECT_TRUE(RangeCheck(msg, box, "Interburden Thickness", 20, 500));
}

TEST_F(InputHelpersTest, OptionGroupSelectsByIndex) {
    QWidget dialog;
    QList<QAbstractButton*> group = {new QRadioButton("Kavo", &dialog), new QRadioButton("Ondar", &dialog)};
    // With no button checked the index is -1.
    EXPECT_EQ(OptionIndex(group), -1);
    EXPECT_TRUE(SetOptionIndex(msg, group, 1));
    EXPECT_EQ(OptionIndex(group), 1);
    // Index 2 is past the two buttons, so the call fails, leaves button 1 checked and reports an
    // internal error.
    EXPECT_FALSE(SetOptionIndex(msg, group, 2));
    EXPECT_EQ(OptionIndex(group), 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Internal Error: SetArrayIndex. Check input/form data.");
}

TEST_F(InputHelpersTest, ProgressBoxJoinsPiecesIntoLines) {
    ProgressBox box;
    box.start();
    box.appendText("Building solver model\r\nSeam 1, iteration ");
    box.appendText("12\r\n");
    // "\r\n" becomes "\n", and the second piece finishes the line the first one left open.
    EXPECT_EQ(box.toPlainText().toStdString(), "Building solver model\nSeam 1, iteration 12\n");
    box.finish();
    EXPECT_TRUE(box.isHidden());
}

}  // namespace
}  // namespace vesk
