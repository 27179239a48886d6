/*
 * Finds the plotted point closest to a pixel position, mapping each point through the axis
 * transform and comparing squared pixel distances.
 */
#include "graphs/nearest_point.h"

#include <cmath>

namespace vesk {

PointHit FindNearestPoint(const std::vector<PlottedSeries>& series, const AxisTransform& toPixels,
                          double pixelX, double pixelY) {
    PointHit best;
    double bestSquare = 0;
    for (size_t i = 0; i < series.size(); ++i) {
        const auto& points = series[i].Points;
        for (size_t j = 0; j < points.size(); ++j) {
            const double dx = toPixels.OriginX + points[j].first * toPixels.ScaleX - pixelX;
            const double dy = toPixels.OriginY + points[j].second * toPixels.ScaleY - pixelY;
            const double square = dx * dx + dy * dy;
            // The first point seeds the best; after that only a strictly smaller square replaces
            // it, so ties keep the earlier series and point.
            if (best.Series < 0 || square < bestSquare) {
                best.Series = static_cast<int>(i);
                best.Point = static_cast<int>(j);
                bestSquare = square;
            }
        }
    }
    // The root is taken once, for the winner; with no points at all, Series stays -1 and Distance
    // stays 0.
    if (best.Series >= 0) best.Distance = std::sqrt(bestSquare);
    return best;
}

}  // namespace vesk
