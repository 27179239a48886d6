#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "project/kavo_params.h"

namespace vesk {

struct VeskParams;

// The longwall input dialog without its widgets: the texts of its fields, the
// check run by OK, Results and View, the warnings on leaving a field, the
// computed read-only boxes, and the way the texts become the stored record.

// The dialog offers at most five entries, so four pillars.
inline constexpr int KavoDialogMaxEntries = 5;
inline constexpr int KavoDialogMaxPillars = KavoDialogMaxEntries - 1;

// Tabs of the dialog, in their order.
enum class KavoTab { None = -1, Standard = 0, Defaults = 1, CmrrSizing = 2, Advanced = 3 };

enum class KavoField {
    None,
    EntryHeight,
    DepthOfCover,
    PanelWidth,
    EntryWidth,
    CrosscutSpacing,
    CoalStrength,
    AbutmentAngle,
    UnitWeight,
    SFHeadgate,
    SFBleeder,
    SFTailgate,
    CMRR,
    YieldPillarWidth,
    EntryCenter,            // per pillar
    PillarCrosscutSpacing,  // per pillar
    PillarCrosscutAngle,    // per pillar
};

// The field texts as typed, in the project's units. Per-pillar arrays are
// indexed 1..4 like the record (element 0 unused).
struct KavoDialogText {
    std::string EntryHeight, DepthOfCover, PanelWidth, EntryWidth, CrosscutSpacing;
    int16_t NumberOfEntries = 2;
    std::array<std::string, 6> EntryCenters;
    std::string CoalStrength, AbutmentAngle, UnitWeight;
    std::string SFHeadgate, SFBleeder, SFTailgate, CMRR;
    int16_t UseCMRRFactors = 0;
    int16_t PillarConfiguration = 0;
    std::string YieldPillarWidth;
    std::array<std::string, 6> PillarCrosscutSpacing, PillarCrosscutAngle;

    bool operator==(const KavoDialogText&) const = default;
};

// The first failure of the dialog check; Field None when every test passed.
struct KavoCheckFailure {
    KavoField Field = KavoField::None;
    int Pillar = 0;  // 1..4 for the per-pillar fields
    KavoTab Tab = KavoTab::None;
    std::string Message;
    bool failed() const { return Field != KavoField::None; }
};

// The message the dialog shows for a failure: a value of a field the stress
// model limits ("Invalid depth of cover") also gets that field's range.
std::string KavoRefusalText(const KavoCheckFailure& failure, int16_t unitSystem);

// The texts the dialog shows for a record: plain numbers in the general
// format, coal strength and unit weight as "#.##". The entry count is kept
// within the dialog's list 2..5.
KavoDialogText KavoDialogTextFrom(const KavoParams& kavo);

// 1 when some pillar of the chosen entry count has both a non-zero crosscut
// spacing and a non-zero crosscut angle, else 0.
int16_t KavoAdvancedGeometry(const KavoDialogText& text);

// The dialog check, in the dialog's order of tests. `unitSystem` gives the
// length suffix of the entry-width message; `veskWork` the working
// multiple-seam section for the undermining test; `advancedGeometry` is the
// result of KavoAdvancedGeometry.
KavoCheckFailure CheckKavoDialog(const KavoDialogText& text, int16_t unitSystem, const VeskParams& veskWork,
                                 int16_t advancedGeometry);

// The warning shown when the user leaves the coal-strength, abutment-angle or
// unit-weight box with a value other than the data base's ("Warning: " and the
// text), or "" when there is none.
std::string KavoLeaveFieldWarning(KavoField field, const std::string& text, int16_t unitSystem);

// The two extraction ratios as the dialog shows them ("##0.0", "" when the
// ratio cannot be formed).
struct KavoExtractionRatioText {
    std::string Average;
    std::string OutOfPlane;
};
KavoExtractionRatioText KavoExtractionRatios(const KavoDialogText& text);

// "Suggested Kavo Factor" from the active seam's CMRR, "0.00".
std::string SuggestedKavoFactorText(float activeSeamCMRR);

// The CMRR-suggested stability factors (classic and R) of the CMRR text; both
// empty when the CMRR is blank.
struct KavoCmrrFactorText {
    std::string Classic;
    std::string R;
};
KavoCmrrFactorText KavoCmrrFactors(const std::string& cmrrText);
// True when a typed CMRR lies outside 0..100 ("Invalid CMRR").
bool KavoCmrrOutOfRange(const std::string& cmrrText);

// Entry-count layout: pillars 2..entries - 1 whose spacing, angle or crosscut
// spacing is empty or zero take pillar 1's text.
void FillPillarsFromFirst(KavoDialogText& text);

// The "changed" test: true when one of the fields that describe the layout
// and the defaults differs from the stored record. A field whose text is the
// one the dialog showed for the stored value counts as unchanged.
bool KavoDialogChanged(const KavoDialogText& text, const KavoDialogText& shown, const KavoParams& stored);

// The record of the dialog's texts. Fields whose text is still the one shown
// keep the stored value exactly (a coal strength shown as "6.21" stays 6.205);
// the others take the typed value.
KavoParams KavoParamsFromDialog(const KavoDialogText& text, const KavoDialogText& shown,
                                const KavoParams& stored, int16_t advancedGeometry);

}  // namespace vesk
