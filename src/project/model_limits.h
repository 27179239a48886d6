#pragma once
#include <cstdint>
#include <string>

namespace vesk {

struct VeskParams;
struct KavoParams;
struct OndarParams;

// The project values the two-seam stress model is built from. Each has a
// range the model can compute with; a value outside it is refused before the
// solver runs, because the solver would overflow its element counts, fail to
// converge or give numbers that mean nothing.
enum class ModelField {
    None,
    InterburdenThickness,
    SeamThickness,
    GobWidth,
    RemnantWidth,
    GobWidth1,
    GobWidth2,
    EntryHeight,
    DepthOfCover,
    EntryWidth,
    CrosscutSpacing,
};

// The first value outside its range: the field and a message that names it
// and gives the range in the project's length unit. Field None: all inside.
struct ModelLimitFault {
    ModelField Field = ModelField::None;
    std::string Message;
    bool failed() const { return Field != ModelField::None; }
};

// The active seam's values of either method, in the project's units.
struct ActiveSeamValues {
    double EntryHeight = 0;
    double DepthOfCover = 0;
    double EntryWidth = 0;
    double CrosscutSpacing = 0;
};

// The title of the refusal's message box, after a dialog's title prefix.
inline constexpr const char* ModelLimitTitle = "Range Error";

// The field's range in the project's length unit, as a refusal gives it:
// "Valid range is: more than 0 to 5000 ft". Empty for None.
std::string ModelRangeText(ModelField field, int16_t unitSystem);

// A dialog's own refusal of such a field ("Invalid depth of cover") with the
// range on a line of its own; a message that already gives a range, or a
// field without one (None), stays as it is.
std::string WithModelRange(const std::string& message, ModelField field, int16_t unitSystem);

// The multiple-seam geometry: interburden, previous seam thickness and the
// widths of the chosen layout (gob; or gob 1, remnant, gob 2).
ModelLimitFault CheckGeometryLimits(const VeskParams& v, int16_t unitSystem);

// Height, depth, entry width and crosscut spacing of the active seam.
ModelLimitFault CheckActiveSeamLimits(const ActiveSeamValues& a, int16_t unitSystem);

// Both, on the records of the mining mode the geometry chooses.
ModelLimitFault CheckModelLimits(const VeskParams& v, const KavoParams& kavo, const OndarParams& ondar,
                                 int16_t unitSystem);

}  // namespace vesk
