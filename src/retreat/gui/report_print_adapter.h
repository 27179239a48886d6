#pragma once
#include <QString>

class QWidget;

namespace vesk {

// Printing of report text for the retreat windows. The program's text printer
// takes these over; until then the text goes through a rich-text document in
// a fixed-pitch font. Each returns false when the user cancelled or the
// output could not be written.
bool printReportText(QWidget* parent, const QString& text);
bool exportReportPdf(const QString& text, const QString& path);

}  // namespace vesk
