#pragma once
#include "base/report_pages.h"
#include "interaction/interaction_results.h"
#include "longwall/kavo_model_state.h"
#include "project/kavo_params.h"
#include "project/ondar_params.h"
#include "project/project_header.h"
#include "project/run_values.h"
#include "project/stress_summary.h"
#include "project/vesk_params.h"
#include "retreat/ondar_model_state.h"

namespace vesk {

// What the interaction statistics read and write: the working copies and the
// results of the pillar method that ran, the run values and stress summary,
// and their own results with report page 1.
// Routines take it by const reference: each member's own constness says what
// they may change.
struct InteractionRun {
    const ProjectHeader& Header;
    const VeskParams& VeskWork;
    const KavoParams& KavoWork;
    const OndarParams& OndarWork;
    const KavoModelState& Kavo;
    const OndarModelState& Ondar;
    const RunValues& Run;
    StressSummary& Stress;
    InteractionResults& Interaction;
    ReportPages& OutBuf;
};

}  // namespace vesk
