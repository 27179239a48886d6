#include "interaction/interaction_inputs.h"

#include <algorithm>

#include "interaction/interaction_run.h"
#include "interaction/interaction_statistics.h"
#include "project/units.h"

namespace vesk {

InteractionInputs GatherInteractionInputs(const InteractionRun& run) {
    const VeskParams& vesk = run.VeskWork;
    const bool longwall = vesk.ActiveMiningMode == 0;
    // Longwall runs reach the statistics still in English units; a metric
    // room-and-pillar run has already turned its working copies back.
    const double toFeet = run.Header.UnitSystem == Metric ? FeetPerMetre : 1.0;

    InteractionInputs in;
    in.ActiveMiningMode = longwall ? 0 : 1;
    in.VerticalPosition = vesk.VerticalPosition;
    in.PreviousMining = vesk.PreviousMining;
    in.ReportUnitSystem = run.Run.SavedUnitSystem;
    in.Interburden = static_cast<float>(vesk.InterburdenThickness * toFeet);
    in.CMRR = vesk.ActiveSeamCMRR;
    in.AgeOfWorkings = vesk.AgeOfWorkings;
    in.RemnantWidth = vesk.RemnantWidth * toFeet;
    in.MultiSeamStress = run.Run.avgMultiSeamStress;
    in.DevStress = run.Stress.DevStress;

    if (longwall) {
        const KavoParams& kavo = run.KavoWork;
        in.Depth = kavo.DepthOfCover * toFeet;
        in.LowerSeamHeight = (vesk.VerticalPosition == 0 ? vesk.SeamThickness : kavo.EntryHeight) * toFeet;
        in.DevTotalStress = run.Kavo.KavoTotalStress[1];
        in.SecondTotalStress = run.Kavo.KavoTotalStress[4];
        in.DevSFMS = run.Kavo.KavoSFMS[1];
        in.SecondSFMS = run.Kavo.KavoSFMS[4];
        // The tailgate abutment and total stress are worked out by the
        // statistics itself for the report.
        return in;
    }

    const OndarParams& ondar = run.OndarWork;
    in.LoadingCase = static_cast<int16_t>(std::clamp<int>(ondar.LoadingCondition + 1, 1, 4));
    in.Depth = ondar.DepthOfCover * toFeet;
    in.LowerSeamHeight = (vesk.VerticalPosition == 0 ? vesk.SeamThickness : ondar.EntryHeight) * toFeet;
    in.DevTotalStress = run.Stress.DevTotalStress;
    in.SecondTotalStress = run.Stress.RetreatTotalStress;
    in.DevSFMS = run.Ondar.OndarSFMS[1];
    in.SecondSFMS = run.Ondar.OndarSFMS[2];
    in.DevAbutmentStress = run.Stress.DevAbutmentStress;
    in.RetreatStressIncrease = run.Stress.RetreatStressIncrease;
    in.RetreatTotalStress = run.Stress.RetreatTotalStress;

    const int pillars = std::clamp<int>(ondar.NumberOfEntries - 1, 0, OndarParams::MaxEntries - 1);
    for (int i = 1; i <= pillars; ++i) in.EntryCentersSum += ondar.EntryCenters[i] * toFeet;

    // The weakest barrier pillar of the side gobs present, in the stages the
    // run has (the retreat stage only with an active gob).
    in.MinBarrierSF = 10000;
    if (in.LoadingCase >= 3) {
        const int lastStage = ondar.ActiveGobExtent != 0 ? 2 : 1;
        const int lastSide = in.LoadingCase == 4 ? 2 : 1;
        for (int stage = 1; stage <= lastStage; ++stage) {
            for (int side = 1; side <= lastSide; ++side) {
                in.MinBarrierSF = std::min(in.MinBarrierSF, run.Ondar.BarrierSF[stage][side]);
            }
        }
    }
    return in;
}

}  // namespace vesk
