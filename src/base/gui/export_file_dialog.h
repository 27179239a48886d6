#pragma once
#include <QString>

class QWidget;

namespace vesk {

// The save dialog of the table exports, offering an Excel workbook (the
// first choice) and CSV, with the suffix of the chosen type added to a name
// typed without one; "" when cancelled.
QString AskExportFileName(QWidget* parent, const QString& folder);

}  // namespace vesk
