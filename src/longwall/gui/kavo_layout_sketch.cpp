#include "longwall/gui/kavo_layout_sketch.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk {

KavoLayoutSketch::KavoLayoutSketch(QWidget* parent) : QWidget(parent) {
    setMinimumSize(160, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KavoLayoutSketch::setLayoutValues(float entryWidth, float crosscutSpacing, int entries,
                                       const std::array<float, 6>& entryCenters) {
    entryWidth_ = entryWidth;
    centers_ = entryCenters;
    layout_ = KavoLayout(entryWidth, crosscutSpacing, entries, entryCenters, true);
    update();
}

void KavoLayoutSketch::setAdvancedValues(const std::array<float, 6>& angles,
                                         const std::array<float, 6>& spacings) {
    angles_ = angles;
    spacings_ = spacings;
    update();
}

QVector<QPolygonF> KavoLayoutSketch::pillarOutlines() const {
    QVector<QPolygonF> outlines;
    if (!layout_.drawable()) return outlines;
    for (int p = 1; p <= KavoLayoutGeometry::Rows; ++p) {
        for (int i = 1; i <= layout_.Columns; ++i) {
            const KavoPillarOutline& pillar = layout_.Pillars[static_cast<size_t>(p)][static_cast<size_t>(i)];
            if (pillar.Right <= pillar.Left) continue;
            const float angle = angles_[static_cast<size_t>(i)];
            const float spacing = spacings_[static_cast<size_t>(i)];
            // Angles too flat to draw (and the zero of "not given") keep the
            // crosscuts square to the entries.
            const bool angled = angle >= 10 && angle <= 170 && spacing > entryWidth_;
            const double rise = angled ? 1.0 / std::tan(angle * std::numbers::pi / 180.0) : 0.0;
            const double pitch = angled ? spacing : pillar.Top - pillar.Bottom + entryWidth_;
            const double length = pitch - entryWidth_;
            if (length <= 0) continue;
            // The crosscut lines pass through the left margin at the row's
            // height and climb by `rise` per unit across.
            const double base = layout_.MarginY + (p - 1) * pitch + entryWidth_;
            const double left = pillar.Left, right = pillar.Right;
            const double yLeft = base + (left - layout_.MarginX) * rise;
            const double yRight = base + (right - layout_.MarginX) * rise;
            outlines.append(QPolygonF({QPointF(left, yLeft), QPointF(right, yRight),
                                       QPointF(right, yRight + length), QPointF(left, yLeft + length)}));
        }
    }
    return outlines;
}

QTransform KavoLayoutSketch::layoutToWidget() const {
    // The pillars with the layout's margins around them; the margin below
    // holds the entry numbers.
    QRectF bounds;
    for (const QPolygonF& outline : pillarOutlines()) bounds = bounds.united(outline.boundingRect());
    bounds.adjust(-layout_.MarginX - entryWidth_, -layout_.MarginY - entryWidth_, layout_.MarginX,
                  layout_.MarginY);
    const QRectF area = QRectF(rect()).adjusted(6, 6, -6, -6);
    if (bounds.width() <= 0 || bounds.height() <= 0) return {};
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    QTransform transform;
    transform.translate(area.center().x(), area.center().y());
    transform.scale(scale, -scale);  // y upwards
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform;
}

void KavoLayoutSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.fillRect(frame, Qt::white);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawRect(frame);
    const QVector<QPolygonF> outlines = pillarOutlines();
    if (outlines.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(
            frame, Qt::AlignCenter | Qt::TextWordWrap,
            tr("Enter the entry width,\ncrosscut spacing and\nentry spacings to see the layout"));
        return;
    }
    painter.setClipRect(frame);
    const QTransform toWidget = layoutToWidget();
    // Pillars: grey blocks with black outlines; the white between them are
    // the entries (upright) and the crosscuts (across).
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(QColor(200, 200, 200));
    for (const QPolygonF& outline : outlines) painter.drawPolygon(toWidget.map(outline));
    // Entry numbers in the bottom margin, in the middle of each entry.
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    double before = 0;
    for (int e = 1; e <= layout_.Columns + 1; ++e) {
        const QPointF centre =
            toWidget.map(QPointF(layout_.MarginX + before + entryWidth_ / 2, layout_.MarginY / 2));
        painter.drawText(QRectF(centre.x() - 20, centre.y() - 10, 40, 20), Qt::AlignCenter,
                         QString::number(e));
        if (e <= layout_.Columns) before += centers_[static_cast<size_t>(e)];
    }
}

}  // namespace vesk
