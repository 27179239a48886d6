// vesk-cli risk: the probability of each predicted condition when inputs of
// the project are known only as distributions, every sample a complete
// calculation.
#include <unistd.h>

#include <ostream>
#include <string>

#include "analysis/batch_session.h"
#include "analysis/risk_json.h"
#include "analysis/risk_study.h"
#include "analysis/risk_summary.h"
#include "cli/cli_commands.h"
#include "cli/table_output.h"
#include "cli/whole_number.h"

namespace vesk::cli {
namespace {

// Printed after every usage error so the caller sees the accepted names and distribution forms;
// RunRisk exits with 2 each time it prints this.
constexpr const char* kUsage =
    "usage: vesk-cli risk FILE --vary NAME=DIST:ARGS [--vary ...] --samples N [--seed S] [--lhs]\n"
    "                     [--jobs N] [--json | --csv OUT | --xlsx OUT]\n"
    "  NAME: interburden, depth, crosscut, entry-centers, height, cmrr (project units)\n"
    "  DIST: normal:MEAN:SD, lognormal:MEAN:SD, uniform:LOW:HIGH, triangular:LOW:MODE:HIGH\n";

// NAME=DIST:ARGS. False with `error` naming the argument when it is not one.
bool ParseVary(const std::string& text, UncertainInput& input, std::string& error) {
    // Only the first '=' splits the name from the distribution, so "depth=normal:500:50" gives the
    // name "depth" and passes "normal:500:50" on to InputDistribution::Parse.
    const size_t equals = text.find('=');
    if (equals == std::string::npos) {
        error = "--vary is NAME=DIST:ARGS, not '" + text + "'";
        return false;
    }
    const std::string name = text.substr(0, equals);
    // An empty optional means the text before '=' names no input; an empty name, as in
    // "=normal:1:2", is refused the same way.
    const std::optional<MapInput> which = MapInputFromName(name);
    if (!which) {
        error = "unknown input '" + name + "' in '" + text + "'";
        return false;
    }
    // Input is set before the distribution parses, so on a false return `input` may be partly
    // filled; RunRisk then discards it.
    input.Input = *which;
    // `error` is filled by the parser and then rewritten with the whole argument in front of the
    // parser's own message.
    if (!InputDistribution::Parse(text.substr(equals + 1), input.Distribution, error)) {
        error = "--vary " + text + ": " + error;
        return false;
    }
    return true;
}

}  // namespace

// Parses the arguments, opens the project, runs the sampled study and writes one output form. Exit
// 2 is for usage and input problems, 1 for file and calculation failures, and 0 when at least one
// sample completed.
int RunRisk(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    TableOutput output;
    RiskRequest request;
    // Plain random sampling unless --lhs is given.
    request.LatinHypercube = false;
    bool haveSamples = false;
    // Stays 0 without --jobs; a value that is given must be at least 1.
    int jobs = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string error;
        // Every option that takes a value first checks that one follows; a trailing "--vary" with
        // nothing after it falls to the final else and prints the usage.
        if (a == "--vary" && i + 1 < args.size()) {
            UncertainInput input;
            // The pre-increment consumes the value, so the loop does not see it again as an
            // argument.
            if (!ParseVary(args[++i], input, error)) {
                err << "vesk-cli risk: " << error << '\n' << kUsage;
                return 2;
            }
            request.Inputs.push_back(input);
        } else if (a == "--samples" && i + 1 < args.size()) {
            // ParseWhole needs the whole text to be the number, so "10x" and " 10" are refused
            // along with values under 2.
            if (!ParseWhole(args[++i], request.Samples) || request.Samples < 2) {
                err << "vesk-cli risk: --samples takes a whole number of at least 2\n" << kUsage;
                return 2;
            }
            // --samples has no default; without it the run stops at the check after the loop.
            haveSamples = true;
        } else if (a == "--seed" && i + 1 < args.size()) {
            // Text outside the range of Seed's type fails ParseWhole and is reported like any
            // other bad seed.
            if (!ParseWhole(args[++i], request.Seed)) {
                err << "vesk-cli risk: --seed takes a whole number from 0 to 18446744073709551615\n"
                    << kUsage;
                return 2;
            }
        } else if (a == "--lhs") {
            request.LatinHypercube = true;
        } else if (a == "--jobs" && i + 1 < args.size()) {
            if (!ParseWhole(args[++i], jobs) || jobs < 1) {
                err << "vesk-cli risk: --jobs takes a whole number of at least 1\n" << kUsage;
                return 2;
            }
        } else if (output.take(args, i)) {
        } else if (!a.empty() && a[0] != '-' && file.empty()) {
            // The first bare argument is the project file; a second bare one, or any unknown
            // option, falls to the usage error.
            file = a;
        } else {
            err << kUsage;
            return 2;
        }
    }
    // Needs a file, at least one --vary, --samples and at most one output option; a repeated
    // "--json" also counts as two.
    if (file.empty() || request.Inputs.empty() || !haveSamples || output.given > 1) {
        err << kUsage;
        return 2;
    }

    BatchSession session;
    std::string error;
    // Exit 1 rather than 2: the arguments were well formed, and the file is what failed.
    if (!session.open(file, error)) {
        err << "vesk-cli risk: " << error << '\n';
        return 1;
    }
    // The study checks the request on construction; a nonempty error() is treated as a usage
    // error.
    RiskStudy study(session.ws, request);
    if (!study.error().empty()) {
        err << "vesk-cli risk: " << study.error() << '\n' << kUsage;
        return 2;
    }
    // Progress is shown only when stderr is a terminal, so redirected logs get no carriage-return
    // lines.
    const bool showProgress = isatty(STDERR_FILENO) == 1;
    const int total = study.jobCount();
    // The callback ignores its argument and reads the count from study.jobsDone() each time.
    study.run(jobs, [&](int) {
        if (showProgress) err << "\rcalculations done: " << study.jobsDone() << " of " << total << std::flush;
    });
    // Ends the progress line so the messages that follow start on a fresh line.
    if (showProgress) err << '\n';

    const RiskSummary summary = SummarizeRisk(study);
    const int samples = static_cast<int>(study.samples().size());
    // When the input checks refuse every sample, nothing is written and the exit is 2, as for bad
    // distributions.
    if (summary.Refused == samples) {
        err << "vesk-cli risk: the input checks refuse every sample: " << summary.RefusedMessage << '\n';
        return 2;
    }
    // The tally is printed only when some samples but not all completed. For example, 100 samples
    // with 90 ok, 7 refused and 3 failed prints "7 of 100 samples refused, 3 failed".
    if (summary.Ok > 0 && summary.Ok < samples)
        err << "vesk-cli risk: " << summary.Refused << " of " << samples << " samples refused, "
            << summary.Failed << " failed\n";

    // The check after the argument loop leaves at most one of these set. The CSV holds one row per
    // sample, while the text table and the workbook are built with the summary.
    if (output.json) {
        out << JsonText(RiskStudyJson(study, summary)) << '\n';
    } else if (!output.csv.empty()) {
        if (!ExportTableCsv(RiskSampleTable(study), output.csv, error)) {
            err << "vesk-cli risk: " << error << '\n';
            return 1;
        }
    } else if (!output.xlsx.empty()) {
        if (!ExportRiskWorkbook(study, summary, output.xlsx, error)) {
            err << "vesk-cli risk: " << error << '\n';
            return 1;
        }
    } else {
        PrintTabTable(RiskSummaryTable(study, summary), out);
    }
    // The output is still written when no sample completed, and the run then ends with exit 1.
    if (summary.Ok == 0) {
        err << "vesk-cli risk: no sample completed: " << summary.FailedMessage << '\n';
        return 1;
    }
    return 0;
}

}  // namespace vesk::cli
