/*
 * Writes export tables as CSV or xlsx files. For CSV each cell is turned into text through
 * TableCellText. For xlsx, numbers and texts are written as native cells. The xlsx path works
 * through a callback: SaveWorkbook creates the workbook in a scratch subfolder, lets the caller's
 * fill function add the sheets, closes it, reads the bytes back and saves them to the target path.
 * Both formats end in SaveWholeFile, whose failure code SaveFailureReason turns into the error
 * text.
 */
#include "graphs/table_export.h"

#include <xlsxwriter.h>

#include "base/scratch_folder.h"
#include "base/text_format.h"
#include "base/whole_file.h"

namespace vesk {

std::string CsvField(const std::string& text) {
    // Text without a comma, quote, CR or LF is written as it is; otherwise it is wrapped in quotes
    // with every quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

bool SaveWorkbook(const std::string& path, const std::function<void(lxw_workbook*)>& fill,
                  std::string& error) {
    std::string why;
    const ScratchFolder scratch = ProgramScratchFolder().Subfolder("xlsx-", why);
    const std::string made = scratch.File("table.xlsx");
    // When the scratch folder could not be made, the workbook stays null and the error below
    // carries the folder's reason if there is one.
    lxw_workbook* workbook = scratch.Valid() ? workbook_new(made.c_str()) : nullptr;
    if (!workbook) {
        error = "Cannot write " + path + (why.empty() ? "" : ": " + why);
        return false;
    }
    // The fill callback receives the workbook only after creation has succeeded.
    fill(workbook);
    std::string bytes;
    // Closing is when the library writes the file, so the close result and the read-back of the
    // finished file are checked together before anything reaches the target path.
    if (workbook_close(workbook) != LXW_NO_ERROR || ReadRegularFile(made, bytes, 1u << 30) != 0) {
        error = "Cannot write " + path;
        return false;
    }
    std::string refused;
    if (const int result = SaveWholeFile(path, bytes, LinkAtPath::WriteTarget, &refused); result != 0) {
        error = "Cannot write " + path + ": " + SaveFailureReason(result, refused);
        return false;
    }
    return true;
}

std::string TableCellText(const TableCell& cell) {
    // An empty cell gives an empty text.
    if (const double* number = std::get_if<double>(&cell)) return ShortestText(*number);
    if (const std::string* text = std::get_if<std::string>(&cell)) return *text;
    return "";
}

bool ExportTableCsv(const ExportTable& table, const std::string& path, std::string& error) {
    std::string text;
    // The header line comes first, and lines end in CRLF; each row is written with as many fields
    // as it holds, so rows of different lengths stay as they are.
    for (size_t i = 0; i < table.Columns.size(); ++i) text += (i ? "," : "") + CsvField(table.Columns[i]);
    text += "\r\n";
    for (const std::vector<TableCell>& row : table.Rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + CsvField(TableCellText(row[i]));
        text += "\r\n";
    }
    std::string refused;
    if (const int result = SaveWholeFile(path, text, LinkAtPath::WriteTarget, &refused); result != 0) {
        error = "Cannot write " + path + ": " + SaveFailureReason(result, refused);
        return false;
    }
    return true;
}

bool ExportTableXlsx(const ExportTable& table, const std::string& path, const std::string& sheetName,
                     std::string& error) {
    // A single table is written as a one-sheet workbook.
    return ExportTablesXlsx({{sheetName, &table}}, path, error);
}

bool ExportTablesXlsx(const std::vector<std::pair<std::string, const ExportTable*>>& sheets,
                      const std::string& path, std::string& error) {
    return SaveWorkbook(
        path,
        [&](lxw_workbook* workbook) {
            for (const auto& [sheetName, table] : sheets) {
                // Sheet row 0 holds the column names, so data row j goes to sheet row j + 1.
                lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.c_str());
                for (size_t i = 0; i < table->Columns.size(); ++i)
                    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(i), table->Columns[i].c_str(),
                                           nullptr);
                for (size_t j = 0; j < table->Rows.size(); ++j) {
                    const auto row = static_cast<lxw_row_t>(j + 1);
                    for (size_t i = 0; i < table->Rows[j].size(); ++i) {
                        const auto column = static_cast<lxw_col_t>(i);
                        const TableCell& cell = table->Rows[j][i];
                        // Empty cells are left unwritten, so they stay blank in the sheet.
                        if (const double* number = std::get_if<double>(&cell))
                            worksheet_write_number(sheet, row, column, *number, nullptr);
                        else if (const std::string* text = std::get_if<std::string>(&cell))
                            worksheet_write_string(sheet, row, column, text->c_str(), nullptr);
                    }
                }
            }
        },
        error);
}

}  // namespace vesk
