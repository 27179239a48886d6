#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "project/project_session.h"

namespace vesk::python {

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

// Stores `value` into the stored copy of the record at the field's own
// precision, as the record's input dialog would: the dialog's check runs on
// the record with the new value, and the value is refused when the check
// fails at this field or fails where it passed before (a fault that was
// already there and stays as it was belongs to another field). A retreat
// record then takes the automatic values the dialog fills in (active mining
// zone breadth from the depth, pressure arch factor). Returns the message of
// a refusal, nothing when the value was stored.
std::optional<std::string> WriteField(ProjectDocument& doc, RecordKind kind, const FieldInfo& field,
                                      const FieldValue& value);

}  // namespace vesk::python
