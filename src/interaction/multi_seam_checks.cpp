/*
 * Turns the geometry check of the working multiple-seam parameters into a yes or no answer, first
 * showing the fault's message in an error box when there is one.
 */
#include "interaction/multi_seam_checks.h"

#include <string>

#include "base/messages.h"
#include "interaction/geometry_input_checks.h"
#include "project/vesk_params.h"

namespace vesk {

bool ValidateMultiSeamInputs(const VeskParams& v, const Messenger& msg) {
    const GeometryCheckResult fault = CheckGeometryInputs(v);
    if (fault.field == GeometryField::None) return true;
    ShowMessage(msg, "Check Vesk Parameters. " + fault.message, MessageButtons::Ok, MessageIcon::Error);
    return false;
}

}  // namespace vesk
