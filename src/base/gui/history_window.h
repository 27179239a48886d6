#pragma once
#include <QPlainTextEdit>
#include <QPointer>
#include <string>

#include "base/history_log.h"
#include "base/messages.h"

class QAction;

namespace vesk {

// The history window at the bottom of the main window: the history log's
// numbered lines, read-only, with both scroll bars on a grey background.
// Slots for the three Utilities menu items: Clear, Close/Restore and Copy.
class HistoryWindow : public QPlainTextEdit {
    Q_OBJECT
public:
    HistoryWindow(HistoryLog& log, QWidget* parent = nullptr);

    // The history font of the settings (DisplayFontName, DisplayFontSize,
    // DisplayFontBold, DisplayFontItalic). A family the desktop does not
    // offer shows "Invalid font selection:" + name and keeps the font.
    bool applyFont(const std::string& family, int pointSize, bool bold, bool italic, const Messenger& msg);

    // Keeps the menu items' captions and enabled states in step with the
    // window and connects them to the slots below. With `enabled` false
    // (DisplayHistoryWin off) the window is hidden and the items disabled.
    void attachMenuItems(QAction* clearItem, QAction* closeRestoreItem, QAction* copyItem, bool enabled);

    // The caption of the Close/Restore item for a shown or hidden window.
    static QString CloseRestoreCaption(bool shown);

    // 1200 twips high, the full width of the window that holds it.
    QSize sizeHint() const override;

public slots:
    // Shows the log's text, the caret at its end. Call after the core has
    // written to the log.
    void refresh();
    // Clear: empties the history text (the line counter keeps counting).
    void clearHistory();
    // Close/Restore: hides a shown window, shows a hidden one.
    void toggleShown();
    // Copy: the whole text on the clipboard, when the window is shown.
    void copyToClipboard();

signals:
    void shownChanged(bool shown);

private:
    void updateMenuItems();

    HistoryLog& log_;
    bool userShown_ = true;
    QPointer<QAction> clearItem_, closeRestoreItem_, copyItem_;
};

}  // namespace vesk
