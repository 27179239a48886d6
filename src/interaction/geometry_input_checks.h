#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "project/vesk_params.h"

namespace vesk {

// The boxes of the geometry dialog that the check reads, in check order.
enum class GeometryField {
    None,
    Interburden,
    SeamThickness,
    CMRR,
    Age,
    RemnantWidth,
    GobWidth1,
    GobWidth2,
    GobWidth,
};

// The oldest workings the age field takes, in years. The statistics only
// know whether fewer than 5 years have passed (subsidence may then still be
// going on); beyond two centuries a number is taken for a typing error.
inline constexpr float MaxAgeOfWorkings = 200;

// The first fault of a geometry: the box it lies in and its message; field
// None (and an empty message) when the geometry can be modelled.
struct GeometryCheckResult {
    GeometryField field = GeometryField::None;
    std::string message;
};

// Checks the geometry in the order the dialog and the calculation pre-check
// share: interburden, seam thickness, CMRR (above 20, at most 100), age (0 to
// MaxAgeOfWorkings), then
// the widths of the chosen layout only (remnant, gob 1, gob 2 for a remnant
// pillar; the gob width for a gob solid layout). Written as "not valid" so
// that a value that is not a number fails too.
GeometryCheckResult CheckGeometryInputs(const VeskParams& v);

// The geometry dialog's check: the checks above, then the ranges the stress
// model can compute with (interburden, seam thickness, the layout's widths)
// in the project's unit system.
GeometryCheckResult CheckGeometryDialog(const VeskParams& v, int16_t unitSystem);

// The message of a box whose value the check refuses ("Invalid interburden
// thickness"); empty for None.
std::string GeometryFieldMessage(GeometryField field);

// The text of one box before its value is read: a text with a comma is
// refused with the box's message and the comma advice (base/dialog_input.h);
// field None when the text may be read.
GeometryCheckResult CheckGeometryBoxText(GeometryField field, std::string_view text);

// The value of a dialog box as the dialogs read it: text that is not a number
// (blank included) counts as 0.
float GeometryBoxValue(std::string_view text);

}  // namespace vesk
