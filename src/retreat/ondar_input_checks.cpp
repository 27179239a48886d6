#include "retreat/ondar_input_checks.h"

#include <algorithm>

#include "base/dialog_input.h"
#include "base/text_format.h"
#include "project/model_limits.h"
#include "project/vesk_params.h"

namespace vesk {
namespace {

// Angles of the abutments are taken in whole quadrants only.
bool OutsideQuadrant(double degrees) {
    return !(degrees >= 0 && degrees <= 90);
}

OndarDialogFault Fault(OndarDialogField field, OndarDialogTab tab, std::string message,
                       const char* titleSuffix = "Range Error") {
    return OndarDialogFault{field, 0, tab, std::move(message), titleSuffix};
}

}  // namespace

double DialogNumber(std::string_view text) {
    double value = 0;
    if (!ParseNumber(text, value)) return 0;
    return value;
}

std::string RangeCheckMessage(std::string_view text, double lo, double hi) {
    return RangeCheckMessage(text, "", lo, hi).value_or("");
}

std::string OndarRefusalText(const OndarDialogFault& fault, int16_t unitSystem) {
    ModelField field = ModelField::None;
    switch (fault.Field) {
        case OndarDialogField::EntryHeight: field = ModelField::EntryHeight; break;
        case OndarDialogField::DepthOfCover: field = ModelField::DepthOfCover; break;
        case OndarDialogField::EntryWidth: field = ModelField::EntryWidth; break;
        case OndarDialogField::CrosscutSpacing: field = ModelField::CrosscutSpacing; break;
        default: break;
    }
    return WithModelRange(fault.Message, field, unitSystem);
}

std::optional<OndarDialogFault> OndarCheckDialogValues(const OndarParams& v,
                                                       std::string_view crosscutAngleText,
                                                       const VeskParams& vesk) {
    using F = OndarDialogField;
    using T = OndarDialogTab;
    const int a = v.LoadingCondition;

    // A NaN fails every "<= 0" test as the model's own checks do.
    auto notPositive = [](double x) { return !(x > 0); };

    if (notPositive(v.EntryHeight)) return Fault(F::EntryHeight, T::Standard, "Invalid entry height");
    if (notPositive(v.DepthOfCover)) return Fault(F::DepthOfCover, T::Standard, "Invalid depth of cover");
    if (std::string angle = RangeCheckMessage(crosscutAngleText, 30, 90); !angle.empty())
        return Fault(F::CrosscutAngle, T::Standard, angle);
    if (notPositive(v.EntryWidth)) return Fault(F::EntryWidth, T::Standard, "Invalid entry width");
    if (notPositive(v.CrosscutSpacing) || !(v.EntryWidth < v.CrosscutSpacing))
        return Fault(F::CrosscutSpacing, T::Standard, "Invalid crosscut spacing");
    if (vesk.VerticalPosition == 1 && !(vesk.InterburdenThickness + v.EntryHeight < v.DepthOfCover))
        return Fault(
            F::DepthOfCover, T::Standard,
            "This is an undermining case. Overburden should be > interburden and extraction thickness");
    if (notPositive(v.CoalStrength))
        return Fault(F::CoalStrength, T::Defaults, "Invalid in situ coal strength");
    if (notPositive(v.UnitWeight)) return Fault(F::UnitWeight, T::Defaults, "Invalid overburden unit weight");
    if (notPositive(v.AMZBreadth)) return Fault(F::AMZBreadth, T::Defaults, "Invalid breadth of AMZ");
    if (!(v.ArchFactor >= 0.28f && v.ArchFactor <= 1.0f))
        return Fault(F::ArchFactor, T::Defaults, "Invalid percent of Arch");
    if (v.LeaveRowC != 0 && notPositive(v.RowCPillarWidth))
        return Fault(F::RowCPillarWidth, T::Retreat, "Invalid Pillar Width for Row C");
    if (v.LeaveRowD != 0 && notPositive(v.RowDPillarWidth))
        return Fault(F::RowDPillarWidth, T::Retreat, "Invalid Pillar Width for Row D");
    if (a >= 2 && v.LeaveRowA != 0 && v.FirstGobSlabCut > 0)
        return Fault(F::FirstGobSlabCut, T::Retreat,
                     "Cannot take slab cut from first side barrier when Row A pillars are left",
                     "Logic Error");
    if (a >= 2 && v.LeaveRowB != 0 && v.SecondGobSlabCut > 0)
        return Fault(F::SecondGobSlabCut, T::Retreat,
                     "Cannot take slab cut from second side barrier when Row B pillars are left",
                     "Logic Error");
    if ((a == 2 || a == 3) && v.ActiveGobExtent < 0)
        return Fault(F::ActiveGobExtent, T::Retreat, "Invalid extent of active gob");
    if (a >= 1 && OutsideQuadrant(v.ActiveGobAbutmentAngle))
        return Fault(F::ActiveGobAbutmentAngle, T::Retreat, "Invalid abutment angle of active gob");
    if (a >= 2) {
        if (v.FirstGobExtent < 0) return Fault(F::FirstGobExtent, T::Retreat, "Invalid extent of first gob");
        if (OutsideQuadrant(v.FirstGobAbutmentAngle))
            return Fault(F::FirstGobAbutmentAngle, T::Retreat, "Invalid abutment angle of first gob");
        if (v.FirstGobBarrierWidth < 0)
            return Fault(F::FirstGobBarrierWidth, T::Retreat, "Invalid extent of barrier of first gob");
        if (v.FirstGobSlabCut < 0 || v.FirstGobSlabCut > v.FirstGobBarrierWidth)
            return Fault(F::FirstGobSlabCut, T::Retreat,
                         "Invalid extent of slab cut in barrier of first gob");
    }
    if (a == 1 && v.ActiveGobExtent == 0)
        return Fault(F::ActiveGobExtent, T::Retreat, "Invalid extent of active gob");
    if (a == 3) {
        if (v.SecondGobExtent < 0)
            return Fault(F::SecondGobExtent, T::Retreat, "Invalid extent of second gob");
        if (OutsideQuadrant(v.SecondGobAbutmentAngle))
            return Fault(F::SecondGobAbutmentAngle, T::Retreat, "Invalid abutment angle of second gob");
        if (v.SecondGobBarrierWidth < 0)
            return Fault(F::SecondGobBarrierWidth, T::Retreat, "Invalid extent of barrier of second gob");
        if (v.SecondGobSlabCut < 0 || v.SecondGobSlabCut > v.SecondGobBarrierWidth)
            return Fault(F::SecondGobSlabCut, T::Retreat,
                         "Invalid extent of slab cut in barrier of second gob");
    }
    if (v.NumberOfEntries > 0) {
        const int last = std::min<int>(v.NumberOfEntries - 1, OndarParams::MaxEntries - 1);
        for (int i = 1; i <= last; ++i) {
            const double centre = v.EntryCenters[static_cast<size_t>(i)];
            OndarDialogFault fault{F::EntryCenter, i, T::Standard, "", "Range Error"};
            if (notPositive(centre)) {
                fault.Message = "Invalid entry spacing";
                return fault;
            }
            if (!(v.EntryWidth < centre)) {
                fault.Message = "Entry spacing should be more than Entry Width";
                return fault;
            }
        }
    }
    return std::nullopt;
}

std::optional<OndarDialogFault> OndarCheckModelLimits(const OndarParams& v, int16_t unitSystem) {
    using F = OndarDialogField;
    ModelLimitFault limit =
        CheckActiveSeamLimits({v.EntryHeight, v.DepthOfCover, v.EntryWidth, v.CrosscutSpacing}, unitSystem);
    F field = F::EntryHeight;
    switch (limit.Field) {
        case ModelField::EntryHeight: field = F::EntryHeight; break;
        case ModelField::DepthOfCover: field = F::DepthOfCover; break;
        case ModelField::EntryWidth: field = F::EntryWidth; break;
        case ModelField::CrosscutSpacing: field = F::CrosscutSpacing; break;
        default: return std::nullopt;
    }
    return Fault(field, OndarDialogTab::Standard, std::move(limit.Message));
}

}  // namespace vesk
