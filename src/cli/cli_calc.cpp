// vesk-cli calc: one full calculation of a project file, in place of the main
// window's Open and Calculate.
#include <iostream>
#include <string>

#include "analysis/batch_session.h"
#include "analysis/calculation_driver.h"
#include "analysis/result_json.h"
#include "analysis/workspace.h"
#include "cli/cli_commands.h"
#include "cli/whole_number.h"

namespace vesk::cli {

namespace {

constexpr const char* kUsage = "usage: vesk-cli calc FILE [--json | --report | --page N]\n";

enum class Output { Report, Page, Json };

}  // namespace

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    Output output = Output::Report;
    // Each output flag adds one, so two modes, or even the same flag given twice as in "--json
    // --json", are refused after the loop.
    int modes = 0;
    int page = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            output = Output::Json;
            ++modes;
        } else if (a == "--report") {
            output = Output::Report;
            ++modes;
        } else if (a == "--page" && i + 1 < args.size()) {
            // The range 0 to 6 is checked here because the page number later indexes ws.OutBuf
            // directly.
            if (!ParseWhole(args[++i], page) || page < 0 || page > 6) {
                err << "vesk-cli calc: page must be a number from 0 to 6\n" << kUsage;
                return 2;
            }
            output = Output::Page;
            ++modes;
        } else if (!a.empty() && a[0] != '-' && file.empty()) {
            file = a;
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (file.empty() || modes > 1) {
        err << kUsage;
        return 2;
    }

    // With --json the failure also goes to the output stream as an object with an "Error" key, so
    // a reader of that stream still gets JSON; the result is always exit code 1.
    auto fail = [&](const std::string& message) {
        err << "vesk-cli calc: " << message << '\n';
        if (output == Output::Json) {
            CalcJson error = CalcJson::object();
            error["Error"] = message;
            out << JsonText(error) << '\n';
        }
        return 1;
    };

    BatchSession session;
    std::string openError;
    if (!session.open(file, openError)) return fail(openError);
    Workspace& ws = session.ws;

    if (!Calculate(ws)) {
        const std::string message = session.takeMessages();
        // A run that fails without leaving any message still gets a fixed text.
        return fail(message.empty() ? "the calculation did not complete" : message);
    }
    // Messages of a completed run (warnings) go to the error stream only.
    if (!session.ui.messages.empty()) err << session.takeMessages() << '\n';

    switch (output) {
        case Output::Json: out << JsonText(CalcResultJson(ws)) << '\n'; break;
        case Output::Page: out << ws.OutBuf[static_cast<size_t>(page)]; break;
        case Output::Report:
            // Pages 0 through LastReportPage(ws) are printed, with a form feed before every page
            // but the first.
            for (int p = 0; p <= LastReportPage(ws); ++p) {
                if (p > 0) out << '\f';
                out << ws.OutBuf[static_cast<size_t>(p)];
            }
            break;
    }
    return 0;
}

}  // namespace vesk::cli
