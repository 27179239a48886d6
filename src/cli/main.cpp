// vesk-cli: the batch program. Each command lives in a file of its own and is
// listed in the table below.
#include <iostream>
#include <string>
#include <vector>

#include "base/signal_cleanup.h"
#include "cli/cli_commands.h"

namespace {

// One row of the dispatch table: the name matched against the first argument, its help line, and
// the function that gets the remaining arguments with stdout and stderr.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// The table order is the order of the help text; the first entry whose name matches runs.
const Command kCommands[] = {
    {"echo", "echo FILE                          print the input echo report (page 0)", vesk::cli::RunEcho},
    {"calc",
     "calc FILE [--json | --report | --page N]  run one calculation; print the report, a page or JSON",
     vesk::cli::RunCalc},
    {"convert", "convert FILE --to metric|english -o OUT  convert a project's units (values to 2 decimals)",
     vesk::cli::RunConvert},
    {"export-kavo", "export-kavo FILE -o OUT            write the longwall inputs as a \"Kavo_500\" file",
     vesk::cli::RunExportKavo},
    {"export-ondar",
     "export-ondar FILE -o OUT [--date TEXT]  write the retreat inputs as a \"Ondar_602\" file",
     vesk::cli::RunExportOndar},
    {"units",
     "units VALUE FROM TO                convert VALUE between units of one quantity:\n"
     "      in ft cm m | lbsF tonsF kN MN kips | lbsF/in lbsF/ft kN/m MN/m |\n"
     "      psi ksi psf Pa MPa | psi/in psi/ft Pa/m MPa/m",
     vesk::cli::RunUnits},
    {"graph", "graph FILE --kind K [--csv OUT | --xlsx OUT | --json]  compute design graph K (0..7)",
     vesk::cli::RunGraph},
    {"map",
     "map FILE --x NAME=FROM:TO:COUNT --y NAME=FROM:TO:COUNT [--jobs N] [--json | --csv OUT | --xlsx OUT]\n"
     "      design map: a calculation for every pair of values of two inputs\n"
     "      (interburden, depth, crosscut, entry-centers, height, cmrr; project units)",
     vesk::cli::RunMap},
    {"risk",
     "risk FILE --vary NAME=DIST:ARGS [--vary ...] --samples N [--seed S] [--lhs] [--jobs N]\n"
     "      [--json | --csv OUT | --xlsx OUT]\n"
     "      probability of each predicted condition with uncertain inputs (names as for map;\n"
     "      DIST normal:MEAN:SD, lognormal:MEAN:SD, uniform:LOW:HIGH, triangular:LOW:MODE:HIGH)",
     vesk::cli::RunRisk},
};

// Each command's usage line in table order, then the help line.
void PrintUsage(std::ostream& out) {
    out << "usage: vesk-cli COMMAND [ARGS]\n\ncommands:\n";
    for (const Command& c : kCommands) out << "  " << c.usage << '\n';
    out << "  --help                             this text\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Ended by SIGTERM or SIGINT (or a file size limit in a save), the run
    // still removes its scratch folder and any half-written file.
    vesk::SignalCleanup::InstallHandlers();
    // The program name is dropped, so args[0] is the command.
    std::vector<std::string> args(argv + 1, argv + argc);
    // With no arguments the usage goes to stderr with exit 2; when help is asked for it goes to
    // stdout with exit 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    for (const Command& c : kCommands) {
        if (args[0] == c.name) {
            // The command name is stripped so each Run function sees only its own arguments.
            std::vector<std::string> rest(args.begin() + 1, args.end());
            // The command's return value becomes the process exit code.
            return c.run(rest, std::cout, std::cerr);
        }
    }
    // An unmatched command name prints its own message and the usage, then exits 2.
    std::cerr << "vesk-cli: unknown command '" << args[0] << "'\n";
    PrintUsage(std::cerr);
    return 2;
}
