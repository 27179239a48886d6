#pragma once
#include <QString>

#include "base/messages.h"

class QWidget;

namespace vesk {

// The save dialog of the table exports, offering an Excel workbook (the
// first choice) and CSV, with the extension of the chosen type added to a
// name typed without one (AskSaveFileName); "" when cancelled.
QString AskExportFileName(QWidget* parent, const Messenger& msg, const QString& folder);

}  // namespace vesk
