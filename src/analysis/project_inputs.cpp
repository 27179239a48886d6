/*
 * Turns a value meant for a project input into a stored field and, on refusal, into an
 * InputRefusal. SetProjectInput maps a design-map input to its record and field according to the
 * active mining mode, then SetProjectField calls WriteField and repackages its fault with the
 * refused value and the message's range text.
 */
#include "analysis/project_inputs.h"

#include <string_view>
#include <vector>

namespace vesk {
namespace {

// Linear search of the record's field table; a name not found yields the record's first field, so
// the caller always gets a reference.
const FieldInfo& FieldByName(RecordKind kind, std::string_view name) {
    for (const FieldInfo& f : RecordFields(kind))
        if (name == f.Name) return f;
    return RecordFields(kind).front();  // the names below are all in the tables
}

bool RoomAndPillar(const ProjectDocument& project) {
    return project.VeskInput.ActiveMiningMode == 1;
}

// Centre distances in use are one fewer than the active method's entries: 4 entries give 3, and 1
// entry or fewer gives 0.
size_t UsedCenters(const ProjectDocument& project) {
    const int entries =
        RoomAndPillar(project) ? project.OndarInput.NumberOfEntries : project.KavoInput.NumberOfEntries;
    return entries > 1 ? static_cast<size_t>(entries - 1) : 0;
}

}  // namespace

std::string ValidRangeOf(const std::string& message) {
    static constexpr std::string_view kMarker = "Valid range is: ";
    const size_t at = message.find(kMarker);
    if (at == std::string::npos) return "";
    std::string range = message.substr(at + kMarker.size());
    // The range ends at the first carriage return or line feed, so later lines are dropped.
    const size_t end = range.find_first_of("\r\n");
    if (end != std::string::npos) range.erase(end);
    return range;
}

// Interburden and CMRR belong to the Vesk record; other inputs belong to Ondar in room-and-pillar
// mode (1), otherwise to Kavo.
RecordKind MapInputRecord(const ProjectDocument& project, MapInput input) {
    if (input == MapInput::Interburden || input == MapInput::Cmrr) return RecordKind::Vesk;
    return RoomAndPillar(project) ? RecordKind::Ondar : RecordKind::Kavo;
}

const FieldInfo& MapInputField(const ProjectDocument& project, MapInput input) {
    const RecordKind kind = MapInputRecord(project, input);
    switch (input) {
        case MapInput::Interburden: return FieldByName(kind, "InterburdenThickness");
        case MapInput::Depth: return FieldByName(kind, "DepthOfCover");
        case MapInput::Crosscut: return FieldByName(kind, "CrosscutSpacing");
        case MapInput::EntryCenters: return FieldByName(kind, "EntryCenters");
        case MapInput::Height: return FieldByName(kind, "EntryHeight");
        case MapInput::Cmrr: break;
    }
    return FieldByName(kind, "ActiveSeamCMRR");
}

std::optional<InputRefusal> SetProjectField(ProjectDocument& project, RecordKind kind, const FieldInfo& field,
                                            const FieldValue& value) {
    const std::optional<FieldFault> fault = WriteField(project, kind, field, value);
    if (!fault) return std::nullopt;
    InputRefusal refusal;
    refusal.Field = fault->Field.empty() ? field.Name : fault->Field;
    refusal.Index = fault->Index;
    if (const auto* real = std::get_if<double>(&value)) refusal.Value = *real;
    if (const auto* whole = std::get_if<int64_t>(&value)) refusal.Value = static_cast<double>(*whole);
    if (const auto* list = std::get_if<std::vector<double>>(&value)) {
        // The fault's 1-based index picks the reported element; index 0 reports the first, and an
        // index past the end leaves Value at 0.
        const size_t index = fault->Index > 0 ? static_cast<size_t>(fault->Index - 1) : 0;
        if (index < list->size()) refusal.Value = (*list)[index];
    }
    refusal.Message = fault->Message;
    refusal.ValidRange = ValidRangeOf(fault->Message);
    return refusal;
}

std::optional<InputRefusal> SetProjectInput(ProjectDocument& project, MapInput input, double value) {
    const RecordKind kind = MapInputRecord(project, input);
    const FieldInfo& field = MapInputField(project, input);
    // Every used centre gets the same distance; with no used centres the vector is empty.
    if (input == MapInput::EntryCenters)
        return SetProjectField(project, kind, field, std::vector<double>(UsedCenters(project), value));
    return SetProjectField(project, kind, field, value);
}

}  // namespace vesk
