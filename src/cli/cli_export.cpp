/*
 * Writes a project file in one of two exchange formats. Both public commands only pass their kind
 * to RunExport, which parses FILE -o OUT (and --date for Ondar), checks the output before anything
 * is read, opens the project and hands it to FileSaveKavo or FileSaveOndar. The exit code is 2 for
 * bad usage, CheckOutput's own result when the output is refused, 1 for a failed read or write,
 * and 0 otherwise.
 */
#include <chrono>
#include <string>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "cli/cli_commands.h"
#include "cli/plain_open.h"
#include "project/exchange_file.h"
#include "project/project_file.h"

namespace vesk::cli {
namespace {

enum class ExportKind { Kavo, Ondar };

int RunExport(ExportKind kind, const std::vector<std::string>& args, std::ostream& err) {
    const char* usage = kind == ExportKind::Kavo ? "usage: vesk-cli export-kavo FILE -o OUT\n"
                                                 : "usage: vesk-cli export-ondar FILE -o OUT [--date TEXT]\n";
    std::string input, output;
    // Today's short date text is the default; --date replaces it with any text, taken as given.
    std::string date = ShortDateText(std::chrono::system_clock::now());
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else if (kind == ExportKind::Ondar && args[i] == "--date" && i + 1 < args.size()) {
            date = args[++i];
        } else if (input.empty() && !args[i].empty() && args[i][0] != '-') {
            input = args[i];
        } else {
            err << usage;
            return 2;
        }
    }
    if (input.empty() || output.empty()) {
        err << usage;
        return 2;
    }
    if (const int refused = CheckOutput("vesk-cli", output, input, err, false); refused != 0) return refused;

    RecordingUserInterface ui;
    Workspace ws(ui);
    if (!OpenProjectFile(ws, input)) {
        PrintMessages(ui, err);
        err << "vesk-cli: cannot read " << input << '\n';
        return 1;
    }
    // The messages of the open are dropped so that a failed save prints only what the save itself
    // recorded.
    ui.messages.clear();
    bool saved = kind == ExportKind::Kavo ? FileSaveKavo(ws, output) : FileSaveOndar(ws, output, date);
    if (!saved) {
        PrintMessages(ui, err);
        err << "vesk-cli: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

// `out` is unused: both exports write only to the named file.
int RunExportKavo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    (void)out;
    return RunExport(ExportKind::Kavo, args, err);
}

int RunExportOndar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    (void)out;
    return RunExport(ExportKind::Ondar, args, err);
}

}  // namespace vesk::cli
