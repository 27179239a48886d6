#pragma once
#include <QtCharts/QChartView>
#include <array>
#include <optional>
#include <vector>

#include "graphs/chart_state.h"
#include "graphs/nearest_point.h"
#include "graphs/plotted_series.h"

class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QValueAxis;
class QXYSeries;

namespace vesk {

struct Settings;

// The one place that builds charts: curves, axis titles, grid lines, header,
// legend and the line/symbol style from the graph settings. The window and
// the dialogs speak to the chart only through this class.
class GraphChartWidget : public QChartView {
    Q_OBJECT
public:
    // The most points a curve has that is drawn with symbols: a stress
    // profile's hundreds of elements would overlap them into a bar.
    static constexpr size_t MaxSymbolPoints = 150;
    static bool ShowsSymbols(size_t pointCount) { return pointCount <= MaxSymbolPoints; }

    explicit GraphChartWidget(QWidget* parent = nullptr);

    // Axis titles of `kind` (fonts 10), grid lines by the grid style and the
    // header (font 15).
    void graphInit(const Settings& settings, int kind);
    // Replaces the curves: each drawn as a line of width 3 and/or as symbols
    // by the graph style, in its series colour, named in the legend or with
    // the legend hidden. A curve of more than MaxSymbolPoints points is
    // drawn as its line only, whatever the style.
    void drawCurve(const std::vector<PlottedSeries>& curves, const Settings& settings);
    // Titles, header, grid and the style of the curves now shown, again from
    // the settings (after the options dialog).
    void applySettings(const Settings& settings, int kind);
    // Removes every curve.
    void clearGraph();
    // Marks the project's own values with a dashed line across the plot,
    // labelled "Project": upright at `x` (its depth or crosscut spacing),
    // level at `y` (its interburden, to compare with the critical one). The
    // axes take the values in. Not a curve: no legend, export or Point ID.
    void markProject(std::optional<double> x, std::optional<double> y);
    // The marks' lines in chart coordinates; empty for a value not marked.
    std::optional<QLineF> projectMark(bool xValue) const;

    // The width (pixels) the chart needs to show every legend name in one row
    // without eliding it; 0 when the legend is hidden.
    int legendWidthHint() const;
    // The legend below the chart when its names fit there in one row, else
    // stacked at the right, where each name is shown whole.
    void fitLegend(int chartWidth);

    // The curves as the chart holds them (the values of the export).
    const std::vector<PlottedSeries>& curves() const { return curves_; }
    ChartState chartState() const;

    // The curve point nearest to a position of this view (pixels), found only
    // over the plot area; Series -1 elsewhere or when there are no curves.
    PointHit pointAt(QPointF viewPosition) const;
    // Where a curve point lies in this view (pixels).
    QPointF viewPositionOf(double x, double y) const;

    // Draws the chart into `target` (logical units) with vector output where
    // the painter's device has it: the same drawing for printer, SVG, PDF and
    // bitmap.
    void paintChart(QPainter& painter, const QRectF& target);
    // The same, laid out for `target`'s size and shape (a printed page)
    // rather than scaled from the window's.
    void paintChartLaidOut(QPainter& painter, const QRectF& target);

signals:
    void mouseMoved(QPointF viewPosition);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addCurve(const PlottedSeries& curve, size_t index, bool lines, bool symbols);
    void fitAxes();
    AxisTransform valueToChart() const;

    void placeProjectMarks();

    struct ProjectMark {
        QGraphicsLineItem* Line = nullptr;
        QGraphicsSimpleTextItem* Label = nullptr;
    };
    std::optional<double> projectX_, projectY_;
    std::array<ProjectMark, 2> projectMarks_;
    QValueAxis* xAxis_ = nullptr;
    QValueAxis* yAxis_ = nullptr;
    std::vector<PlottedSeries> curves_;
    bool legendShown_ = true;
    int symbolSize_ = 5;
};

}  // namespace vesk
