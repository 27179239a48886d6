#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "project/project_session.h"

namespace vesk {

// The three stored records of a project, as the module names them.
enum class RecordKind { Vesk, Kavo, Ondar };

// How a field is held: Integer (int16), Single (float), Double, or a 1-based
// array of Single or Double centre distances or per-pillar values.
enum class FieldType { Integer, Single, Double, SingleArray, DoubleArray };

// One field of a stored record under the program's own name.
struct FieldInfo {
    const char* Name;
    FieldType Type;
    const char* Doc;
    // An Integer's allowed values (the choices its dialog offers).
    int16_t Min = 0;
    int16_t Max = 0;
};

// The fields of a record in its declared order.
const std::vector<FieldInfo>& RecordFields(RecordKind kind);

// A field's value: an integer, a real, or the used elements of an array
// (1..NumberOfEntries-1).
using FieldValue = std::variant<int64_t, double, std::vector<double>>;

FieldValue ReadField(const ProjectDocument& doc, RecordKind kind, const FieldInfo& field);

// Why a value was not stored: the field the dialog's check points at (by
// name; not always the field being set), the pillar or centre of a
// per-pillar field (1-based, 0 otherwise), and the message.
struct FieldFault {
    std::string Field;
    int Index = 0;
    std::string Message;
    bool operator==(const FieldFault&) const = default;
};

// Stores `value` into the stored copy of the record at the field's own
// precision, as the record's input dialog would: the dialog's check runs on
// the record with the new value, and the value is refused when the check
// fails at this field or fails where it passed before (a fault that was
// already there and stays as it was belongs to another field). A retreat
// record then takes the automatic values the dialog fills in (active mining
// zone breadth from the depth, pressure arch factor). Returns the fault of
// a refusal, nothing when the value was stored. Routes outside the dialogs
// call it through SetProjectField (analysis/project_inputs.h).
std::optional<FieldFault> WriteField(ProjectDocument& doc, RecordKind kind, const FieldInfo& field,
                                      const FieldValue& value);

}  // namespace vesk
