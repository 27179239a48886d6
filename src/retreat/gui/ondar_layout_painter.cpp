/*
 * Draws an OndarLayoutGeometry to scale into any rectangle of a QPainter. forPlot builds the
 * geometry, title and pillar texts from the working parameters, settings and results; paint then
 * does all the drawing. paint sizes its fonts from the target, reserves margins for the title and
 * the dimension texts, and fits the layout's length units into what is left through Scale. It then
 * draws gobs, barriers, ribs, pillars, labels and dimensions in that order, so later items lie
 * over earlier ones. The helpers in the anonymous namespace draw hatching, break lines, turned
 * text and arrows.
 */
#include "retreat/gui/ondar_layout_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "project/settings.h"
#include "retreat/ondar_model_state.h"

namespace vesk {

namespace {

const QColor kPillarFill(236, 236, 236);
const QColor kLeaveRowFill(200, 218, 245);
const QColor kBarrierFill(196, 196, 196);
const QColor kHatch(150, 150, 150);
const QColor kDimension(20, 60, 140);
const QColor kExtension(150, 170, 205);
const QColor kSlabCut(200, 30, 30);

// Fonts are sized in the picture's logical units, so that the text keeps its
// place in the drawing on a printer page as on the screen.
QFont ArialFont(double pixels) {
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    // Rounded to whole pixels and kept at 1 or more, because a pixel size must be positive.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

// Maps the layout's length units (y upward) into the picture.
struct Scale {
    double k = 1;
    double left = 0;
    double bottom = 0;
    // Picture y grows downward, so y is subtracted from `bottom`, the picture y of layout y = 0;
    // with k = 2, left = 10, bottom = 300, the point (5, 20) maps to (20, 260).
    QPointF operator()(const OndarLayoutPoint& p) const { return {left + p.X * k, bottom - p.Y * k}; }
    QRectF box(const OndarLayoutBox& b) const {
        // The box's top edge in the picture comes from its layout top, Bottom + Height.
        return {left + b.Left * k, bottom - (b.Bottom + b.Height) * k, b.Width * k, b.Height * k};
    }
};

// Draws 45° lines `pitch` apart, clipped to `rect`; save and restore give the caller back its clip
// and pen.
void Hatch(QPainter& painter, const QRectF& rect, double pitch) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(kHatch, 0.7));
    // Starting at minus the height lets lines that begin left of the rectangle still cover its
    // lower left corner.
    for (double t = -rect.height(); t < rect.width(); t += pitch)
        painter.drawLine(QPointF(rect.left() + t, rect.bottom()),
                         QPointF(rect.left() + t + rect.height(), rect.top()));
    painter.restore();
}

// A side given up to a picture edge that is not to scale: a zigzag break line.
void BreakLine(QPainter& painter, double x, double top, double bottom, double amplitude) {
    QPolygonF line;
    bool out = false;
    // Zigzags between x − amplitude and x + amplitude, one point every two amplitudes down the
    // side.
    for (double y = top; y < bottom; y += amplitude * 2) {
        line << QPointF(x + (out ? amplitude : -amplitude), y);
        out = !out;
    }
    // Ends on the side itself, so the line meets the bottom edge.
    line << QPointF(x, bottom);
    painter.drawPolyline(line);
}

// Text across the middle of a tall box, turned a quarter, on a white patch;
// left out when the box is too narrow or short for it.
void UprightText(QPainter& painter, const QRectF& box, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    const double w = metrics.horizontalAdvance(text) + 6;
    const double h = metrics.height();
    // The text runs up the box after turning, so its height must fit the box's width and its
    // length the box's height.
    if (box.width() < h + 2 || box.height() < w + 4) return;
    painter.save();
    painter.translate(box.center());
    // A turn of −90° makes the text read from bottom to top.
    painter.rotate(-90);
    const QRectF patch(-w / 2, -h / 2, w, h);
    painter.fillRect(patch, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(patch, Qt::AlignCenter, text);
    painter.restore();
}

void Arrow(QPainter& painter, QPointF tip, QPointF direction, double size) {
    // `side` is `direction` turned a quarter; the head's base lies `size` behind the tip,
    // 0.35·size to either side.
    const QPointF side(-direction.y(), direction.x());
    QPolygonF head;
    head << tip << tip - direction * size + side * size * 0.35 << tip - direction * size - side * size * 0.35;
    painter.drawPolygon(head);
}

// A dimension line with arrows at both ends between a and b.
void DimensionLine(QPainter& painter, QPointF a, QPointF b, double arrow) {
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // Zero length has no direction; returning here avoids dividing by zero.
    if (length <= 0) return;
    const QPointF unit = d / length;
    painter.drawLine(a, b);
    // Short lines get no arrows, so heads don't crowd them; with arrow = 4 the line must be longer
    // than 10.
    if (length > 2.5 * arrow) {
        Arrow(painter, a, -unit, arrow);
        Arrow(painter, b, unit, arrow);
    }
}

}  // namespace

OndarLayoutPainter::OndarLayoutPainter(OndarLayoutGeometry layout, QString title, QStringList labels)
    : layout_(std::move(layout)), title_(std::move(title)), labels_(std::move(labels)) {}

OndarLayoutPainter OndarLayoutPainter::forPlot(const OndarParams& work, int16_t unitSystem,
                                               const Settings& options, const OndarModelState& results,
                                               OndarPlotType type) {
    // The layout comes from the working copy and settings; the texts below give one entry per
    // layout label.
    OndarLayoutGeometry layout = OndarLayout(OndarLayoutInputsFromWork(work, options));
    QStringList labels;
    for (const std::string& text : OndarPlotLabelTexts(layout, type, results))
        labels << QString::fromStdString(text);
    return {std::move(layout), QString::fromStdString(OndarPlotTitle(type, unitSystem, results)), labels};
}

void OndarLayoutPainter::paint(QPainter& painter, const QRectF& target) const {
    // Saving here and restoring before every return leaves the caller's painter as it was.
    painter.save();
    painter.setClipRect(target);
    painter.fillRect(target, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Base text size is the shorter side divided by 45, kept between 8 and 13: a 480-wide square
    // gives 10.67, a 200 square 8, a 900 square 13.
    const double base = std::clamp(std::min(target.width(), target.height()) / 45.0, 8.0, 13.0);
    const QFont textFont = ArialFont(base);
    const QFont dimensionFont = ArialFont(base * 0.9);
    const QFontMetricsF text(textFont);
    const QFontMetricsF dims(dimensionFont);
    const double pad = base * 0.6;

    // The title line, wrapped when the picture is narrow.
    const int titleFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // The room is given the full height so the word-wrapped title's true height comes back in
    // titleRect.
    const QRectF titleRoom(target.left() + pad, target.top() + pad, target.width() - 2 * pad,
                           target.height());
    const QRectF titleRect = text.boundingRect(titleRoom, titleFlags, title_);
    painter.setFont(textFont);
    painter.setPen(Qt::black);
    painter.drawText(titleRoom, titleFlags, title_);
    // With an invalid layout only the title is drawn.
    if (!layout_.valid()) {
        painter.restore();
        return;
    }

    // Finds which sides carry dimensions, so margins are reserved only where they are needed; the
    // left margin is widened by the widest left text.
    bool top = false, left = false, bottom = false;
    double leftText = 0;
    for (const OndarLayoutDimension& d : layout_.Dimensions) {
        top = top || d.Place == OndarDimensionPlace::Top;
        bottom = bottom || d.Place == OndarDimensionPlace::Bottom;
        if (d.Place == OndarDimensionPlace::Left) {
            left = true;
            leftText = std::max(leftText, dims.horizontalAdvance(QString::fromStdString(d.Text)));
        }
    }
    const double line = dims.height();
    const double areaLeft = target.left() + pad + (left ? leftText + line * 1.2 : 0);
    // The bottom margin holds the bottom dimension lines together with the tiers their texts may
    // move down to.
    const double areaBottom = target.bottom() - pad - (bottom ? line * 3.4 : 0);
    const double areaWidth = target.right() - pad - areaLeft;
    Scale map;
    // Entry spacings too narrow for their numbers take a second line.
    int topTiers = top ? 1 : 0;
    // The first pass assumes one row of top texts; if a top text is wider than its span at that
    // scale, the second pass reserves two rows, which shrinks the scale. The second pass always
    // ends the loop.
    for (int pass = 0; pass < 2; ++pass) {
        const double areaTop = titleRect.bottom() + pad + topTiers * line * 1.1 + (top ? line * 0.9 : 0);
        const double areaHeight = areaBottom - areaTop;
        // An area this small has no room for the drawing, so only the title stays.
        if (areaWidth < 10 || areaHeight < 10) {
            painter.restore();
            return;
        }
        // One scale for both axes keeps the plan's proportions and centres it in the other
        // direction: a 400×300 area with a 200×100 layout gives k = 2 and 50 free above and below.
        map.k = std::min(areaWidth / layout_.Width, areaHeight / layout_.Height);
        map.left = areaLeft + (areaWidth - layout_.Width * map.k) / 2;
        map.bottom = areaBottom - (areaHeight - layout_.Height * map.k) / 2;
        const bool crowded = std::any_of(
            layout_.Dimensions.begin(), layout_.Dimensions.end(), [&](const OndarLayoutDimension& d) {
                return d.Place == OndarDimensionPlace::Top &&
                       dims.horizontalAdvance(QString::fromStdString(d.Text)) + 4 >
                           (d.To.X - d.From.X) * map.k;
            });
        if (!crowded || topTiers != 1) break;
        topTiers = 2;
    }
    const double layoutTop = map.bottom - layout_.Height * map.k;
    const double layoutLeft = map.left;

    // Gobs, barriers with their slab cuts, the outer ribs of the panel.
    painter.setFont(textFont);
    for (const OndarLayoutGob& gob : layout_.Gobs) {
        const QRectF r = map.box(gob.Box);
        Hatch(painter, r, base * 0.9);
        painter.setPen(QPen(Qt::black, 1));
        // The outer edge faces away from the panel: left for the first side, right for the second.
        // The inner edge gets no line here.
        const bool firstSide = gob.Side == OndarLayoutSide::First;
        const double outer = firstSide ? r.left() : r.right();
        const double inner = firstSide ? r.right() : r.left();
        painter.drawLine(QPointF(outer, r.top()), QPointF(inner, r.top()));
        painter.drawLine(QPointF(outer, r.bottom()), QPointF(inner, r.bottom()));
        if (gob.Schematic) {
            painter.setBrush(Qt::NoBrush);
            // The zigzag's amplitude is capped at a quarter of the gob's width, so it stays inside
            // narrow gobs.
            BreakLine(painter, outer, r.top(), r.bottom(), std::min(base * 0.35, r.width() / 4));
        } else {
            painter.drawLine(QPointF(outer, r.top()), QPointF(outer, r.bottom()));
        }
        UprightText(painter, r, firstSide ? "First side gob" : "Second side gob");
    }
    for (const OndarLayoutBarrier& barrier : layout_.Barriers) {
        const QRectF r = map.box(barrier.Box);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(kBarrierFill);
        painter.drawRect(r);
        QRectF textBox = r;
        // A negative SlabCutX means no cut. With a cut, the label moves into the part between the
        // cut and the barrier's outer edge for its side.
        if (barrier.SlabCutX >= 0) {
            const double x = map({barrier.SlabCutX, 0}).x();
            painter.setPen(QPen(kSlabCut, 1.2, Qt::DashLine));
            painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
            textBox = barrier.Side == OndarLayoutSide::First
                          ? QRectF(QPointF(r.left(), r.top()), QPointF(x, r.bottom()))
                          : QRectF(QPointF(x, r.top()), QPointF(r.right(), r.bottom()));
        }
        UprightText(painter, textBox, "Barrier");
    }
    painter.setPen(QPen(Qt::black, 1));
    // The ribs run the layout's full height and are drawn after the gobs and barriers, so they
    // stay on top of them.
    for (double x : {layout_.LeftRib, layout_.RightRib})
        painter.drawLine(map({x, 0}), map({x, layout_.Height}));

    // Pillars, then their values on the labelled rows.
    painter.setPen(QPen(Qt::black, 0.9));
    for (const OndarLayoutPillar& pillar : layout_.Pillars) {
        QPolygonF shape;
        for (const OndarLayoutPoint& corner : pillar.Corners) shape << map(corner);
        painter.setBrush(pillar.LeaveRow != 0 ? kLeaveRowFill : kPillarFill);
        painter.drawPolygon(shape);
    }
    if (!labels_.isEmpty()) {
        // One size for the labels of the pillar columns and one for the
        // leave rows: the largest at which the longest fits its pillar (a
        // white patch may reach a little into the entries). A narrow leave
        // row turns its labels along the pillars when they are longer there;
        // no label goes below a readable size, even where it then reaches
        // past its pillar on its patch.
        const auto count = std::min<qsizetype>(labels_.size(), static_cast<qsizetype>(layout_.Labels.size()));
        struct Fit {
            double across = 0, along = 0;
        };
        // Starting at `base` means no label is ever larger than the body text.
        std::array<Fit, 2> fit{Fit{base, base}, Fit{base, base}};  // columns, leave rows
        for (qsizetype k = 0; k < count; ++k) {
            const OndarLayoutLabel& label = layout_.Labels[static_cast<size_t>(k)];
            if (labels_[k].isEmpty()) continue;
            Fit& f = fit[label.LeaveRow != 0 ? 1 : 0];
            const double advance = text.horizontalAdvance(labels_[k]);
            // Width fit: the label may span its pillar plus 0.3 of an entry, less 4 pixels. With
            // base 10, a span of 40 pixels and a text advance of 50, the size is 10·36/50 = 7.2.
            f.across =
                std::min(f.across, base * ((label.Across + 0.3 * layout_.EntryWidth) * map.k - 4) / advance);
            // Turned fit: the text's length must fit along the pillar and its height across it.
            f.along = std::min({f.along, base * (label.Along * map.k - 4) / advance,
                                base * (label.Across * map.k) / text.height()});
        }
        for (qsizetype k = 0; k < count; ++k) {
            const OndarLayoutLabel& label = layout_.Labels[static_cast<size_t>(k)];
            if (labels_[k].isEmpty()) continue;
            const Fit& f = fit[label.LeaveRow != 0 ? 1 : 0];
            // Labels are turned only on leave rows, only when the width fit is below the minimum,
            // and only when turning gives a larger size.
            const bool turned = label.LeaveRow != 0 && f.across < MinimumLabelPixels && f.along > f.across;
            // Floored to whole pixels but kept at the minimum: 7.2 gives 7, which becomes 9.
            const double size = std::max(MinimumLabelPixels, std::floor(turned ? f.along : f.across));
            const QFont labelFont = ArialFont(size);
            const QFontMetricsF metrics(labelFont);
            painter.save();
            painter.setFont(labelFont);
            painter.translate(map(label.Anchor));
            if (turned) painter.rotate(-90);
            const double w = metrics.horizontalAdvance(labels_[k]) + 4;
            const QRectF patch(-w / 2, -metrics.height() / 2, w, metrics.height());
            painter.fillRect(patch, Qt::white);
            painter.setPen(Qt::black);
            painter.drawText(patch, Qt::AlignCenter, labels_[k]);
            painter.restore();
        }
    }

    // Dimension lines outside the drawing; a text that would run into its
    // neighbour moves out one more line.
    painter.setFont(dimensionFont);
    // Arrowheads stay at least 3 pixels long at the smallest text sizes.
    const double arrow = std::max(3.0, base * 0.45);
    std::vector<QRectF> placed;
    // Returns the first tier whose moved text box clashes with no text already placed. If every
    // tier clashes, it returns the last one.
    auto freeTier = [&](QRectF rect, double step, int tiers) {
        for (int tier = 0; tier < tiers; ++tier) {
            const QRectF tried = rect.translated(0, step * tier);
            const bool clash = std::any_of(placed.begin(), placed.end(),
                                           [&](const QRectF& other) { return other.intersects(tried); });
            if (!clash || tier == tiers - 1) return tier;
        }
        return 0;
    };
    for (const OndarLayoutDimension& d : layout_.Dimensions) {
        const QString t = QString::fromStdString(d.Text);
        const QPointF a = map(d.From);
        const QPointF b = map(d.To);
        const double textWidth = dims.horizontalAdvance(t) + 4;
        // Left dimensions stand in one column beside the layout; their texts are not tiered and
        // are not added to `placed`.
        if (d.Place == OndarDimensionPlace::Left) {
            const double x = layoutLeft - line * 0.6;
            painter.setPen(QPen(kExtension, 0.6));
            // Extension lines run 3 pixels past the dimension line.
            painter.drawLine(a, QPointF(x - 3, a.y()));
            painter.drawLine(b, QPointF(x - 3, b.y()));
            painter.setPen(QPen(kDimension, 0.9));
            painter.setBrush(kDimension);
            DimensionLine(painter, QPointF(x, a.y()), QPointF(x, b.y()), arrow);
            painter.drawText(QRectF(x - 3 - textWidth, (a.y() + b.y()) / 2 - line / 2, textWidth, line),
                             Qt::AlignRight | Qt::AlignVCenter, t);
            continue;
        }
        const bool above = d.Place == OndarDimensionPlace::Top;
        // Top tiers step upward and bottom tiers downward, 1.1 lines apart.
        const double step = above ? -line * 1.1 : line * 1.1;
        const double y0 = above ? layoutTop - line * 0.5 : map.bottom + line * 0.5;
        // The first text box sits just above the top line or just below the bottom line.
        const QRectF first(QPointF((a.x() + b.x()) / 2 - textWidth / 2, above ? y0 - line : y0),
                           QSizeF(textWidth, line));
        // Top texts stay within the rows reserved in the fitting passes; bottom texts may use up
        // to three tiers.
        const int tier = freeTier(first, step, above ? std::max(topTiers, 1) : 3);
        const double y = y0 + step * tier;
        painter.setPen(QPen(kExtension, 0.6));
        painter.drawLine(a, QPointF(a.x(), y + (above ? -3 : 3)));
        painter.drawLine(b, QPointF(b.x(), y + (above ? -3 : 3)));
        painter.setPen(QPen(kDimension, 0.9));
        painter.setBrush(kDimension);
        DimensionLine(painter, QPointF(a.x(), y), QPointF(b.x(), y), arrow);
        const QRectF textRect = first.translated(0, step * tier);
        // Texts are placed in the order of layout_.Dimensions, so a later dimension is the one
        // that moves out when two clash.
        placed.push_back(textRect);
        painter.drawText(textRect, Qt::AlignCenter, t);
    }
    painter.restore();
}

}  // namespace vesk
