#include "interaction/gui/dialog_input_adapter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "base/text_format.h"

namespace vesk {
namespace {

bool IsNumberOrItsBeginning(const QString& text) {
    if (text.trimmed().isEmpty()) return true;
    double value = 0;
    const std::string plain = text.toStdString();
    return ParseNumber(plain, value) || ParseNumber(plain + "0", value);
}

class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // Queued, so that the click that gave the focus does not undo it.
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
        return false;
    }
};

class NumericFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (!box || typed.isEmpty() || !typed.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        QString text = box->text();
        int at = box->cursorPosition();
        if (box->hasSelectedText()) {
            at = box->selectionStart();
            text.remove(at, box->selectedText().size());
        }
        text.insert(at, typed);
        return !IsNumberOrItsBeginning(text);
    }
};

}  // namespace

void selectAllOnFocus(QLineEdit* box) {
    box->installEventFilter(new SelectAllFilter(box));
}

void numericKeyFilter(QLineEdit* box) {
    box->installEventFilter(new NumericFilter(box));
}

int optionIndex(const QList<QRadioButton*>& group) {
    for (int i = 0; i < group.size(); ++i)
        if (group[i]->isChecked()) return i;
    return -1;
}

bool setOptionIndex(const QList<QRadioButton*>& group, int n) {
    if (n < 0 || n >= group.size()) {
        // Radio buttons of one parent are exclusive: clear them all at once.
        for (QRadioButton* button : group) button->setAutoExclusive(false), button->setChecked(false);
        for (QRadioButton* button : group) button->setAutoExclusive(true);
        return false;
    }
    group[n]->setChecked(true);
    return true;
}

}  // namespace vesk
