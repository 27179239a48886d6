/*
 * Draws a schematic cross-section of two coal seams and the rock between them. Three switches
 * choose the picture: the active mining method, the previous seam's layout, and whether the active
 * seam lies over or under the previous one. Everything is drawn on a fixed 900-wide canvas in its
 * own units. paint scales and centres that canvas into the caller's area, lays out the bands from
 * the top down, and then calls paintInterburden, paintPreviousSeam and paintActiveSeam in that
 * order. The helpers draw captions, arrowed dimensions, bedded rock and caved gob, and length adds
 * the chosen unit to every number shown.
 */
#include "interaction/gui/layout_sketch_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

#include "base/text_format.h"
#include "project/units.h"

namespace vesk {
namespace {

// The canvas: a label column on the left, the section in the middle and the
// vertical dimensions on the right; nothing is drawn within Margin of the edge.
constexpr double Width = 900;
// Caption keeps a text's left edge between Margin + 2 and Width - Margin - 2 minus the text width,
// and RowLabel's column starts at Margin.
constexpr double Margin = 20;
// Every band spans SectionLeft to SectionRight. Row labels fill the space to the left, ending 8
// short of SectionLeft; vertical dimensions stand at DimensionX, with their text from
// DimensionTextX.
constexpr double SectionLeft = 168;
constexpr double SectionRight = 700;
constexpr double DimensionX = 720;
constexpr double DimensionTextX = 733;

const QColor Rock(0xea, 0xdf, 0xc6);
const QColor Bedding(0xc4, 0xb2, 0x8c);
// Coal is nearly black, so captions placed on coal use white ink and no patch.
const QColor Coal(0x22, 0x22, 0x22);
const QColor Gob(0xcc, 0xcc, 0xcc);
const QColor GobHatch(0x55, 0x55, 0x55);
const QColor Rubble(0x8c, 0x8c, 0x8c);
const QColor Ink(0x10, 0x10, 0x10);
const QColor DimensionInk(0x1f, 0x3f, 0x9f);

QFont SketchFont(double pixels, bool bold = false) {
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    return font;
}

double TextWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Text centred on (x, baseline), kept inside the canvas, on a white patch so
// that it reads over hatching and bedding.
void Caption(QPainter& p, double x, double baseline, const QString& text, const QFont& font,
             const QColor& ink = Ink, bool patch = true) {
    const QFontMetricsF metrics(font);
    const double w = metrics.horizontalAdvance(text);
    // A 200-wide text centred at x = 40 would start at -60; the clamp moves its start to 22, so it
    // stays clear of the left margin.
    const double left = std::clamp(x - w / 2, Margin + 2, Width - Margin - 2 - w);
    if (patch) {
        // The patch reaches 3 beyond the text on each side and covers from the ascent to the
        // descent, plus 1; it is almost opaque white (alpha 225).
        const QRectF box(left - 3, baseline - metrics.ascent() - 1, w + 6, metrics.height() + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 225));
        p.drawRoundedRect(box, 3, 3);
    }
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QPointF(left, baseline), text);
}

void Arrowhead(QPainter& p, QPointF tip, QPointF direction) {
    // Callers pass unit vectors, which makes each head 9 long and 7 wide, with its point at tip.
    const QPointF back = tip - direction * 9;
    const QPointF side(-direction.y() * 3.5, direction.x() * 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(DimensionInk);
    p.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

// A horizontal dimension from x1 to x2 on line y, with extension lines from
// the edge at `fromY`, and its text below or above the line.
void HorizontalDimension(QPainter& p, double x1, double x2, double y, double fromY, const QString& text,
                         bool textBelow) {
    // towards is +1 when the dimension line lies below the edge. Extension lines then start 2 off
    // the edge and run 5 past the line, in whichever direction the line lies.
    const double towards = y > fromY ? 1 : -1;
    p.setPen(QPen(DimensionInk, 1));
    p.drawLine(QPointF(x1, fromY + 2 * towards), QPointF(x1, y + 5 * towards));
    p.drawLine(QPointF(x2, fromY + 2 * towards), QPointF(x2, y + 5 * towards));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    Arrowhead(p, QPointF(x1, y), QPointF(-1, 0));
    Arrowhead(p, QPointF(x2, y), QPointF(1, 0));
    const QFont font = SketchFont(16);
    const QFontMetricsF metrics(font);
    // Either way the text clears the line by 4: below, the baseline sits ascent + 4 under it;
    // above, descent + 4 over it.
    const double baseline = textBelow ? y + 4 + metrics.ascent() : y - 4 - metrics.descent();
    Caption(p, (x1 + x2) / 2, baseline, text, font, DimensionInk);
}

// A vertical dimension on x between y1 and y2, extension lines from the
// section's right edge, text lines to its right, centred on the span.
void VerticalDimension(QPainter& p, double y1, double y2, const QStringList& lines) {
    p.setPen(QPen(DimensionInk, 1));
    p.drawLine(QPointF(SectionRight + 2, y1), QPointF(DimensionX + 6, y1));
    p.drawLine(QPointF(SectionRight + 2, y2), QPointF(DimensionX + 6, y2));
    p.drawLine(QPointF(DimensionX, y1), QPointF(DimensionX, y2));
    Arrowhead(p, QPointF(DimensionX, y1), QPointF(0, -1));
    Arrowhead(p, QPointF(DimensionX, y2), QPointF(0, 1));
    const QFont font = SketchFont(16);
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.height();
    // Centres the block of lines on the span. For two lines of height h, the first baseline is mid
    // - h + ascent, so the block runs from mid - h to mid + h.
    double baseline = (y1 + y2) / 2 - lineHeight * lines.size() / 2 + metrics.ascent();
    p.setFont(font);
    p.setPen(DimensionInk);
    for (const QString& line : lines) {
        p.drawText(QPointF(DimensionTextX, baseline), line);
        baseline += lineHeight;
    }
}

// Rock with its bedding planes.
void Strata(QPainter& p, const QRectF& r) {
    p.fillRect(r, Rock);
    p.setPen(QPen(Bedding, 1));
    // A bedding line every 18 units, starting 16 below the top and stopping more than 4 short of
    // the bottom.
    for (double y = r.top() + 16; y < r.bottom() - 4; y += 18)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}

// Caved goaf: grey ground, diagonal hatching and fallen blocks of roof rock.
void CavedGob(QPainter& p, const QRectF& r) {
    p.save();
    // The clip keeps hatching and blocks inside r. The restore drops the clip before the outline
    // is drawn, so the outline's full pen width shows.
    p.setClipRect(r);
    p.fillRect(r, Gob);
    p.setPen(QPen(GobHatch, 1.2));
    // Each hatch line climbs r.height over a run of r.height. Starting one height left of r lets
    // the lines cover the lower-left corner as well.
    for (double x = r.left() - r.height(); x < r.right(); x += 11)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    // Fallen blocks at fixed pseudo-random places, so the picture is stable.
    unsigned seed = 12345;
    // Each call advances the seed and returns bits 16 to 30 scaled into [0, 1]. The seed restarts
    // at 12345 on every CavedGob call, so every repaint, and every gob rectangle, gets the same
    // sequence.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 16) & 0x7fff) / 32767.0;
    };
    p.setPen(QPen(GobHatch, 1));
    p.setBrush(Rubble);
    // One block every 26 units, 9 to 17 wide and 5 to 11 high, but never higher than 45% of the
    // gob. Each is shifted right by up to 8 and lifted by at most half of the height left free.
    for (double x = r.left() + 6; x < r.right() - 8; x += 26) {
        const double w = 9 + 8 * next();
        const double h = std::min(r.height() * 0.45, 5 + 6 * next());
        const double cx = x + 8 * next();
        const double bottom = r.bottom() - 1 - (r.height() - h - 2) * next() * 0.5;
        p.drawPolygon(QPolygonF({QPointF(cx, bottom), QPointF(cx + w, bottom - 1.5 * next()),
                                 QPointF(cx + w - 2 * next(), bottom - h),
                                 QPointF(cx + 1.5, bottom - h + 2 * next())}));
    }
    p.restore();
    p.setPen(QPen(Coal, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// A label in the left column, its lines centred on y.
void RowLabel(QPainter& p, double y, const QString& head, const QString& detail = QString()) {
    const QFont headFont = SketchFont(16, true);
    const QFont detailFont = SketchFont(14);
    // Height of the head line, plus the detail line when there is one. top is half of that above
    // y, so the pair is centred on the band.
    const double h =
        QFontMetricsF(headFont).height() + (detail.isEmpty() ? 0 : QFontMetricsF(detailFont).height());
    double top = y - h / 2;
    p.setPen(Ink);
    p.setFont(headFont);
    p.drawText(QRectF(Margin, top, SectionLeft - Margin - 8, QFontMetricsF(headFont).height()),
               Qt::AlignRight | Qt::AlignVCenter, head);
    if (detail.isEmpty()) return;
    top += QFontMetricsF(headFont).height();
    p.setFont(detailFont);
    p.drawText(QRectF(Margin, top, SectionLeft - Margin - 8, QFontMetricsF(detailFont).height()),
               Qt::AlignRight | Qt::AlignVCenter, detail);
}

// Gob 1, the remnant pillar and gob 2 across the section, in proportion to
// their widths but kept readable when one is very small or not yet given.
struct RemnantEdges {
    double left, x1, x2, right;
};

RemnantEdges SplitRemnantLayout(const VeskParams& g) {
    // The split is inset by 30 from each edge of the section, giving left = 198 and a span of 472.
    const double left = SectionLeft + 30, span = SectionRight - SectionLeft - 60;
    // Negative widths count as zero.
    const double g1 = std::max(0.0f, g.GobWidth1), r = std::max(0.0f, g.RemnantWidth),
                 g2 = std::max(0.0f, g.GobWidth2);
    const double total = g1 + r + g2;
    // Example: g1 = 100, r = 20, g2 = 60. Then r/total = 0.111, clamped up to 0.12, and g1/(g1+g2)
    // = 0.625, so f1 = 0.88 × 0.625 = 0.55. That gives x1 = 457.6, x2 = 514.24 and right = 670.
    // With every width at zero, fr = 0.2 and f1 = 0.4.
    const double fr = total > 0 ? std::clamp(r / total, 0.12, 0.40) : 0.2;
    const double f1 = (g1 + g2) > 0 ? (1 - fr) * std::clamp(g1 / (g1 + g2), 0.25, 0.75) : (1 - fr) / 2;
    const double x1 = left + span * f1;
    return {left, x1, x1 + span * fr, left + span};
}

}  // namespace

LayoutSketchPainter::LayoutSketchPainter(const VeskParams& geometry, int16_t unitSystem)
    : geometry_(geometry), unitSystem_(unitSystem == Metric ? Metric : English) {}

int LayoutSketchPainter::pictureIndex(const VeskParams& g) {
    // Packs the three switches into 0 to 7: 4 for room and pillar, 2 for remnant pillar, 1 for
    // active under previous. Any value other than 1 counts as 0. Example: room and pillar under a
    // remnant pillar gives 7.
    return 4 * (g.ActiveMiningMode == 1) + 2 * (g.PreviousMining == 1) + (g.VerticalPosition == 1);
}

QString LayoutSketchPainter::title() const {
    const QString method = geometry_.ActiveMiningMode == 1 ? QStringLiteral("Room and Pillar mining")
                                                           : QStringLiteral("Longwall mining");
    const QString position = geometry_.VerticalPosition == 1 ? QStringLiteral("Active UNDER previous")
                                                             : QStringLiteral("Active OVER previous");
    const QString previous =
        geometry_.PreviousMining == 1 ? QStringLiteral("Remnant Pillar") : QStringLiteral("Gob Solid Layout");
    return method + QStringLiteral("  \u2013  ") + position + QStringLiteral("  \u2013  ") + previous;
}

QString LayoutSketchPainter::length(float value) const {
    // The unit label without its brackets: " (ft)" gives "ft".
    QString unit = QString::fromStdString(UnitLabel[unitSystem_][0]).trimmed();
    unit.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return QString::fromStdString(FormatGeneral(value)) + QLatin1Char(' ') + unit;
}

void LayoutSketchPainter::paint(QPainter& p, const QRectF& area) const {
    const QSizeF canvas = canvasSize();
    // The smaller of the two ratios keeps the canvas's proportions. An empty area, or one that
    // gives NaN, fails the check, and nothing is drawn.
    const double scale = std::min(area.width() / canvas.width(), area.height() / canvas.height());
    if (!(scale > 0)) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Centres the scaled canvas, so the direction with room to spare gets equal blank bands on
    // both sides.
    p.translate(area.left() + (area.width() - canvas.width() * scale) / 2,
                area.top() + (area.height() - canvas.height() * scale) / 2);
    p.scale(scale, scale);
    p.fillRect(QRectF(QPointF(0, 0), canvas), Qt::white);

    Caption(p, Width / 2, Margin + 20, title(), SketchFont(19, true), Ink, false);

    // Bands from the top down; the active seam is the upper one when it lies
    // over the previous seam.
    const bool over = geometry_.VerticalPosition != 1;
    const double seamHeight = 38;
    const double interburdenHeight = 216;
    // Band heights are fixed; the real thicknesses appear only in the dimension text. Over: upper
    // 114–152, rock 152–368, lower 368–406. Under: upper 160–198, rock 198–414, lower 414–452.
    const Band upper = over ? Band{114, 114 + seamHeight} : Band{160, 160 + seamHeight};
    const Band rock{upper.bottom, upper.bottom + interburdenHeight};
    const Band lower{rock.bottom, rock.bottom + seamHeight};
    const Band active = over ? upper : lower;
    const Band previous = over ? lower : upper;

    // Overburden and floor rock around the two seams.
    const double rockTop = over ? 62 : upper.top - 18;
    const double rockBottom = over ? lower.bottom + 18 : 540;
    Strata(p, QRectF(SectionLeft, rockTop, SectionRight - SectionLeft, upper.top - rockTop));
    Strata(p, QRectF(SectionLeft, lower.bottom, SectionRight - SectionLeft, rockBottom - lower.bottom));

    paintInterburden(p, rock, previous);
    paintPreviousSeam(p, previous, over);

    // The active workings stand over the gob edge, or over the remnant pillar.
    double centre = SectionLeft + 0.6 * (SectionRight - SectionLeft);
    if (geometry_.PreviousMining == 1) {
        const RemnantEdges edges = SplitRemnantLayout(geometry_);
        centre = (edges.x1 + edges.x2) / 2;
    }
    paintActiveSeam(p, active, over, centre);

    RowLabel(
        p, (active.top + active.bottom) / 2, QStringLiteral("Active seam"),
        geometry_.ActiveMiningMode == 1 ? QStringLiteral("room and pillar") : QStringLiteral("longwall"));
    RowLabel(p, (rock.top + rock.bottom) / 2, QStringLiteral("Interburden"));
    RowLabel(
        p, (previous.top + previous.bottom) / 2, QStringLiteral("Previous seam"),
        geometry_.PreviousMining == 1 ? QStringLiteral("remnant pillar") : QStringLiteral("gob and solid"));
    p.restore();
}

void LayoutSketchPainter::paintInterburden(QPainter& p, const Band& rock, const Band& previous) const {
    Strata(p, QRectF(SectionLeft, rock.top, SectionRight - SectionLeft, rock.bottom - rock.top));
    // Both dimensions stand on the same x. The seam thickness is marked against the previous
    // seam's band, not the active one.
    VerticalDimension(p, rock.top, rock.bottom,
                      {QStringLiteral("Interburden"), length(geometry_.InterburdenThickness)});
    VerticalDimension(p, previous.top, previous.bottom,
                      {QStringLiteral("Seam"), length(geometry_.SeamThickness)});
}

void LayoutSketchPainter::paintPreviousSeam(QPainter& p, const Band& seam, bool dimensionsBelow) const {
    const double top = seam.top, height = seam.bottom - seam.top;
    p.fillRect(QRectF(SectionLeft, top, SectionRight - SectionLeft, height), Coal);
    const QFont inside = SketchFont(15, true);
    // Dimension rows on the side away from the interburden.
    const double edge = dimensionsBelow ? seam.bottom : seam.top;
    const double sign = dimensionsBelow ? 1 : -1;
    const double row1 = edge + sign * 36, row2 = edge + sign * 84;

    if (geometry_.PreviousMining != 1) {
        // A gob panel between solid coal, its right edge under the active workings.
        const double gobLeft = SectionLeft + 40;
        // The gob runs from 208 to 487.2, the same x that paint uses as the default centre for the
        // active workings.
        const double gobRight = SectionLeft + 0.6 * (SectionRight - SectionLeft);
        CavedGob(p, QRectF(gobLeft, top, gobRight - gobLeft, height));
        Caption(p, (gobLeft + gobRight) / 2, top + height / 2 + 5, QStringLiteral("Gob"), inside);
        Caption(p, (gobRight + SectionRight) / 2, top + height / 2 + 5, QStringLiteral("Solid coal"), inside,
                Qt::white, false);
        HorizontalDimension(p, gobLeft, gobRight, row1, edge,
                            QStringLiteral("Gob width ") + length(geometry_.GobWidth), dimensionsBelow);
        return;
    }

    const auto [left, x1, x2, x3] = SplitRemnantLayout(geometry_);
    CavedGob(p, QRectF(left, top, x1 - left, height));
    CavedGob(p, QRectF(x2, top, x3 - x2, height));
    Caption(p, (left + x1) / 2, top + height / 2 + 5, QStringLiteral("Gob 1"), inside);
    Caption(p, (x2 + x3) / 2, top + height / 2 + 5, QStringLiteral("Gob 2"), inside);
    const QString remnant = QStringLiteral("Remnant");
    // The pillar's name is drawn only if it fits with 4 to spare on each side. At the smallest
    // share, 12% of 472 (about 57), it may not fit.
    if (TextWidth(inside, remnant) + 8 < x2 - x1)
        Caption(p, (x1 + x2) / 2, top + height / 2 + 5, remnant, inside, Qt::white, false);
    HorizontalDimension(p, left, x1, row1, edge, QStringLiteral("Gob 1 ") + length(geometry_.GobWidth1),
                        dimensionsBelow);
    HorizontalDimension(p, x2, x3, row1, edge, QStringLiteral("Gob 2 ") + length(geometry_.GobWidth2),
                        dimensionsBelow);
    // The remnant's dimension goes on the outer row, because on row1 its arrowheads at x1 and x2
    // would meet those of the two gob dimensions.
    HorizontalDimension(p, x1, x2, row2, edge,
                        QStringLiteral("Remnant pillar ") + length(geometry_.RemnantWidth), dimensionsBelow);
}

void LayoutSketchPainter::paintActiveSeam(QPainter& p, const Band& seam, bool labelAbove,
                                          double centre) const {
    const double top = seam.top, height = seam.bottom - seam.top;
    p.fillRect(QRectF(SectionLeft, top, SectionRight - SectionLeft, height), Coal);
    const QFont font = SketchFont(16);
    const double entryWidth = 16;
    // Labels stand in the rock beside the seam, away from the interburden.
    const double labelBaseline = labelAbove ? top - 12 : seam.bottom + 12 + QFontMetricsF(font).ascent();
    const double bracketY = labelAbove ? top - 6 : seam.bottom + 6;

    auto entry = [&](double x) {
        p.fillRect(QRectF(x - entryWidth / 2, top, entryWidth, height), Qt::white);
    };
    auto bracket = [&](double x1, double x2) {
        p.setPen(QPen(Ink, 1));
        p.drawLine(QPointF(x1, bracketY), QPointF(x2, bracketY));
        p.drawLine(QPointF(x1, bracketY), QPointF(x1, labelAbove ? top - 1 : seam.bottom + 1));
        p.drawLine(QPointF(x2, bracketY), QPointF(x2, labelAbove ? top - 1 : seam.bottom + 1));
    };

    if (geometry_.ActiveMiningMode != 1) {
        // Gate road: the longwall panel's gob, three entries with chain
        // pillars between them, and the next panel's solid coal.
        const double c = std::clamp(centre, SectionLeft + 210, SectionRight - 150);
        const double pitch = 78;
        const double gobRight = c - pitch - entryWidth / 2;
        CavedGob(p, QRectF(SectionLeft, top, gobRight - SectionLeft, height));
        for (int i = -1; i <= 1; ++i) entry(c + i * pitch);
        Caption(p, (SectionLeft + gobRight) / 2, labelBaseline, QStringLiteral("Longwall gob"), font);
        bracket(c - pitch - entryWidth / 2, c + pitch + entryWidth / 2);
        Caption(p, c, labelBaseline, QStringLiteral("Gate entries and pillars"), font);
        // Centred between the last entry and the section's right edge, then nudged 10 to the
        // right.
        Caption(p, (c + pitch + SectionRight) / 2 + 10, top + height / 2 + 5, QStringLiteral("Next panel"),
                SketchFont(14, true), Qt::white, false);
        return;
    }

    // A room-and-pillar section: seven entries, pillars between them.
    const double c = std::clamp(centre, SectionLeft + 215, SectionRight - 215);
    const double pitch = 62;
    for (int i = -3; i <= 3; ++i) entry(c + i * pitch);
    bracket(c - 3 * pitch - entryWidth / 2, c + 3 * pitch + entryWidth / 2);
    Caption(p, c, labelBaseline, QStringLiteral("Room-and-pillar section (entries and pillars)"), font);
}

}  // namespace vesk
