/*
 * Copies what a Result needs from a finished Workspace into one RunInUnits value: units, mining
 * mode, interaction and stress results, model sizes and both methods' loads, so nothing reads the
 * workspace once the project's lock is gone.
 */
#include "python/run_in_units.h"

namespace vesk::python {

RunInUnits TakeRun(const Workspace& ws) {
    RunInUnits run;
    run.Units = ws.Header.UnitSystem;
    run.Mode = ws.VeskWork.ActiveMiningMode;
    // Only an option value of exactly 1 sets the flag; 0 or any other value leaves it false.
    run.LoadsInTons = ws.Options.OndarOutputStrGradUnits == 1;
    run.Interaction = ws.Interaction;
    run.Stress = ws.Stress;
    run.MultiSeamStress = ws.Run.avgMultiSeamStress;
    run.SingleSeamStress = ws.Run.avgSingleSeamStress;
    run.ElementWidth = ws.Model.ElementWidth;
    run.ElementCount = ws.Model.ElementCount;
    run.CriticalElement = ws.Model.CriticalElement;
    run.CriticalSeam = ws.Model.CriticalSeam;
    run.StressAdjustDivisor = ws.Run.StressAdjustDivisor;
    run.KavoLoads = ws.Kavo.KavoLoads;
    run.KavoTotalStress = ws.Kavo.KavoTotalStress;
    run.AMZCapacity = ws.Ondar.AMZCapacity;
    run.TributaryLoad = ws.Ondar.TributaryLoad;
    return run;
}

}  // namespace vesk::python
