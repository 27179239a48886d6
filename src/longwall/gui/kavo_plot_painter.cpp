#include "longwall/gui/kavo_plot_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/text_format.h"
#include "longwall/kavo_model_state.h"
#include "project/settings.h"
#include "project/units.h"

namespace vesk {
namespace {

constexpr int LengthRow = 0;
constexpr int KpaRow = 4;  // " (kPa)" in the metric column
constexpr int PoundsRow = 5;
constexpr int TonsRow = 6;
constexpr double KpaPerPsi = 6894.757293 / 1000;

// Text sizes in logical pixels, so that a print or a saved picture scales
// them with the drawing instead of taking points at the device's resolution.
constexpr int TextPixels = 12;
constexpr int LabelPixels = TextPixels * 3 / 2;  // the labels are 1.5 times the text
constexpr double LeaderGap = 4;                  // between a label outside and what it names

QFont LabelFont(int pixels) {
    QFont label("Arial");
    label.setStyleHint(QFont::SansSerif);
    label.setPixelSize(pixels);
    return label;
}

// A box of `size` centred on `centre`.
QRectF Centred(QPointF centre, QSizeF size) {
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

bool Inside(const QPolygonF& shape, const QRectF& box) {
    for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        if (!shape.containsPoint(corner, Qt::OddEvenFill)) return false;
    return true;
}

// Single values (the pillar corners, the run's results) print at single
// precision, as the program's number patterns do.
template <typename Number>
QString Formatted(Number value, const char* pattern) {
    return QString::fromStdString(FormatNumber(value, pattern));
}

QString Suffix(int16_t unitSystem, int row) {
    return QString::fromStdString(UnitLabel[unitSystem == Metric ? 1 : 0][static_cast<size_t>(row)]);
}

}  // namespace

// How the crosscuts of one pillar column run: square to the entries at the
// standard spacing, or at the column's angle (`rise` in y per unit of x) and
// spacing.
struct KavoPlotPainter::Column {
    double rise = 0;
    double pitch = 0;
};

KavoPlotPainter::KavoPlotPainter(float entryWidth, float crosscutSpacing, int entries,
                                 const std::array<float, 6>& entryCenters)
    : layout_(KavoLayout(entryWidth, crosscutSpacing, entries, entryCenters, true)),
      entryWidth_(entryWidth),
      crosscutSpacing_(crosscutSpacing),
      centers_(entryCenters) {}

void KavoPlotPainter::setAngledCrosscuts(const std::array<float, 6>& angles,
                                         const std::array<float, 6>& spacings) {
    angles_ = angles;
    spacings_ = spacings;
}

void KavoPlotPainter::setPlotContent(KavoPlotMode mode, const Settings& options, int16_t unitSystem,
                                     const KavoModelState& results) {
    plotContent_ = true;
    mode_ = mode;
    entryDimensions_ = options.KavoPlotEntryDims != 0;
    crosscutDimensions_ = options.KavoPlotXcutDims != 0;
    unitSystem_ = unitSystem;
    // The report's unit options; a metric report ignores them.
    strengthInPsf_ = unitSystem != Metric && options.KavoOutputStrUnits == 1;
    loadInTons_ = unitSystem != Metric && options.KavoOutputStrGradUnits == 1;
    values_ = {results.StrengthClassicOut, results.StrengthROut, results.CapacityClassicOut,
               results.CapacityROut};
}

KavoPlotPainter::Column KavoPlotPainter::column(int i) const {
    const float angle = angles_[static_cast<size_t>(i)];
    const float spacing = spacings_[static_cast<size_t>(i)];
    // Angles too flat to draw (and the zero of "not given") keep the
    // crosscuts square to the entries.
    if (angle >= 10 && angle <= 170 && spacing > entryWidth_)
        return {1.0 / std::tan(angle * std::numbers::pi / 180.0), spacing};
    return {0.0, crosscutSpacing_};
}

QVector<QPolygonF> KavoPlotPainter::pillarOutlines() const {
    QVector<QPolygonF> outlines;
    if (!layout_.drawable()) return outlines;
    for (int p = 1; p <= KavoLayoutGeometry::Rows; ++p) {
        for (int i = 1; i <= layout_.Columns; ++i) {
            const KavoPillarOutline& pillar = layout_.Pillars[static_cast<size_t>(p)][static_cast<size_t>(i)];
            const Column c = column(i);
            const double length = c.pitch - entryWidth_;
            if (pillar.Right <= pillar.Left || length <= 0) continue;
            // The crosscut lines pass through the left margin at the row's
            // height and climb by `rise` per unit across.
            const double base = layout_.MarginY + (p - 1) * c.pitch + entryWidth_;
            const double left = pillar.Left, right = pillar.Right;
            const double yLeft = base + (left - layout_.MarginX) * c.rise;
            const double yRight = base + (right - layout_.MarginX) * c.rise;
            outlines.append(QPolygonF({QPointF(left, yLeft), QPointF(right, yRight),
                                       QPointF(right, yRight + length), QPointF(left, yLeft + length)}));
        }
    }
    return outlines;
}

QRectF KavoPlotPainter::drawingBounds() const {
    QRectF pillars;
    for (const QPolygonF& outline : pillarOutlines()) pillars = pillars.united(outline.boundingRect());
    // The sketch: the pillars with the layout's margins around them (the one
    // below holds the entry numbers).
    if (sketchStyle_)
        return pillars.adjusted(-layout_.MarginX - entryWidth_, -layout_.MarginY - entryWidth_,
                                layout_.MarginX, layout_.MarginY);
    // The plot: the square drawing; sheared columns that leave it keep a
    // margin above for the caption and below for the entry spacings.
    return QRectF(0, 0, layout_.Width, layout_.Height)
        .united(pillars.adjusted(0, -layout_.MarginY, 0, layout_.MarginY));
}

QTransform KavoPlotPainter::layoutToArea(const QRectF& area) const {
    const QRectF bounds = drawingBounds();
    if (bounds.width() <= 0 || bounds.height() <= 0 || area.isEmpty()) return {};
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    QTransform transform;
    transform.translate(area.center().x(), area.center().y());
    transform.scale(scale, -scale);  // y upwards
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform;
}

QString KavoPlotPainter::pillarLabel(int i) const {
    if (i < 1 || i > layout_.Columns) return {};
    if (mode_ == KavoPlotMode::PillarDimensions) {
        const KavoPillarOutline& pillar = layout_.Pillars[4][static_cast<size_t>(i)];
        // A sheared pillar is as long as its column's crosscut spacing
        // less the entry width.
        const Column c = column(i);
        const float length =
            c.rise != 0 ? static_cast<float>(c.pitch - entryWidth_) : pillar.Top - pillar.Bottom;
        return Formatted(pillar.Right - pillar.Left, "#0") + "x" + Formatted(length, "#0");
    }
    const float value = values_[static_cast<size_t>(static_cast<int>(mode_) - 2)][static_cast<size_t>(i)];
    const bool strength =
        mode_ == KavoPlotMode::UnitPillarStrength || mode_ == KavoPlotMode::UnitPillarStrengthR;
    // A metric run keeps its strengths in psi; the plot shows kPa.
    if (strength && unitSystem_ == Metric) return Formatted(value * KpaPerPsi, "###,###,##0");
    return Formatted(value, "###,###,##0");
}

QString KavoPlotPainter::caption() const {
    const QString tail = ".  Entries shown from left to right.";
    if (mode_ == KavoPlotMode::PillarDimensions)
        return "Kavo: Actual Pillar Dimensions (width*length, " + Suffix(unitSystem_, LengthRow).mid(2) +
               tail;
    static const char* const titles[] = {"Unit Pillar Strength", "Unit Pillar Strength (R)",
                                         "Pillar Load Bearing Capacity", "Pillar Load Bearing Capacity (R)"};
    QString unit;
    if (mode_ == KavoPlotMode::UnitPillarStrength || mode_ == KavoPlotMode::UnitPillarStrengthR) {
        if (unitSystem_ == Metric)
            unit = Suffix(Metric, KpaRow);
        else
            unit = strengthInPsf_ ? " (psf)" : " (psi)";
    } else {
        unit = Suffix(unitSystem_, loadInTons_ ? TonsRow : PoundsRow) + "/" + Suffix(unitSystem_, LengthRow);
    }
    return QString("Kavo: ") + titles[static_cast<int>(mode_) - 2] + unit + tail;
}

void KavoPlotPainter::paint(QPainter& painter, const QRectF& area) const {
    const QVector<QPolygonF> outlines = pillarOutlines();
    if (outlines.isEmpty()) return;
    const QTransform toArea = layoutToArea(area);
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen outline(Qt::black, 1.2);
    outline.setCosmetic(false);
    painter.setPen(outline);
    painter.setBrush(QColor(225, 225, 225));
    for (const QPolygonF& pillar : outlines) painter.drawPolygon(toArea.map(pillar));
    painter.setBrush(Qt::NoBrush);

    QFont text("Arial");
    text.setStyleHint(QFont::SansSerif);
    text.setPixelSize(TextPixels);
    painter.setFont(text);
    if (sketchStyle_) paintEntryNumbers(painter, toArea);
    if (plotContent_) {
        paintDimensions(painter, toArea);
        paintLabels(painter, area);
        // The caption at the drawing's top-left corner, wrapped to its width.
        painter.setFont(text);
        const QPointF corner = toArea.map(QPointF(10, drawingBounds().bottom()));
        const QRectF box(corner, QPointF(area.right() - 4, area.bottom()));
        painter.drawText(box.adjusted(0, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         caption());
    }
    painter.restore();
}

void KavoPlotPainter::paintDimensions(QPainter& painter, const QTransform& toArea) const {
    const double tick = layout_.Width / 75;
    const QFontMetricsF metrics(painter.font());
    const double textHeight = metrics.height();
    // A tick across the line's end, half on either side.
    auto drawTick = [&](QPointF end, bool vertical) {
        const QPointF half = vertical ? QPointF(0, tick / 2) : QPointF(tick / 2, 0);
        painter.drawLine(toArea.map(QLineF(end - half, end + half)));
    };
    if (entryDimensions_) {
        // Entry centre to entry centre, half a crosscut spacing below the
        // first row, with the distance centred above the line. Columns
        // sheared downwards take the line below their lowest corner.
        double lowest = layout_.Pillars[1][1].Bottom;
        for (const QPolygonF& outline : pillarOutlines())
            lowest = std::min(lowest, outline.boundingRect().top());
        for (int i = 1; i <= layout_.Columns; ++i) {
            const KavoPillarOutline& pillar = layout_.Pillars[1][static_cast<size_t>(i)];
            const double y = lowest - crosscutSpacing_ / 2;
            const QPointF from(pillar.Left - entryWidth_ / 2, y), to(pillar.Right + entryWidth_ / 2, y);
            painter.drawLine(toArea.map(QLineF(from, to)));
            drawTick(from, true);
            drawTick(to, true);
            const QLineF onArea = toArea.map(QLineF(from, to));
            const QRectF box(onArea.p1().x(), onArea.p1().y() - textHeight - 1, onArea.dx(), textHeight);
            const float spacing = (pillar.Right + entryWidth_ / 2) - (pillar.Left - entryWidth_ / 2);
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, Formatted(spacing, "#0"));
        }
    }
    if (crosscutDimensions_ && layout_.Columns >= 1) {
        // One crosscut spacing per row in the left margin, from crosscut
        // centre to crosscut centre, its length beside it turned upright.
        const double pitch = column(1).pitch;
        const double x = layout_.MarginX / 2;
        for (int p = 1; p <= KavoLayoutGeometry::Rows; ++p) {
            const double bottom = layout_.MarginY + (p - 1) * pitch + entryWidth_ / 2;
            const QPointF from(x, bottom), to(x, bottom + pitch);
            painter.drawLine(toArea.map(QLineF(from, to)));
            drawTick(from, false);
            drawTick(to, false);
            const QLineF onArea = toArea.map(QLineF(from, to));
            const double length = std::abs(onArea.dy());
            painter.save();
            painter.translate(onArea.center());
            painter.rotate(-90);
            painter.drawText(QRectF(-length / 2, -textHeight - 2, length, textHeight),
                             Qt::AlignHCenter | Qt::AlignBottom, Formatted(static_cast<float>(pitch), "#0"));
            painter.restore();
        }
    }
}

QVector<QRectF> KavoPlotPainter::dimensionBoxes(const QRectF& area) const {
    QVector<QRectF> boxes;
    const QVector<QPolygonF> outlines = pillarOutlines();
    if (!plotContent_ || outlines.isEmpty() || layout_.Columns < 1) return boxes;
    const QTransform toArea = layoutToArea(area);
    const double tick = layout_.Width / 75;
    // paintDimensions writes the lengths in the text font, a pixel or two
    // off their lines; the pen reaches a little past the ends.
    const double textHeight = QFontMetricsF(LabelFont(TextPixels)).height();
    const double pen = 1.5;
    if (entryDimensions_) {
        double lowest = layout_.Pillars[1][1].Bottom;
        for (const QPolygonF& outline : outlines) lowest = std::min(lowest, outline.boundingRect().top());
        const double y = lowest - crosscutSpacing_ / 2;
        const KavoPillarOutline& first = layout_.Pillars[1][1];
        const KavoPillarOutline& last = layout_.Pillars[1][static_cast<size_t>(layout_.Columns)];
        const QRectF line = toArea.mapRect(QRectF(QPointF(first.Left - entryWidth_ / 2, y - tick / 2),
                                                  QPointF(last.Right + entryWidth_ / 2, y + tick / 2)));
        boxes.append(line.adjusted(-pen, -textHeight - 1 - pen, pen, pen));
    }
    if (crosscutDimensions_) {
        const double pitch = column(1).pitch;
        const double x = layout_.MarginX / 2;
        const double bottom = layout_.MarginY + entryWidth_ / 2;
        const QRectF line = toArea.mapRect(QRectF(
            QPointF(x - tick / 2, bottom), QPointF(x + tick / 2, bottom + KavoLayoutGeometry::Rows * pitch)));
        // The upright lengths stand left of the line.
        const double lineX = line.center().x();
        boxes.append(
            QRectF(QPointF(std::min(line.left(), lineX - textHeight - 2), line.top()), line.bottomRight())
                .adjusted(-pen, -pen, pen, pen));
    }
    return boxes;
}

QVector<KavoPlotLabel> KavoPlotPainter::labelPlacements(const QRectF& area) const {
    QVector<KavoPlotLabel> labels;
    const QTransform toArea = layoutToArea(area);
    const QVector<QPolygonF> outlines = pillarOutlines();
    // A layout with a pillar of no extent has no row to label.
    if (!plotContent_ ||
        outlines.size() != static_cast<qsizetype>(KavoLayoutGeometry::Rows) * layout_.Columns)
        return labels;
    // Row by row, column by column, as pillarOutlines lists them.
    auto outline = [&](int row, int column) {
        const qsizetype at = static_cast<qsizetype>(row - 1) * layout_.Columns + column - 1;
        return at < outlines.size() ? toArea.map(outlines[at]) : QPolygonF();
    };
    double systemTop = area.bottom();  // the top edge of the pillar system, on the area
    for (const QPolygonF& o : outlines) systemTop = std::min(systemTop, toArea.map(o).boundingRect().top());
    std::vector<int> outsideColumns;
    for (int i = 1; i <= layout_.Columns; ++i) {
        const QString text = pillarLabel(i);
        const QPolygonF pillar = outline(4, i);
        if (text.isEmpty() || pillar.size() < 4) continue;
        const QPointF centre = (pillar[0] + pillar[1] + pillar[2] + pillar[3]) / 4;
        // The largest readable size at which the label lies inside its pillar.
        KavoPlotLabel label{i, text, {}, 0, {}};
        for (int pixels = LabelPixels; pixels >= MinimumLabelPixels && label.PixelSize == 0; --pixels) {
            const QFontMetricsF metrics(LabelFont(pixels));
            const QRectF box = Centred(centre, QSizeF(metrics.horizontalAdvance(text) + 2, metrics.height()));
            if (Inside(pillar, box)) label = {i, text, box, pixels, {}};
        }
        if (label.PixelSize == 0) outsideColumns.push_back(i);
        labels.append(label);
    }
    if (outsideColumns.empty()) return labels;

    const QVector<QRectF> dimensions = dimensionBoxes(area);
    // The others above the pillar system over their columns, one line higher
    // where a label would touch one already there, each with a leader down
    // to its column: at the largest readable size at which they all stay in
    // the area.
    for (int pixels = LabelPixels; pixels >= MinimumLabelPixels; --pixels) {
        const QFontMetricsF metrics(LabelFont(pixels));
        std::vector<QRectF> placed;
        bool fits = true;
        for (KavoPlotLabel& label : labels) {
            if (std::find(outsideColumns.begin(), outsideColumns.end(), label.Column) == outsideColumns.end())
                continue;
            const QRectF top = outline(KavoLayoutGeometry::Rows, label.Column).boundingRect();
            QRectF box = Centred(QPointF(top.center().x(), 0),
                                 QSizeF(metrics.horizontalAdvance(label.Text) + 2, metrics.height()));
            box.moveLeft(
                std::clamp(box.left(), area.left(), std::max(area.left(), area.right() - box.width())));
            box.moveBottom(systemTop - 2 * LeaderGap);
            // Clear of the dimension lines and their lengths: to the right of
            // one where there is room, else above it.
            for (const QRectF& dimension : dimensions) {
                const QRectF clearance = dimension.adjusted(-LeaderGap, -LeaderGap, LeaderGap, LeaderGap);
                if (!clearance.intersects(box)) continue;
                if (clearance.right() + box.width() <= area.right())
                    box.moveLeft(clearance.right());
                else
                    box.moveBottom(clearance.top());
            }
            while (std::any_of(placed.begin(), placed.end(), [&](const QRectF& other) {
                return other.adjusted(-LeaderGap, -1, LeaderGap, 1).intersects(box);
            }))
                box.translate(0, -box.height() - 1);
            placed.push_back(box);
            fits = fits && area.contains(box);
            label.Box = box;
            label.PixelSize = pixels;
            label.Leader =
                QLineF(QPointF(box.center().x(), box.bottom()), QPointF(top.center().x(), top.top()));
        }
        if (fits) break;
    }
    return labels;
}

void KavoPlotPainter::paintLabels(QPainter& painter, const QRectF& area) const {
    const QPen line = painter.pen();
    for (const KavoPlotLabel& label : labelPlacements(area)) {
        painter.setFont(LabelFont(label.PixelSize));
        painter.setPen(line);
        if (!label.Leader.isNull()) {
            QPen leader(Qt::black, 0.8);
            painter.setPen(leader);
            painter.drawLine(label.Leader);
            painter.setPen(line);
        }
        painter.drawText(label.Box, Qt::AlignCenter, label.Text);
    }
}

void KavoPlotPainter::paintEntryNumbers(QPainter& painter, const QTransform& toArea) const {
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    double before = 0;
    for (int e = 1; e <= layout_.Columns + 1; ++e) {
        const QPointF centre =
            toArea.map(QPointF(layout_.MarginX + before + entryWidth_ / 2, layout_.MarginY / 2));
        painter.drawText(QRectF(centre.x() - 20, centre.y() - 10, 40, 20), Qt::AlignCenter,
                         QString::number(e));
        if (e <= layout_.Columns) before += centers_[static_cast<size_t>(e)];
    }
}

}  // namespace vesk
