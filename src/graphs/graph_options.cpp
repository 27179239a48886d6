/*
 * Copies the options dialog's edited graph fields into the stored settings one by one; GraphUnits
 * is not touched.
 */
#include "graphs/graph_options.h"

#include "project/settings.h"

namespace vesk {

void StoreGraphOptions(const Settings& edited, Settings& options) {
    options.GraphTitle = edited.GraphTitle;
    // The axis titles are copied as whole arrays, every kind at once.
    options.XAxisTitle = edited.XAxisTitle;
    options.YAxisTitle = edited.YAxisTitle;
    options.GridStyle = edited.GridStyle;
    options.GraphStyle = edited.GraphStyle;
    options.CurveLegend = edited.CurveLegend;
    options.SymbolSize = edited.SymbolSize;
    options.GraphSetParams = edited.GraphSetParams;
}

}  // namespace vesk
