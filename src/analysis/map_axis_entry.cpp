#include "analysis/map_axis_entry.h"

#include <cmath>

#include "base/text_format.h"

namespace vesk {

namespace {

std::string ReadAxis(const MapAxisEntry& entry, MapAxis& axis) {
    const std::string name(MapInputCaption(entry.Input));
    axis.Input = entry.Input;
    if (!ParseNumber(entry.From, axis.From) || !std::isfinite(axis.From))
        return name + ": FROM must be a number";
    if (!ParseNumber(entry.To, axis.To) || !std::isfinite(axis.To)) return name + ": TO must be a number";
    if (axis.From == axis.To) return name + ": FROM and TO must differ";
    double count = 0;
    const std::string countRange =
        name + ": COUNT must be a whole number from 2 to " + std::to_string(MaxMapAxisCount);
    if (!ParseNumber(entry.Count, count) || count != std::floor(count) || count < 2 ||
        count > MaxMapAxisCount)
        return countRange;
    axis.Count = static_cast<int>(count);
    return "";
}

}  // namespace

std::string ReadMapAxes(const MapAxisEntry& xEntry, const MapAxisEntry& yEntry, MapAxis& x, MapAxis& y) {
    if (std::string error = ReadAxis(xEntry, x); !error.empty()) return error;
    if (std::string error = ReadAxis(yEntry, y); !error.empty()) return error;
    return CheckMapAxes(x, y);
}

}  // namespace vesk
