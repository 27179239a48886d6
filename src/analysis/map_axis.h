#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

struct InteractionResults;
struct ProjectDocument;
struct Settings;

// The inputs a design map can vary. Each one is a stored field of the project
// (or, for the entry centres, a group of them), in the project's own units:
//   Interburden   VeskInput.InterburdenThickness
//   Depth         DepthOfCover of the active method
//   Crosscut      CrosscutSpacing of the active method
//   EntryCenters  every centre-to-centre distance of the active method's entries
//   Height        EntryHeight of the active method
//   Cmrr          VeskInput.ActiveSeamCMRR
enum class MapInput : int8_t { Interburden, Depth, Crosscut, EntryCenters, Height, Cmrr };
inline constexpr int MapInputCount = 6;

// The names the batch program takes: "interburden", "depth", "crosscut",
// "entry-centers", "height", "cmrr".
std::string_view MapInputName(MapInput input);
std::optional<MapInput> MapInputFromName(std::string_view name);

// Axis title without its unit: "Interburden Thickness", "Depth of Cover",
// "Crosscut Spacing", "Entry Centers", "Entry Height", "CMRR".
std::string_view MapInputCaption(MapInput input);

// True for the lengths (every input but the roof rating); their unit suffix is
// UnitLabel[UnitSystem][0].
bool MapInputIsLength(MapInput input);

// True when the active method keeps the input in double precision (the
// room-and-pillar fields other than the interburden and the roof rating).
bool MapInputIsDouble(const ProjectDocument& project, MapInput input);

// The project's value of the input (stored copies, project units); for the
// entry centres the first distance.
double MapInputValue(const ProjectDocument& project, MapInput input);

// Sets the input in the stored copies, at the field's own precision.
void SetMapInput(ProjectDocument& project, MapInput input, double value);

// One axis of a map: Count points from From to To, both included.
struct MapAxis {
    MapInput Input = MapInput::Depth;
    double From = 0;
    double To = 0;
    int Count = 11;
};

// The axis points x_k = From + k (To - From) / (Count - 1), computed in double
// and then held as the field holds them: at the field's precision and as the
// project file keeps it (its number text), so that a cell is exactly the
// project saved with its two values.
std::vector<double> MapAxisValues(const ProjectDocument& project, const MapAxis& axis);

// A value as the input's field holds it after a save and a load: at the
// field's precision and as its number text reads back.
double MapInputAsSaved(const ProjectDocument& project, MapInput input, double value);

// An axis value for the exports: the Double nearest the shortest text of the
// value at the field's precision (431.5789 rather than 431.578887939453).
double MapAxisDecimal(const ProjectDocument& project, MapInput input, double value);

// The dialog's starting axis for an input: as wide as the design graphs'
// range (PlotRangeMin % to PlotRangeMax % of the project's value), centred on
// the project's value and, where given, wide enough to hold `include` (the
// critical interburden); with an odd count the project's value is the middle
// point. Where the range would reach zero or below, it keeps the project's
// value on a point and extends upwards instead.
MapAxis DefaultMapAxis(const ProjectDocument& project, const Settings& options, MapInput input,
                       int count = 11, std::optional<double> include = std::nullopt);

// The critical interburden the last calculation found, in the project's
// length unit: the larger of the development and the second case's bound
// without supplemental support; empty when none was found (no calculation,
// or no finite positive bound).
std::optional<double> LastCriticalInterburden(const InteractionResults& results, int16_t unitSystem);

// The most cells a map or study calculates.
inline constexpr long long MaxMapCells = 1000000;

// Checks a pair of axes before a map runs: "" when they can be mapped,
// otherwise the message (a count below 2, a bound that is not a finite
// number, the same input on both axes, more than MaxMapCells cells).
std::string CheckMapAxes(const MapAxis& x, const MapAxis& y);

}  // namespace vesk
