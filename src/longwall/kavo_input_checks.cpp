/*
 * Pure functions behind the longwall input dialog, working on KavoDialogText rather than widgets.
 * KavoDialogTextFrom turns a stored KavoParams into texts. CheckKavoDialog tests the texts in a
 * fixed order and returns only the first failure; KavoRefusalText then adds the model range to the
 * message. KavoParamsFromDialog and KavoDialogChanged compare each text with the `shown` text, so
 * a field the user left alone keeps its exact stored value. Per-pillar arrays are read at
 * 1..PillarCount, and blank or unreadable text reads as 0 throughout, which makes it fail every ">
 * 0" test.
 */
#include "longwall/kavo_input_checks.h"

#include <algorithm>

#include "base/dialog_input.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "longwall/kavo_warnings.h"
#include "project/model_limits.h"
#include "project/units.h"
#include "project/vesk_params.h"

namespace vesk {
namespace {

// A box's number as the dialog reads it: blank or unreadable text counts as 0.
double ValueOf(const std::string& text) {
    double value = 0;
    return ParseNumber(text, value) ? value : 0.0;
}

// The single-precision twin of ValueOf, used where the value goes into a float record field or
// into float arithmetic.
float SingleOf(const std::string& text) {
    float value = 0;
    return ParseNumber(text, value) ? value : 0.0f;
}

std::string Plain(float value) {
    return FormatGeneral(value);
}

// The message of the dialogs' shared range check, or "" when the text is a
// number within lo..hi.
std::string RangeMessage(const std::string& label, const std::string& text, double lo, double hi) {
    // RangeCheckMessage gives an empty optional when the text passes; that becomes "", which
    // callers test with empty().
    return RangeCheckMessage(text, label, lo, hi).value_or("");
}

KavoCheckFailure Fail(KavoField field, KavoTab tab, std::string message, int pillar = 0) {
    return KavoCheckFailure{field, pillar, tab, std::move(message)};
}

int PillarCount(const KavoDialogText& text) {
    // Pillars are entries minus one, clamped to 0..4: 3 entries give pillars 1 and 2, 0 or 1
    // entries give none, 9 give 4.
    return std::clamp(text.NumberOfEntries - 1, 0, KavoDialogMaxPillars);
}

// The stored value while the text is the one shown for it, else the typed one.
float Kept(const std::string& text, const std::string& shown, float stored) {
    // The comparison is on text, not value. With stored 6.205 shown as "6.21", an untouched "6.21"
    // yields 6.205, while a typed "6.2" yields 6.2f.
    return text == shown ? stored : SingleOf(text);
}

// The message of a box whose value the check refuses, for the boxes checked
// by value; the range-checked boxes have the range check's message.
std::string KavoFieldMessage(KavoField field, const std::string& lengthSuffix) {
    // The range-checked boxes (abutment angle, the three factors, CMRR) fall to default and get
    // "", since their message comes from the range check.
    switch (field) {
        case KavoField::EntryHeight: return "Invalid entry height";
        case KavoField::DepthOfCover: return "Invalid depth of cover";
        case KavoField::PanelWidth: return "Invalid panel width";
        case KavoField::EntryWidth: return "Invalid entry width. Should be >= 1 " + lengthSuffix;
        case KavoField::CrosscutSpacing:
        case KavoField::PillarCrosscutSpacing: return "Invalid crosscut spacing";
        case KavoField::CoalStrength: return "Invalid in situ coal strength";
        case KavoField::UnitWeight: return "Invalid overburden unit weight";
        case KavoField::YieldPillarWidth: return "Invalid width of Yield Pillar(s)";
        case KavoField::EntryCenter: return "Invalid entry spacing";
        case KavoField::PillarCrosscutAngle: return "Invalid crosscut angle";
        default: return "";
    }
}

// The range-checked boxes: their labels and ranges.
struct KavoRangeBox {
    KavoField field;
    KavoTab tab;
    const char* label;
    double lo, hi;
};
constexpr KavoRangeBox AbutmentAngleBox{KavoField::AbutmentAngle, KavoTab::Defaults, "Abutment Angle (deg)",
                                        0, 90};
constexpr KavoRangeBox FactorBoxes[] = {{KavoField::SFHeadgate, KavoTab::CmrrSizing, "Headgate", 0.1, 10},
                                        {KavoField::SFBleeder, KavoTab::CmrrSizing, "Bleeder", 0.1, 10},
                                        {KavoField::SFTailgate, KavoTab::CmrrSizing, "Tailgate", 0.1, 10}};
constexpr KavoRangeBox CmrrBox{KavoField::CMRR, KavoTab::CmrrSizing, "Coal Mine Roof Rating (CMRR)", 0, 100};

// Any field other than headgate or bleeder gives the tailgate text, so this is only meant for the
// three factor fields.
const std::string& FactorText(const KavoDialogText& text, KavoField field) {
    return field == KavoField::SFHeadgate  ? text.SFHeadgate
           : field == KavoField::SFBleeder ? text.SFBleeder
                                           : text.SFTailgate;
}

// A default KavoCheckFailure (Field None) means the text passed the range.
KavoCheckFailure RangeFault(const KavoRangeBox& box, const std::string& text) {
    if (std::string m = RangeMessage(box.label, text, box.lo, box.hi); !m.empty())
        return Fail(box.field, box.tab, std::move(m));
    return {};
}

// Every box the dialog stores, in the order of the check, before a value is
// read: the first whose text holds a comma, refused with its own message.
KavoCheckFailure CommaInBox(const KavoDialogText& text, const std::string& lengthSuffix) {
    const struct {
        KavoField field;
        KavoTab tab;
        const std::string& text;
    } boxes[] = {{KavoField::EntryHeight, KavoTab::Standard, text.EntryHeight},
                 {KavoField::DepthOfCover, KavoTab::Standard, text.DepthOfCover},
                 {KavoField::PanelWidth, KavoTab::Standard, text.PanelWidth},
                 {KavoField::EntryWidth, KavoTab::Standard, text.EntryWidth},
                 {KavoField::CrosscutSpacing, KavoTab::Standard, text.CrosscutSpacing},
                 {KavoField::CoalStrength, KavoTab::Defaults, text.CoalStrength},
                 {KavoField::AbutmentAngle, KavoTab::Defaults, text.AbutmentAngle},
                 {KavoField::UnitWeight, KavoTab::Defaults, text.UnitWeight},
                 {KavoField::SFHeadgate, KavoTab::CmrrSizing, text.SFHeadgate},
                 {KavoField::SFBleeder, KavoTab::CmrrSizing, text.SFBleeder},
                 {KavoField::SFTailgate, KavoTab::CmrrSizing, text.SFTailgate},
                 {KavoField::CMRR, KavoTab::CmrrSizing, text.CMRR},
                 {KavoField::YieldPillarWidth, KavoTab::CmrrSizing, text.YieldPillarWidth}};
    // The range-checked boxes report a comma through their range check, so the message matches the
    // later range test of the same box; every other box gets the comma message built on its own
    // refusal text.
    for (const auto& box : boxes) {
        if (box.text.find(',') == std::string::npos) continue;
        if (box.field == KavoField::AbutmentAngle) return RangeFault(AbutmentAngleBox, box.text);
        if (box.field == KavoField::CMRR) return RangeFault(CmrrBox, box.text);
        for (const KavoRangeBox& factor : FactorBoxes)
            if (factor.field == box.field) return RangeFault(factor, box.text);
        return Fail(box.field, box.tab, *CommaFault(box.text, KavoFieldMessage(box.field, lengthSuffix)));
    }
    const struct {
        KavoField field;
        KavoTab tab;
        const std::array<std::string, 6>& texts;
    } pillarBoxes[] = {{KavoField::EntryCenter, KavoTab::Standard, text.EntryCenters},
                       {KavoField::PillarCrosscutSpacing, KavoTab::Advanced, text.PillarCrosscutSpacing},
                       {KavoField::PillarCrosscutAngle, KavoTab::Advanced, text.PillarCrosscutAngle}};
    // Only pillars within the entry count are scanned, so a comma in an unused pillar's text is
    // never reported; the failing pillar number goes with the failure.
    for (const auto& column : pillarBoxes) {
        for (int i = 1; i <= PillarCount(text); ++i) {
            if (auto fault = CommaFault(column.texts[i], KavoFieldMessage(column.field, lengthSuffix)))
                return Fail(column.field, column.tab, std::move(*fault), i);
        }
    }
    return {};
}

}  // namespace

// All four pillar slots are filled whatever the entry count, so the texts of unused pillars
// survive a change of the count. The count is clamped to 2..5: 1 becomes 2 and 7 becomes 5.
KavoDialogText KavoDialogTextFrom(const KavoParams& kavo) {
    KavoDialogText text;
    text.EntryHeight = Plain(kavo.EntryHeight);
    text.DepthOfCover = Plain(kavo.DepthOfCover);
    text.PanelWidth = Plain(kavo.PanelWidth);
    text.EntryWidth = Plain(kavo.EntryWidth);
    text.CrosscutSpacing = Plain(kavo.CrosscutSpacing);
    text.NumberOfEntries =
        static_cast<int16_t>(std::clamp<int>(kavo.NumberOfEntries, 2, KavoDialogMaxEntries));
    for (int i = 1; i <= KavoDialogMaxPillars; ++i) {
        text.EntryCenters[i] = Plain(kavo.EntryCenters[i]);
        text.PillarCrosscutSpacing[i] = Plain(kavo.PillarCrosscutSpacing[i]);
        text.PillarCrosscutAngle[i] = Plain(kavo.PillarCrosscutAngle[i]);
    }
    text.CoalStrength = FormatNumber(kavo.CoalStrength, "#.##");
    text.AbutmentAngle = Plain(kavo.AbutmentAngle);
    text.UnitWeight = FormatNumber(kavo.UnitWeight, "#.##");
    text.SFHeadgate = Plain(kavo.SFHeadgate);
    text.SFBleeder = Plain(kavo.SFBleeder);
    text.SFTailgate = Plain(kavo.SFTailgate);
    text.CMRR = Plain(kavo.CMRR);
    text.UseCMRRFactors = kavo.UseCMRRFactors;
    text.PillarConfiguration = kavo.PillarConfiguration;
    text.YieldPillarWidth = Plain(kavo.YieldPillarWidth);
    return text;
}

// Both values of the same pillar must read non-zero; a spacing on pillar 1 and an angle on pillar
// 2 give 0.
int16_t KavoAdvancedGeometry(const KavoDialogText& text) {
    for (int i = 1; i <= PillarCount(text); ++i) {
        if (ValueOf(text.PillarCrosscutSpacing[i]) != 0 && ValueOf(text.PillarCrosscutAngle[i]) != 0)
            return 1;
    }
    return 0;
}

// Only the four fields the stress model limits map to a ModelField; every other failure goes to
// WithModelRange with ModelField::None.
std::string KavoRefusalText(const KavoCheckFailure& failure, int16_t unitSystem) {
    ModelField field = ModelField::None;
    switch (failure.Field) {
        case KavoField::EntryHeight: field = ModelField::EntryHeight; break;
        case KavoField::DepthOfCover: field = ModelField::DepthOfCover; break;
        case KavoField::EntryWidth: field = ModelField::EntryWidth; break;
        case KavoField::CrosscutSpacing: field = ModelField::CrosscutSpacing; break;
        default: break;
    }
    return WithModelRange(failure.Message, field, unitSystem);
}

KavoCheckFailure CheckKavoDialog(const KavoDialogText& text, int16_t unitSystem, const VeskParams& veskWork,
                                 int16_t advancedGeometry) {
    const double height = ValueOf(text.EntryHeight);
    const double depth = ValueOf(text.DepthOfCover);
    const double panel = ValueOf(text.PanelWidth);
    const double entryWidth = ValueOf(text.EntryWidth);
    const double crosscut = ValueOf(text.CrosscutSpacing);
    // The suffix comes from the unit-label row of the chosen system: metric picks row 1, any other
    // value row 0.
    const std::string lengthSuffix = UnitLabel[unitSystem == Metric ? 1 : 0][0];

    if (KavoCheckFailure comma = CommaInBox(text, lengthSuffix); comma.failed()) return comma;
    const auto fail = [&lengthSuffix](KavoField field, KavoTab tab, int pillar = 0) {
        return Fail(field, tab, KavoFieldMessage(field, lengthSuffix), pillar);
    };

    // The negated form refuses anything not strictly positive, including a NaN, since every
    // comparison with NaN is false.
    if (!(height > 0)) return fail(KavoField::EntryHeight, KavoTab::Standard);
    if (!(depth > 0)) return fail(KavoField::DepthOfCover, KavoTab::Standard);
    if (!(panel > 0)) return fail(KavoField::PanelWidth, KavoTab::Standard);
    if (!(entryWidth >= 1)) return fail(KavoField::EntryWidth, KavoTab::Standard);
    // The entry width must be strictly below half the panel: panel 10 with entry 5 gives 5 > 5,
    // false, so it is refused.
    if (!(panel * 0.5 > entryWidth))
        return Fail(KavoField::EntryWidth, KavoTab::Standard,
                    "Invalid entry width. Should be less that 1/2 of panel width");
    // Crosscut spacing must also exceed the entry width: entry 20 with crosscut 20 is refused.
    if (!(crosscut > 0 && crosscut > entryWidth)) return fail(KavoField::CrosscutSpacing, KavoTab::Standard);
    if (!(ValueOf(text.CoalStrength) > 0)) return fail(KavoField::CoalStrength, KavoTab::Defaults);
    if (KavoCheckFailure f = RangeFault(AbutmentAngleBox, text.AbutmentAngle); f.failed()) return f;
    if (!(ValueOf(text.UnitWeight) > 0)) return fail(KavoField::UnitWeight, KavoTab::Defaults);
    // Undermining (VerticalPosition 1) needs the cover to hold the interburden plus the entry
    // height: interburden 50 plus height 7 is 57, so depth 55 is refused and depth 57 passes.
    if (veskWork.VerticalPosition == 1 && veskWork.InterburdenThickness + height > depth)
        return Fail(
            KavoField::DepthOfCover, KavoTab::Standard,
            "This is an undermining case. Overburden should be > interburden and extraction thickness");
    // The factors and the CMRR lie on a tab that is disabled while the dialog
    // opens; the tab is shown with the message so that the value can be put
    // right.
    for (const KavoRangeBox& factor : FactorBoxes) {
        if (KavoCheckFailure f = RangeFault(factor, FactorText(text, factor.field)); f.failed()) return f;
    }
    if (KavoCheckFailure f = RangeFault(CmrrBox, text.CMRR); f.failed()) return f;
    // Pillar configurations 1 and 2 are the ones that need a yield pillar width greater than zero.
    if ((text.PillarConfiguration == 1 || text.PillarConfiguration == 2) &&
        !(ValueOf(text.YieldPillarWidth) > 0))
        return fail(KavoField::YieldPillarWidth, KavoTab::CmrrSizing);

    const int pillars = PillarCount(text);
    // Two passes in a row, so a zero spacing on pillar 3 is reported before a spacing on pillar 1
    // that is too small for the entry width.
    for (int i = 1; i <= pillars; ++i) {
        if (!(ValueOf(text.EntryCenters[i]) > 0)) return fail(KavoField::EntryCenter, KavoTab::Standard, i);
    }
    for (int i = 1; i <= pillars; ++i) {
        if (!(ValueOf(text.EntryCenters[i]) > entryWidth))
            return Fail(KavoField::EntryCenter, KavoTab::Standard,
                        "Entry spacing should be more than Entry Width", i);
    }
    // Last, the ranges the stress model can compute with.
    const ModelLimitFault limit = CheckActiveSeamLimits({height, depth, entryWidth, crosscut}, unitSystem);
    // A model-limit fault is handed back as a failure of the matching Standard-tab field with the
    // model's message; any other field value falls through.
    switch (limit.Field) {
        case ModelField::EntryHeight: return Fail(KavoField::EntryHeight, KavoTab::Standard, limit.Message);
        case ModelField::DepthOfCover: return Fail(KavoField::DepthOfCover, KavoTab::Standard, limit.Message);
        case ModelField::EntryWidth: return Fail(KavoField::EntryWidth, KavoTab::Standard, limit.Message);
        case ModelField::CrosscutSpacing:
            return Fail(KavoField::CrosscutSpacing, KavoTab::Standard, limit.Message);
        default: break;
    }
    // The per-pillar crosscut tests run only with advanced geometry on, after every other test,
    // and an angle must be at least 45.
    if (advancedGeometry == 1) {
        for (int i = 1; i <= pillars; ++i) {
            if (!(ValueOf(text.PillarCrosscutSpacing[i]) > 0))
                return fail(KavoField::PillarCrosscutSpacing, KavoTab::Advanced, i);
        }
        for (int i = 1; i <= pillars; ++i) {
            if (!(ValueOf(text.PillarCrosscutAngle[i]) >= 45))
                return fail(KavoField::PillarCrosscutAngle, KavoTab::Advanced, i);
        }
    }
    return {};
}

// The typed value is compared exactly with the unit system's default: "6.210" parses to 6.21 and
// gives no warning in metric, while "6.2", or a blank box read as 0, gives one. Fields other than
// these three never warn.
std::string KavoLeaveFieldWarning(KavoField field, const std::string& text, int16_t unitSystem) {
    const double value = ValueOf(text);
    const bool metric = unitSystem == Metric;
    const char* warning = nullptr;
    switch (field) {
        case KavoField::CoalStrength:
            if (value != (metric ? 6.21 : 900.0)) warning = CoalStrengthWarning;
            break;
        case KavoField::AbutmentAngle:
            if (value != 21.0) warning = AbutmentAngleWarning;
            break;
        case KavoField::UnitWeight:
            if (value != (metric ? 25.45 : 162.0)) warning = UnitWeightWarning;
            break;
        default: break;
    }
    return warning == nullptr ? std::string() : std::string("Warning: ") + warning;
}

// Example with 3 entries, centers 100 and 100 (sum 200), entry width 20 and crosscut spacing 100:
// pillar area (200 - 40) * 80 = 12800, average (1 - 12800 / 20000) * 100 = 36.0, out of plane 2 *
// 20 / 200 * 100 = 20.0.
KavoExtractionRatioText KavoExtractionRatios(const KavoDialogText& text) {
    const int n = std::clamp<int>(text.NumberOfEntries, 1, KavoDialogMaxEntries);
    float centers = 0;
    for (int i = 1; i <= n - 1; ++i) centers += SingleOf(text.EntryCenters[i]);
    const float entryWidth = SingleOf(text.EntryWidth);
    const float spacing = SingleOf(text.CrosscutSpacing);
    const float pillarArea = (centers - static_cast<float>(n - 1) * entryWidth) * (spacing - entryWidth);
    KavoExtractionRatioText ratios;
    // Each ratio is left "" when its divisor is zero, so a zero center sum blanks both.
    if (spacing * centers != 0)
        ratios.Average = FormatNumber((1 - pillarArea / (spacing * centers)) * 100, "##0.0");
    if (centers != 0)
        ratios.OutOfPlane = FormatNumber(static_cast<float>(n - 1) * entryWidth / centers * 100, "##0.0");
    return ratios;
}

// CMRR 50 gives 1.76 - 0.5 * 1.4 = 1.06, shown as "1.06".
std::string SuggestedKavoFactorText(float activeSeamCMRR) {
    return FormatNumber(1.76 - (static_cast<double>(activeSeamCMRR) / 100) * 1.4, "0.00");
}

// An out-of-range CMRR also gives both texts empty. CMRR 50 gives classic 1.76 - 0.7 = 1.06 and R
// 2 - 0.8 = 1.2.
KavoCmrrFactorText KavoCmrrFactors(const std::string& cmrrText) {
    if (TrimBlanks(cmrrText).empty() || KavoCmrrOutOfRange(cmrrText)) return {};
    const double cmrr = ValueOf(cmrrText);
    return {FormatGeneral(1.76 - 0.014 * cmrr), FormatGeneral(2 - 0.016 * cmrr)};
}

// Blank or unreadable text reads as 0, which lies in range.
bool KavoCmrrOutOfRange(const std::string& cmrrText) {
    const double cmrr = ValueOf(cmrrText);
    return cmrr < 0 || cmrr > 100;
}

// A text counts as empty when it reads 0, so "", "0" and unreadable text are all replaced. With 4
// entries, pillars 2 and 3 of all three columns are filled from pillar 1.
void FillPillarsFromFirst(KavoDialogText& text) {
    for (auto* column : {&text.EntryCenters, &text.PillarCrosscutAngle, &text.PillarCrosscutSpacing}) {
        for (int i = 2; i <= PillarCount(text); ++i) {
            if (ValueOf((*column)[i]) == 0) (*column)[i] = (*column)[1];
        }
    }
}

// Only the eight scalar fields, the raw entry count and the entry centers of the pillars in use
// are compared; the factors, CMRR, yield pillar width and the crosscut columns never count as a
// change.
bool KavoDialogChanged(const KavoDialogText& text, const KavoDialogText& shown, const KavoParams& stored) {
    const struct {
        const std::string& now;
        const std::string& before;
        float stored;
    } fields[] = {{text.EntryHeight, shown.EntryHeight, stored.EntryHeight},
                  {text.DepthOfCover, shown.DepthOfCover, stored.DepthOfCover},
                  {text.PanelWidth, shown.PanelWidth, stored.PanelWidth},
                  {text.EntryWidth, shown.EntryWidth, stored.EntryWidth},
                  {text.CrosscutSpacing, shown.CrosscutSpacing, stored.CrosscutSpacing},
                  {text.CoalStrength, shown.CoalStrength, stored.CoalStrength},
                  {text.AbutmentAngle, shown.AbutmentAngle, stored.AbutmentAngle},
                  {text.UnitWeight, shown.UnitWeight, stored.UnitWeight}};
    for (const auto& f : fields) {
        if (Kept(f.now, f.before, f.stored) != f.stored) return true;
    }
    if (text.NumberOfEntries != stored.NumberOfEntries) return true;
    for (int i = 1; i <= PillarCount(text); ++i) {
        if (Kept(text.EntryCenters[i], shown.EntryCenters[i], stored.EntryCenters[i]) !=
            stored.EntryCenters[i])
            return true;
    }
    return false;
}

// Starting from a copy of `stored` keeps every record field the dialog does not show. All four
// pillar slots are written, not just those in use, and the entry count is taken unclamped.
KavoParams KavoParamsFromDialog(const KavoDialogText& text, const KavoDialogText& shown,
                                const KavoParams& stored, int16_t advancedGeometry) {
    KavoParams kavo = stored;
    kavo.EntryHeight = Kept(text.EntryHeight, shown.EntryHeight, stored.EntryHeight);
    kavo.DepthOfCover = Kept(text.DepthOfCover, shown.DepthOfCover, stored.DepthOfCover);
    kavo.PanelWidth = Kept(text.PanelWidth, shown.PanelWidth, stored.PanelWidth);
    kavo.EntryWidth = Kept(text.EntryWidth, shown.EntryWidth, stored.EntryWidth);
    kavo.CrosscutSpacing = Kept(text.CrosscutSpacing, shown.CrosscutSpacing, stored.CrosscutSpacing);
    kavo.NumberOfEntries = text.NumberOfEntries;
    for (int i = 1; i <= KavoDialogMaxPillars; ++i) {
        kavo.EntryCenters[i] = Kept(text.EntryCenters[i], shown.EntryCenters[i], stored.EntryCenters[i]);
        kavo.PillarCrosscutAngle[i] =
            Kept(text.PillarCrosscutAngle[i], shown.PillarCrosscutAngle[i], stored.PillarCrosscutAngle[i]);
        kavo.PillarCrosscutSpacing[i] = Kept(text.PillarCrosscutSpacing[i], shown.PillarCrosscutSpacing[i],
                                             stored.PillarCrosscutSpacing[i]);
    }
    kavo.CoalStrength = Kept(text.CoalStrength, shown.CoalStrength, stored.CoalStrength);
    kavo.AbutmentAngle = Kept(text.AbutmentAngle, shown.AbutmentAngle, stored.AbutmentAngle);
    kavo.UnitWeight = Kept(text.UnitWeight, shown.UnitWeight, stored.UnitWeight);
    kavo.SFHeadgate = Kept(text.SFHeadgate, shown.SFHeadgate, stored.SFHeadgate);
    kavo.SFBleeder = Kept(text.SFBleeder, shown.SFBleeder, stored.SFBleeder);
    kavo.SFTailgate = Kept(text.SFTailgate, shown.SFTailgate, stored.SFTailgate);
    kavo.CMRR = Kept(text.CMRR, shown.CMRR, stored.CMRR);
    kavo.UseCMRRFactors = text.UseCMRRFactors;
    kavo.PillarConfiguration = text.PillarConfiguration;
    kavo.YieldPillarWidth = Kept(text.YieldPillarWidth, shown.YieldPillarWidth, stored.YieldPillarWidth);
    kavo.AdvancedGeometry = advancedGeometry;
    return kavo;
}

}  // namespace vesk
