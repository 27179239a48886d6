/*
 * Gives a QLineEdit two input behaviours: selecting all its text when it gets the focus, and a
 * validator that lets only number-like text through.
 */
#include "retreat/gui/dialog_input_adapter.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace vesk {
namespace {

class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    // Runs on every event of the watched box but acts only on FocusIn.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // After the mouse press has placed the cursor.
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
        // Returning false lets the box handle every event, focus included, as usual.
        return false;
    }
};

}  // namespace

void selectAllOnFocus(QLineEdit* box) {
    // The box is the filter's parent, so the filter is deleted with the box.
    box->installEventFilter(new SelectAllFilter(box));
}

void acceptNumbersOnly(QLineEdit* box) {
    // Every part is optional, so half-typed entries such as "", "-", "1." or "2e" still pass while
    // a number is being typed.
    static const QRegularExpression number(R"(^[-+]?[0-9]*\.?[0-9]*([eE][-+]?[0-9]*)?$)");
    box->setValidator(new QRegularExpressionValidator(number, box));
}

}  // namespace vesk
