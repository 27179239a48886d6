#include "interaction/geometry_input_checks.h"

#include "base/text_format.h"
#include "project/model_limits.h"

namespace vesk {

GeometryCheckResult CheckGeometryInputs(const VeskParams& v) {
    using F = GeometryField;
    if (!(v.InterburdenThickness > 0)) return {F::Interburden, "Invalid interburden thickness"};
    if (!(v.SeamThickness > 0)) return {F::SeamThickness, "Invalid seam thickness"};
    if (!(v.ActiveSeamCMRR > 20 && v.ActiveSeamCMRR <= 100))
        return {F::CMRR, "Invalid CMRR. CMRR should be between 20 and 100"};
    if (!(v.AgeOfWorkings >= 0)) return {F::Age, "Invalid age of older workings"};
    if (v.PreviousMining == 1) {
        if (!(v.RemnantWidth > 0)) return {F::RemnantWidth, "Invalid remnant width"};
        if (!(v.GobWidth1 > 0)) return {F::GobWidth1, "Invalid width of Gob 1"};
        if (!(v.GobWidth2 > 0)) return {F::GobWidth2, "Invalid width of Gob 2"};
    } else {
        if (!(v.GobWidth > 0)) return {F::GobWidth, "Invalid gob width"};
    }
    return {};
}

GeometryCheckResult CheckGeometryDialog(const VeskParams& v, int16_t unitSystem) {
    if (GeometryCheckResult fault = CheckGeometryInputs(v); fault.field != GeometryField::None) return fault;
    ModelLimitFault limit = CheckGeometryLimits(v, unitSystem);
    using F = GeometryField;
    switch (limit.Field) {
        case ModelField::InterburdenThickness: return {F::Interburden, std::move(limit.Message)};
        case ModelField::SeamThickness: return {F::SeamThickness, std::move(limit.Message)};
        case ModelField::GobWidth: return {F::GobWidth, std::move(limit.Message)};
        case ModelField::RemnantWidth: return {F::RemnantWidth, std::move(limit.Message)};
        case ModelField::GobWidth1: return {F::GobWidth1, std::move(limit.Message)};
        case ModelField::GobWidth2: return {F::GobWidth2, std::move(limit.Message)};
        default: return {};
    }
}

float GeometryBoxValue(std::string_view text) {
    float value = 0;
    if (!ParseNumber(text, value)) return 0;
    return value;
}

}  // namespace vesk
