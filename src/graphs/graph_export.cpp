/*
 * Writes plotted series to CSV or to an xlsx workbook, each series taking two adjacent columns, X
 * then Y, under a header row. The CSV text is built in memory and saved by SaveWholeFile. The
 * workbook is filled by a callback handed to SaveWorkbook, and both report failure through
 * `error`.
 */
#include "graphs/graph_export.h"

#include <xlsxwriter.h>

#include <sstream>

#include "base/scratch_folder.h"
#include "base/text_format.h"
#include "base/whole_file.h"
#include "graphs/table_export.h"

namespace vesk {
namespace {

// The number of data rows: the most points any series has, or 0 for no series.
size_t LongestSeries(const std::vector<PlottedSeries>& series) {
    size_t rows = 0;
    for (const PlottedSeries& s : series) rows = std::max(rows, s.Points.size());
    return rows;
}

}  // namespace

// For example, 3 gives "Exported 3 Curves".
std::string ExportedMessage(size_t curveCount) {
    return "Exported " + std::to_string(curveCount) + " Curves";
}

bool ExportGraphCsv(const std::vector<PlottedSeries>& series, const std::string& path, std::string& error) {
    std::ostringstream out;
    for (size_t i = 0; i < series.size(); ++i) {
        // Each series adds "X-coord" and its name, quoted as CsvField requires.
        out << (i ? "," : "") << "X-coord," << CsvField(series[i].Name);
    }
    out << "\r\n";
    // With no series the file is only the CRLF header line.
    const size_t rows = LongestSeries(series);
    for (size_t j = 0; j < rows; ++j) {
        for (size_t i = 0; i < series.size(); ++i) {
            if (i) out << ',';
            if (j < series[i].Points.size()) {
                out << FormatGeneral(series[i].Points[j].first) << ','
                    << FormatGeneral(series[i].Points[j].second);
            } else {
                // A shorter series is padded with an empty pair to keep the columns aligned: for
                // series of 3 and 5 points, row j = 4 reads ",,x,y".
                out << ',';
            }
        }
        out << "\r\n";
    }
    std::string refused;
    // A nonzero result is turned into a reason text for the message.
    if (const int result = SaveWholeFile(path, out.str(), LinkAtPath::WriteTarget, &refused); result != 0) {
        error = "Cannot write " + path + ": " + SaveFailureReason(result, refused);
        return false;
    }
    return true;
}

bool ExportGraphXlsx(const std::vector<PlottedSeries>& series, const std::string& path, std::string& error) {
    return SaveWorkbook(
        path,
        [&](lxw_workbook* workbook) {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Graph");
            for (size_t i = 0; i < series.size(); ++i) {
                // Series i takes columns 2i and 2i+1; row 0 holds the headers, so the points start
                // at row 1.
                const auto xColumn = static_cast<lxw_col_t>(2 * i);
                worksheet_write_string(sheet, 0, xColumn, "X-coord", nullptr);
                worksheet_write_string(sheet, 0, xColumn + 1, series[i].Name.c_str(), nullptr);
                // Unlike the CSV, a shorter series simply leaves empty cells below its last point.
                for (size_t j = 0; j < series[i].Points.size(); ++j) {
                    // The cell takes the float's shortest decimal value, so
                    // 1.3f shows as 1.3 and not 1.29999995231628.
                    double x = 0, y = 0;
                    ParseNumber(FormatGeneral(series[i].Points[j].first), x);
                    ParseNumber(FormatGeneral(series[i].Points[j].second), y);
                    worksheet_write_number(sheet, static_cast<lxw_row_t>(j + 1), xColumn, x, nullptr);
                    worksheet_write_number(sheet, static_cast<lxw_row_t>(j + 1), xColumn + 1, y, nullptr);
                }
            }
        },
        error);
}

}  // namespace vesk
