#include "base/gui/export_file_dialog.h"

#include <QFileDialog>

namespace vesk {

QString AskExportFileName(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, "Export", folder, "Excel Workbook (*.xlsx);;CSV (*.csv)");
    dialog.setObjectName("exportFileDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("xlsx");
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains("*.csv") ? "csv" : "xlsx");
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace vesk
