/*
 * Draws a plan-view layout sketch of a retreat panel from a copy of the dialog values taken at
 * construction. paint works out a Frame and passes it to paintSide for each side, then paintPanel,
 * then paintCaption. The Frame holds the caption and footer bands, the two side strips with the
 * panel between them, the pillar line and the bottom of the active mining zone. The box queries
 * rebuild the same Frame with a default font, so their rectangles match paint only when the
 * painter carries that font. applySketchLayout inverts OndarSketchIndex, turning a sketch number
 * back into a loading condition and leave rows.
 */
#include "retreat/gui/ondar_sketch_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/text_format.h"
#include "project/units.h"
#include "retreat/ondar_dialog_rules.h"

namespace vesk {

namespace {

// Fill and line colours shared by the painting helpers; the AMZ fill is translucent so the pillars
// under it stay visible.
const QColor kPillar(112, 112, 112);
const QColor kSolidCoal(160, 160, 160);
const QColor kBleeder(38, 92, 170);
const QColor kGobLine(150, 150, 150);
const QColor kAmzFill(255, 205, 0, 90);
const QColor kPillarLine(200, 30, 30);
const QColor kSlabCut(235, 200, 200);

// Short names of the loading conditions, so that the leave rows fit beside them.
const char* const kLoadingNames[] = {"Development, no nearby gob", "Active retreat section",
                                     "Active section + one side gob", "Active section + two side gobs"};

// Numbers on the sketch are rounded by RoundHalfEven to two decimals before general formatting.
QString Number(double value) {
    return QString::fromStdString(FormatGeneral(RoundHalfEven(value, 2)));
}

// A value counts as usable only when it is finite and strictly positive, so NaN, infinities, zero
// and negatives fail; callers then drop the number from a label or fall back to a default
// proportion.
bool Usable(double value) {
    return std::isfinite(value) && value > 0;
}

// Caved ground: a light hatch over white.
void FillGob(QPainter& painter, const QRectF& rect) {
    // save/restore keep the caller's pen and brush. The white fill goes first because the diagonal
    // pattern brush paints only its lines.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(rect);
    painter.setBrush(QBrush(kGobLine, Qt::BDiagPattern));
    painter.drawRect(rect);
    painter.restore();
}

// Text centred in a box, shortened to fit; rotated a quarter turn for the
// tall, narrow boxes of the sides.
void BoxedText(QPainter& painter, const QRectF& box, const QString& text, bool vertical, bool onWhite) {
    // Boxes under 4 px in either direction get no text.
    if (box.width() < 4 || box.height() < 4) return;
    painter.save();
    const QFontMetricsF metrics(painter.font());
    // Vertical text runs along the box height, so the room to elide into is that side less a 2 px
    // margin at each end.
    const double room = (vertical ? box.height() : box.width()) - 4;
    const QString shown = metrics.elidedText(text, Qt::ElideRight, std::max(0.0, room));
    // Nothing is drawn when eliding leaves no text or when one line is taller than the box is
    // across the text; this restore matches the save above.
    if (shown.isEmpty() || metrics.height() > (vertical ? box.width() : box.height())) {
        painter.restore();
        return;
    }
    const double w = metrics.horizontalAdvance(shown) + 4;
    const double h = metrics.height();
    // Drawing about the box centre lets one label rectangle serve both orientations; rotating by
    // -90 makes the text read bottom to top.
    painter.translate(box.center());
    if (vertical) painter.rotate(-90);
    const QRectF label(-w / 2, -h / 2, w, h);
    // onWhite puts a nearly opaque white patch behind the label so it stays legible over hatching
    // and pillars.
    if (onWhite) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 225));
        painter.drawRect(label);
    }
    painter.setPen(Qt::black);
    painter.drawText(label, Qt::AlignCenter, shown);
    painter.restore();
}

// The sketch's text size follows its height.
QFont SketchFont(QFont font, const QRectF& area) {
    // For example, a 240 px area gives 8 pt, a 120 px area gives 6 pt (4 clamped up), and a 380 px
    // area gives 10 pt (12.7 clamped down).
    font.setPointSizeF(std::clamp(area.height() / 30.0, 6.0, 10.0));
    return font;
}

}  // namespace

// Where the parts of the sketch go inside the area.
struct OndarSketchPainter::Frame {
    QRectF body;         // the drawing between caption and footer
    QRectF panel;        // the active section
    QRectF firstSide;    // left of the panel: barrier + gob, or solid coal
    QRectF secondSide;   // right of the panel
    double pillarLineY;  // the retreat (or development) face
    // Lower edge of the active mining zone band, which runs from pillarLineY down to here.
    double amzBottomY;
};

OndarSketchPainter::OndarSketchPainter(const OndarParams& values, int16_t unitSystem)
    : values_(values), unitSystem_(unitSystem) {}

void OndarSketchPainter::applySketchLayout(int index, OndarParams& values) {
    // Any index is clamped to 0..28 and all four leave rows are cleared, so only the rows this
    // sketch carries end up set; sketch 0 is development with no rows.
    index = std::clamp(index, 0, 28);
    values.LeaveRowA = values.LeaveRowB = values.LeaveRowC = values.LeaveRowD = 0;
    if (index == 0) {
        values.LoadingCondition = 0;
        return;
    }
    // Bases 1, 5, 9, 13, 17, 21, 25 each carry the four A/B combinations.
    const int group = (index - 1) / 4;
    // For example, index 11 gives group (11-1)/4 = 2 and rows = 2, so only row B is set. Group 2
    // means loading 2 with row C, and OndarSketchIndex(2, false, true, true, false) gives 9 + 2 =
    // 11 back.
    const int rows = (index - 1) % 4;
    values.LeaveRowA = (rows & 1) ? 1 : 0;
    values.LeaveRowB = (rows & 2) ? 1 : 0;
    // One entry per group of four sketches: the loading condition and whether rows C and D are
    // left, matching the bases to which OndarSketchIndex adds the A/B value.
    static const int16_t loading[] = {1, 2, 2, 3, 3, 3, 3};
    static const int16_t rowC[] = {0, 0, 1, 0, 1, 0, 1};
    static const int16_t rowD[] = {0, 0, 0, 0, 0, 1, 1};
    values.LoadingCondition = loading[group];
    values.LeaveRowC = rowC[group];
    values.LeaveRowD = rowD[group];
}

OndarSketchPainter::Frame OndarSketchPainter::frameIn(const QRectF& area, const QFont& font) const {
    // Caption and footer take a second line when one is too short for them.
    auto height = [&](const QString& text, bool isBold) {
        QFont f = font;
        f.setBold(isBold);
        const QFontMetricsF metrics(f);
        // A text wider than the area less its 8 px margins is given two lines. This only sizes the
        // bands; paintCaption does the wrapping itself.
        const int lines = metrics.horizontalAdvance(text) > area.width() - 8 ? 2 : 1;
        return lines * metrics.lineSpacing() + 4;
    };
    Frame frame;
    // The body sits 4 px in from the sides, below the title band and above the facts band, with a
    // further 2 px gap on each.
    frame.body = area.adjusted(4, height(captionTitle(), true) + 2, -4, -height(captionFacts(), false) - 2);
    // Each side strip takes 22% of the body width and the panel the remaining 56%; for example, a
    // 400 px body gives 88 px sides and a 224 px panel.
    const double side = frame.body.width() * 0.22;
    frame.firstSide = QRectF(frame.body.left(), frame.body.top(), side, frame.body.height());
    frame.secondSide = QRectF(frame.body.right() - side, frame.body.top(), side, frame.body.height());
    frame.panel =
        QRectF(frame.firstSide.right(), frame.body.top(), frame.body.width() - 2 * side, frame.body.height());
    // The pillar line sits 32% down the body and the AMZ reaches a further 26%, so these
    // proportions stay fixed whatever the values.
    frame.pillarLineY = frame.body.top() + frame.body.height() * 0.32;
    frame.amzBottomY = frame.pillarLineY + frame.body.height() * 0.26;
    return frame;
}

bool OndarSketchPainter::hasSideGob(bool first) const {
    // The first side has a gob from loading 2 on and the second only at loading 3; out-of-range
    // conditions are clamped first.
    const int loading = std::clamp<int>(values_.LoadingCondition, 0, 3);
    return first ? loading >= 2 : loading == 3;
}

QRectF OndarSketchPainter::barrierIn(const Frame& f, bool first) const {
    // A side of solid coal has no barrier and gets an empty rect, which callers test with isEmpty.
    if (!hasSideGob(first)) return {};
    const QRectF side = first ? f.firstSide : f.secondSide;
    // The barrier lies against the panel, the side gob beyond it.
    const double barrierW = side.width() * 0.34;
    return first ? QRectF(side.right() - barrierW, side.top(), barrierW, side.height())
                 : QRectF(side.left(), side.top(), barrierW, side.height());
}

QRectF OndarSketchPainter::slabCutIn(const Frame& f, bool first) const {
    const QRectF barrier = barrierIn(f, first);
    const double slabCut = first ? values_.FirstGobSlabCut : values_.SecondGobSlabCut;
    if (barrier.isEmpty() || !Usable(slabCut)) return {};
    // The cut is taken from the barrier's panel side as far as the pillar
    // line, as wide against the barrier as it is in the mine, so that the
    // rest of the barrier still reads as standing coal; a thin cut keeps a
    // width that can be seen.
    const double barrierWidth = first ? values_.FirstGobBarrierWidth : values_.SecondGobBarrierWidth;
    // For example, a 10 cut in a 40 barrier takes a quarter of the barrier strip; with no usable
    // barrier width the cut is drawn at half.
    const double share = Usable(barrierWidth) ? std::min(slabCut / barrierWidth, 1.0) : 0.5;
    // The drawn width is at least MinimumSlabCutPixels and at most the barrier strip. In a 30 px
    // strip, a 0.5 cut in a 40 barrier would be 0.375 px and is drawn 3 px wide.
    const double cutW = std::min(barrier.width(), std::max(MinimumSlabCutPixels, barrier.width() * share));
    // Only the part of the barrier ahead of the pillar line, beside the active gob, is cut.
    const double height = f.pillarLineY - barrier.top();
    return first ? QRectF(barrier.right() - cutW, barrier.top(), cutW, height)
                 : QRectF(barrier.left(), barrier.top(), cutW, height);
}

QRectF OndarSketchPainter::barrierBox(const QRectF& area, bool first) const {
    // The caption bands depend on font size, so these queries size the Frame with a default QFont
    // scaled to the area, as paint does with its painter's font.
    return barrierIn(frameIn(area, SketchFont(QFont(), area)), first);
}

QRectF OndarSketchPainter::slabCutBox(const QRectF& area, bool first) const {
    return slabCutIn(frameIn(area, SketchFont(QFont(), area)), first);
}

QRectF OndarSketchPainter::activeGobBox(const QRectF& area) const {
    // Loading 0 or below has no active gob; otherwise it spans the whole panel width from the body
    // top to the pillar line.
    if (values_.LoadingCondition <= 0) return {};
    const Frame f = frameIn(area, SketchFont(QFont(), area));
    return QRectF(f.panel.left(), f.panel.top(), f.panel.width(), f.pillarLineY - f.panel.top());
}

void OndarSketchPainter::paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The clip keeps every part inside the area, including pillar rows started above their band;
    // save/restore undo the clip and render hint for the caller.
    painter.setClipRect(area);
    painter.fillRect(area, Qt::white);

    const QFont font = SketchFont(painter.font(), area);
    painter.setFont(font);
    const Frame frame = frameIn(area, font);

    // A body of 40 px or less in either direction gets no drawing, only the caption and facts.
    if (frame.body.width() > 40 && frame.body.height() > 40) {
        // Sides first, then the panel, then the outline, so the outline is never covered.
        paintSide(painter, frame, true);
        paintSide(painter, frame, false);
        paintPanel(painter, frame);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.body);
    }
    paintCaption(painter, area, frame);
    painter.restore();
}

void OndarSketchPainter::paintPanel(QPainter& painter, const Frame& f) const {
    const OndarParams& v = values_;
    const int loading = std::clamp<int>(v.LoadingCondition, 0, 3);
    const QString unit = unitSystem_ == Metric ? " m" : " ft";
    // ahead is the panel above the pillar line, and standing is the panel below it.
    const QRectF ahead(f.panel.left(), f.panel.top(), f.panel.width(), f.pillarLineY - f.panel.top());
    const QRectF standing(f.panel.left(), f.pillarLineY, f.panel.width(), f.panel.bottom() - f.pillarLineY);

    // Ahead of the pillar line: solid coal while developing, the caved
    // active gob once the section retreats.
    if (loading == 0) {
        painter.fillRect(ahead, kSolidCoal);
    } else {
        FillGob(painter, ahead);
    }
    painter.fillRect(standing, Qt::white);

    // Pillar columns from the centre distances, to scale across the panel.
    const int columns = std::clamp<int>(v.NumberOfEntries - 1, 1, OndarParams::MaxEntries - 1);
    std::vector<double> centres(static_cast<size_t>(columns), 1.0);
    bool valuesUsable = true;
    for (int i = 0; i < columns; ++i) {
        const double c = v.EntryCenters[static_cast<size_t>(i + 1)];
        if (!Usable(c)) valuesUsable = false;
        centres[static_cast<size_t>(i)] = c;
    }
    // If any one centre distance is unusable, every column is drawn equal (1.0), so the sketch
    // keeps its shape.
    if (!valuesUsable) std::fill(centres.begin(), centres.end(), 1.0);
    const double meanCentre = [&] {
        double sum = 0;
        for (double c : centres) sum += c;
        return sum / columns;
    }();
    double entry = v.EntryWidth;
    // An entry width that is unusable or not smaller than the narrowest centre distance falls back
    // to a quarter of the mean distance, so every pillar keeps a positive width.
    if (!valuesUsable || !Usable(entry) || entry >= *std::min_element(centres.begin(), centres.end()))
        entry = 0.25 * meanCentre;
    double spacing = v.CrosscutSpacing;
    // The crosscut spacing likewise falls back to the mean centre distance when it does not exceed
    // the entry width, so pillar lengths stay positive.
    if (!valuesUsable || !Usable(spacing) || spacing <= entry) spacing = meanCentre;
    double total = entry;
    for (double c : centres) total += c;
    // The panel holds all the centre distances plus one more entry width beyond the last column.
    // For example, entry 20 and three 60 centres total 200, so a 224 px panel draws 1.12 px per
    // unit.
    const double scale = f.panel.width() / total;
    // One crosscut pitch on screen: at least 12 px and at most half the standing band, unless half
    // the band is below 12.
    const double pitch = std::clamp(spacing * scale, 12.0, std::max(12.0, standing.height() / 2));
    // Pillar length is the pitch less the crosscut's share entry/spacing, but at least 3 px. For
    // example, entry 20, spacing 80 and an 80 px pitch give 60 px pillars and 20 px crosscuts.
    const double pillarHeight = std::max(3.0, pitch * (1 - entry / spacing));
    const double gap = pitch - pillarHeight;
    double angle = v.CrosscutAngle;
    // An angle outside 30..90, NaN included, is drawn as 90.
    if (!(angle >= 30 && angle <= 90)) angle = 90;
    // shear is the cotangent of the angle, the drop in y per unit of x along a skewed crosscut:
    // zero to rounding at 90 degrees, about 1.73 at 30.
    const double shear = std::cos(angle * M_PI / 180) / std::sin(angle * M_PI / 180);

    // Each pillar is a parallelogram: its top and bottom follow the crosscut slope and its sides
    // stay vertical along the entries.
    auto pillar = [&](double x0, double x1, double top) {
        const double drop = (x1 - x0) * shear;
        QPolygonF shape;
        shape << QPointF(x0, top) << QPointF(x1, top + drop) << QPointF(x1, top + drop + pillarHeight)
              << QPointF(x0, top + pillarHeight);
        painter.drawPolygon(shape);
    };

    double x = f.panel.left();
    for (int i = 0; i < columns; ++i) {
        // A column's pillars start one entry width past where the previous column ended and reach
        // its centre distance; x then moves to x1, so the columns chain across the panel.
        const double x0 = x + entry * scale;
        const double x1 = x + centres[static_cast<size_t>(i)] * scale;
        // Standing pillars outby the pillar line.
        painter.save();
        painter.setClipRect(standing, Qt::IntersectClip);
        painter.setPen(QPen(Qt::black, 0.8));
        painter.setBrush(kPillar);
        // Skewed crosscuts run straight across the panel: each column starts
        // lower by its distance from the first entry.
        const double offset = std::fmod((x0 - f.panel.left()) * shear, pitch);
        const double firstTop = f.pillarLineY + gap / 2 + offset - (offset > 0 ? pitch : 0);
        for (double top = firstTop; top < standing.bottom(); top += pitch) pillar(x0, x1, top);
        painter.restore();
        // Bleeder rows A and B stay standing in the active gob.
        const bool leaveA = loading >= 1 && i == 0 && v.LeaveRowA != 0;
        const bool leaveB = loading >= 1 && i == columns - 1 && v.LeaveRowB != 0;
        if (leaveA || leaveB) {
            painter.save();
            painter.setClipRect(ahead, Qt::IntersectClip);
            painter.setPen(QPen(Qt::black, 0.8));
            painter.setBrush(kBleeder);
            // Stepping up from the first standing row by whole pitches keeps the left-behind
            // pillars on the same crosscut grid. The loop stops once a pillar's lower right corner
            // no longer reaches into the active gob.
            for (double top = firstTop; top + pillarHeight + (x1 - x0) * shear > ahead.top(); top -= pitch)
                pillar(x0, x1, top);
            painter.restore();
            const QRectF tag(x0, ahead.top() + 1, x1 - x0, QFontMetricsF(painter.font()).height());
            // With a single column both rows are the same pillars, and the tag reads A/B.
            BoxedText(painter, tag, leaveA && leaveB && columns == 1 ? "A/B" : (leaveA ? "A" : "B"), false,
                      true);
        }
        x = x1;
    }

    // The active mining zone at the pillar line.
    const QRectF amz(f.panel.left(), f.pillarLineY, f.panel.width(), f.amzBottomY - f.pillarLineY);
    painter.setPen(QPen(kPillarLine, 1, Qt::DashLine));
    painter.setBrush(kAmzFill);
    painter.drawRect(amz);
    QString amzText = "AMZ";
    if (Usable(v.AMZBreadth)) amzText += " " + Number(v.AMZBreadth) + unit;
    BoxedText(painter, QRectF(amz.left(), amz.bottom() - amz.height() / 2, amz.width(), amz.height() / 2),
              amzText, false, true);
    // The pillar line is drawn after the AMZ so it lies over the AMZ's dashed top edge.
    painter.setPen(QPen(kPillarLine, 2.5));
    painter.drawLine(QPointF(f.panel.left(), f.pillarLineY), QPointF(f.panel.right(), f.pillarLineY));

    QString aheadText;
    if (loading == 0) {
        aheadText = "Solid coal ahead";
    } else {
        aheadText = "Active gob";
        if (Usable(v.ActiveGobExtent)) aheadText += " " + Number(v.ActiveGobExtent) + unit;
    }
    // The label uses only the middle 40% of the band above the pillar line, clear of the A/B tags
    // at its top.
    BoxedText(painter, ahead.adjusted(0, ahead.height() * 0.3, 0, -ahead.height() * 0.3), aheadText, false,
              true);
    // The entries label fills the space below the AMZ and never shows fewer than 1.
    BoxedText(painter, QRectF(f.panel.left(), f.amzBottomY, f.panel.width(), f.panel.bottom() - f.amzBottomY),
              QString("%1 entries").arg(std::max<int>(v.NumberOfEntries, 1)), false, true);
}

void OndarSketchPainter::paintSide(QPainter& painter, const Frame& f, bool first) const {
    const OndarParams& v = values_;
    const QRectF side = first ? f.firstSide : f.secondSide;
    // A side without a gob is plain solid coal with a vertical label.
    if (!hasSideGob(first)) {
        painter.fillRect(side, kSolidCoal);
        BoxedText(painter, side, "Solid coal", true, false);
        return;
    }
    const QString unit = unitSystem_ == Metric ? " m" : " ft";
    const double barrierWidth = first ? v.FirstGobBarrierWidth : v.SecondGobBarrierWidth;
    const double slabCut = first ? v.FirstGobSlabCut : v.SecondGobSlabCut;
    const double gobExtent = first ? v.FirstGobExtent : v.SecondGobExtent;
    const bool leaveRow = first ? v.LeaveRowC != 0 : v.LeaveRowD != 0;

    const QRectF barrier = barrierIn(f, first);
    const double barrierW = barrier.width();
    // The gob takes the outer part of the strip, away from the panel, on the far side of the
    // barrier.
    const QRectF gob = first ? QRectF(side.left(), side.top(), side.width() - barrierW, side.height())
                             : QRectF(barrier.right(), side.top(), side.width() - barrierW, side.height());
    FillGob(painter, gob);
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(kPillar);
    painter.drawRect(barrier);

    // A slab cut takes the panel side of the barrier beside the active gob:
    // outlined inside the barrier, which stays drawn as coal, so that the
    // active gob ends at the barrier's edge. Its name goes into the barrier
    // beside it when the cut is too narrow to hold it.
    const QRectF cut = slabCutIn(f, first);
    if (!cut.isEmpty()) {
        painter.setPen(QPen(kPillarLine, 1.2, Qt::DashLine));
        painter.setBrush(kSlabCut);
        painter.drawRect(cut);
        const QString cutText = "Slab cut " + Number(slabCut) + unit;
        const double textHeight = QFontMetricsF(painter.font()).height();
        const QRectF rest = first
                                ? QRectF(barrier.left(), cut.top(), cut.left() - barrier.left(), cut.height())
                                : QRectF(cut.right(), cut.top(), barrier.right() - cut.right(), cut.height());
        // Vertical text needs the box to be at least one line high across, so a cut narrower than
        // that puts its label in the rest of the barrier beside it.
        BoxedText(painter, cut.width() >= textHeight ? cut : rest, cutText, true, true);
    }
    QString barrierText = "Barrier";
    if (Usable(barrierWidth)) barrierText += " " + Number(barrierWidth) + unit;
    // The barrier label goes below the pillar line, where the barrier is never cut.
    const QRectF barrierLabel(barrier.left(), f.pillarLineY, barrier.width(),
                              barrier.bottom() - f.pillarLineY);
    BoxedText(painter, barrierLabel, barrierText, true, true);

    // Bleeder row C (first side) or D (second side) along the barrier, in the
    // side gob.
    QRectF gobLabel = gob;
    if (leaveRow) {
        // The bleeder row is 30% of the gob wide and set a quarter of its width in from the gob's
        // barrier side.
        const double rowW = gob.width() * 0.3;
        const double x0 = first ? gob.right() - rowW * 1.25 : gob.left() + rowW * 0.25;
        // Pillars along the row repeat every fifth of the panel width (at least 12 px) and fill
        // 70% of each step, independent of the panel's crosscut grid.
        const double pitch = std::max(12.0, f.panel.width() / 5);
        painter.setPen(QPen(Qt::black, 0.8));
        painter.setBrush(kBleeder);
        for (double top = gob.top() + pitch * 0.15; top + pitch * 0.7 < gob.bottom(); top += pitch)
            painter.drawRect(QRectF(x0, top, rowW, pitch * 0.7));
        const QString rowName = first ? "C" : "D";
        BoxedText(painter, QRectF(x0 - 2, gob.top() + 1, rowW + 4, QFontMetricsF(painter.font()).height()),
                  rowName, false, true);
        // The gob label keeps to the part of the gob outside the row, so the two do not overlap.
        gobLabel = first
                       ? QRectF(gob.left(), gob.top(), gob.width() - rowW * 1.25, gob.height())
                       : QRectF(gob.left() + rowW * 1.25, gob.top(), gob.width() - rowW * 1.25, gob.height());
    }
    QString gobText = first ? "First side gob" : "Second side gob";
    if (Usable(gobExtent)) gobText += " " + Number(gobExtent) + unit;
    BoxedText(painter, gobLabel, gobText, true, true);
}

QString OndarSketchPainter::captionTitle() const {
    const OndarParams& v = values_;
    const int loading = std::clamp<int>(v.LoadingCondition, 0, 3);
    QString title = kLoadingNames[loading];
    QStringList rows;
    // Rows are listed only where the loading condition has them: A and B from 1, C from 2, D at 3.
    // For example, loading 3 with A and C gives "Active section + two side gobs, leave rows A, C".
    if (loading >= 1 && v.LeaveRowA) rows << "A";
    if (loading >= 1 && v.LeaveRowB) rows << "B";
    if (loading >= 2 && v.LeaveRowC) rows << "C";
    if (loading >= 3 && v.LeaveRowD) rows << "D";
    if (!rows.isEmpty()) title += ", leave row" + QString(rows.size() > 1 ? "s " : " ") + rows.join(", ");
    return title;
}

QString OndarSketchPainter::captionFacts() const {
    const OndarParams& v = values_;
    const QString unit = unitSystem_ == Metric ? " m" : " ft";
    QStringList facts;
    // Only usable values are listed, and the angle only needs to be finite; with none of them the
    // footer is empty.
    if (Usable(v.EntryWidth)) facts << "entry width " + Number(v.EntryWidth) + unit;
    if (Usable(v.CrosscutSpacing)) facts << "crosscuts " + Number(v.CrosscutSpacing) + unit;
    if (std::isfinite(v.CrosscutAngle)) facts << "at " + Number(v.CrosscutAngle) + QChar(0x00B0);
    if (Usable(v.DepthOfCover)) facts << "cover " + Number(v.DepthOfCover) + unit;
    return facts.join(", ");
}

void OndarSketchPainter::paintCaption(QPainter& painter, const QRectF& area, const Frame& f) const {
    // Both lines wrap at word breaks within the area less 4 px margins.
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    painter.setPen(Qt::black);
    // The title fills the band above the body, which frameIn sized with the same bold font.
    painter.drawText(QRectF(area.left() + 4, area.top() + 2, area.width() - 8, f.body.top() - area.top() - 4),
                     flags, captionTitle());
    painter.restore();
    // The facts use the painter's current font, which paint set to the sketch font before this
    // call.
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(area.left() + 4, f.body.bottom() + 2, area.width() - 8, area.bottom() - f.body.bottom() - 2),
        flags, captionFacts());
}

}  // namespace vesk
