#include "analysis/map_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "base/text_format.h"
#include "interaction/interaction_results.h"
#include "project/project_document.h"
#include "project/settings.h"
#include "project/units.h"

namespace vesk {

namespace {

struct InputNames {
    const char* name;
    const char* caption;
};

constexpr std::array<InputNames, MapInputCount> kNames = {{
    {"interburden", "Interburden Thickness"},
    {"depth", "Depth of Cover"},
    {"crosscut", "Crosscut Spacing"},
    {"entry-centers", "Entry Centers"},
    {"height", "Entry Height"},
    {"cmrr", "CMRR"},
}};

bool RoomAndPillar(const ProjectDocument& project) {
    return project.VeskInput.ActiveMiningMode == 1;
}

// The value a project file gives back after saving `value` in a field of the
// type T: the file holds the number text of the field's precision.
template <typename T>
double AsSaved(double value) {
    T held = static_cast<T>(value);
    // Reading the text back may land on a neighbour whose text differs; a few
    // rounds settle on a value that a save and a load keep as it is.
    for (int round = 0; round < 4; ++round) {
        T read = held;
        if (!ParseNumber(FormatGeneral(held), read) || read == held) break;
        held = read;
    }
    return static_cast<double>(held);
}

// Sets a field of either precision from a double.
template <typename T>
void Set(T& field, double value) {
    field = static_cast<T>(value);
}

}  // namespace

std::string_view MapInputName(MapInput input) {
    return kNames[static_cast<size_t>(input)].name;
}

std::optional<MapInput> MapInputFromName(std::string_view name) {
    for (int i = 0; i < MapInputCount; ++i)
        if (name == kNames[static_cast<size_t>(i)].name) return static_cast<MapInput>(i);
    return std::nullopt;
}

std::string_view MapInputCaption(MapInput input) {
    return kNames[static_cast<size_t>(input)].caption;
}

bool MapInputIsLength(MapInput input) {
    return input != MapInput::Cmrr;
}

bool MapInputIsDouble(const ProjectDocument& project, MapInput input) {
    return RoomAndPillar(project) && input != MapInput::Interburden && input != MapInput::Cmrr;
}

double MapInputValue(const ProjectDocument& project, MapInput input) {
    const bool roomAndPillar = RoomAndPillar(project);
    const KavoParams& k = project.KavoInput;
    const OndarParams& o = project.OndarInput;
    switch (input) {
        case MapInput::Interburden: return project.VeskInput.InterburdenThickness;
        case MapInput::Depth: return roomAndPillar ? o.DepthOfCover : k.DepthOfCover;
        case MapInput::Crosscut: return roomAndPillar ? o.CrosscutSpacing : k.CrosscutSpacing;
        case MapInput::EntryCenters: return roomAndPillar ? o.EntryCenters[1] : k.EntryCenters[1];
        case MapInput::Height: return roomAndPillar ? o.EntryHeight : k.EntryHeight;
        case MapInput::Cmrr: return project.VeskInput.ActiveSeamCMRR;
    }
    return 0;
}

void SetMapInput(ProjectDocument& project, MapInput input, double value) {
    const bool roomAndPillar = RoomAndPillar(project);
    KavoParams& k = project.KavoInput;
    OndarParams& o = project.OndarInput;
    switch (input) {
        case MapInput::Interburden: Set(project.VeskInput.InterburdenThickness, value); break;
        case MapInput::Depth: roomAndPillar ? Set(o.DepthOfCover, value) : Set(k.DepthOfCover, value); break;
        case MapInput::Crosscut:
            roomAndPillar ? Set(o.CrosscutSpacing, value) : Set(k.CrosscutSpacing, value);
            break;
        case MapInput::EntryCenters:
            // The distances of the entries the layout has; the unused places
            // of the arrays keep what the file holds.
            if (roomAndPillar) {
                for (int i = 1; i < o.NumberOfEntries && i < OndarParams::MaxEntries; ++i)
                    Set(o.EntryCenters[static_cast<size_t>(i)], value);
            } else {
                for (int i = 1; i < k.NumberOfEntries && i < KavoParams::MaxEntries; ++i)
                    Set(k.EntryCenters[static_cast<size_t>(i)], value);
            }
            break;
        case MapInput::Height: roomAndPillar ? Set(o.EntryHeight, value) : Set(k.EntryHeight, value); break;
        case MapInput::Cmrr: Set(project.VeskInput.ActiveSeamCMRR, value); break;
    }
}

std::vector<double> MapAxisValues(const ProjectDocument& project, const MapAxis& axis) {
    std::vector<double> values;
    if (axis.Count < 2) return values;
    values.reserve(static_cast<size_t>(axis.Count));
    for (int k = 0; k < axis.Count; ++k) {
        // The last point is the bound itself, not the sum of the steps.
        const double x =
            k == axis.Count - 1 ? axis.To : axis.From + k * (axis.To - axis.From) / (axis.Count - 1);
        values.push_back(MapInputAsSaved(project, axis.Input, x));
    }
    return values;
}

double MapInputAsSaved(const ProjectDocument& project, MapInput input, double value) {
    return MapInputIsDouble(project, input) ? AsSaved<double>(value) : AsSaved<float>(value);
}

double MapAxisDecimal(const ProjectDocument& project, MapInput input, double value) {
    return MapInputIsDouble(project, input) ? value : ShortestDecimal(static_cast<float>(value));
}

MapAxis DefaultMapAxis(const ProjectDocument& project, const Settings& options, MapInput input, int count,
                       std::optional<double> include) {
    const double base = MapInputValue(project, input);
    MapAxis axis;
    axis.Input = input;
    axis.Count = std::max(count, 2);
    // As wide as the design graphs' range, centred on the project's value,
    // which an odd count then puts on the middle point.
    double half = std::abs(base) * std::abs(options.PlotRangeMax - options.PlotRangeMin) / 200.0;
    if (include && std::isfinite(*include)) half = std::max(half, std::abs(*include - base) * 1.1);
    // None of the inputs means anything at or below zero: a range that would
    // reach there has fewer points below the project's value, in steps as
    // long as the upper end needs.
    const int lower = (axis.Count - 1) / 2;
    int pointsBelow = lower;
    double step = half / std::max(lower, 1);
    while (base > 0 && pointsBelow > 0 && base - pointsBelow * step <= 0) {
        --pointsBelow;
        step = half / (axis.Count - 1 - pointsBelow);
    }
    axis.From = base - pointsBelow * step;
    axis.To = base + (axis.Count - 1 - pointsBelow) * step;
    return axis;
}

std::optional<double> LastCriticalInterburden(const InteractionResults& results, int16_t unitSystem) {
    double feet = results.CriticalInterburdenDev[1];
    if (results.HasRetreatChart != 0) feet = std::max<double>(feet, results.CriticalInterburdenRet[1]);
    if (!std::isfinite(feet) || feet <= 0) return std::nullopt;
    return unitSystem == Metric ? feet / FeetPerMetre : feet;
}

std::string CheckMapAxes(const MapAxis& x, const MapAxis& y) {
    for (const MapAxis* axis : {&x, &y}) {
        const std::string name(MapInputName(axis->Input));
        if (axis->Count < 2) return "The " + name + " axis needs at least 2 points";
        if (!std::isfinite(axis->From) || !std::isfinite(axis->To))
            return "The " + name + " axis needs finite bounds";
    }
    if (x.Input == y.Input) return "The two axes must vary different inputs";
    // Refused before anything is allocated: a map larger than this would
    // take days and its result table gigabytes.
    const long long cells = static_cast<long long>(x.Count) * y.Count;
    if (cells > MaxMapCells)
        return "The map would have " + std::to_string(cells) + " cells; at most " +
               std::to_string(MaxMapCells) + " can be calculated";
    return "";
}

}  // namespace vesk
