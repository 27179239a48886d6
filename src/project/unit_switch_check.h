#pragma once
#include <cstdint>

namespace vesk {

struct ProjectDocument;
struct ProjectSession;

// True when the stored records hold anything but the new-project values of the
// project's unit system: a change of unit system in the description dialog
// would then throw values the user entered away (the geometry dialog does not
// lock the units, so a new project can hold data while its units are free).
bool UnitSwitchDiscardsInput(const ProjectDocument& doc);

// OK or "Next Form" of the description dialog with another unit system
// chosen. When entered values would be reset, asks first (Yes/No, No as the
// default, title "Project Description: Range Warning"). Returns true when the
// change may go ahead; a switch on untouched records goes ahead unasked.
bool ConfirmUnitSwitch(ProjectSession& session, int16_t unitSystem);

}  // namespace vesk
