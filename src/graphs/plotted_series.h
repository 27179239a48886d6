#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vesk {

struct GraphView;

// One curve as the chart shows it: legend name and (x, y) points in the
// units of the axes.
struct PlottedSeries {
    std::string Name;
    std::vector<std::pair<float, float>> Points;
};

// The curves of the current graph (view.Graph) with the values the chart plots:
// sweep tables as stored; stress profiles from the profile tables, the
// single-seam series by the plot option, converted to m and MPa in a metric
// project. The detail kinds show the rows around the critical element.
std::vector<PlottedSeries> PlotSeries(const GraphView& view);

// The legend name of series i (1-based) for the current graph kind.
std::string SeriesLegendName(const GraphView& view, int series);

}  // namespace vesk
