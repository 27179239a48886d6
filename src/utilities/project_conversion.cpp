/*
 * Converts the session's VeskInput, KavoInput and OndarInput records between English and Metric
 * units. ConvertRecords passes each length, strength and unit-weight field through one
 * FieldConverter. The converter multiplies by the factor toward English and divides toward Metric,
 * rounds to two decimals and remembers the first field whose result is not finite.
 * ConvertProjectUnits copies the three records first so that any failed field restores all of
 * them. It then switches the header's unit system, renames the project beside its old path and
 * marks it unsaved. CanConvertProject is the check the dialog runs before it opens.
 */
#include "utilities/project_conversion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "base/text_format.h"
#include "project/project_session.h"
#include "project/project_state.h"
#include "project/recent_file_list.h"
#include "project/units.h"

namespace vesk {
namespace {

// Converts one field: in double, rounded to two decimals, back in the field's
// own type. A result its type cannot hold as a finite number leaves the field
// as it was and is remembered by name: the conversion then fails as a whole.
class FieldConverter {
public:
    explicit FieldConverter(bool toEnglish) : toEnglish_(toEnglish) {}

    // Example: a field of 5 with a factor of 2 becomes 10.00 toward English and 2.50 toward
    // Metric.
    void operator()(float& field, double factor, std::string_view name) {
        const double value = Rounded(field, factor);
        // A finite double beyond FLT_MAX has no float value, so it is refused like infinity or
        // NaN.
        if (std::isfinite(value) && std::fabs(value) <= FLT_MAX) {
            field = static_cast<float>(value);
        } else {
            Refuse(name);
        }
    }
    void operator()(double& field, double factor, std::string_view name) {
        const double value = Rounded(field, factor);
        if (std::isfinite(value)) {
            field = value;
        } else {
            Refuse(name);
        }
    }
    // The first field that could not be converted, or "".
    const std::string& failedField() const { return failedField_; }

private:
    double Rounded(double value, double factor) const {
        // Multiplying toward English and dividing toward Metric means every factor is given as
        // English units per metric unit.
        return RoundHalfEven(toEnglish_ ? value * factor : value / factor, 2);
    }
    void Refuse(std::string_view name) {
        // Only the first name is kept; later refused fields also stay unchanged but are not
        // reported.
        if (failedField_.empty()) failedField_ = name;
    }
    bool toEnglish_;
    std::string failedField_;
};

template <class T>
struct NamedField {
    T* field;
    const char* name;
};

// Entries 1..NumberOfEntries-1 that hold centre distances, inside the array.
int UsedDistances(int16_t numberOfEntries, int16_t maxEntries) {
    // Example: NumberOfEntries 4 gives 3, so indexes 1..3 are converted; 0 or 1 gives 0 and no
    // loop runs; a count past the array stops at MaxEntries-1.
    return std::clamp(static_cast<int>(numberOfEntries) - 1, 0, maxEntries - 1);
}

// Example: Indexed("EntryCenters", 3) gives "EntryCenters(3)" for the failure message.
std::string Indexed(const char* name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

// Every field is visited even after a failure; the caller checks failedField afterwards and
// restores the records.
void ConvertRecords(ProjectSession& session, FieldConverter& convert) {
    VeskParams& v = session.VeskInput;
    for (const NamedField<float>& f : {NamedField<float>{&v.InterburdenThickness, "InterburdenThickness"},
                                       {&v.SeamThickness, "SeamThickness"},
                                       {&v.GobWidth, "GobWidth"},
                                       {&v.RemnantWidth, "RemnantWidth"},
                                       {&v.GobWidth1, "GobWidth1"},
                                       {&v.GobWidth2, "GobWidth2"}})
        convert(*f.field, FeetPerMetre, f.name);

    KavoParams& k = session.KavoInput;
    for (const NamedField<float>& f : {NamedField<float>{&k.EntryHeight, "EntryHeight"},
                                       {&k.DepthOfCover, "DepthOfCover"},
                                       {&k.PanelWidth, "PanelWidth"},
                                       {&k.EntryWidth, "EntryWidth"},
                                       {&k.CrosscutSpacing, "CrosscutSpacing"},
                                       {&k.YieldPillarWidth, "YieldPillarWidth"}})
        convert(*f.field, FeetPerMetre, f.name);
    // EntryCenters and PillarCrosscutSpacing share one count, so both are converted for the same
    // indexes.
    for (int i = 1; i <= UsedDistances(k.NumberOfEntries, KavoParams::MaxEntries); ++i) {
        convert(k.EntryCenters[static_cast<size_t>(i)], FeetPerMetre, Indexed("EntryCenters", i));
        convert(k.PillarCrosscutSpacing[static_cast<size_t>(i)], FeetPerMetre,
                Indexed("PillarCrosscutSpacing", i));
    }
    // Strength and unit weight use their own factors; converting them with FeetPerMetre would
    // scale them wrongly without any error.
    convert(k.CoalStrength, PsiPerMPa, "CoalStrength");
    convert(k.UnitWeight, PcfPerKNm3, "UnitWeight");

    OndarParams& o = session.OndarInput;
    for (const NamedField<double>& f : {NamedField<double>{&o.EntryHeight, "EntryHeight"},
                                        {&o.DepthOfCover, "DepthOfCover"},
                                        {&o.EntryWidth, "EntryWidth"},
                                        {&o.CrosscutSpacing, "CrosscutSpacing"},
                                        {&o.AMZBreadth, "AMZBreadth"},
                                        {&o.ActiveGobExtent, "ActiveGobExtent"},
                                        {&o.FirstGobExtent, "FirstGobExtent"},
                                        {&o.FirstGobBarrierWidth, "FirstGobBarrierWidth"},
                                        {&o.FirstGobSlabCut, "FirstGobSlabCut"},
                                        {&o.SecondGobExtent, "SecondGobExtent"},
                                        {&o.SecondGobBarrierWidth, "SecondGobBarrierWidth"},
                                        {&o.SecondGobSlabCut, "SecondGobSlabCut"}})
        convert(*f.field, FeetPerMetre, f.name);
    for (int i = 1; i <= UsedDistances(o.NumberOfEntries, OndarParams::MaxEntries); ++i)
        convert(o.EntryCenters[static_cast<size_t>(i)], FeetPerMetre, Indexed("EntryCenters", i));
    convert(o.RowCPillarWidth, FeetPerMetre, "RowCPillarWidth");
    convert(o.RowDPillarWidth, FeetPerMetre, "RowDPillarWidth");
    convert(o.CoalStrength, PsiPerMPa, "CoalStrength");
    convert(o.UnitWeight, PcfPerKNm3, "UnitWeight");
}

}  // namespace

bool CanConvertProject(ProjectSession& session) {
    // Both flags are stored as bytes and compared with ByteTrue and ByteFalse rather than as bool.
    if (session.State.NoData == ByteTrue) {
        ShowMessage(session.messenger(), "Current file is empty");
        return false;
    }
    // Because the project must be saved first, the unconverted project stays on disk under its old
    // name when the converted copy takes a new one.
    if (session.State.ProjectSaved == ByteFalse) {
        ShowMessage(session.messenger(), "Save Current File before accessing this option");
        return false;
    }
    return true;
}

std::string ConvertedFileName(const std::string& previousFileName, int16_t target) {
    // The prefix goes before the short name, so Mine.prj becomes Metric_Mine.prj when converting
    // to Metric.
    return (target == Metric ? "Metric_" : "English_") + ShortFileName(previousFileName);
}

bool ConvertProjectUnits(ProjectSession& session, int16_t target) {
    // An unknown target or the project's own system returns false with no message and no change.
    if ((target != English && target != Metric) || target == session.Header.UnitSystem) return false;
    // Whole copies taken before any field changes, so a failure can put back all three records.
    const VeskParams vesk = session.VeskInput;
    const KavoParams kavo = session.KavoInput;
    const OndarParams ondar = session.OndarInput;
    FieldConverter convert(target == English);
    ConvertRecords(session, convert);
    if (!convert.failedField().empty()) {
        session.VeskInput = vesk;
        session.KavoInput = kavo;
        session.OndarInput = ondar;
        ShowMessage(session.messenger(),
                    "Conversion failed: " + convert.failedField() +
                        " is too large to be converted (the result is not a finite number)");
        return false;
    }
    // The header changes only after every field has converted.
    session.Header.UnitSystem = target;
    // Beside the source project, wherever the program was started from.
    const std::string& previous = session.Header.ProjectFileName;
    // Both separators count. Example: "D:\data\Mine.prj" keeps "D:\data\" and becomes
    // "D:\data\English_Mine.prj"; a name without a folder gets none.
    const std::size_t slash = previous.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string() : previous.substr(0, slash + 1);
    session.Header.ProjectFileName = folder + ConvertedFileName(previous, target);
    // Nothing is written here; marking it unsaved leaves saving the renamed project to the user.
    session.State.ProjectSaved = ByteFalse;
    return true;
}

}  // namespace vesk
