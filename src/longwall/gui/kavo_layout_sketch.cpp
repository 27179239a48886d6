#include "longwall/gui/kavo_layout_sketch.h"

#include <QPainter>
#include <algorithm>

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

QRectF KavoLayoutSketch::drawingArea() const {
    const qreal side = std::min(width(), height()) - 8.0;
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

QPointF KavoLayoutSketch::toWidget(float x, float y) const {
    const QRectF area = drawingArea();
    // The drawing is square with the pillars at its left; a narrow gate road
    // is moved to the middle.
    float used = 0;
    for (int i = 1; i <= layout_.Columns; ++i)
        used = std::max(used, layout_.Pillars[1][static_cast<size_t>(i)].Right);
    const float shift = std::max(0.0f, (layout_.Width - used - layout_.MarginX) / 2);
    return {area.left() + (x + shift) / layout_.Width * area.width(),
            area.bottom() - y / layout_.Height * area.height()};
}

void KavoLayoutSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = drawingArea();
    painter.fillRect(area, Qt::white);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawRect(area);
    if (!layout_.drawable()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Enter the entry width,\ncrosscut spacing "
                            "and entry spacings\nto see the layout"));
        return;
    }
    painter.setClipRect(area);
    // Pillars: grey blocks with black outlines; the white between them are
    // the entries (upright) and the crosscuts (across).
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(QColor(200, 200, 200));
    for (int p = 1; p <= KavoLayoutGeometry::Rows; ++p) {
        for (int i = 1; i <= layout_.Columns; ++i) {
            const KavoPillarOutline& pillar = layout_.Pillars[static_cast<size_t>(p)][static_cast<size_t>(i)];
            if (pillar.Right <= pillar.Left || pillar.Top <= pillar.Bottom) continue;
            painter.drawRect(
                QRectF(toWidget(pillar.Left, pillar.Top), toWidget(pillar.Right, pillar.Bottom)));
        }
    }
    // Entry numbers below the first row, in the middle of each entry.
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const float below = layout_.MarginY / 2;
    float before = 0;
    for (int e = 1; e <= layout_.Columns + 1; ++e) {
        const QPointF centre = toWidget(layout_.MarginX + before + entryWidth_ / 2, below);
        const QRectF box(centre.x() - 20, centre.y() - 10, 40, 20);
        painter.drawText(box, Qt::AlignCenter, QString::number(e));
        if (e <= layout_.Columns) before += centers_[static_cast<size_t>(e)];
    }
    painter.setClipping(false);
}

}  // namespace vesk
