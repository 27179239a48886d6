#include "interaction/multi_seam_checks.h"

#include <string>

#include "base/messages.h"
#include "project/vesk_params.h"

namespace vesk {

namespace {

bool Fail(const Messenger& msg, const char* fault) {
    ShowMessage(msg, std::string("Check Vesk Parameters. ") + fault);
    return false;
}

}  // namespace

bool ValidateMultiSeamInputs(const VeskParams& v, const Messenger& msg) {
    // Written as "not valid" so that a value that is not a number fails too.
    if (!(v.InterburdenThickness > 0)) return Fail(msg, "Invalid interburden thickness");
    if (!(v.SeamThickness > 0)) return Fail(msg, "Invalid seam thickness");
    if (!(v.ActiveSeamCMRR > 20 && v.ActiveSeamCMRR <= 100))
        return Fail(msg, "Invalid CMRR. CMRR should be between 20 and 100");
    if (!(v.AgeOfWorkings >= 0)) return Fail(msg, "Invalid age of older workings");
    if (v.PreviousMining == 1) {
        if (!(v.RemnantWidth > 0)) return Fail(msg, "Invalid remnant width");
        if (!(v.GobWidth1 > 0)) return Fail(msg, "Invalid width of Gob 1");
        if (!(v.GobWidth2 > 0)) return Fail(msg, "Invalid width of Gob 2");
    } else {
        if (!(v.GobWidth > 0)) return Fail(msg, "Invalid gob width");
    }
    return true;
}

}  // namespace vesk
