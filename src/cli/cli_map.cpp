// vesk-cli map: the design map of a project over two of its inputs, every
// cell a complete calculation.
#include <unistd.h>

#include <ostream>
#include <string>

#include "analysis/batch_session.h"
#include "analysis/design_map.h"
#include "analysis/design_map_table.h"
#include "analysis/result_json.h"
#include "base/text_format.h"
#include "cli/cli_commands.h"
#include "cli/plain_open.h"
#include "cli/table_output.h"
#include "cli/whole_number.h"

namespace vesk::cli {
namespace {

constexpr const char* kUsage =
    "usage: vesk-cli map FILE --x NAME=FROM:TO:COUNT --y NAME=FROM:TO:COUNT [--jobs N]\n"
    "                    [--json | --csv OUT | --xlsx OUT]\n"
    "  NAME: interburden, depth, crosscut, entry-centers, height, cmrr (project units)\n";

// NAME=FROM:TO:COUNT. False with `error` set when the text is not one.
bool ParseAxis(const std::string& text, MapAxis& axis, std::string& error) {
    // For "depth=100:500:5", equals is 5, first 9 and second 13, giving the name "depth", FROM
    // "100", TO "500" and COUNT "5".
    const size_t equals = text.find('=');
    // The search for the first colon starts at the '=', so a colon inside the name is not taken as
    // the separator.
    const size_t first = text.find(':', equals == std::string::npos ? 0 : equals);
    // When there is no first colon, the second stays npos and the text is refused below.
    const size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (equals == std::string::npos || second == std::string::npos) {
        error = "an axis is NAME=FROM:TO:COUNT, not '" + text + "'";
        return false;
    }
    const std::string name = text.substr(0, equals);
    // Names not in the list of the usage text come back empty and are refused.
    const std::optional<MapInput> input = MapInputFromName(name);
    if (!input) {
        error = "unknown input '" + name + "'";
        return false;
    }
    axis.Input = *input;
    if (!ParseNumber(text.substr(equals + 1, first - equals - 1), axis.From) ||
        !ParseNumber(text.substr(first + 1, second - first - 1), axis.To) ||
        !ParseWhole(text.substr(second + 1), axis.Count)) {
        error = "FROM and TO must be numbers and COUNT a whole number in '" + text + "'";
        return false;
    }
    return true;
}

}  // namespace

int RunMap(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    bool haveX = false, haveY = false;
    TableOutput output;
    int jobs = 0;
    MapAxis x, y;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--x" || a == "--y") && i + 1 < args.size()) {
            std::string error;
            // A repeated --x or --y replaces the axis parsed before it.
            if (!ParseAxis(args[++i], a == "--x" ? x : y, error)) {
                err << "vesk-cli map: " << error << '\n' << kUsage;
                return 2;
            }
            (a == "--x" ? haveX : haveY) = true;
        } else if (a == "--jobs" && i + 1 < args.size()) {
            // Without --jobs the count stays 0 and is passed to run as it is.
            if (!ParseWhole(args[++i], jobs) || jobs < 1) {
                err << "vesk-cli map: --jobs takes a whole number of at least 1\n" << kUsage;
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
    if (file.empty() || !haveX || !haveY || output.given > 1) {
        err << kUsage;
        return 2;
    }
    // The axes are checked together, after both are known, and a problem with them counts as bad
    // usage.
    const std::string axisError = CheckMapAxes(x, y);
    if (!axisError.empty()) {
        err << "vesk-cli map: " << axisError << '\n' << kUsage;
        return 2;
    }
    // The output is checked before the first cell: a map may take hours.
    if (const int refused = CheckOutput("vesk-cli map", output.csv + output.xlsx, file, err); refused != 0)
        return refused;

    BatchSession session;
    std::string error;
    if (!session.open(file, error)) {
        err << "vesk-cli map: " << error << '\n';
        return 1;
    }
    DesignMap map(session.ws, x, y);
    // Progress is shown only when the error stream is a terminal, so a redirected log gets no
    // carriage-return lines.
    const bool showProgress = isatty(STDERR_FILENO) == 1;
    const int total = map.cellCount();
    // The callback runs once for each finished cell and reads the count of done cells from the map
    // itself.
    map.run(jobs, [&](const DesignMapCell&) {
        if (showProgress) err << "\rcells done: " << map.cellsDone() << " of " << total << std::flush;
    });
    if (showProgress) err << '\n';

    // When the input checks refuse every cell, the inputs themselves are at fault: exit code 2
    // like bad usage, with the first refusal shown, and no table is written.
    if (map.count(MapCellStatus::Refused) == total) {
        err << "vesk-cli map: the input checks refuse every cell: "
            << map.firstMessage(MapCellStatus::Refused) << '\n';
        return 2;
    }
    const int ok = map.count(MapCellStatus::Ok);
    // With only some cells failed, the count is reported, the table is still written, and the
    // command succeeds.
    if (ok > 0 && ok < total) err << "vesk-cli map: " << total - ok << " of " << total << " cells failed\n";

    if (output.json) {
        out << JsonText(DesignMapJson(map)) << '\n';
    } else if (!output.csv.empty() || !output.xlsx.empty()) {
        const ExportTable table = DesignMapTable(map);
        const bool written = !output.csv.empty() ? ExportTableCsv(table, output.csv, error)
                                                 : ExportTableXlsx(table, output.xlsx, "Design Map", error);
        if (!written) {
            err << "vesk-cli map: " << error << '\n';
            return 1;
        }
    } else {
        PrintTabTable(DesignMapTable(map), out);
    }
    // When no cell succeeded, the table has already been written; the first failure is reported
    // and the exit code is 1.
    if (ok == 0) {
        err << "vesk-cli map: every cell failed: " << map.firstMessage(MapCellStatus::Failed) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace vesk::cli
