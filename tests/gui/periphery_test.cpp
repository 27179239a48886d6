/*
 * Checks the program's surrounding pieces on the offscreen platform: the help window's topic
 * navigation and its word search over the manual, the toolbar and program icons drawn at several
 * sizes, copying a widget's image to the clipboard, and the update reminder's text and link. Each
 * test builds its own widgets on the one shared application.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cstdlib>

#include "app/update_reminder_dialog.h"
#include "base/gui/dialog_image.h"
#include "base/gui/help_window.h"
#include "base/gui/toolbar_icons.h"
#include "gui/offscreen_application.h"

namespace vesk {
namespace {

class PeripheryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureOffscreenApplication(); }
};

// The manual is copied beside the program by the build; the dialogs' Help
// buttons name these topics.
TEST_F(PeripheryTest, HelpWindowOpensTheDialogTopicsAndFallsBackToTheContents) {
    HelpWindow window(defaultHelpFolder());
    auto* browser = window.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    auto* contents = window.findChild<QListWidget*>();
    const struct {
        const char* topic;
        const char* heading;
    } cases[] = {{"VeskParameters.htm", "Geometry and Previous Seam Parameters"},
                 {"KavoParameters.htm", "Longwall Parameters (Kavo)"},
                 {"OndarParameters.htm", "Room-and-Pillar Retreat Parameters (Ondar)"},
                 {"Results.htm#verdict", "Reading the Results"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        EXPECT_TRUE(window.showTopic(c.topic));
        // A topic may carry an anchor after '#'; currentTopic holds only the page, so
        // "Results.htm#verdict" reports "Results.htm".
        EXPECT_EQ(window.currentTopic(), QString(c.topic).section('#', 0, 0));
        EXPECT_TRUE(browser->toPlainText().contains(c.heading));
        ASSERT_NE(contents->currentItem(), nullptr);
        EXPECT_EQ(contents->currentItem()->text(), c.heading);  // the contents follow the page
    }
    // Four pages were shown in turn, so the browser has history to go back through.
    EXPECT_TRUE(browser->isBackwardAvailable());

    // An unknown topic returns false but still leaves a page shown: the contents page.
    EXPECT_FALSE(window.showTopic("NoSuchTopic.htm"));
    EXPECT_EQ(window.currentTopic(), "index.htm");
    EXPECT_TRUE(browser->toPlainText().contains("Vesk User Manual"));
}

TEST_F(PeripheryTest, SearchListsThePagesHoldingEveryWord) {
    HelpWindow window(defaultHelpFolder());
    const struct {
        const char* words;
        const char* page;
        bool found;
    } cases[] = {
        {"vesk-cli", "BatchProgram.htm", true},
        {"ACTIVE mining ZONE", "OndarParameters.htm", true},  // case-insensitive, all words
        {"tailgate yellow", "Results.htm", true},
        {"tailgate yellow", "Units.htm", false},  // a page must hold every word
        {"Remnant Pillar", "VeskParameters.htm", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        // search gives a list of page names; each case checks only whether its one page is on it.
        EXPECT_EQ(window.search(c.words).contains(c.page), c.found);
    }
    // A word found nowhere and input of spaces only both give an empty list.
    EXPECT_TRUE(window.search("xyzzy").isEmpty());
    EXPECT_TRUE(window.search("   ").isEmpty());
}

// A missing resource entry or a missing SVG plugin gives null icons.
TEST_F(PeripheryTest, EveryToolbarIconAndTheProgramIconDrawAtEachSize) {
    QStringList names = toolbarIconNames();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = toolbarIcon(name);
        for (int size : {16, 24, 48}) {
            const QPixmap pixmap = icon.pixmap(size, size);
            ASSERT_FALSE(pixmap.isNull());
            // Drawn at the screen's pixel ratio, not scaled up from a small bitmap.
            EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(size, size));
            // Device pixels are the logical size times the ratio, rounded: 24 at a ratio of 1.5
            // gives 36.
            EXPECT_EQ(pixmap.width(), qRound(size * qApp->devicePixelRatio()));
            const QImage image = pixmap.toImage();
            const int w = image.width();
            // Two pixels on the middle row are sampled; the sum is above zero when either is not
            // fully transparent.
            EXPECT_GT(qAlpha(image.pixel(w / 2, w / 2)) + qAlpha(image.pixel(w / 3, w / 2)), 0);
        }
    }
    EXPECT_FALSE(applicationIcon().pixmap(64, 64).isNull());
}

TEST_F(PeripheryTest, DialogImageGoesToTheClipboardAtTheDevicePixelRatio) {
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("Interburden Thickness (ft)"));
    layout->addWidget(new QPushButton("OK"));
    dialog.resize(300, 120);
    dialog.show();
    // Cleared first, so any image found afterwards can only come from the copy.
    QApplication::clipboard()->clear();

    copyDialogImageToClipboard(&dialog);
    const QImage image = QApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    // A 300 x 120 widget at a ratio of 2 gives a 600 x 240 image.
    EXPECT_EQ(image.size(), dialog.size() * dialog.devicePixelRatio());

    copyDialogImageToClipboard(nullptr);  // no widget: nothing happens
    // The earlier image is still there, so the null call neither cleared nor replaced it.
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(PeripheryTest, UpdateReminderShowsTheReleaseTextAndTheLink) {
    UpdateReminderDialog dialog(nullptr, "https://updates.example/vesk");
    QString shown;
    // Text from all labels is joined, so the wording may be spread over several of them.
    for (QLabel* label : dialog.findChildren<QLabel*>()) shown += label->text();
    EXPECT_TRUE(shown.contains(
        "This version was released over a year ago. Although major updates may not be scheduled, interim "
        "updates may be released with bug fixes. Check for updates by clicking on the URL below."));
    // The link appears as an anchor in the labels' rich text.
    EXPECT_TRUE(shown.contains("href=\"https://updates.example/vesk\""));
}

}  // namespace
}  // namespace vesk
