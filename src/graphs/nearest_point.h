#pragma once
#include <vector>

#include "graphs/plotted_series.h"

namespace vesk {

// How far (pixels) the mouse may be from a point for the Point ID labels.
inline constexpr double PointIdRadius = 3.0;

// The linear map from chart values to pixels of the plot: pixel = origin +
// value * scale, for each axis.
struct AxisTransform {
    double OriginX = 0;
    double ScaleX = 1;
    double OriginY = 0;
    double ScaleY = 1;
};

// The point nearest to a pixel position: series and point index (0-based),
// its distance in pixels; Series is -1 when there is no point at all.
struct PointHit {
    int Series = -1;
    int Point = -1;
    double Distance = 0;
    bool within(double radius) const { return Series >= 0 && Distance <= radius; }
};

// Searches every point of every curve; on equal distances the earlier curve
// and point win.
PointHit FindNearestPoint(const std::vector<PlottedSeries>& series, const AxisTransform& toPixels,
                          double pixelX, double pixelY);

}  // namespace vesk
