/*
 * Validates the geometry dialog's values and ties each fault to the box it lies in.
 * CheckGeometryInputs finds the first basic fault in a fixed order. CheckGeometryDialog adds the
 * model range text to that fault; when there is none, it asks CheckGeometryLimits for a fault
 * against the stress model's limits and maps that fault's field back to a box.
 * CheckGeometryBoxText and GeometryBoxValue handle a box's raw text before it becomes a number.
 */
#include "interaction/geometry_input_checks.h"

#include "base/messages.h"
#include "base/dialog_input.h"
#include "base/text_format.h"
#include "project/model_limits.h"

namespace vesk {

std::string GeometryFieldMessage(GeometryField field) {
    switch (field) {
        case GeometryField::Interburden: return "Invalid interburden thickness";
        case GeometryField::SeamThickness: return "Invalid seam thickness";
        case GeometryField::CMRR: return "Invalid CMRR. CMRR should be between 20 and 100";
        case GeometryField::Age: return "Invalid age of older workings";
        case GeometryField::RemnantWidth: return "Invalid remnant width";
        case GeometryField::GobWidth1: return "Invalid width of Gob 1";
        case GeometryField::GobWidth2: return "Invalid width of Gob 2";
        case GeometryField::GobWidth: return "Invalid gob width";
        case GeometryField::None: break;
    }
    return "";
}

GeometryCheckResult CheckGeometryInputs(const VeskParams& v) {
    using F = GeometryField;
    // The result carries the field and the field's plain message; only the age fault builds a
    // longer message.
    const auto fail = [](F field) { return GeometryCheckResult{field, GeometryFieldMessage(field)}; };
    if (!(v.InterburdenThickness > 0)) return fail(F::Interburden);
    if (!(v.SeamThickness > 0)) return fail(F::SeamThickness);
    // The lower end is exclusive and the upper inclusive: 20 fails and 100 passes.
    if (!(v.ActiveSeamCMRR > 20 && v.ActiveSeamCMRR <= 100)) return fail(F::CMRR);
    // The valid range goes on a second line, after CrLf.
    if (!(v.AgeOfWorkings >= 0 && v.AgeOfWorkings <= MaxAgeOfWorkings))
        return {F::Age, GeometryFieldMessage(F::Age) + std::string(CrLf) + "Valid range is: 0 to " +
                            FormatGeneral(MaxAgeOfWorkings) + " years"};
    // PreviousMining 1 is the remnant-pillar layout; the widths of the layout not chosen are not
    // checked, so whatever they hold does not block the check.
    if (v.PreviousMining == 1) {
        if (!(v.RemnantWidth > 0)) return fail(F::RemnantWidth);
        if (!(v.GobWidth1 > 0)) return fail(F::GobWidth1);
        if (!(v.GobWidth2 > 0)) return fail(F::GobWidth2);
    } else {
        if (!(v.GobWidth > 0)) return fail(F::GobWidth);
    }
    return {};
}

GeometryCheckResult CheckGeometryBoxText(GeometryField field, std::string_view text) {
    if (std::optional<std::string> fault = CommaFault(text, GeometryFieldMessage(field)))
        return {field, std::move(*fault)};
    return {};
}

GeometryCheckResult CheckGeometryDialog(const VeskParams& v, int16_t unitSystem) {
    using F = GeometryField;
    // A basic fault takes precedence, so the model limits are checked only for values that passed
    // the basic checks.
    if (GeometryCheckResult fault = CheckGeometryInputs(v); fault.field != F::None) {
        // The dialog names the range of a field the stress model limits.
        const ModelField limited = fault.field == F::Interburden     ? ModelField::InterburdenThickness
                                   : fault.field == F::SeamThickness ? ModelField::SeamThickness
                                   : fault.field == F::GobWidth      ? ModelField::GobWidth
                                   : fault.field == F::RemnantWidth  ? ModelField::RemnantWidth
                                   : fault.field == F::GobWidth1     ? ModelField::GobWidth1
                                   : fault.field == F::GobWidth2     ? ModelField::GobWidth2
                                                                     : ModelField::None;
        fault.message = WithModelRange(fault.message, limited, unitSystem);
        return fault;
    }
    // Reached only when the basic checks passed; the limit's field is turned back into the
    // matching dialog box.
    ModelLimitFault limit = CheckGeometryLimits(v, unitSystem);
    switch (limit.Field) {
        case ModelField::InterburdenThickness: return {F::Interburden, std::move(limit.Message)};
        case ModelField::SeamThickness: return {F::SeamThickness, std::move(limit.Message)};
        case ModelField::GobWidth: return {F::GobWidth, std::move(limit.Message)};
        case ModelField::RemnantWidth: return {F::RemnantWidth, std::move(limit.Message)};
        case ModelField::GobWidth1: return {F::GobWidth1, std::move(limit.Message)};
        case ModelField::GobWidth2: return {F::GobWidth2, std::move(limit.Message)};
        // Any other model field, None included, lets the dialog pass.
        default: return {};
    }
}

float GeometryBoxValue(std::string_view text) {
    float value = 0;
    // A failed parse gives 0, so a blank interburden box then fails its > 0 check.
    if (!ParseNumber(text, value)) return 0;
    return value;
}

}  // namespace vesk
