#pragma once
#include "base/messages.h"
#include "project/data_paths.h"
#include "project/kavo_params.h"
#include "project/ondar_params.h"
#include "project/project_header.h"
#include "project/run_values.h"
#include "project/settings.h"
#include "project/vesk_params.h"
#include "stresslink/solver_library.h"
#include "stresslink/solver_model.h"
#include "stresslink/stress_profiles.h"

namespace vesk {

// What the stress model link reads and writes: it models the working copies
// of the project (in English units during a run), takes the cell size and
// solver folder from the settings (a cell size of 0 is set to its default),
// and fills the model, the run values and the stress profiles.
// Routines take it by const reference: each member's own constness says what
// they may change.
struct StressLink {
    const ProjectHeader& Header;
    const VeskParams& VeskWork;
    const KavoParams& KavoWork;
    const OndarParams& OndarWork;
    Settings& Options;
    const DataPaths& Paths;
    SolverModel& Model;
    SolverLibrary& Solver;
    RunValues& Run;
    StressProfiles& Profiles;
    Messenger Msg;
};

}  // namespace vesk
