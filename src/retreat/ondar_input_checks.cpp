/*
 * Checks the retreat dialog's input and maps each failure to a field, its tab and a message.
 * OndarCheckDialogValues walks the fields in a fixed order and returns only the first fault, so
 * the dialog can focus a single box. OndarCheckBoxText reacts only to a comma typed in a box, and
 * OndarCheckModelLimits applies the shared active-seam limits to the four geometry fields.
 * OndarRefusalText builds the shown text, adding the model range for those four fields.
 */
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
    // Both bounds are inclusive, and NaN counts as outside.
    return !(degrees >= 0 && degrees <= 90);
}

OndarDialogFault Fault(OndarDialogField field, OndarDialogTab tab, std::string message,
                       const char* titleSuffix = "Range Error") {
    // CenterIndex stays 0 here; only entry-centre faults set it.
    return OndarDialogFault{field, 0, tab, std::move(message), titleSuffix};
}

// The tab that holds a field's box, so the dialog can switch to it; every field not listed lies on
// the retreat tab.
OndarDialogTab TabOf(OndarDialogField field) {
    using F = OndarDialogField;
    switch (field) {
        case F::CoalStrength:
        case F::UnitWeight:
        case F::AMZBreadth:
        case F::ArchFactor: return OndarDialogTab::Defaults;
        case F::EntryHeight:
        case F::DepthOfCover:
        case F::CrosscutAngle:
        case F::EntryWidth:
        case F::CrosscutSpacing:
        case F::EntryCenter: return OndarDialogTab::Standard;
        default: return OndarDialogTab::Retreat;
    }
}

// The message of a box whose value the check refuses; the crosscut angle,
// checked by range, has the range check's message instead.
std::string FieldMessage(OndarDialogField field) {
    using F = OndarDialogField;
    switch (field) {
        case F::EntryHeight: return "Invalid entry height";
        case F::DepthOfCover: return "Invalid depth of cover";
        case F::CrosscutAngle: return "";
        case F::EntryWidth: return "Invalid entry width";
        case F::CrosscutSpacing: return "Invalid crosscut spacing";
        case F::CoalStrength: return "Invalid in situ coal strength";
        case F::UnitWeight: return "Invalid overburden unit weight";
        case F::AMZBreadth: return "Invalid breadth of AMZ";
        case F::ArchFactor: return "Invalid percent of Arch";
        case F::RowCPillarWidth: return "Invalid Pillar Width for Row C";
        case F::RowDPillarWidth: return "Invalid Pillar Width for Row D";
        case F::FirstGobSlabCut: return "Invalid extent of slab cut in barrier of first gob";
        case F::SecondGobSlabCut: return "Invalid extent of slab cut in barrier of second gob";
        case F::ActiveGobExtent: return "Invalid extent of active gob";
        case F::ActiveGobAbutmentAngle: return "Invalid abutment angle of active gob";
        case F::FirstGobExtent: return "Invalid extent of first gob";
        case F::FirstGobAbutmentAngle: return "Invalid abutment angle of first gob";
        case F::FirstGobBarrierWidth: return "Invalid extent of barrier of first gob";
        case F::SecondGobExtent: return "Invalid extent of second gob";
        case F::SecondGobAbutmentAngle: return "Invalid abutment angle of second gob";
        case F::SecondGobBarrierWidth: return "Invalid extent of barrier of second gob";
        case F::EntryCenter: return "Invalid entry spacing";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

OndarDialogFault Invalid(OndarDialogField field) {
    return Fault(field, TabOf(field), FieldMessage(field));
}

constexpr double CrosscutAngleLow = 30;
constexpr double CrosscutAngleHigh = 90;

}  // namespace

double DialogNumber(std::string_view text) {
    double value = 0;
    // Text that does not parse reads as 0, which the positive-value checks then refuse.
    if (!ParseNumber(text, value)) return 0;
    return value;
}

std::string RangeCheckMessage(std::string_view text, double lo, double hi) {
    // The range message for a value outside lo..hi, or "" when the value is within range; callers
    // test for empty.
    return RangeCheckMessage(text, "", lo, hi).value_or("");
}

std::string OndarRefusalText(const OndarDialogFault& fault, int16_t unitSystem) {
    // Only the four geometry fields have a model range; any other fault passes ModelField::None.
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

    // The order decides which fault is reported when several fields are wrong: standard-tab
    // geometry first, then defaults, then retreat fields, then entry centres.
    if (notPositive(v.EntryHeight)) return Invalid(F::EntryHeight);
    if (notPositive(v.DepthOfCover)) return Invalid(F::DepthOfCover);
    // The angle is checked from its box text rather than from a parsed value, so its message is
    // the range check's own.
    if (std::string angle = RangeCheckMessage(crosscutAngleText, CrosscutAngleLow, CrosscutAngleHigh);
        !angle.empty())
        return Fault(F::CrosscutAngle, T::Standard, angle);
    if (notPositive(v.EntryWidth)) return Invalid(F::EntryWidth);
    // The crosscut spacing must also exceed the entry width; a NaN in either fails.
    if (notPositive(v.CrosscutSpacing) || !(v.EntryWidth < v.CrosscutSpacing))
        return Invalid(F::CrosscutSpacing);
    // In an undermining case (VerticalPosition 1) the cover must exceed interburden plus entry
    // height; for example, interburden 100 and height 7 need cover above 107.
    if (vesk.VerticalPosition == 1 && !(vesk.InterburdenThickness + v.EntryHeight < v.DepthOfCover))
        return Fault(
            F::DepthOfCover, T::Standard,
            "This is an undermining case. Overburden should be > interburden and extraction thickness");
    if (notPositive(v.CoalStrength)) return Invalid(F::CoalStrength);
    if (notPositive(v.UnitWeight)) return Invalid(F::UnitWeight);
    if (notPositive(v.AMZBreadth)) return Invalid(F::AMZBreadth);
    // The arch factor is accepted from 0.28 to 1.0 inclusive.
    if (!(v.ArchFactor >= 0.28f && v.ArchFactor <= 1.0f)) return Invalid(F::ArchFactor);
    if (v.LeaveRowC != 0 && notPositive(v.RowCPillarWidth)) return Invalid(F::RowCPillarWidth);
    if (v.LeaveRowD != 0 && notPositive(v.RowDPillarWidth)) return Invalid(F::RowDPillarWidth);
    // A slab cut cannot share a side with the leave row next to it. These logic errors are
    // reported before the extents are checked.
    if (a >= 2 && v.LeaveRowA != 0 && v.FirstGobSlabCut > 0)
        return Fault(F::FirstGobSlabCut, T::Retreat,
                     "Cannot take slab cut from first side barrier when Row A pillars are left",
                     "Logic Error");
    if (a >= 2 && v.LeaveRowB != 0 && v.SecondGobSlabCut > 0)
        return Fault(F::SecondGobSlabCut, T::Retreat,
                     "Cannot take slab cut from second side barrier when Row B pillars are left",
                     "Logic Error");
    // At loading 2 or 3 the active gob extent may be zero; at loading 1 it must be non-zero
    // (checked below).
    if ((a == 2 || a == 3) && v.ActiveGobExtent < 0) return Invalid(F::ActiveGobExtent);
    if (a >= 1 && OutsideQuadrant(v.ActiveGobAbutmentAngle)) return Invalid(F::ActiveGobAbutmentAngle);
    if (a >= 2) {
        if (v.FirstGobExtent < 0) return Invalid(F::FirstGobExtent);
        if (OutsideQuadrant(v.FirstGobAbutmentAngle)) return Invalid(F::FirstGobAbutmentAngle);
        if (v.FirstGobBarrierWidth < 0) return Invalid(F::FirstGobBarrierWidth);
        // A slab cut must lie within its barrier, from 0 up to the barrier width.
        if (v.FirstGobSlabCut < 0 || v.FirstGobSlabCut > v.FirstGobBarrierWidth)
            return Invalid(F::FirstGobSlabCut);
    }
    if (a == 1 && v.ActiveGobExtent == 0) return Invalid(F::ActiveGobExtent);
    if (a == 3) {
        if (v.SecondGobExtent < 0) return Invalid(F::SecondGobExtent);
        if (OutsideQuadrant(v.SecondGobAbutmentAngle)) return Invalid(F::SecondGobAbutmentAngle);
        if (v.SecondGobBarrierWidth < 0) return Invalid(F::SecondGobBarrierWidth);
        if (v.SecondGobSlabCut < 0 || v.SecondGobSlabCut > v.SecondGobBarrierWidth)
            return Invalid(F::SecondGobSlabCut);
    }
    if (v.NumberOfEntries > 0) {
        const int last = std::min<int>(v.NumberOfEntries - 1, OndarParams::MaxEntries - 1);
        // Each centre distance from index 1 to the last entry must be positive and wider than the
        // entry width; the fault carries the index so the dialog can focus that box.
        for (int i = 1; i <= last; ++i) {
            const double centre = v.EntryCenters[static_cast<size_t>(i)];
            OndarDialogFault fault{F::EntryCenter, i, T::Standard, "", "Range Error"};
            if (notPositive(centre)) {
                fault.Message = FieldMessage(F::EntryCenter);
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

std::optional<OndarDialogFault> OndarCheckBoxText(OndarDialogField field, int centerIndex,
                                                  std::string_view text) {
    // Only text that holds a comma gives a fault here; any other text is left to the later checks.
    if (text.find(',') == std::string_view::npos) return std::nullopt;
    OndarDialogFault fault = Invalid(field);
    fault.CenterIndex = field == OndarDialogField::EntryCenter ? centerIndex : 0;
    // The crosscut angle takes its range message; every other box takes the comma message built on
    // the field's own message.
    fault.Message = field == OndarDialogField::CrosscutAngle
                        ? RangeCheckMessage(text, CrosscutAngleLow, CrosscutAngleHigh)
                        : *CommaFault(text, fault.Message);
    return fault;
}

std::optional<OndarDialogFault> OndarCheckModelLimits(const OndarParams& v, int16_t unitSystem) {
    using F = OndarDialogField;
    ModelLimitFault limit =
        CheckActiveSeamLimits({v.EntryHeight, v.DepthOfCover, v.EntryWidth, v.CrosscutSpacing}, unitSystem);
    F field = F::EntryHeight;
    // When the limit fault names none of the four fields, including when there is no fault, no
    // dialog fault is returned.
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
