/*
 * Guards a change of unit system: the stored input records are compared with the new-project
 * records of the current system, and only a difference leads to a Yes/No question.
 */
#include "project/unit_switch_check.h"

#include "base/messages.h"
#include "project/project_records.h"
#include "project/project_session.h"
#include "project/units.h"

namespace vesk {

bool UnitSwitchDiscardsInput(const ProjectDocument& doc) {
    const ProjectRecords stored{doc.VeskInput, doc.KavoInput, doc.OndarInput};
    return !(stored == NewProjectRecords(doc.Header.UnitSystem));
}

bool ConfirmUnitSwitch(ProjectSession& session, int16_t unitSystem) {
    if (unitSystem == session.Header.UnitSystem || !UnitSwitchDiscardsInput(session)) return true;
    // Names the target system: index 1 for Metric, 0 for any other value.
    const std::string& units = UnitSystemNames.at(unitSystem == Metric ? 1 : 0);
    const MessageAnswer answer = ShowMessage(
        session.messenger(),
        "Changing the units to " + units +
            " resets every project parameter to its new-project value; the values entered so far are lost." +
            CrLf + "Change the units?",
        MessageButtons::YesNo, MessageIcon::Warning, TitlePrefix(1) + "Range Warning", MessageAnswer::No);
    return answer == MessageAnswer::Yes;
}

}  // namespace vesk
