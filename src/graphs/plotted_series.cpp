/*
 * Builds the curves a graph shows from the session's graph data. PlotSeries makes one series per
 * counted series and names it through SeriesLegendName. Sweep kinds take their points from the
 * sweep table, with column 0 as x and column i as y. The profile kinds pair profile x values with
 * averaged stresses (kinds 4 and 5, through AverageStressY) or with a column of the profile pairs,
 * converting to metres and MPa in a metric project.
 */
#include "graphs/plotted_series.h"

#include "graphs/graph_kinds.h"
#include "graphs/graph_view.h"
#include "project/units.h"

namespace vesk {
namespace {

std::string Trimmed(const std::string& text) {
    // Only spaces are stripped, not tabs; an empty or all-space name gives an empty string.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Average pillar stress (series 1) and the single-seam stress (series 2) of
// one .dat element row.
float AverageStressY(const GraphView& view, const ProfileRow& row, int series) {
    // Column 4 of the row is the average pillar stress; column 5, read below, is the induced
    // stress.
    const float avgPillarStress = row[4];
    if (series == 1) return avgPillarStress;
    const float divisor = view.Graph.Basis.StressAdjustDivisor;
    // The induced stress is a smeared value; the driver turns it into a pillar
    // stress by the same divisor, and leaves it as it is when there is none.
    const float induced = divisor > 0 ? static_cast<float>(row[5] / divisor) : row[5];
    const float singleSeam = static_cast<float>(avgPillarStress - induced);
    if (view.Options.PlotSSstress == 1) return singleSeam;
    // With any other option value, the series shows DevStress at each element whose single-seam
    // stress is nonzero, and 0 elsewhere.
    return singleSeam == 0 ? 0.0f : view.Graph.Basis.DevStress;
}

}  // namespace

std::string SeriesLegendName(const GraphView& view, int series) {
    const int kind = view.Graph.GraphKind;
    // Kinds 4 and above name at most two stress series and the others up to four; any other series
    // number gets an empty name.
    if (kind >= 4) {
        return series >= 1 && series <= 2 ? Trimmed(view.Graph.StressSeriesNames[series - 1]) : "";
    }
    return series >= 1 && series <= 4 ? Trimmed(view.Graph.SeriesNames[series - 1]) : "";
}

std::vector<PlottedSeries> PlotSeries(const GraphView& view) {
    const GraphData& g = view.Graph;
    const int kind = g.GraphKind;
    std::vector<PlottedSeries> result;
    for (int i = 1; i <= g.GraphSeriesCount; ++i) {
        PlottedSeries series;
        series.Name = SeriesLegendName(view, i);
        if (IsSweepKind(kind)) {
            // Row 0 of the table is skipped, and the loop stops at the table's last row when the
            // point count is larger; series past column 6 get no points.
            for (int32_t j = 1; j <= g.GraphPointCount && j < static_cast<int32_t>(g.GraphTable.size());
                 ++j) {
                if (i <= 6) series.Points.emplace_back(g.GraphTable[j][0], g.GraphTable[j][i]);
            }
        } else {
            const bool metric = view.Header.UnitSystem == 1;
            const int32_t points = IsDetailKind(kind) ? g.Basis.CriticalElement : g.GraphPointCount;
            // Detail kinds take CriticalElement rows starting just after CriticalElement / 2:
            // critical element 7 gives firstRow 3 and rows 4..10.
            const int32_t firstRow = IsDetailKind(kind) ? g.Basis.CriticalElement / 2 : 0;
            const std::vector<ProfileRow>& rows = g.Basis.CriticalSeam == 1 ? g.ProfileRowsA : g.ProfileRowsB;
            for (int32_t j = 1; j <= points; ++j) {
                const int32_t r = firstRow + j;
                if (r >= static_cast<int32_t>(g.ProfileX.size())) break;  // past the last element
                float x = g.ProfileX[r];
                float y = 0;
                if (kind == 4 || kind == 5) {
                    if (r >= static_cast<int32_t>(rows.size())) break;
                    y = AverageStressY(view, rows[r], i);
                } else {
                    if (r >= static_cast<int32_t>(g.ProfilePairs.size())) break;
                    // Series 1 plots column 2 of the pair, and every other series plots column 1.
                    y = i == 1 ? g.ProfilePairs[r][2] : g.ProfilePairs[r][1];
                }
                if (metric) {
                    x = static_cast<float>(x / FeetPerMetre);
                    y = static_cast<float>(y / PsiPerMPa);
                }
                series.Points.emplace_back(x, y);
            }
        }
        result.push_back(std::move(series));
    }
    return result;
}

}  // namespace vesk
