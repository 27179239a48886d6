#pragma once
#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/design_map_cell.h"

class QPainter;

namespace vesk {

class DesignMap;

// What the cells of a design map are coloured by: the predicted condition of
// a case (with or without a pattern of supplemental support) or its
// multiple-seam stability factor on a continuous scale.
struct DesignMapColouring {
    MapCase Case = MapCase::Development;
    bool ExtraSupport = false;
    bool ByStabilityFactor = false;
};

// Draws a design map into a rectangle of logical pixels: the title, the
// cells, the line where the stability factor equals its suggested value, the
// project's own point, the axes with their titles and units, and the legend.
// One routine paints the window, the printer and the picture files. It reads
// only the cells it has been told are done (markDone, on the painting thread,
// once the cell was handed over), so the window can repaint while the
// workers still write the other cells.
class DesignMapPainter {
public:
    static constexpr int LegendWidth = 230;

    explicit DesignMapPainter(const DesignMap& map);

    void setColouring(const DesignMapColouring& colouring) { colouring_ = colouring; }
    // Cell `index` (row by row, as DesignMap::cells) may be read.
    void markDone(int index);
    bool isDone(const DesignMapCell& cell) const;
    // Cell (xIndex, yIndex) as it may be read now: the map's cell once done,
    // else the cell before its calculation (a worker may be writing it).
    DesignMapCell cellShown(int xIndex, int yIndex) const;
    // The map's cell (xIndex, yIndex) once done, else nullptr.
    const DesignMapCell* doneCell(int xIndex, int yIndex) const;
    const DesignMapColouring& colouring() const { return colouring_; }

    // The picture's usual size.
    static QSize logicalSize() { return {960, 640}; }

    void paint(QPainter& painter, const QRectF& target) const;

    // The rectangle of the cells inside `target`.
    QRectF plotRect(const QRectF& target) const;
    // The rectangle of cell (xIndex, yIndex); y grows upwards.
    QRectF cellRect(const QRectF& target, int xIndex, int yIndex) const;
    // The cell under `position`, as (xIndex, yIndex).
    std::optional<std::pair<int, int>> cellAt(const QRectF& target, QPointF position) const;
    // The labelled ticks of an axis: round values (1, 2, 2.5 or 5 times a
    // power of ten, one number of decimals for all) inside the map, at their
    // place in cell units (0 = the first cell's centre).
    struct Tick {
        double Position = 0;
        QString Label;
    };
    std::vector<Tick> axisTicks(bool xAxis) const;
    // Where the project's own values lie; empty when outside the map.
    std::optional<QPointF> projectPoint(const QRectF& target) const;

    // The fill of a cell under the current colouring.
    QColor cellColor(const DesignMapCell& cell) const;

    // The pieces of the line where the factor of the line's case equals its
    // suggested value, in the cells' index coordinates (cell centres at whole
    // numbers).
    std::vector<QLineF> suggestedFactorLine() const;
    // The case whose factor the line follows: the chosen case when it has a
    // suggested value, otherwise the second case.
    MapCase lineCase() const;

    // "Development", "Tailgate loading" or "Retreat".
    QString caseName(MapCase which) const;
    // The axis title with its unit: "Depth of Cover (ft)".
    QString axisTitle(bool xAxis) const;
    // What the window's hover line shows for a cell.
    QString cellText(const DesignMapCell& cell) const;

    // The scale of the stability-factor colouring over the done cells of the
    // chosen case: each cell's factor less its suggested value (the factor
    // itself where none is suggested), smallest and largest, and the range
    // of the suggested values. Empty while no cell has a factor.
    struct FactorScale {
        double Low = 0, High = 0;
        double SuggestedLow = 0, SuggestedHigh = 0;
        bool anchored() const { return SuggestedHigh > 0; }
    };
    std::optional<FactorScale> factorScale() const;
    // The colour of a factor `offset` above (below, when negative) its
    // suggested value.
    static QColor factorColor(double offset, const FactorScale& scale);

private:
    QColor fillOf(const DesignMapCell& cell, const std::optional<FactorScale>& scale) const;
    // The fill of the project's ring: its own calculation under the colouring.
    QColor projectColor(const std::optional<FactorScale>& scale) const;
    QPointF toPlot(const QRectF& plot, double xIndex, double yIndex) const;
    void paintAxes(QPainter& painter, const QRectF& plot) const;
    void paintLegend(QPainter& painter, const QRectF& area) const;

    const DesignMap& map_;
    DesignMapColouring colouring_;
    std::vector<bool> done_;
};

}  // namespace vesk
