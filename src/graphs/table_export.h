#pragma once
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct lxw_workbook;

namespace vesk {

// One cell of an exported table: empty, a number or a text.
using TableCell = std::variant<std::monostate, double, std::string>;

// A table for the spreadsheet exports: the column names and the rows below.
struct ExportTable {
    std::vector<std::string> Columns;
    std::vector<std::vector<TableCell>> Rows;
};

// The text of a cell: numbers as the shortest text that reads back as them.
std::string TableCellText(const TableCell& cell);

// Write the table, the names in the first row. Both write a temporary file and
// rename it; false with `error` set when the file cannot be written.
bool ExportTableCsv(const ExportTable& table, const std::string& path, std::string& error);
bool ExportTableXlsx(const ExportTable& table, const std::string& path, const std::string& sheetName,
                     std::string& error);

// One workbook of several sheets, each a name and its table, in order.
bool ExportTablesXlsx(const std::vector<std::pair<std::string, const ExportTable*>>& sheets,
                      const std::string& path, std::string& error);

// A CSV field, quoted when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text);

// Saves a workbook that `fill` writes. The workbook library writes only to a
// file name: the workbook is made in a private folder and saved like every
// other file from there. False with `error` set when it cannot be written.
bool SaveWorkbook(const std::string& path, const std::function<void(lxw_workbook*)>& fill,
                  std::string& error);

}  // namespace vesk
