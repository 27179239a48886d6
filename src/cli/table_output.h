#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "graphs/table_export.h"

namespace vesk::cli {

// The output choice of the commands that print a table: --json, --csv OUT or
// --xlsx OUT (at most one; none prints the table as text).
struct TableOutput {
    std::string csv, xlsx;
    bool json = false;
    int given = 0;  // how many of the options were given

    // Takes args[i] (and its value) when it is one of the options; false
    // when it is not.
    bool take(const std::vector<std::string>& args, size_t& i) {
        const std::string& a = args[i];
        if ((a == "--csv" || a == "--xlsx") && i + 1 < args.size()) {
            (a == "--csv" ? csv : xlsx) = args[++i];
        } else if (a == "--json") {
            json = true;
        } else {
            return false;
        }
        ++given;
        return true;
    }
};

// Tab-separated, one line per row, for a command given no output option.
inline void PrintTabTable(const ExportTable& table, std::ostream& out) {
    for (size_t i = 0; i < table.Columns.size(); ++i) out << (i ? "\t" : "") << table.Columns[i];
    out << '\n';
    for (const std::vector<TableCell>& row : table.Rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            std::string text = TableCellText(row[i]);
            for (char& ch : text)
                if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
            out << (i ? "\t" : "") << text;
        }
        out << '\n';
    }
}

}  // namespace vesk::cli
