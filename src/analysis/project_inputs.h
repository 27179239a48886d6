#pragma once
#include <optional>
#include <string>

#include "analysis/map_axis.h"
#include "analysis/project_fields.h"

namespace vesk {

// A value the input dialogs would not take: the field it was meant for, the
// value, and the dialog's own message.
struct InputRefusal {
    std::string Field;  // the record field's name ("DepthOfCover", "EntryCenters", ...)
    int Index = 0;      // the centre or pillar of a per-pillar field, 0 otherwise
    double Value = 0;
    std::string Message;
    // The range the message names ("0.3 to 30 ft"); empty when it names none.
    std::string ValidRange;
};

// The one rule for "the project with these values", for every route that sets
// inputs outside the dialogs (scripts, the design map, studies): the value is
// set in the stored copies at the field's own precision and checked as its
// input dialog checks it (the dialog's limits and the stress model's, finite
// numbers only); then the record takes the values its dialog derives (the
// active mining zone's breadth from the depth when it is automatic, the
// automatic pressure arch factor). A refused value leaves the project as it
// was.
std::optional<InputRefusal> SetProjectField(ProjectDocument& project, RecordKind kind,
                                            const FieldInfo& field, const FieldValue& value);

// The same for a design-map input: the field (or, for the entry centres,
// every centre distance of the active method's entries) of the active
// method, in the project's units.
std::optional<InputRefusal> SetProjectInput(ProjectDocument& project, MapInput input, double value);

// The record and field a design-map input sets on this project.
RecordKind MapInputRecord(const ProjectDocument& project, MapInput input);
const FieldInfo& MapInputField(const ProjectDocument& project, MapInput input);

// The range text of a check's message ("Valid range is: 0.3 to 30 ft" gives
// "0.3 to 30 ft"); empty when the message names none.
std::string ValidRangeOf(const std::string& message);

}  // namespace vesk
