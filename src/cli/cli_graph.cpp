// vesk-cli graph: the table of one design graph, as the graph window plots it.
#include <ostream>

#include "analysis/batch_session.h"
#include "analysis/parameter_sweep.h"
#include "analysis/result_json.h"
#include "base/text_format.h"
#include "cli/cli_commands.h"
#include "cli/plain_open.h"
#include "cli/table_output.h"
#include "cli/whole_number.h"
#include "graphs/graph_export.h"
#include "graphs/graph_kinds.h"
#include "graphs/plotted_series.h"

namespace vesk::cli {
namespace {

constexpr const char* kUsage = "usage: vesk-cli graph FILE --kind K [--csv OUT | --xlsx OUT | --json]\n";

// Curves side by side: "X-coord" and the legend name per curve, a row per point.
void PrintTable(const std::vector<PlottedSeries>& series, std::ostream& out) {
    // The table has as many rows as the longest curve has points; for curves of 3 and 5 points
    // there are 5 rows, and the first curve's cells in rows 4 and 5 stay empty.
    size_t rows = 0;
    for (size_t i = 0; i < series.size(); ++i) {
        // Every curve contributes two columns, its X values and its Y values under the legend
        // name.
        out << (i ? "\t" : "") << "X-coord\t" << series[i].Name;
        rows = std::max(rows, series[i].Points.size());
    }
    out << '\n';
    for (size_t j = 0; j < rows; ++j) {
        for (size_t i = 0; i < series.size(); ++i) {
            if (i) out << '\t';
            if (j < series[i].Points.size()) {
                out << FormatGeneral(series[i].Points[j].first) << '\t'
                    << FormatGeneral(series[i].Points[j].second);
            } else {
                // One tab here makes the two empty fields of a curve that has run out of points,
                // so that the columns of later curves stay in place.
                out << '\t';
            }
        }
        out << '\n';
    }
}

}  // namespace

int RunGraph(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    int kind = -1;
    TableOutput output;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--kind" && i + 1 < args.size()) {
            if (!ParseWhole(args[++i], kind) || kind < 0 || kind >= GraphKindCount) {
                err << "vesk-cli graph: the kind must be a number from 0 to 7\n" << kUsage;
                return 2;
            }
        } else if (output.take(args, i)) {
        } else if (!a.empty() && a[0] != '-' && file.empty()) {
            file = a;
        } else {
            err << kUsage;
            return 2;
        }
    }
    // More than one of --csv, --xlsx and --json is refused.
    if (file.empty() || kind < 0 || output.given > 1) {
        err << kUsage;
        return 2;
    }
    // After the check above at most one of the two paths is set, so the sum is that path, or empty
    // when the table goes to the output stream.
    if (const int refused = CheckOutput("vesk-cli graph", output.csv + output.xlsx, file, err); refused != 0)
        return refused;

    BatchSession session;
    std::string error;
    if (!session.open(file, error)) {
        err << "vesk-cli graph: " << error << '\n';
        return 1;
    }
    // The session's messages and the result's own error are joined with a line break, so both
    // reach the user.
    const GraphRunResult result = RunGraphFromMenu(session.ws, kind);
    if (!result.ok()) {
        std::string message = session.takeMessages();
        if (!result.Error.empty()) message += (message.empty() ? "" : "\n") + result.Error;
        err << "vesk-cli graph: " << (message.empty() ? "the graph could not be computed" : message) << '\n';
        return 1;
    }
    // Warnings from a successful run go to the error stream, which keeps the table or JSON on the
    // output stream clean.
    const std::string warnings = session.takeMessages();
    if (!warnings.empty()) err << warnings << '\n';

    const std::vector<PlottedSeries> series = PlotSeries(session.ws.graphView());
    if (output.json) {
        out << JsonText(GraphResultJson(kind, series)) << '\n';
    } else if (!output.csv.empty() || !output.xlsx.empty()) {
        // CSV is written when it was asked for, XLSX otherwise; either one leaves its failure text
        // in `error`.
        const bool ok = !output.csv.empty() ? ExportGraphCsv(series, output.csv, error)
                                            : ExportGraphXlsx(series, output.xlsx, error);
        if (!ok) {
            err << "vesk-cli graph: " << error << '\n';
            return 1;
        }
        // A written file gets only a short confirmation on the output stream.
        out << ExportedMessage(series.size()) << '\n';
    } else {
        PrintTable(series, out);
    }
    return 0;
}

}  // namespace vesk::cli
