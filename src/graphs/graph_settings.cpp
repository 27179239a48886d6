#include "graphs/graph_settings.h"

#include "graphs/graph_data.h"
#include "graphs/graph_kinds.h"
#include "graphs/graph_quantities.h"
#include "project/settings.h"

namespace vesk {
namespace {

void ResetTitles(Settings& s, int16_t unitSystem) {
    for (int kind = 0; kind < GraphKindCount; ++kind) {
        s.XAxisTitle[kind] = DefaultXAxisTitles[kind] + GraphXUnit(kind, unitSystem);
        s.YAxisTitle[kind] = DefaultYAxisTitles[kind] + GraphYUnit(kind, unitSystem);
    }
}

void ResetTitlesAndStyle(Settings& s, int16_t unitSystem) {
    ResetTitles(s, unitSystem);
    s.GraphTitle = "Vesk";
    s.GraphStyle = 3;
    s.CurveLegend = 1;
    s.SymbolSize = 5;
}

}  // namespace

void ResetGraphSettings(Settings& options, int16_t unitSystem) {
    ResetTitlesAndStyle(options, unitSystem);
    options.GridStyle = 0;
    options.GraphUnits = unitSystem;
}

void SetGraphParms(Settings& options, int16_t unitSystem) {
    if (options.GraphSetParams == 1) return;
    ResetTitlesAndStyle(options, unitSystem);
}

void PrepareGraphSettings(Settings& options, GraphData& graph, int16_t unitSystem, int kind) {
    graph.GraphKind = static_cast<int16_t>(kind);
    if (kind < 0 || kind >= GraphKindCount) return;
    if (options.XAxisTitle[kind].empty() || options.GraphUnits != unitSystem) {
        ResetGraphSettings(options, unitSystem);
    } else if (options.GraphSetParams != 1) {
        // With the default format the axes carry the titles Basic Options
        // shows, with their units, also on the first graph after a settings
        // file whose titles have none.
        ResetTitles(options, unitSystem);
    }
}

}  // namespace vesk
