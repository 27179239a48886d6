/*
 * Shows the HistoryLog's text in a read-only editor and drives the three Utilities menu items from
 * the userShown_ flag. refresh copies the log's text in whenever it is called. clearHistory
 * empties both the log text and the view. toggleShown flips the flag, updates the items and emits
 * shownChanged. The item pointers are null until attachMenuItems is called, and updateMenuItems
 * skips any that are null.
 */
#include "base/gui/history_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QScrollBar>

namespace vesk {

HistoryWindow::HistoryWindow(HistoryLog& log, QWidget* parent) : QPlainTextEdit(parent), log_(log) {
    setObjectName("historyWindow");
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Grey like the window behind it, so that it reads as locked.
    QPalette grey = palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    setPalette(grey);
    refresh();
}

// A missing family leaves the current font untouched and returns false. A size of zero or less
// keeps the default size of the chosen family.
bool HistoryWindow::applyFont(const std::string& family, int pointSize, bool bold, bool italic,
                              const Messenger& msg) {
    const QString name = QString::fromStdString(family);
    if (!QFontDatabase::hasFamily(name)) {
        ShowMessage(msg, "Invalid font selection:" + family, MessageButtons::Ok, MessageIcon::Error, "Error");
        return false;
    }
    QFont chosen(name);
    if (pointSize > 0) chosen.setPointSize(pointSize);
    chosen.setBold(bold);
    chosen.setItalic(italic);
    setFont(chosen);
    return true;
}

QSize HistoryWindow::sizeHint() const {
    // 1440 twips make an inch, so at 96 dots per inch the height is 96*1200/1440 = 80 pixels.
    return {QPlainTextEdit::sizeHint().width(), logicalDpiY() * 1200 / 1440};
}

void HistoryWindow::refresh() {
    // Without the last line break, so that no empty line takes the window's
    // little room.
    QString text = QString::fromStdString(log_.Text).remove('\r');
    if (text.endsWith('\n')) text.chop(1);
    // The document is rebuilt only when the text differs, but the view always scrolls to the last
    // line.
    if (text != toPlainText()) setPlainText(text);
    moveCursor(QTextCursor::End);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void HistoryWindow::clearHistory() {
    log_.Text.clear();
    clear();
}

void HistoryWindow::toggleShown() {
    userShown_ = !userShown_;
    setVisible(userShown_);
    updateMenuItems();
    emit shownChanged(userShown_);
}

void HistoryWindow::copyToClipboard() {
    // Copying does nothing while the window is hidden.
    if (!userShown_) return;
    QApplication::clipboard()->setText(toPlainText());
}

QString HistoryWindow::CloseRestoreCaption(bool shown) {
    return shown ? "Close History &Window" : "Restore History &Window";
}

// UniqueConnection lets this run more than once without making a slot fire twice per trigger. With
// enabled false, Clear and Close/Restore are disabled, so the menu cannot bring the window back.
void HistoryWindow::attachMenuItems(QAction* clearItem, QAction* closeRestoreItem, QAction* copyItem,
                                    bool enabled) {
    clearItem_ = clearItem;
    closeRestoreItem_ = closeRestoreItem;
    copyItem_ = copyItem;
    connect(clearItem, &QAction::triggered, this, &HistoryWindow::clearHistory, Qt::UniqueConnection);
    connect(closeRestoreItem, &QAction::triggered, this, &HistoryWindow::toggleShown, Qt::UniqueConnection);
    connect(copyItem, &QAction::triggered, this, &HistoryWindow::copyToClipboard, Qt::UniqueConnection);
    userShown_ = enabled;
    setVisible(enabled);
    clearItem->setEnabled(enabled);
    closeRestoreItem->setEnabled(enabled);
    updateMenuItems();
    if (!enabled) copyItem->setEnabled(false);
}

void HistoryWindow::updateMenuItems() {
    if (closeRestoreItem_) closeRestoreItem_->setText(CloseRestoreCaption(userShown_));
    if (copyItem_) copyItem_->setEnabled(userShown_);
}

}  // namespace vesk
