#pragma once
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "graphs/interburden_chart_case.h"

class QPainter;

namespace vesk {

// Draws the critical-interburden chart: per case a bar of three zones
// (green, yellow, red) with the critical-interburden bounds above and the
// allowable-stress bounds below the zone boundaries, and a star at the case's
// stress. Coordinates are logical pixels of the picture; one routine paints
// the window, the saved files and the printer.
class InterburdenChartPainter {
public:
    static constexpr double BarLeft = 50;
    static constexpr double ZoneWidth = 150;
    static constexpr double BarHeight = 50;
    static constexpr double DevelopmentBarTop = 50;
    static constexpr double RetreatBarTop = 180;
    static constexpr int PictureWidth = 640;
    // The note below the charts when an allowable stress is negative.
    static constexpr int NoteHeight = 48;
    static constexpr const char* NegativeStressNote =
        "A negative allowable stress: at this interburden the statistics allow no vertical stress at all; "
        "a major interaction is likely however low the stress (see Help, Allowable stress).";

    struct Chart {
        InterburdenChartCase Values;
        QString Name;  // "Development" or "Retreat"
    };

    // The development chart, and the retreat chart when `retreat` is set.
    InterburdenChartPainter(const InterburdenChartCase& development,
                            const std::optional<InterburdenChartCase>& retreat);

    // The picture's size: the space the window's picture box has below its
    // menu, higher when it holds the retreat chart as well.
    QSize logicalSize() const;
    int chartCount() const { return static_cast<int>(charts_.size()); }
    // True when an allowable-stress bound of a chart is below zero: the
    // picture then ends with a note on what that means.
    bool hasNegativeStress() const;

    // Centre of the marker of chart `index` (0 development, 1 retreat);
    // empty when the chart has no marker.
    std::optional<QPointF> markerCentre(int index) const;

    // The marker's star around `centre`, vertices rounded to whole pixels.
    static QPolygonF MarkerStar(QPointF centre);

    void paint(QPainter& painter, const QRectF& target) const;

private:
    static double BarTop(int index) { return index == 0 ? DevelopmentBarTop : RetreatBarTop; }
    void paintChart(QPainter& painter, int index) const;

    std::vector<Chart> charts_;
};

}  // namespace vesk
