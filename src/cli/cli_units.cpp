/*
 * Implements the units command: it parses a value and two unit names, converts through the
 * calculator's unit tables and prints the result. On any failure it prints the usage, which lists
 * each quantity's units.
 */
#include <cmath>
#include <string>

#include "base/text_format.h"
#include "cli/cli_commands.h"
#include "utilities/unit_calculator.h"

namespace vesk::cli {
namespace {

void PrintUnitsUsage(std::ostream& err) {
    err << "usage: vesk-cli units VALUE FROM TO\n"
           "converts VALUE (written with \".\") between two units of one quantity:\n";
    // The usage text is built from CalculatorTabs, so it lists exactly the units the converter's
    // tables hold.
    for (const CalculatorTab& tab : CalculatorTabs()) {
        err << "  " << tab.Caption << ":";
        for (const char* unit : tab.Units) err << ' ' << unit;
        err << '\n';
    }
}

}  // namespace

int RunUnits(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) {
        PrintUnitsUsage(err);
        return 2;
    }
    double value = 0;
    // Text that parses to infinity or NaN is refused as well as text that does not parse.
    if (!ParseNumber(args[0], value) || !std::isfinite(value)) {
        err << "vesk-cli: '" << args[0] << "' is not a number\n";
        PrintUnitsUsage(err);
        return 2;
    }
    double result = 0;
    // Any false return gets the same message, the usage and exit 2, whatever the cause.
    if (!ConvertCalculatorUnits(value, args[1], args[2], result)) {
        err << "vesk-cli: cannot convert " << args[1] << " to " << args[2] << '\n';
        PrintUnitsUsage(err);
        return 2;
    }
    out << FormatGeneral(result) << '\n';
    return 0;
}

}  // namespace vesk::cli
