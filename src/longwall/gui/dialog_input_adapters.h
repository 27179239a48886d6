#pragma once
#include <QString>

class QLineEdit;
class QWidget;

namespace vesk {

// Stand-ins for the shared input and print routines of the ground GUI
// library, kept to a few lines each so that they can be pointed at the
// shared ones: every call of the longwall windows goes through here.

// The numeric key filter: a keystroke is kept only when the box's text stays
// the beginning of a number.
void installNumericKeyFilter(QLineEdit* box);

// The box selects its whole text whenever it gets the focus.
void selectAllOnFocus(QLineEdit* box);

// Prints plain report text (CR LF or LF lines) in a fixed-pitch font after
// the printer dialog; false when the user cancelled the dialog.
bool printReportText(QWidget* parent, const QString& text);

// Writes plain report text to a PDF file; false when it cannot be written.
bool exportReportPdf(const QString& path, const QString& text);

}  // namespace vesk
