/*
 * Copies a chart's read-back state into the graph settings, narrowing the symbol size and grid
 * style to the settings' 16-bit fields.
 */
#include "graphs/chart_state.h"

#include "graphs/graph_kinds.h"
#include "project/settings.h"

namespace vesk {

void StoreChartState(Settings& options, int kind, const ChartState& state) {
    options.SymbolSize = static_cast<int16_t>(state.SymbolSize);
    options.CurveLegend = state.LegendShown ? 1 : 0;
    options.GraphTitle = state.Header;
    // A kind outside 0..7 still stores the shared fields but leaves every axis title alone.
    if (kind >= 0 && kind < GraphKindCount) {
        options.XAxisTitle[static_cast<size_t>(kind)] = state.XAxisTitle;
        options.YAxisTitle[static_cast<size_t>(kind)] = state.YAxisTitle;
    }
    // With both kinds of grid lines on, the style is 1 + 2 = 3.
    options.GridStyle = static_cast<int16_t>(GridStyleOf(state.YGridLines, state.XGridLines));
}

}  // namespace vesk
