#include "longwall/kavo_units.h"

#include "longwall/kavo_model_state.h"
#include "project/project_document.h"
#include "project/project_records.h"

namespace vesk {

void KavoToEnglishUnits(ProjectDocument& project, RunValues& run, KavoModelState& kavo) {
    // A conversion still pending must not be replaced by a snapshot of the
    // converted values, or the way back would keep English units.
    if (kavo.UnitsSnapshot.Converted) return;
    kavo.UnitsSnapshot = ToEnglishUnits(project, run, 0);
}

void KavoToProjectUnits(ProjectDocument& project, KavoModelState& kavo) {
    RestoreProjectUnits(project, kavo.UnitsSnapshot);
    kavo.UnitsSnapshot.Converted = false;
}

}  // namespace vesk
