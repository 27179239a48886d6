// The rules every window of the desktop program keeps, checked over the
// windows the program opens from its menus and from its results windows:
// each has an owner it stays above, Escape closes it, F1 opens the manual
// above it, and its keyboard mnemonics are unique.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <functional>

#include "analysis/gui/risk_dialog.h"
#include "analysis/gui/risk_window.h"
#include "app/main_window.h"
#include "base/gui/help_window.h"
#include "base/gui/window_keys.h"
#include "gui/offscreen_application.h"
#include "longwall/gui/kavo_results_window.h"
#include "retreat/gui/ondar_results_window.h"
#include "support/test_support.h"

namespace vesk {
namespace {

QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;  // "&&" is a literal ampersand
    }
    return QChar();
}

// Each item of a menu needs a letter of its own there, and so do the
// submenus, checked the same way.
void CheckMenu(const QMenu& menu, const QString& where, QStringList& problems) {
    QSet<QChar> taken;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator() || a->text().isEmpty() || !a->isVisible()) continue;
        // The recent files (their index as data) are paths, not commands.
        if (a->data().typeId() == QMetaType::Int) continue;
        const QChar letter = Mnemonic(a->text());
        const QString item = where + " > " + a->text();
        if (letter.isNull())
            problems << "no mnemonic: " + item;
        else if (taken.contains(letter))
            problems << "mnemonic taken twice: " + item;
        taken.insert(letter);
        if (a->menu() != nullptr) CheckMenu(*a->menu(), item, problems);
    }
}

// The menu titles, the buttons and the labels of one window answer the same
// Alt keys: those the user can reach (visible ones) must not share a letter.
QStringList MnemonicProblems(const QWidget& window) {
    QStringList problems;
    QSet<QChar> taken;
    auto take = [&](const QString& text) {
        const QChar letter = Mnemonic(text);
        if (letter.isNull()) return;
        if (taken.contains(letter)) problems << window.windowTitle() + ": mnemonic taken twice: " + text;
        taken.insert(letter);
    };
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* a : bar->actions()) {
            take(a->text());
            if (a->menu() != nullptr)
                CheckMenu(*a->menu(), window.windowTitle() + ": " + a->text(), problems);
        }
    }
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&window)) take(b->text());
    for (QLabel* l : window.findChildren<QLabel*>())
        if (l->buddy() != nullptr && l->isVisibleTo(&window)) take(l->text());
    return problems;
}

bool OwnWindow(const QWidget* w) {
    return QString(w->metaObject()->className()).startsWith("vesk::");
}

// Records every window the program shows, checks it as it appears and
// closes it with Escape, unless the test keeps it open to go on from it.
class WindowWatcher : public QObject {
public:
    std::function<bool(QWidget*)> keep = [](QWidget*) { return false; };
    QStringList seen;
    QStringList problems;

    WindowWatcher() { qApp->installEventFilter(this); }
    ~WindowWatcher() override { qApp->removeEventFilter(this); }

    void check(QWidget* w) {
        const QString name = QString(w->metaObject()->className()) + " \"" + w->windowTitle() + "\"";
        seen << name;
        // A window manager keeps a window above its owner only for a
        // dialog-type window with the transient-for hint, which Qt sets from
        // the parent.
        const Qt::WindowType type = w->windowType();
        if (w->parentWidget() == nullptr) problems << "no owner: " + name;
        if (type != Qt::Dialog && type != Qt::Sheet && type != Qt::Tool)
            problems << "not kept above its owner: " + name;
        if (OwnWindow(w)) problems << MnemonicProblems(*w);
    }

    static void pressEscape(QWidget* w) {
        QWidget* target = w->focusWidget() != nullptr ? w->focusWidget() : w;
        QTest::keyClick(target, Qt::Key_Escape);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || w == nullptr || !w->isWindow()) return false;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || qobject_cast<MainWindow*>(w) != nullptr ||
            qobject_cast<HelpWindow*>(w) != nullptr)
            return false;
        check(w);
        if (keep(w)) return false;
        QPointer<QWidget> shown = w;
        QMetaObject::invokeMethod(
            w,
            [this, shown] {
                if (shown.isNull() || !shown->isVisible()) return;
                const QString name = shown->metaObject()->className();
                pressEscape(shown);
                if (!shown.isNull() && shown->isVisible()) {
                    problems << "Escape leaves it open: " + name;
                    if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
                        dialog->done(QDialog::Rejected);
                    else
                        shown->close();
                }
            },
            Qt::QueuedConnection);
        return false;
    }
};

class WindowRulesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static test::TempDir home;
        test::UseHomeFolder(home.path());
        test::EnsureOffscreenApplication();
        WindowKeys::install();
    }
    static QString Example(const char* name) {
        return QString::fromStdString((test::ExamplesDir() / name).string());
    }
    static QWidget* ResultsWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() &&
                (qobject_cast<KavoResultsWindow*>(w) || qobject_cast<OndarResultsWindow*>(w)))
                return w;
        return nullptr;
    }
};

TEST_F(WindowRulesTest, EveryWindowHasItsOwnerClosesWithEscapeAndHasUniqueMnemonics) {
    for (const char* example : {"Longwall_Gob_Over.VSK", "RoomPillar_Retreat1_Gob_Over.VSK"}) {
        SCOPED_TRACE(example);
        MainWindow window;
        window.startUp("", false);
        ASSERT_TRUE(window.openProject(Example(example)));
        EXPECT_EQ(MnemonicProblems(window).join('\n').toStdString(), "");

        WindowWatcher watcher;
        // The uncertainty dialog from the results list is answered with a
        // study of two samples, so that its window is checked too.
        bool runStudy = false;
        watcher.keep = [&runStudy](QWidget* w) {
            if (auto* risk = qobject_cast<RiskDialog*>(w); risk != nullptr && runStudy) {
                QMetaObject::invokeMethod(
                    risk,
                    [risk] {
                        risk->findChild<QCheckBox*>("vary-depth")->setChecked(true);
                        risk->findChild<QLineEdit*>("samples")->setText("2");
                        risk->accept();
                    },
                    Qt::QueuedConnection);
                return true;
            }
            return qobject_cast<KavoResultsWindow*>(w) != nullptr ||
                   qobject_cast<OndarResultsWindow*>(w) != nullptr;
        };
        // Everything but what leaves the program (printer, desktop viewer,
        // file association, saving over the example, Exit) and all but one
        // design graph (each a sweep of model runs).
        using C = Command;
        const QSet<Command> skipped = {
            C::FileNew,      C::FileSave,     C::Exit,       C::FilePrint,
            C::ToolbarPrint, C::PrinterSetup, C::HelpManual, C::CreateFileAssociation,
            C::Calculate,    C::Graph0,       C::Graph1,     C::Graph3,
            C::Graph4,       C::Graph5,       C::Graph6,     C::Graph7};
        for (const CommandEntry& entry : MainCommandMap()) {
            if (entry.Caption.isEmpty() || entry.Menu == "Toolbar" || skipped.contains(entry.Id)) continue;
            SCOPED_TRACE(entry.Caption.toStdString());
            window.action(entry.Id)->trigger();
            QApplication::processEvents();
        }

        ASSERT_TRUE(window.calculate());
        QWidget* results = ResultsWindow();
        ASSERT_NE(results, nullptr);
        for (QPushButton* b : results->findChildren<QPushButton*>()) {
            const QString caption = b->text().remove('&');
            // Not the printer, nor what closes the window or runs the graphs.
            if (!b->isVisibleTo(results) || !b->isEnabled() || caption.startsWith("Print") ||
                QStringList{"OK", "Cancel", "Help", "Generate Graphs"}.contains(caption))
                continue;
            SCOPED_TRACE(caption.toStdString());
            b->click();
            QApplication::processEvents();
        }
        // One design graph, the design map's dialog and the uncertainty
        // study from the results list.
        auto* graphs = results->findChild<QListWidget*>();
        ASSERT_NE(graphs, nullptr);
        for (const QString& item : {QString("Stability Factor vs Depth of Cover"), QString("Design Map..."),
                                    QString("Uncertainty...")}) {
            const QList<QListWidgetItem*> found = graphs->findItems(item.trimmed(), Qt::MatchStartsWith);
            ASSERT_FALSE(found.isEmpty()) << item.toStdString();
            runStudy = item == "Uncertainty...";
            emit graphs->itemClicked(found.first());
            QApplication::processEvents();
        }
        // The study's window was closed by Escape while it ran (or after).
        QApplication::processEvents();
        QPointer<QWidget> resultsAlive = results;
        WindowWatcher::pressEscape(results);
        QApplication::processEvents();
        EXPECT_TRUE(resultsAlive.isNull() || !resultsAlive->isVisible());

        EXPECT_EQ(watcher.problems.join('\n').toStdString(), "");
        // The walk reached the windows it is meant to check.
        const QString seen = watcher.seen.join('\n');
        for (const char* name :
             {"GeometryDialog", "SettingsDialog", "GraphWindow", "ModelGridWindow",
              "CriticalInterburdenChart", "DesignMapDialog", "RiskDialog", "RiskWindow", "AboutDialog"})
            EXPECT_TRUE(seen.contains(name)) << name << " not reached:\n" << seen.toStdString();
    }
}

// F1 in any window opens the one manual window at that window's topic,
// owned by the window that asked, so that a modal dialog does not block it.
TEST_F(WindowRulesTest, F1OpensTheManualAboveTheAskingWindowAtItsTopic) {
    MainWindow window;
    window.startUp("", false);
    const std::pair<Command, const char*> cases[] = {
        {Command::EditGeometry, "VeskParameters.htm"},
        {Command::Settings, "Settings.htm"},
        {Command::UnitConversion, "Units.htm"},
        {Command::Uncertainty, "Uncertainty.htm"},
    };
    for (const auto& [command, topic] : cases) {
        SCOPED_TRACE(topic);
        QPointer<HelpWindow> help;
        QWidget* asking = nullptr;
        WindowWatcher watcher;
        watcher.keep = [&](QWidget* w) {
            if (asking != nullptr || !OwnWindow(w)) return false;
            asking = w;
            QMetaObject::invokeMethod(
                w,
                [&, w] {
                    QTest::keyClick(w, Qt::Key_F1);
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (auto* h = qobject_cast<HelpWindow*>(top)) help = h;
                    if (!help.isNull()) {
                        EXPECT_EQ(help->parentWidget(), w);
                        EXPECT_TRUE(help->isVisible());
                        EXPECT_EQ(help->currentTopic(), topic);
                    }
                    qobject_cast<QDialog*>(w)->reject();
                },
                Qt::QueuedConnection);
            return true;
        };
        window.action(command)->trigger();
        // A dialog opened without its own event loop (the uncertainty study's)
        // gets its F1 here.
        QApplication::processEvents();
        ASSERT_FALSE(help.isNull());
        // With its owner closed, the manual stays, handed to the owner's owner.
        QApplication::processEvents();
        ASSERT_FALSE(help.isNull());
        EXPECT_EQ(help->parentWidget(), &window);
        help->close();
    }
}

}  // namespace
}  // namespace vesk
