/*
 * A read-only text box that start empties and shows, appendText and appendQString extend, and
 * finish hides again.
 */
#include "base/gui/progress_box.h"

#include <QScrollBar>
#include <QTextCursor>

namespace vesk {

ProgressBox::ProgressBox(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("progressBox");
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
}

void ProgressBox::start(bool visible) {
    clear();
    setVisible(visible);
}

void ProgressBox::appendText(std::string_view text) {
    appendQString(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ProgressBox::appendQString(const QString& text) {
    // Text is inserted at the document's end rather than as a new paragraph, so an unfinished line
    // is continued by the next piece; CR is dropped and the view scrolls to the bottom.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString(text).remove('\r'));
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ProgressBox::finish() {
    hide();
}

}  // namespace vesk
