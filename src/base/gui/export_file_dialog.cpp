/*
 * Hands AskSaveFileName the text "Export", the start folder and two types, workbook before CSV,
 * each with its extension.
 */
#include "base/gui/export_file_dialog.h"

#include "base/gui/save_file_dialog.h"

namespace vesk {

QString AskExportFileName(QWidget* parent, const Messenger& msg, const QString& folder) {
    return AskSaveFileName(parent, msg, "Export", folder,
                           {{"Excel Workbook (*.xlsx)", "xlsx"}, {"CSV (*.csv)", "csv"}});
}

}  // namespace vesk
