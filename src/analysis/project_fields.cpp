/*
 * Gives read and write access by name to the fields of the three project input records (Vesk
 * geometry, Kavo longwall, Ondar room and pillar). Each record has a static table of descriptions
 * paired with accessors that return the member's address. RecordFields hands out the descriptions,
 * and ReadField and WriteField find the accessor again by name. ReadField turns the stored
 * int16_t, float, double or 1-based array into a FieldValue. WriteField applies the value to a
 * copy of the record, fills Ondar's automatic values and reruns the dialogs' checks. It stores the
 * copy only when the write brings no new fault, then marks the project unsaved.
 */
#include "analysis/project_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>

#include "analysis/result_json.h"
#include "base/text_format.h"
#include "interaction/geometry_input_checks.h"
#include "longwall/kavo_input_checks.h"
#include "retreat/ondar_input_checks.h"
#include "retreat/ondar_model.h"

namespace vesk {
namespace {

// Where a field lives in its record.
using Address = std::function<void*(void* record)>;

// Pairs the public description with an accessor that turns a record pointer into the field's
// address. The accessor casts without checking, so callers must pass a record of the table's own
// type.
struct Field {
    FieldInfo Info;
    Address At;
};

// Stringizes the member name into FieldInfo's name, so a field's public name is exactly its member
// name. The trailing arguments are the description and, for Integer fields, the allowed minimum
// and maximum that Assign enforces.
#define VESK_FIELD(Record, Name, Type, ...)                                 \
    Field {                                                                 \
        {#Name, FieldType::Type, __VA_ARGS__},                              \
            [](void* r) -> void* { return &static_cast<Record*>(r)->Name; } \
    }

// Each table is built once on first use as a function-local static and lives for the rest of the
// program, so references to its entries stay valid.
const std::vector<Field>& VeskFields() {
    static const std::vector<Field> fields = {
        VESK_FIELD(VeskParams, ActiveMiningMode, Integer, "0 longwall (Kavo), 1 room and pillar (Ondar)", 0,
                   1),
        VESK_FIELD(VeskParams, PreviousMining, Integer, "0 gob solid layout, 1 remnant pillar layout", 0, 1),
        VESK_FIELD(VeskParams, VerticalPosition, Integer, "0 active seam OVER previous, 1 UNDER", 0, 1),
        VESK_FIELD(VeskParams, InterburdenThickness, Single, "interburden thickness, length"),
        VESK_FIELD(VeskParams, SeamThickness, Single, "thickness of the previous seam, length"),
        VESK_FIELD(VeskParams, GobWidth, Single, "width of gob (gob solid layout), length"),
        VESK_FIELD(VeskParams, RemnantWidth, Single, "width of the remnant pillar, length"),
        VESK_FIELD(VeskParams, GobWidth1, Single, "width of gob 1 beside the remnant, length"),
        VESK_FIELD(VeskParams, GobWidth2, Single, "width of gob 2 beside the remnant, length"),
        VESK_FIELD(VeskParams, ExtraSupport, Integer, "0/1, extra support (kept; no calculation reads it)", 0,
                   1),
        VESK_FIELD(VeskParams, ActiveSeamCMRR, Single, "roof rating CMRR of the active seam"),
        VESK_FIELD(VeskParams, AgeOfWorkings, Single, "age of the older workings, years"),
    };
    return fields;
}

// The Kavo record stores its lengths and stresses as floats (Single). Its three per-pillar arrays
// are SingleArray, which Assign and ReadField treat as capacity 6.
const std::vector<Field>& KavoFields() {
    static const std::vector<Field> fields = {
        VESK_FIELD(KavoParams, EntryHeight, Single, "entry height, length"),
        VESK_FIELD(KavoParams, PanelWidth, Single, "panel width, length"),
        VESK_FIELD(KavoParams, DepthOfCover, Single, "depth of cover, length"),
        VESK_FIELD(KavoParams, EntryWidth, Single, "entry width, length"),
        VESK_FIELD(KavoParams, CrosscutSpacing, Single, "crosscut spacing, center to center, length"),
        VESK_FIELD(KavoParams, NumberOfEntries, Integer, "entries in the gate road (2..5)", 2,
                   KavoDialogMaxEntries),
        VESK_FIELD(KavoParams, EntryCenters, SingleArray,
                   "center distances between entries i and i+1 (NumberOfEntries - 1 values), length"),
        VESK_FIELD(KavoParams, CoalStrength, Single, "in situ coal strength, stress"),
        VESK_FIELD(KavoParams, AbutmentAngle, Single, "abutment angle, degrees"),
        VESK_FIELD(KavoParams, UnitWeight, Single, "overburden unit weight"),
        VESK_FIELD(KavoParams, CMRR, Single, "roof rating used by the longwall method"),
        VESK_FIELD(KavoParams, UseCMRRFactors, Integer, "0/1, use the suggested stability factors", 0, 1),
        VESK_FIELD(KavoParams, SFHeadgate, Single, "stability factor, headgate row"),
        VESK_FIELD(KavoParams, SFBleeder, Single, "stability factor, second row (Bleeder)"),
        VESK_FIELD(KavoParams, SFTailgate, Single, "stability factor, third row (Tailgate)"),
        VESK_FIELD(KavoParams, PillarConfiguration, Integer,
                   "0 equal sized pillars, 1 yield abutment, 2 yield abutment yield, 3 2 entry", 0, 3),
        VESK_FIELD(KavoParams, YieldPillarWidth, Single, "width of yield pillar(s), length"),
        VESK_FIELD(KavoParams, AdvancedGeometry, Integer, "0/1, per-pillar crosscut angle and spacing", 0, 1),
        VESK_FIELD(KavoParams, PillarCrosscutAngle, SingleArray,
                   "crosscut angle per pillar (NumberOfEntries - 1 values), degrees"),
        VESK_FIELD(KavoParams, PillarCrosscutSpacing, SingleArray,
                   "crosscut spacing per pillar (NumberOfEntries - 1 values), length"),
    };
    return fields;
}

// The Ondar record stores most values as doubles. EntryCenters is a DoubleArray with capacity 10,
// while ArchFactor and the row C and D widths are floats.
const std::vector<Field>& OndarFields() {
    static const std::vector<Field> fields = {
        VESK_FIELD(OndarParams, EntryHeight, Double, "entry height, length"),
        VESK_FIELD(OndarParams, DepthOfCover, Double, "depth of cover, length"),
        VESK_FIELD(OndarParams, EntryWidth, Double, "entry width, length"),
        VESK_FIELD(OndarParams, CrosscutSpacing, Double, "crosscut spacing, center to center, length"),
        VESK_FIELD(OndarParams, CrosscutAngle, Double, "crosscut angle, degrees"),
        VESK_FIELD(OndarParams, NumberOfEntries, Integer, "entries in the panel (1..10)", 1,
                   OndarParams::MaxEntries),
        VESK_FIELD(OndarParams, EntryCenters, DoubleArray,
                   "center distances between entries i and i+1 (NumberOfEntries - 1 values), length"),
        VESK_FIELD(OndarParams, CoalStrength, Double, "in situ coal strength, stress"),
        VESK_FIELD(OndarParams, UnitWeight, Double, "overburden unit weight"),
        VESK_FIELD(OndarParams, AMZBreadth, Double, "breadth of the active mining zone, length"),
        VESK_FIELD(OndarParams, LoadingCondition, Integer,
                   "0 development, 1 one active retreat section, 2 and one side gob, 3 and two side gobs", 0,
                   3),
        VESK_FIELD(OndarParams, AMZAuto, Integer, "1 active mining zone set automatically, 0 manually", 0, 1),
        VESK_FIELD(OndarParams, ArchFactor, Single, "pressure arch factor"),
        VESK_FIELD(OndarParams, ArchFactorAuto, Integer,
                   "1 pressure arch factor set automatically, 0 manually", 0, 1),
        VESK_FIELD(OndarParams, ActiveGobExtent, Double, "extent of the active gob, length"),
        VESK_FIELD(OndarParams, ActiveGobAbutmentAngle, Double, "abutment angle of the active gob, degrees"),
        VESK_FIELD(OndarParams, FirstGobExtent, Double, "extent of the first side gob, length"),
        VESK_FIELD(OndarParams, FirstGobAbutmentAngle, Double,
                   "abutment angle of the first side gob, degrees"),
        VESK_FIELD(OndarParams, FirstGobBarrierWidth, Double,
                   "barrier pillar width of the first side gob, length"),
        VESK_FIELD(OndarParams, FirstGobSlabCut, Double, "slab cut in the first barrier pillar, length"),
        VESK_FIELD(OndarParams, SecondGobExtent, Double, "extent of the second side gob, length"),
        VESK_FIELD(OndarParams, SecondGobAbutmentAngle, Double,
                   "abutment angle of the second side gob, degrees"),
        VESK_FIELD(OndarParams, SecondGobBarrierWidth, Double,
                   "barrier pillar width of the second side gob, length"),
        VESK_FIELD(OndarParams, SecondGobSlabCut, Double, "slab cut in the second barrier pillar, length"),
        VESK_FIELD(OndarParams, LeaveRowA, Integer, "0/1, leave bleeder pillar row A", 0, 1),
        VESK_FIELD(OndarParams, LeaveRowB, Integer, "0/1, leave bleeder pillar row B", 0, 1),
        VESK_FIELD(OndarParams, LeaveRowC, Integer, "0/1, leave bleeder pillar row C", 0, 1),
        VESK_FIELD(OndarParams, LeaveRowD, Integer, "0/1, leave bleeder pillar row D", 0, 1),
        VESK_FIELD(OndarParams, RowCPillarWidth, Single, "width of the pillars of row C, length"),
        VESK_FIELD(OndarParams, RowDPillarWidth, Single, "width of the pillars of row D, length"),
    };
    return fields;
}

#undef VESK_FIELD

// Any kind that is neither Vesk nor Kavo falls through to the Ondar table.
const std::vector<Field>& FieldsOf(RecordKind kind) {
    switch (kind) {
        case RecordKind::Vesk: return VeskFields();
        case RecordKind::Kavo: return KavoFields();
        case RecordKind::Ondar: break;
    }
    return OndarFields();
}

// Matches by name rather than by address, so a FieldInfo copied out of RecordFields still finds
// its accessor. A name not in the table yields the table's first field.
const Field& FieldNamed(RecordKind kind, const FieldInfo& info) {
    for (const Field& f : FieldsOf(kind))
        if (std::string_view(f.Info.Name) == info.Name) return f;
    return FieldsOf(kind).front();  // every field description comes from the same table
}

// The first fault of a record's dialog check: the field it points at (by
// name), the pillar or centre for per-pillar fields, and the message.


std::optional<FieldFault> VeskFault(const ProjectDocument& doc, const VeskParams& v) {
    // Runs the geometry dialog check in the project's unit system and maps the failing control to
    // its field name. The pillar index is 0 because no Vesk field is per pillar.
    const GeometryCheckResult r = CheckGeometryDialog(v, doc.Header.UnitSystem);
    static const std::map<GeometryField, const char*> names = {
        {GeometryField::Interburden, "InterburdenThickness"},
        {GeometryField::SeamThickness, "SeamThickness"},
        {GeometryField::CMRR, "ActiveSeamCMRR"},
        {GeometryField::Age, "AgeOfWorkings"},
        {GeometryField::RemnantWidth, "RemnantWidth"},
        {GeometryField::GobWidth1, "GobWidth1"},
        {GeometryField::GobWidth2, "GobWidth2"},
        {GeometryField::GobWidth, "GobWidth"}};
    if (r.field == GeometryField::None) return std::nullopt;
    return FieldFault{names.at(r.field), 0, r.message};
}

std::optional<FieldFault> KavoFault(const ProjectDocument& doc, const KavoParams& k) {
    // The Kavo check works on dialog text, so the record is first turned into the texts the dialog
    // would show. The result also depends on the Vesk record and on whether advanced geometry is
    // on; r.Pillar tells which per-pillar element failed.
    const KavoCheckFailure r =
        CheckKavoDialog(KavoDialogTextFrom(k), doc.Header.UnitSystem, doc.VeskInput, k.AdvancedGeometry);
    if (!r.failed()) return std::nullopt;
    static const std::map<KavoField, const char*> names = {
        {KavoField::EntryHeight, "EntryHeight"},
        {KavoField::DepthOfCover, "DepthOfCover"},
        {KavoField::PanelWidth, "PanelWidth"},
        {KavoField::EntryWidth, "EntryWidth"},
        {KavoField::CrosscutSpacing, "CrosscutSpacing"},
        {KavoField::CoalStrength, "CoalStrength"},
        {KavoField::AbutmentAngle, "AbutmentAngle"},
        {KavoField::UnitWeight, "UnitWeight"},
        {KavoField::SFHeadgate, "SFHeadgate"},
        {KavoField::SFBleeder, "SFBleeder"},
        {KavoField::SFTailgate, "SFTailgate"},
        {KavoField::CMRR, "CMRR"},
        {KavoField::YieldPillarWidth, "YieldPillarWidth"},
        {KavoField::EntryCenter, "EntryCenters"},
        {KavoField::PillarCrosscutSpacing, "PillarCrosscutSpacing"},
        {KavoField::PillarCrosscutAngle, "PillarCrosscutAngle"}};
    return FieldFault{names.at(r.Field), r.Pillar, r.Message};
}

std::optional<FieldFault> OndarFault(const ProjectDocument& doc, const OndarParams& o) {
    // Dialog values are checked first, and model limits only when those pass, so the fault
    // returned comes from the earlier stage. CrosscutAngle is passed as formatted text, as the
    // dialog holds it.
    auto r = OndarCheckDialogValues(o, FormatGeneral(o.CrosscutAngle), doc.VeskInput);
    if (!r) r = OndarCheckModelLimits(o, doc.Header.UnitSystem);
    if (!r) return std::nullopt;
    using F = OndarDialogField;
    static const std::map<F, const char*> names = {{F::EntryHeight, "EntryHeight"},
                                                   {F::DepthOfCover, "DepthOfCover"},
                                                   {F::CrosscutAngle, "CrosscutAngle"},
                                                   {F::EntryWidth, "EntryWidth"},
                                                   {F::CrosscutSpacing, "CrosscutSpacing"},
                                                   {F::CoalStrength, "CoalStrength"},
                                                   {F::UnitWeight, "UnitWeight"},
                                                   {F::AMZBreadth, "AMZBreadth"},
                                                   {F::ArchFactor, "ArchFactor"},
                                                   {F::RowCPillarWidth, "RowCPillarWidth"},
                                                   {F::RowDPillarWidth, "RowDPillarWidth"},
                                                   {F::FirstGobSlabCut, "FirstGobSlabCut"},
                                                   {F::SecondGobSlabCut, "SecondGobSlabCut"},
                                                   {F::ActiveGobExtent, "ActiveGobExtent"},
                                                   {F::ActiveGobAbutmentAngle, "ActiveGobAbutmentAngle"},
                                                   {F::FirstGobExtent, "FirstGobExtent"},
                                                   {F::FirstGobAbutmentAngle, "FirstGobAbutmentAngle"},
                                                   {F::FirstGobBarrierWidth, "FirstGobBarrierWidth"},
                                                   {F::SecondGobExtent, "SecondGobExtent"},
                                                   {F::SecondGobAbutmentAngle, "SecondGobAbutmentAngle"},
                                                   {F::SecondGobBarrierWidth, "SecondGobBarrierWidth"},
                                                   {F::EntryCenter, "EntryCenters"}};
    return FieldFault{names.at(r->Field), r->CenterIndex, r->Message};
}

// The automatic values the retreat dialog fills in while the user types: the
// active mining zone's breadth follows the depth, the pressure arch factor
// the layout.
void FillOndarAutomaticValues(OndarParams& o, const std::string& changed, int16_t unitSystem) {
    // The AMZ breadth follows the depth only when the depth or AMZAuto itself changed, so editing
    // another field keeps the breadth already set. While ArchFactorAuto is 1, the arch factor
    // depends on the layout and is recomputed on every change.
    if (o.AMZAuto == 1 && (changed == "DepthOfCover" || changed == "AMZAuto"))
        o.AMZBreadth = AutoAMZBreadth(static_cast<float>(o.DepthOfCover), unitSystem);
    if (o.ArchFactorAuto == 1) o.ArchFactor = AutoArchFactor(o, unitSystem);
}

// Only Kavo and Ondar records have entries; any other kind is read as an Ondar record.
int16_t EntriesOf(const void* record, RecordKind kind) {
    if (kind == RecordKind::Kavo) return static_cast<const KavoParams*>(record)->NumberOfEntries;
    return static_cast<const OndarParams*>(record)->NumberOfEntries;
}

// The used elements 1..NumberOfEntries-1 of an array field.
size_t UsedElements(const void* record, RecordKind kind, size_t capacity) {
    // Arrays are 1-based with index 0 unused: NumberOfEntries 4 gives 3 used elements, indices 1
    // to 3. The clamp keeps the count between 0 and capacity - 1, so 12 entries with capacity 10
    // gives 9.
    const int n = EntriesOf(record, kind) - 1;
    return static_cast<size_t>(std::clamp(n, 0, static_cast<int>(capacity) - 1));
}

// New entries of a larger entry count take the first pillar's values where
// theirs are zero, as the dialogs lay out the added pillars.
template <typename T, size_t Size>
void FillFromFirst(std::array<T, Size>& values, int from, int to) {
    // Starting at index 2 keeps element 1 as the source. Growing from 3 to 5 entries calls this
    // with from 3 and to 4, filling indices 3 and 4 from index 1 where they are 0. Shrinking gives
    // from greater than to and changes nothing.
    for (int i = std::max(from, 2); i <= to && i < static_cast<int>(Size); ++i)
        if (values[static_cast<size_t>(i)] == 0) values[static_cast<size_t>(i)] = values[1];
}

// Uses the same fall-through as FieldsOf: anything that is not Vesk or Kavo maps to the Ondar
// record.
void* RecordOf(ProjectDocument& doc, RecordKind kind) {
    switch (kind) {
        case RecordKind::Vesk: return &doc.VeskInput;
        case RecordKind::Kavo: return &doc.KavoInput;
        case RecordKind::Ondar: break;
    }
    return &doc.OndarInput;
}

// Dispatches to the check of the record's own type; the record may be a candidate copy rather than
// the stored one.
std::optional<FieldFault> FaultOf(const ProjectDocument& doc, RecordKind kind, const void* record) {
    switch (kind) {
        case RecordKind::Vesk: return VeskFault(doc, *static_cast<const VeskParams*>(record));
        case RecordKind::Kavo: return KavoFault(doc, *static_cast<const KavoParams*>(record));
        case RecordKind::Ondar: break;
    }
    return OndarFault(doc, *static_cast<const OndarParams*>(record));
}

// Puts `value` into the field of `record` (a copy being tried). Returns a
// message when the value does not fit the field at all.
template <typename Record>
std::optional<std::string> Assign(Record& record, RecordKind kind, const Field& field,
                                  const FieldValue& value) {
    // The record here is TryWrite's candidate copy, so a rejected value leaves the stored record
    // alone. The result is a plain message that TryWrite wraps into a FieldFault.
    void* at = field.At(&record);
    const std::string name = field.Info.Name;
    switch (field.Info.Type) {
        case FieldType::Integer: {
            const auto* number = std::get_if<int64_t>(&value);
            // Only an int64_t is accepted, not a double. The table's Min and Max are checked
            // before the value is narrowed to int16_t, the storage type of every Integer field.
            if (number == nullptr || *number < field.Info.Min || *number > field.Info.Max)
                return name + " must be a whole number from " + std::to_string(field.Info.Min) + " to " +
                       std::to_string(field.Info.Max);
            auto& target = *static_cast<int16_t*>(at);
            const int16_t before = target;
            target = static_cast<int16_t>(*number);
            if constexpr (std::is_same_v<Record, KavoParams>) {
                // Raising NumberOfEntries seeds the new pillars' array elements from the first
                // pillar. before is the old count and target - 1 the last used index under the new
                // count.
                if (name == "NumberOfEntries") {
                    FillFromFirst(record.EntryCenters, before, target - 1);
                    FillFromFirst(record.PillarCrosscutAngle, before, target - 1);
                    FillFromFirst(record.PillarCrosscutSpacing, before, target - 1);
                }
            }
            if constexpr (std::is_same_v<Record, OndarParams>) {
                if (name == "NumberOfEntries") FillFromFirst(record.EntryCenters, before, target - 1);
            }
            return std::nullopt;
        }
        case FieldType::Single:
        case FieldType::Double: {
            double number = 0;
            // A whole number is accepted for a real field and widened. NaN and infinities are
            // refused, and Single fields are narrowed to float.
            if (const auto* real = std::get_if<double>(&value))
                number = *real;
            else if (const auto* whole = std::get_if<int64_t>(&value))
                number = static_cast<double>(*whole);
            else
                return name + " takes a number";
            if (!std::isfinite(number)) return name + " takes a finite number";
            if (field.Info.Type == FieldType::Single)
                *static_cast<float*>(at) = static_cast<float>(number);
            else
                *static_cast<double*>(at) = number;
            return std::nullopt;
        }
        case FieldType::SingleArray:
        case FieldType::DoubleArray: {
            const auto* list = std::get_if<std::vector<double>>(&value);
            // The list must hold exactly NumberOfEntries - 1 values, so 4 entries need 3, written
            // to indices 1 to 3. The count is read from the candidate, so a new entry count must
            // be written before the arrays that depend on it.
            const size_t capacity = field.Info.Type == FieldType::SingleArray ? 6 : 10;
            const size_t used = UsedElements(&record, kind, capacity);
            if (list == nullptr || list->size() != used)
                return name + " takes NumberOfEntries - 1 = " + std::to_string(used) + " numbers";
            for (double number : *list)
                if (!std::isfinite(number)) return name + " takes finite numbers";
            for (size_t i = 0; i < used; ++i) {
                if (field.Info.Type == FieldType::SingleArray)
                    static_cast<float*>(at)[i + 1] = static_cast<float>((*list)[i]);
                else
                    static_cast<double*>(at)[i + 1] = (*list)[i];
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Writes to Ondar values that are in automatic mode are refused up front; otherwise
// FillOndarAutomaticValues would overwrite them.
template <typename Record>
std::optional<FieldFault> TryWrite(ProjectDocument& doc, Record& stored, RecordKind kind, const Field& field,
                                    const FieldValue& value) {
    if constexpr (std::is_same_v<Record, OndarParams>) {
        const std::string name = field.Info.Name;
        if ((name == "AMZBreadth" && stored.AMZAuto == 1) ||
            (name == "ArchFactor" && stored.ArchFactorAuto == 1))
            return FieldFault{name, 0,
                              name + " is set automatically; set " +
                                  (name == "AMZBreadth" ? "AMZAuto" : "ArchFactorAuto") + " to 0 first"};
    }
    // The change goes to a copy first, so the stored record only ever changes by the whole
    // assignment at the end.
    Record candidate = stored;
    if (auto misfit = Assign(candidate, kind, field, value)) return FieldFault{field.Info.Name, 0, *misfit};
    if constexpr (std::is_same_v<Record, OndarParams>)
        FillOndarAutomaticValues(candidate, field.Info.Name, doc.Header.UnitSystem);
    // A fault on the candidate blocks the write only if it names the written field, or if it
    // differs from the fault the stored record already had. For example, if DepthOfCover already
    // fails and a valid EntryWidth is written, the first fault is still the same DepthOfCover
    // fault, so the write is stored.
    if (const std::optional<FieldFault> after = FaultOf(doc, kind, &candidate)) {
        if (after->Field == field.Info.Name || FaultOf(doc, kind, &stored) != after) return after;
    }
    // On commit the project is marked unsaved and NoData is cleared.
    stored = candidate;
    doc.State.ProjectSaved = 0;
    doc.State.NoData = 0;
    return std::nullopt;
}

}  // namespace

// Built once from the same tables and indexed by the kind's enum value. Only the descriptions are
// exposed, never the accessors.
const std::vector<FieldInfo>& RecordFields(RecordKind kind) {
    static const auto fields = [] {
        std::array<std::vector<FieldInfo>, 3> all;
        for (RecordKind k : {RecordKind::Vesk, RecordKind::Kavo, RecordKind::Ondar})
            for (const Field& f : FieldsOf(k)) all[static_cast<size_t>(k)].push_back(f.Info);
        return all;
    }();
    return fields[static_cast<size_t>(kind)];
}

FieldValue ReadField(const ProjectDocument& doc, RecordKind kind, const FieldInfo& info) {
    const Field& field = FieldNamed(kind, info);
    // The const_cast only lets RecordOf be reused; the field at that address is only read here.
    void* record = RecordOf(const_cast<ProjectDocument&>(doc), kind);
    const void* at = field.At(record);
    switch (info.Type) {
        // Widened to int64_t, the alternative Assign accepts for Integer fields, so a value read
        // can be written back unchanged.
        case FieldType::Integer: return static_cast<int64_t>(*static_cast<const int16_t*>(at));
        // A Single reads as the double nearest its shortest decimal text, as the
        // results do, so that 1.3 reads back as 1.3.
        case FieldType::Single: return ShortestDecimal((*static_cast<const float*>(at)));
        case FieldType::Double: return *static_cast<const double*>(at);
        case FieldType::SingleArray:
        case FieldType::DoubleArray: {
            // Returns only the used elements, indices 1 to used, which is the same count Assign
            // requires, so a read array can be written back as it is.
            const bool single = info.Type == FieldType::SingleArray;
            std::vector<double> values;
            const size_t used = UsedElements(record, kind, single ? 6 : 10);
            for (size_t i = 1; i <= used; ++i)
                values.push_back(single ? ShortestDecimal((static_cast<const float*>(at)[i]))
                                        : static_cast<const double*>(at)[i]);
            return values;
        }
    }
    // Reached only if the type matches no case above; the caller then gets a zero integer.
    return int64_t{0};
}

std::optional<FieldFault> WriteField(ProjectDocument& doc, RecordKind kind, const FieldInfo& info,
                                      const FieldValue& value) {
    // Passes each record with its concrete type, so Assign's and TryWrite's record-specific
    // branches apply to the matching record.
    const Field& field = FieldNamed(kind, info);
    switch (kind) {
        case RecordKind::Vesk: return TryWrite(doc, doc.VeskInput, kind, field, value);
        case RecordKind::Kavo: return TryWrite(doc, doc.KavoInput, kind, field, value);
        case RecordKind::Ondar: break;
    }
    return TryWrite(doc, doc.OndarInput, kind, field, value);
}

}  // namespace vesk
