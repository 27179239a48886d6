#include "graphs/table_export.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <system_error>

#include "base/text_format.h"
#include "project/text_file_io.h"

namespace vesk {

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

bool FinishTemporary(bool written, const std::string& temporary, const std::string& path,
                     std::string& error) {
    std::error_code ec;
    if (written) std::filesystem::rename(temporary, path, ec);
    if (!written || ec) {
        std::filesystem::remove(temporary, ec);
        error = "Cannot write " + path;
        return false;
    }
    return true;
}

std::string TableCellText(const TableCell& cell) {
    if (const double* number = std::get_if<double>(&cell)) return ShortestText(*number);
    if (const std::string* text = std::get_if<std::string>(&cell)) return *text;
    return "";
}

bool ExportTableCsv(const ExportTable& table, const std::string& path, std::string& error) {
    std::string text;
    for (size_t i = 0; i < table.Columns.size(); ++i) text += (i ? "," : "") + CsvField(table.Columns[i]);
    text += "\r\n";
    for (const std::vector<TableCell>& row : table.Rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + CsvField(TableCellText(row[i]));
        text += "\r\n";
    }
    FileError failure;
    if (WriteFileReplacing(path, text, failure)) return true;
    error = "Cannot write " + path;
    return false;
}

bool ExportTableXlsx(const ExportTable& table, const std::string& path, const std::string& sheetName,
                     std::string& error) {
    const std::string temporary = HiddenTemporaryPath(path, ".tmp.xlsx");
    lxw_workbook* workbook = workbook_new(temporary.c_str());
    if (!workbook) {
        error = "Cannot write " + path;
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.c_str());
    for (size_t i = 0; i < table.Columns.size(); ++i)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(i), table.Columns[i].c_str(), nullptr);
    for (size_t j = 0; j < table.Rows.size(); ++j) {
        const auto row = static_cast<lxw_row_t>(j + 1);
        for (size_t i = 0; i < table.Rows[j].size(); ++i) {
            const auto column = static_cast<lxw_col_t>(i);
            const TableCell& cell = table.Rows[j][i];
            if (const double* number = std::get_if<double>(&cell))
                worksheet_write_number(sheet, row, column, *number, nullptr);
            else if (const std::string* text = std::get_if<std::string>(&cell))
                worksheet_write_string(sheet, row, column, text->c_str(), nullptr);
        }
    }
    return FinishTemporary(workbook_close(workbook) == LXW_NO_ERROR, temporary, path, error);
}

}  // namespace vesk
