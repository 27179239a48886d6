#pragma once
#include "base/messages.h"
#include "base/report_pages.h"
#include "longwall/kavo_model_state.h"
#include "project/kavo_params.h"
#include "project/run_values.h"
#include "project/settings.h"
#include "project/stress_summary.h"

namespace vesk {

// What the longwall method reads and writes: the longwall working copy (in
// English units during a run), the run's pillar stresses, its own state, the
// stress summary it shares with the statistics, the output options and its
// report pages 2..4.
// Routines take it by const reference: each member's own constness says what
// they may change.
struct KavoRun {
    const KavoParams& KavoWork;
    KavoModelState& Kavo;
    const RunValues& Run;
    StressSummary& Stress;
    const Settings& Options;
    ReportPages& OutBuf;
    Messenger Msg;
};

}  // namespace vesk
