#pragma once
#include "base/messages.h"
#include "base/report_pages.h"
#include "project/ondar_params.h"
#include "project/project_header.h"
#include "project/run_values.h"
#include "project/settings.h"
#include "project/stress_summary.h"
#include "project/vesk_params.h"
#include "retreat/ondar_model_state.h"

namespace vesk {

// What the retreat method reads and writes: the project's unit system, the
// geometry and retreat working copies (which it converts to English units and
// back), the run's pillar stresses, its own state, the stress summary it
// shares with the statistics, the output options and its report pages 2..6.
// Routines take it by const reference: each member's own constness says what
// they may change.
struct OndarRun {
    const ProjectHeader& Header;
    VeskParams& VeskWork;
    OndarParams& OndarWork;
    OndarModelState& Ondar;
    const RunValues& Run;
    StressSummary& Stress;
    const Settings& Options;
    ReportPages& OutBuf;
    Messenger Msg;
};

}  // namespace vesk
