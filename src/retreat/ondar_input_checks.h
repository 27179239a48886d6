#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "project/ondar_params.h"

namespace vesk {

struct VeskParams;

// The tabs of the retreat input dialog, in their order.
enum class OndarDialogTab { Standard = 0, Defaults = 1, Retreat = 2 };

// The dialog fields a check can point at.
enum class OndarDialogField {
    EntryHeight,
    DepthOfCover,
    CrosscutAngle,
    EntryWidth,
    CrosscutSpacing,
    CoalStrength,
    UnitWeight,
    AMZBreadth,
    ArchFactor,
    RowCPillarWidth,
    RowDPillarWidth,
    FirstGobSlabCut,
    SecondGobSlabCut,
    ActiveGobExtent,
    ActiveGobAbutmentAngle,
    FirstGobExtent,
    FirstGobAbutmentAngle,
    FirstGobBarrierWidth,
    SecondGobExtent,
    SecondGobAbutmentAngle,
    SecondGobBarrierWidth,
    EntryCenter,  // with OndarDialogFault::CenterIndex 1..9
};

// The first failing check of the retreat input dialog: where the dialog
// sends the user and what it tells them.
struct OndarDialogFault {
    OndarDialogField Field = OndarDialogField::EntryHeight;
    int CenterIndex = 0;  // the centre-distance box (1..9) for EntryCenter
    OndarDialogTab Tab = OndarDialogTab::Standard;
    std::string Message;
    std::string TitleSuffix;  // "Range Error" or "Logic Error", after the title prefix
};

// The message the dialog shows for a fault: a value of a field the stress
// model limits ("Invalid depth of cover") also gets that field's range.
std::string OndarRefusalText(const OndarDialogFault& fault, int16_t unitSystem);

// The dialog's checks, in their order, on the values read from its fields.
// `crosscutAngleText` is the angle box as typed (its range message quotes it
// and a blank box has a message of its own). `vesk` gives the vertical
// position and interburden for the undermining test. No fault: nullopt.
std::optional<OndarDialogFault> OndarCheckDialogValues(const OndarParams& values,
                                                       std::string_view crosscutAngleText,
                                                       const VeskParams& vesk);

// The text of one box before its value is read (every box, before
// OndarCheckDialogValues): a text with a comma is refused with
// the box's message and the comma advice (base/dialog_input.h), on the box's
// tab. `centerIndex` (1..9) names the centre-distance box of EntryCenter.
std::optional<OndarDialogFault> OndarCheckBoxText(OndarDialogField field, int centerIndex,
                                                  std::string_view text);

// The ranges the stress model can compute with, for the standard tab's
// height, depth, entry width and crosscut spacing (in the project's unit
// system), checked after OndarCheckDialogValues. No fault: nullopt.
std::optional<OndarDialogFault> OndarCheckModelLimits(const OndarParams& values, int16_t unitSystem);

// The message of the dialogs' range check without a label: a blank text, or
// a value outside lo..hi. Empty when the text is a number within the range.
std::string RangeCheckMessage(std::string_view text, double lo, double hi);

// A number typed into a dialog box: "." decimals, blanks around allowed; text
// that is not a number reads as 0, as the checks expect of an empty or
// garbled box.
double DialogNumber(std::string_view text);

}  // namespace vesk
