/*
 * Paints a schematic section of the project's two seams from a copy of its parameters. setProject
 * stores the values, unit system and title and schedules a repaint. paintEvent places every shape
 * relative to one centred frame, so the picture scales with the widget but keeps its proportions.
 */
#include "app/project_layout_view.h"

#include <QPainter>
#include <QPainterPath>

#include "base/text_format.h"

namespace vesk {

ProjectLayoutView::ProjectLayoutView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 220);
    setObjectName("layoutPicture");
}

void ProjectLayoutView::setProject(const VeskParams& vesk, int16_t unitSystem, const QString& title) {
    vesk_ = vesk;
    unitSystem_ = unitSystem;
    title_ = title;
    update();
}

void ProjectLayoutView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());

    // The section fills a centred frame of fixed proportions.
    const double w = std::min<double>(width() - 40, (height() - 60) * 1.8);
    const double h = w / 1.8;
    const QRectF frame((width() - w) / 2, (height() - h) / 2 + 10, w, h);
    const bool activeOver = vesk_.VerticalPosition == 0;
    const bool remnant = vesk_.PreviousMining == 1;
    // Seam bands are 12% of the frame high, with tops at 22% and 66%. With h = 200 they span
    // 104–128 and 192–216, leaving 128–192 for the interburden.
    const double seam = h * 0.12;
    const double upperTop = frame.top() + h * 0.22;
    const double lowerTop = frame.top() + h * 0.66;
    const QRectF upper(frame.left(), upperTop, w, seam);
    const QRectF lower(frame.left(), lowerTop, w, seam);
    // VerticalPosition 0 puts the active seam in the upper band, and any other value puts it in
    // the lower band.
    const QRectF active = activeOver ? upper : lower;
    const QRectF previous = activeOver ? lower : upper;

    const QColor coal(60, 60, 60);
    const QColor activeCoal(40, 70, 120);
    const QPen outline(palette().text().color(), 1);
    p.setPen(outline);
    // Rock above, between and below: a light fill.
    p.fillRect(frame, QColor(236, 230, 214));

    // Active seam: solid coal with the pillar system shown as entries.
    p.fillRect(active, activeCoal);
    p.setBrush(QColor(236, 230, 214));
    // Six light bars at 30% to 65% of the width, each 2% wide, show the entries through the active
    // seam.
    for (int i = 0; i < 6; ++i) {
        const double x = active.left() + w * (0.30 + i * 0.07);
        p.drawRect(QRectF(x, active.top(), w * 0.02, active.height()));
    }

    // Previous seam: coal with the gob (hatched) or remnant pillar between gobs.
    p.fillRect(previous, coal);
    auto gob = [&](const QRectF& r) {
        p.fillRect(r, QColor(200, 200, 200));
        p.fillRect(r, QBrush(QColor(120, 120, 120), Qt::BDiagPattern));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    };
    const double gobLeft = previous.left() + w * 0.25;
    const double gobWidth = w * 0.5;
    // PreviousMining 1 splits the middle half into two gobs, each 40% of it, leaving the central
    // 20% as the remnant pillar. Any other value draws one gob over the whole middle half.
    if (remnant) {
        gob(QRectF(gobLeft, previous.top(), gobWidth * 0.4, seam));
        gob(QRectF(gobLeft + gobWidth * 0.6, previous.top(), gobWidth * 0.4, seam));
    } else {
        gob(QRectF(gobLeft, previous.top(), gobWidth, seam));
    }

    // Interburden dimension line with the project's value.
    const double x = frame.left() + w * 0.12;
    const double y1 = upper.bottom();
    const double y2 = lower.top();
    p.setPen(QPen(Qt::darkRed, 1.5));
    p.drawLine(QPointF(x, y1), QPointF(x, y2));
    // Each arrowhead's tip touches a seam face with its base 8 px inside the gap, so both arrows
    // point outward.
    for (double y : {y1, y2}) {
        const double dir = y == y1 ? 1 : -1;
        QPainterPath arrow;
        arrow.moveTo(x, y);
        arrow.lineTo(x - 4, y + 8 * dir);
        arrow.lineTo(x + 4, y + 8 * dir);
        arrow.closeSubpath();
        p.fillPath(arrow, Qt::darkRed);
    }
    // Unit system 1 labels metres and every other value labels feet.
    const QString unit = unitSystem_ == 1 ? " m" : " ft";
    p.drawText(QPointF(x + 8, (y1 + y2) / 2 + 5),
               "Interburden " + QString::fromStdString(FormatGeneral(vesk_.InterburdenThickness)) + unit);

    p.setPen(palette().text().color());
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const QString method = vesk_.ActiveMiningMode == 1 ? "Room and pillar (Ondar)" : "Longwall (Kavo)";
    // Seam names above the right end of each seam, clear of the dimension.
    auto label = [&](const QRectF& seamBand, const QString& text) {
        p.drawText(QRectF(seamBand.left(), seamBand.top() - 24, seamBand.width() - 6, 22),
                   Qt::AlignRight | Qt::AlignBottom, text);
    };
    label(active, "Active seam: " + method);
    label(previous, QString("Previous seam: ") + (remnant ? "remnant pillar between gobs" : "gob"));
    p.drawText(QRectF(0, 4, width(), 24), Qt::AlignHCenter, title_);
}

}  // namespace vesk
