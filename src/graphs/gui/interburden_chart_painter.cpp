/*
 * Draws one or two critical-interburden charts into a painter, in fixed logical-pixel coordinates.
 * The constructor keeps the development case and, when given, the retreat case in order, so chart
 * index 0 is development and index 1 is retreat, and each index picks its own bar top. paint fills
 * the target white, shifts the origin to the target's top-left corner and draws each chart in
 * turn, then adds the negative-stress note. logicalSize and hasNegativeStress scan the same chart
 * list, so the note and the extra height always go together.
 */
#include "graphs/gui/interburden_chart_painter.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <cmath>

#include "graphs/gui/verdict_color.h"

namespace vesk {
namespace {

// Heights of the picture box under the menu: the development chart ends
// about 30 pixels below its stress texts, the retreat chart likewise.
constexpr int DevelopmentPictureHeight = 160;
// Picture heights: 160 with only the development chart, 290 with both.
constexpr int RetreatPictureHeight = 290;

// 10 points on a 96 dpi screen, fixed in logical pixels so that the texts
// keep their place on every device.
QFont ChartFont() {
    QFont font;
    // Pixel size rather than point size, so the chart looks the same on screen, in saved files and
    // on the printer.
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

// Text with its top-left corner at `origin`, as the picture box prints.
void PrintAt(QPainter& painter, QPointF origin, const QString& text) {
    // The box is 400 by 40 pixels, so a text starting at a zone boundary has room to run past the
    // bar's right end.
    painter.drawText(QRectF(origin, QSizeF(400, 40)), Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

InterburdenChartPainter::InterburdenChartPainter(const InterburdenChartCase& development,
                                                 const std::optional<InterburdenChartCase>& retreat) {
    // Always first, so index 0 (bar top 50) is development and index 1 (bar top 180) is retreat.
    charts_.push_back({development, QStringLiteral("Development")});
    if (retreat) charts_.push_back({*retreat, QStringLiteral("Retreat")});
}

QSize InterburdenChartPainter::logicalSize() const {
    // Chosen by chart count alone. For example, two charts with a negative bound give 640 by 290 +
    // 48 = 338.
    const int charts = charts_.size() > 1 ? RetreatPictureHeight : DevelopmentPictureHeight;
    return {PictureWidth, charts + (hasNegativeStress() ? NoteHeight : 0)};
}

bool InterburdenChartPainter::hasNegativeStress() const {
    // Checks both stress bounds of every chart and stops at the first one below zero.
    for (const Chart& chart : charts_)
        for (const double bound : chart.Values.Stress)
            if (bound < 0) return true;
    return false;
}

std::optional<QPointF> InterburdenChartPainter::markerCentre(int index) const {
    // Out-of-range indices give no marker rather than reading past charts_.
    if (index < 0 || index >= chartCount()) return std::nullopt;
    const std::optional<double>& offset = charts_[index].Values.MarkerOffset;
    if (!offset) return std::nullopt;
    // The offset is measured from the bar's left edge, and the star sits halfway down the bar. For
    // example, offset 100 on the development chart gives (50 + 100, 50 + 25) = (150, 75).
    return QPointF(BarLeft + *offset, BarTop(index) + BarHeight / 2);
}

QPolygonF InterburdenChartPainter::MarkerStar(QPointF centre) {
    const double cx = centre.x();
    const double cy = centre.y();
    // Eight vertices that alternate between outer points 10 pixels out on the diagonals and inner
    // points 5 pixels out on the axes, giving a four-pointed star.
    const QPointF corners[] = {{cx + 10, cy + 10}, {cx, cy + 5}, {cx - 10, cy + 10}, {cx - 5, cy},
                               {cx - 10, cy - 10}, {cx, cy - 5}, {cx + 10, cy - 10}, {cx + 5, cy}};
    QPolygonF star;
    for (const QPointF& corner : corners)
        star << QPointF(std::nearbyint(corner.x()), std::nearbyint(corner.y()));
    return star;
}

void InterburdenChartPainter::paint(QPainter& painter, const QRectF& target) const {
    // Saved and restored so the fill, translation, pen, brush and font do not leak back to the
    // caller.
    painter.save();
    painter.fillRect(target, Qt::white);
    // Everything after this is drawn in the picture's own coordinates, whatever the target's
    // position.
    painter.translate(target.topLeft());
    for (int index = 0; index < chartCount(); ++index) paintChart(painter, index);
    if (hasNegativeStress()) {
        // A bound below zero reads as a fault without a word on it.
        QFont font = ChartFont();
        font.setBold(false);
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The note takes the last 48 pixels of the height that logicalSize added for it.
        const double top = logicalSize().height() - NoteHeight;
        painter.drawText(QRectF(BarLeft - 20, top, PictureWidth - BarLeft, NoteHeight - 4),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromLatin1(NegativeStressNote));
    }
    painter.restore();
}

void InterburdenChartPainter::paintChart(QPainter& painter, int index) const {
    const Chart& chart = charts_[index];
    const double x0 = BarLeft;
    const double y0 = BarTop(index);
    constexpr double q = ZoneWidth;

    // Zone order from left to right: green, yellow, red.
    const QColor zoneColours[] = {VerdictColor(InteractionVerdict::Green),
                                  VerdictColor(InteractionVerdict::Yellow),
                                  VerdictColor(InteractionVerdict::Red)};
    painter.setPen(QPen(Qt::black, 1));
    for (int zone = 0; zone < 3; ++zone) {
        painter.setBrush(zoneColours[zone]);
        // With a zone width of 150 the zones start at x = 50, 200 and 350, so the boundaries are
        // at 200 and 350.
        painter.drawRect(QRectF(x0 + zone * q, y0, q, BarHeight));
    }

    painter.setFont(ChartFont());
    painter.setPen(Qt::black);
    PrintAt(painter, {x0 - 20, y0 - 25}, QStringLiteral("Critical Interburden"));
    PrintAt(painter, {x0 - 20, y0 + 60}, QStringLiteral("Allowable Stress"));

    QPen dashed(QColor(0, 0, 255), 2, Qt::DashLine);
    painter.setPen(dashed);
    // A dashed line at each inner zone boundary, 10 pixels up into the interburden text and 60
    // pixels down to the stress text.
    for (const double x : {x0 + q, x0 + 2 * q}) {
        painter.drawLine(QPointF(x, y0), QPointF(x, y0 - 10));
        painter.drawLine(QPointF(x, y0), QPointF(x, y0 + 60));
    }

    painter.setPen(Qt::black);
    for (int bound = 0; bound < 2; ++bound) {
        const double x = x0 + (bound + 1) * q;
        // Bound 0 is printed at the green/yellow boundary and bound 1 at the yellow/red boundary.
        PrintAt(painter, {x, y0 - 25}, QString::fromStdString(chart.Values.InterburdenTexts[bound]));
        PrintAt(painter, {x, y0 + 60}, QString::fromStdString(chart.Values.StressTexts[bound]));
    }

    // The star is drawn after the zones so it lies on top of their colours.
    if (const std::optional<QPointF> centre = markerCentre(index)) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::black);
        painter.drawPolygon(MarkerStar(*centre));
    }

    painter.setPen(Qt::black);
    // The chart's name sits right of the red zone, at x = 50 + 450 + 10 = 510.
    PrintAt(painter, {x0 + 3 * q + 10, y0 + 20}, QStringLiteral("- ") + chart.Name);
}

}  // namespace vesk
