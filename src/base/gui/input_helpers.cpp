/*
 * Shared Qt helpers for dialog input and window placement. Two event filters can be installed on a
 * QLineEdit: one vets each typed character, the other selects all text on focus. A range check
 * defers to the core check and refocuses the box on failure. Other helpers read and set a list of
 * option buttons by index, and size and centre a window on its own screen.
 */
#include "base/gui/input_helpers.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include "base/dialog_input.h"

namespace vesk {
namespace {

// Only characters are filtered: caret keys, Delete and shortcuts carry no
// text and pass untouched.
class NumericKeyEventFilter : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the key. Other events, a watched object that is no QLineEdit, empty
    // or multi-character text, and Ctrl or Alt chords all return false, so Qt handles them as
    // usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (!box || typed.size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const int code = typed.at(0).unicode();
        // Enter and Escape carry a control character: they belong to the
        // dialog (its default and its cancel button), not to the number.
        if (code < ' ') return false;
        // The edit is described as the current text plus the span the key will replace: the caret
        // with length 0, or the selection's start and length, since a typed character overwrites a
        // selection.
        const std::string text = box->text().toStdString();
        std::size_t start = static_cast<std::size_t>(box->cursorPosition());
        std::size_t length = 0;
        if (box->hasSelectedText()) {
            start = static_cast<std::size_t>(box->selectionStart());
            length = static_cast<std::size_t>(box->selectedText().size());
        }
        // The key is dropped exactly when NumericKeyFilter answers 0.
        return NumericKeyFilter(text, start, length, code) == 0;
    }
};

class SelectAllOnFocusFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // After the mouse press that gave the focus has placed the caret.
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
        // Never consumes the event, so the box still takes the focus normally.
        return false;
    }
};

}  // namespace

bool RangeCheck(const Messenger& msg, QLineEdit* box, std::string_view label, double min, double max,
                std::string_view titlePrefix) {
    // On failure the box is focused and fully selected, so the next keystroke replaces the
    // rejected value.
    if (RangeCheck(msg, box->text().toStdString(), label, min, max, titlePrefix)) return true;
    box->setFocus();
    box->selectAll();
    return false;
}

void InstallNumericKeyFilter(QLineEdit* box) {
    // The filter is parented to the box and is deleted with it; calling this twice installs two
    // filters.
    box->installEventFilter(new NumericKeyEventFilter(box));
}

void SelectAllOnFocus(QLineEdit* box) {
    box->installEventFilter(new SelectAllOnFocusFilter(box));
}

int OptionIndex(const QList<QAbstractButton*>& group) {
    // The first checked button wins; an empty group gives -1.
    for (int i = 0; i < group.size(); ++i) {
        if (group[i]->isChecked()) return i;
    }
    return -1;
}

bool SetOptionIndex(const Messenger& msg, const QList<QAbstractButton*>& group, int index) {
    if (!CheckOptionIndex(msg, index, static_cast<int>(group.size()))) return false;
    // The chosen button is checked before the others are cleared, so the group is never left with
    // nothing checked; the loop also clears buttons that are not auto-exclusive.
    group[index]->setChecked(true);
    for (int i = 0; i < group.size(); ++i) {
        if (i != index && group[i]->isChecked()) group[i]->setChecked(false);
    }
    return true;
}

void CenterWindow(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    const WindowPosition position =
        CenteredPosition(area.width(), area.height(), size.width(), size.height());
    // The centred offset is relative to the available area, so the area's own left and top (a
    // taskbar, a second monitor) are added; with no screen at all the window is not moved.
    window->move(area.left() + position.left, area.top() + position.top);
}

void ResizeWithinScreen(QWidget* window, int preferredWidth, int preferredHeight) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    QSize size(preferredWidth, preferredHeight);
    // At most nine tenths of the available area in each dimension: 1000x860 on a 1280x720 area
    // becomes 1000x648.
    if (screen) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    window->resize(size);
    CenterWindow(window);
}

}  // namespace vesk
