/*
 * Adds the longwall method's results to a calc JSON object, each as elements 1 through 5 of its
 * 1-based array in the workspace's Kavo state.
 */
#include "analysis/result_json.h"
#include "analysis/workspace.h"

namespace vesk {

void AddLongwallKeys(const Workspace& ws, CalcJson& out) {
    const KavoModelState& k = ws.Kavo;
    out["KavoSF"] = JsonArray(k.KavoSF, 5);
    out["KavoSFR"] = JsonArray(k.KavoSFR, 5);
    out["KavoSFMS"] = JsonArray(k.KavoSFMS, 5);
    out["KavoSFRMS"] = JsonArray(k.KavoSFRMS, 5);
    out["KavoTotalStress"] = JsonArray(k.KavoTotalStress, 5);
    out["KavoLoads"] = JsonArray(k.KavoLoads, 5);  // lb per ft of gate entry
}

}  // namespace vesk
