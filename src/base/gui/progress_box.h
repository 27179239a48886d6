#pragma once
#include <QPlainTextEdit>
#include <string_view>

namespace vesk {

// The progress box of the main window: a read-only text box with a vertical
// scroll bar, hidden except while a calculation writes its progress lines.
class ProgressBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ProgressBox(QWidget* parent = nullptr);

public slots:
    // Empties the box at the start of a calculation and shows it when
    // `visible` (the Jirn2DViewProgOutput setting).
    void start(bool visible = true);
    // Appends core text (CR LF pairs, possibly an unfinished line) at the
    // end and keeps the end in view.
    void appendText(std::string_view text);
    void appendQString(const QString& text);
    // Hides the box when the calculation is over.
    void finish();
};

}  // namespace vesk
