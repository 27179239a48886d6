/*
 * Turns the map dialog's typed texts into two map axes, or into the first message that explains
 * why they cannot be used. ReadAxis checks one entry in a fixed order: commas in any text, then
 * FROM, TO, equal bounds and COUNT. ReadMapAxes reads x, then y, then applies CheckMapAxes to the
 * pair, so a fault in the typed text is reported before any check that needs both axes.
 */
#include "analysis/map_axis_entry.h"

#include <cmath>

#include "base/dialog_input.h"
#include "base/text_format.h"

namespace vesk {

namespace {

// Fields are written into `axis` as they are read, so after a message the axis may hold some new
// values. Each message starts with the input's caption, for example "Depth of Cover: FROM must be
// a number".
std::string ReadAxis(const MapAxisEntry& entry, MapAxis& axis) {
    const std::string name(MapInputCaption(entry.Input));
    axis.Input = entry.Input;
    const std::string fromMessage = name + ": FROM must be a number";
    const std::string toMessage = name + ": TO must be a number";
    const std::string countRange =
        name + ": COUNT must be a whole number from 2 to " + std::to_string(MaxMapAxisCount);
    // A bound typed with a comma is never read as some other number.
    for (const auto& [text, message] :
         {std::pair{&entry.From, &fromMessage}, std::pair{&entry.To, &toMessage},
          std::pair{&entry.Count, &countRange}}) {
        // A text that CommaFault rejects ends the reading with that fault before any number is
        // parsed.
        if (std::optional<std::string> fault = CommaFault(*text, *message)) return *fault;
    }
    if (!ParseNumber(entry.From, axis.From) || !std::isfinite(axis.From)) return fromMessage;
    if (!ParseNumber(entry.To, axis.To) || !std::isfinite(axis.To)) return toMessage;
    if (axis.From == axis.To) return name + ": FROM and TO must differ";
    double count = 0;
    // COUNT is read as a number, so "11.0" is taken as 11. "2.5" fails the whole-number test
    // instead of being cut to 2, and a NaN fails that test as well.
    if (!ParseNumber(entry.Count, count) || count != std::floor(count) || count < 2 ||
        count > MaxMapAxisCount)
        return countRange;
    axis.Count = static_cast<int>(count);
    return "";
}

}  // namespace

std::string ReadMapAxes(const MapAxisEntry& xEntry, const MapAxisEntry& yEntry, MapAxis& x, MapAxis& y) {
    // When x has a fault, y is not read and stays as it was.
    if (std::string error = ReadAxis(xEntry, x); !error.empty()) return error;
    if (std::string error = ReadAxis(yEntry, y); !error.empty()) return error;
    return CheckMapAxes(x, y);
}

}  // namespace vesk
