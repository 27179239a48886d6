#include "graphs/gui/graph_chart_widget.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QPen>
#include <QResizeEvent>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "graphs/graph_options.h"
#include "graphs/gui/axis_ticks.h"
#include "graphs/series_style.h"
#include "project/settings.h"

namespace vesk {
namespace {

constexpr int AxisFontSize = 10;
constexpr int HeaderFontSize = 15;
constexpr qreal LineWidth = 3;
// A symbol size unit is two logical pixels of the marker's width.
constexpr qreal MarkerPixelsPerSymbolSize = 2;

QColor ColorOfSeries(size_t index) {
    const SeriesColor& c = SeriesColors[index % SeriesColors.size()];
    return QColor(c.Red, c.Green, c.Blue);
}

// The symbol codes of the series onto the shapes the chart draws: 5 a square,
// 3 a triangle, 4 a diamond (rotated square), 10 a star, 6 a circle and 9 a
// pentagon. Any other code draws a circle.
QScatterSeries::MarkerShape MarkerShapeOf(int code) {
    switch (code) {
        case 5: return QScatterSeries::MarkerShapeRectangle;
        case 3: return QScatterSeries::MarkerShapeTriangle;
        case 4: return QScatterSeries::MarkerShapeRotatedRectangle;
        case 10: return QScatterSeries::MarkerShapeStar;
        case 9: return QScatterSeries::MarkerShapePentagon;
        default: return QScatterSeries::MarkerShapeCircle;
    }
}

// Round tick values, one number format for the whole axis.
void FitAxis(QValueAxis* axis, double min, double max) {
    const AxisTicks ticks = AxisTicks::Fit(min, max);
    axis->setRange(ticks.Low, ticks.High);
    axis->setTickCount(ticks.Count);
    axis->setLabelFormat(ticks.format());
}

void SetFontSize(QValueAxis* axis, int pointSize) {
    QFont title = axis->titleFont();
    title.setPointSize(pointSize);
    axis->setTitleFont(title);
    QFont labels = axis->labelsFont();
    labels.setPointSize(pointSize);
    axis->setLabelsFont(labels);
}

}  // namespace

GraphChartWidget::GraphChartWidget(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    auto* chart = new QChart;
    // A plain white rectangle, so the printed and saved pictures have no
    // rounded corners or shadow.
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->legend()->setAlignment(Qt::AlignBottom);
    xAxis_ = new QValueAxis;
    yAxis_ = new QValueAxis;
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(yAxis_, Qt::AlignLeft);
    QChart* old = this->chart();
    setChart(chart);
    delete old;
    // The project's marks follow the plot area and the axes.
    for (QValueAxis* axis : {xAxis_, yAxis_})
        connect(axis, &QValueAxis::rangeChanged, this, &GraphChartWidget::placeProjectMarks);
    connect(chart, &QChart::plotAreaChanged, this, &GraphChartWidget::placeProjectMarks);
}

void GraphChartWidget::markProject(std::optional<double> x, std::optional<double> y) {
    projectX_ = x;
    projectY_ = y;
    for (ProjectMark& mark : projectMarks_) {
        if (mark.Line != nullptr) continue;
        mark.Line = new QGraphicsLineItem(chart());
        mark.Line->setPen(QPen(QColor(60, 60, 60), 1.5, Qt::DashLine));
        mark.Line->setZValue(20);
        mark.Label = new QGraphicsSimpleTextItem(QStringLiteral("Project"), chart());
        mark.Label->setZValue(20);
    }
    if (!curves_.empty()) fitAxes();
    placeProjectMarks();
}

std::optional<QLineF> GraphChartWidget::projectMark(bool xValue) const {
    const ProjectMark& mark = projectMarks_[xValue ? 0 : 1];
    if (mark.Line == nullptr || !mark.Line->isVisible()) return std::nullopt;
    return mark.Line->line();
}

void GraphChartWidget::placeProjectMarks() {
    const std::optional<double> values[2] = {projectX_, projectY_};
    for (size_t i = 0; i < projectMarks_.size(); ++i) {
        ProjectMark& mark = projectMarks_[i];
        if (mark.Line == nullptr) continue;
        const bool shown = values[i].has_value() && !curves_.empty();
        mark.Line->setVisible(shown);
        mark.Label->setVisible(shown);
        if (!shown) continue;
        const double v = *values[i];
        // Across the whole plot: upright at an x value, level at a y value.
        const QPointF from =
            chart()->mapToPosition(i == 0 ? QPointF(v, yAxis_->min()) : QPointF(xAxis_->min(), v));
        const QPointF to =
            chart()->mapToPosition(i == 0 ? QPointF(v, yAxis_->max()) : QPointF(xAxis_->max(), v));
        mark.Line->setLine(QLineF(from, to));
        const QRectF text = mark.Label->boundingRect();
        mark.Label->setPos(i == 0 ? to + QPointF(4, 2) : to - QPointF(text.width() + 4, text.height() + 1));
    }
}

void GraphChartWidget::graphInit(const Settings& settings, int kind) {
    const auto k = static_cast<size_t>(std::clamp(kind, 0, 7));
    xAxis_->setTitleText(QString::fromStdString(settings.XAxisTitle[k]));
    yAxis_->setTitleText(QString::fromStdString(settings.YAxisTitle[k]));
    SetFontSize(xAxis_, AxisFontSize);
    SetFontSize(yAxis_, AxisFontSize);
    yAxis_->setGridLineVisible(ShowsYGridLines(settings.GridStyle));
    xAxis_->setGridLineVisible(ShowsXGridLines(settings.GridStyle));
    chart()->setTitle(QString::fromStdString(settings.GraphTitle));
    QFont header = chart()->titleFont();
    header.setPointSize(HeaderFontSize);
    chart()->setTitleFont(header);
}

void GraphChartWidget::drawCurve(const std::vector<PlottedSeries>& curves, const Settings& settings) {
    curves_ = curves;
    chart()->removeAllSeries();
    symbolSize_ = settings.SymbolSize;
    const bool lines = DrawsLines(settings.GraphStyle);
    const bool symbols = DrawsSymbols(settings.GraphStyle);
    for (size_t i = 0; i < curves_.size(); ++i) {
        // Symbols on a dense curve merge into a thick bar that hides its
        // course: such a curve is drawn as its line, which the legend shows.
        const bool curveSymbols = symbols && ShowsSymbols(curves_[i].Points.size());
        addCurve(curves_[i], i, lines || (symbols && !curveSymbols), curveSymbols);
    }
    legendShown_ = settings.CurveLegend == 1;
    chart()->legend()->setVisible(legendShown_);
    fitLegend(width());
    fitAxes();
}

void GraphChartWidget::addCurve(const PlottedSeries& curve, size_t index, bool lines, bool symbols) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.Points.size()));
    for (const auto& [x, y] : curve.Points) points.append(QPointF(x, y));
    const QColor color = ColorOfSeries(index);
    const QString name = QString::fromStdString(curve.Name);
    // One call with the whole point list: a series redraws on every change,
    // so adding a long stress profile point by point would be slow.
    auto add = [&](QXYSeries* series, bool inLegend) {
        series->replace(points);
        series->setName(name);
        chart()->addSeries(series);
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
        if (!inLegend) chart()->legend()->markers(series).front()->setVisible(false);
    };
    if (lines) {
        auto* line = new QLineSeries;
        line->setPen(QPen(color, LineWidth));
        add(line, true);
    }
    if (symbols) {
        auto* dots = new QScatterSeries;
        dots->setMarkerShape(MarkerShapeOf(SeriesSymbols[index % SeriesSymbols.size()]));
        dots->setMarkerSize(symbolSize_ * MarkerPixelsPerSymbolSize);
        dots->setColor(color);
        dots->setBorderColor(color);
        // The legend shows the line where there is one, else the symbol.
        add(dots, !lines);
    }
}

void GraphChartWidget::fitAxes() {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    bool first = true;
    for (const PlottedSeries& curve : curves_) {
        for (const auto& [x, y] : curve.Points) {
            if (first) {
                xMin = xMax = x;
                yMin = yMax = y;
                first = false;
            }
            xMin = std::min<double>(xMin, x);
            xMax = std::max<double>(xMax, x);
            yMin = std::min<double>(yMin, y);
            yMax = std::max<double>(yMax, y);
        }
    }
    // The project's own values stay inside, so that its marks show.
    if (!first && projectX_) {
        xMin = std::min(xMin, *projectX_);
        xMax = std::max(xMax, *projectX_);
    }
    if (!first && projectY_) {
        yMin = std::min(yMin, *projectY_);
        yMax = std::max(yMax, *projectY_);
    }
    FitAxis(xAxis_, xMin, xMax);
    FitAxis(yAxis_, yMin, yMax);
}

void GraphChartWidget::applySettings(const Settings& settings, int kind) {
    graphInit(settings, kind);
    const std::vector<PlottedSeries> shown = curves_;
    drawCurve(shown, settings);
}

void GraphChartWidget::clearGraph() {
    curves_.clear();
    chart()->removeAllSeries();
}

int GraphChartWidget::legendWidthHint() const {
    // From the curves drawn, one legend entry each: the legend's own items
    // are not laid out before the chart is shown.
    if (!legendShown_ || curves_.empty()) return 0;
    const QFontMetrics metrics(chart()->legend()->font());
    // Each entry is a marker square, a gap and the name; the chart keeps a
    // margin at either side of the legend row. The row shortens the longest
    // names first when it runs out of room, so it is counted as wide as that
    // many of the longest entry.
    const int markerAndGaps = metrics.height() + 3 * metrics.averageCharWidth();
    int longest = 0;
    for (const PlottedSeries& curve : curves_)
        longest = std::max(longest, metrics.horizontalAdvance(QString::fromStdString(curve.Name)));
    return 4 * metrics.averageCharWidth() + 2 * static_cast<int>(chart()->margins().left()) +
           static_cast<int>(curves_.size()) * (markerAndGaps + longest);
}

ChartState GraphChartWidget::chartState() const {
    ChartState state;
    state.SymbolSize = symbolSize_;
    state.LegendShown = chart()->legend()->isVisible();
    state.Header = chart()->title().toStdString();
    state.XAxisTitle = xAxis_->titleText().toStdString();
    state.YAxisTitle = yAxis_->titleText().toStdString();
    state.YGridLines = yAxis_->isGridLineVisible();
    state.XGridLines = xAxis_->isGridLineVisible();
    return state;
}

AxisTransform GraphChartWidget::valueToChart() const {
    const QRectF plot = chart()->plotArea();
    AxisTransform t;
    const double xSpan = xAxis_->max() - xAxis_->min();
    const double ySpan = yAxis_->max() - yAxis_->min();
    t.ScaleX = xSpan > 0 ? plot.width() / xSpan : 0;
    t.OriginX = plot.left() - xAxis_->min() * t.ScaleX;
    t.ScaleY = ySpan > 0 ? -plot.height() / ySpan : 0;
    t.OriginY = plot.bottom() - yAxis_->min() * t.ScaleY;
    return t;
}

PointHit GraphChartWidget::pointAt(QPointF viewPosition) const {
    const QPointF inChart = chart()->mapFromScene(mapToScene(viewPosition.toPoint()));
    if (!chart()->plotArea().contains(inChart)) return {};
    return FindNearestPoint(curves_, valueToChart(), inChart.x(), inChart.y());
}

QPointF GraphChartWidget::viewPositionOf(double x, double y) const {
    const AxisTransform t = valueToChart();
    const QPointF inChart(t.OriginX + x * t.ScaleX, t.OriginY + y * t.ScaleY);
    return mapFromScene(chart()->mapToScene(inChart));
}

void GraphChartWidget::paintChart(QPainter& painter, const QRectF& target) {
    scene()->render(&painter, target, chart()->sceneBoundingRect(), Qt::KeepAspectRatio);
}

void GraphChartWidget::paintChartLaidOut(QPainter& painter, const QRectF& target) {
    const QSizeF shown = chart()->size();
    chart()->resize(target.size());
    fitLegend(int(target.width()));
    paintChart(painter, target);
    chart()->resize(shown);
    fitLegend(width());
}

void GraphChartWidget::fitLegend(int chartWidth) {
    chart()->legend()->setAlignment(legendWidthHint() <= chartWidth ? Qt::AlignBottom : Qt::AlignRight);
}

void GraphChartWidget::resizeEvent(QResizeEvent* event) {
    fitLegend(event->size().width());
    QChartView::resizeEvent(event);
}

void GraphChartWidget::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    emit mouseMoved(event->position());
}

}  // namespace vesk
