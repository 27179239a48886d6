/*
 * Implements the layout sketch widget: each change of values from the dialog rebuilds or updates a
 * KavoPlotPainter in sketch style and schedules a repaint, and paintEvent hands that painter the
 * inset drawing area. setLayoutValues replaces the whole painter, so the per-pillar angles and
 * spacings are kept in the widget and reapplied, which lets advanced geometry survive later edits
 * to the standard fields.
 */
#include "longwall/gui/kavo_layout_sketch.h"

#include <QPainter>

namespace vesk {

KavoLayoutSketch::KavoLayoutSketch(QWidget* parent) : QWidget(parent) {
    setMinimumSize(160, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    painter_.setSketchStyle(true);
}

void KavoLayoutSketch::setLayoutValues(float entryWidth, float crosscutSpacing, int entries,
                                       const std::array<float, 6>& entryCenters) {
    painter_ = KavoPlotPainter(entryWidth, crosscutSpacing, entries, entryCenters);
    // A freshly built painter needs the sketch style set again, as the constructor does.
    painter_.setSketchStyle(true);
    // The angles stay as they were given.
    painter_.setAngledCrosscuts(angles_, spacings_);
    update();
}

void KavoLayoutSketch::setAdvancedValues(const std::array<float, 6>& angles,
                                         const std::array<float, 6>& spacings) {
    angles_ = angles;
    spacings_ = spacings;
    painter_.setAngledCrosscuts(angles, spacings);
    update();
}

QVector<QPolygonF> KavoLayoutSketch::pillarOutlines() const {
    return painter_.pillarOutlines();
}

// A 6-pixel margin, 4 pixels inside the 2-pixel frame of paintEvent; a 260 by 260 widget gives a
// 248 by 248 area at (6, 6).
QRectF KavoLayoutSketch::drawingArea() const {
    return QRectF(rect()).adjusted(6, 6, -6, -6);
}

// Uses the same area as paint, so the transform matches the pixels actually drawn.
QTransform KavoLayoutSketch::layoutToWidget() const {
    return painter_.layoutToArea(drawingArea());
}

void KavoLayoutSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF frame = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.fillRect(frame, Qt::white);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawRect(frame);
    // No outlines, such as before the widths and spacings are entered, shows a hint in place of
    // the plot.
    if (painter_.pillarOutlines().isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(
            frame, Qt::AlignCenter | Qt::TextWordWrap,
            tr("Enter the entry width,\ncrosscut spacing and\nentry spacings to see the layout"));
        return;
    }
    painter_.paint(painter, drawingArea());
}

}  // namespace vesk
