/*
 * Draws a design map into a rectangle: a grid of cells, the cell centres at whole x and y indices
 * of the map's axis values, coloured by verdict or by stability factor against its suggested
 * value. A blue contour is drawn where the factor equals its suggested value, a ring marks the
 * project's own values, and axes with round ticks and a legend are added. Only cells flagged
 * through markDone are drawn from their stored results; all others are shown as not calculated, so
 * the map can be painted while its cells are still being computed. cellAt and cellText turn a
 * position back into a cell and its description.
 */
#include "analysis/gui/design_map_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "analysis/design_map.h"
#include "graphs/gui/axis_ticks.h"
#include "graphs/gui/verdict_color.h"
#include "interaction/result_units.h"
#include "project/units.h"

namespace vesk {
namespace {

// Room for the bold title, drawn 22 px high at 4 px, and the project title, 18 px high at 24 px.
constexpr double TitleHeight = 44;
constexpr double LeftMargin = 92;    // tick labels and the turned y title
constexpr double BottomMargin = 62;  // tick labels and the x title
constexpr double RightGap = 18;
// Used both for the cells and for the legend swatches, so the legend always matches what is drawn.
const QColor NotRunColor(255, 255, 255);
const QColor FailedColor(110, 110, 110);
const QColor LineColor(0, 0, 255);

QFont TextFont(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Numbers of the map's texts: "." whatever the locale, at most 5 digits.
QString Number(double value, int digits = 5) {
    return QString::number(value, 'g', digits);
}

QString Fixed(double value) {
    // Stability factors are shown with two decimals throughout.
    return QString::number(value, 'f', 2);
}

QString VerdictText(InteractionVerdict verdict) {
    const std::string_view word = VerdictWord(verdict);
    // A verdict without a word, such as a case with no verdict, reads "no verdict".
    return word.empty() ? QStringLiteral("no verdict") : QString::fromLatin1(word.data(), int(word.size()));
}

// The position of a value on an axis in index units (0 at the first point,
// count - 1 at the last).
double IndexOf(const std::vector<double>& values, double value) {
    // With one value, or equal ends, every value maps to index 0, which avoids dividing by zero.
    // Example: values 100, 200, 300 and value 250 give 150 / 200 * 2 = 1.5.
    if (values.size() < 2 || values.back() == values.front()) return 0;
    return (value - values.front()) / (values.back() - values.front()) * double(values.size() - 1);
}

}  // namespace

// One flag per cell, all false; markDone sets them as results arrive.
DesignMapPainter::DesignMapPainter(const DesignMap& map)
    : map_(map), done_(static_cast<size_t>(map.cellCount()), false) {}

void DesignMapPainter::markDone(int index) {
    // An index outside the map is ignored.
    if (index >= 0 && index < static_cast<int>(done_.size())) done_[static_cast<size_t>(index)] = true;
}

bool DesignMapPainter::isDone(const DesignMapCell& cell) const {
    return doneCell(cell.XIndex, cell.YIndex) != nullptr;
}

const DesignMapCell* DesignMapPainter::doneCell(int xIndex, int yIndex) const {
    // Cells are stored row by row: with 11 x values, cell (3, 2) is flag 2 * 11 + 3 = 25.
    const size_t index = static_cast<size_t>(yIndex) * map_.xValues().size() + static_cast<size_t>(xIndex);
    return index < done_.size() && done_[index] ? map_.storedCell(xIndex, yIndex) : nullptr;
}

DesignMapCell DesignMapPainter::cellShown(int xIndex, int yIndex) const {
    const DesignMapCell* done = doneCell(xIndex, yIndex);
    // A cell not yet done is shown as the map's blank cell for that position.
    return done != nullptr ? *done : map_.blankCell(xIndex, yIndex);
}

QRectF DesignMapPainter::plotRect(const QRectF& target) const {
    // Each side is kept at least 40 px, so a very small target still gives a plot with a positive
    // size.
    return QRectF(target.left() + LeftMargin, target.top() + TitleHeight,
                  std::max(40.0, target.width() - LeftMargin - LegendWidth - RightGap),
                  std::max(40.0, target.height() - TitleHeight - BottomMargin));
}

QPointF DesignMapPainter::toPlot(const QRectF& plot, double xIndex, double yIndex) const {
    const double nx = double(map_.xValues().size());
    const double ny = double(map_.yValues().size());
    // Index i spans from i - 0.5 to i + 0.5, and y grows upward from the bottom. Example: 11 x
    // values over 550 px put index 0 at left + 25.
    return {plot.left() + (xIndex + 0.5) / nx * plot.width(),
            plot.bottom() - (yIndex + 0.5) / ny * plot.height()};
}

QRectF DesignMapPainter::cellRect(const QRectF& target, int xIndex, int yIndex) const {
    const QRectF plot = plotRect(target);
    // Because y grows upward, the top-left corner comes from the upper index edge (yIndex + 0.5).
    return QRectF(toPlot(plot, xIndex - 0.5, yIndex + 0.5), toPlot(plot, xIndex + 0.5, yIndex - 0.5));
}

std::optional<std::pair<int, int>> DesignMapPainter::cellAt(const QRectF& target, QPointF position) const {
    const QRectF plot = plotRect(target);
    if (!plot.contains(position) || map_.cellCount() == 0) return std::nullopt;
    const int nx = int(map_.xValues().size());
    const int ny = int(map_.yValues().size());
    // The inverse of toPlot, truncated to a cell; the clamp catches the right and top edges, which
    // would otherwise give nx or ny.
    const int i = std::clamp(int((position.x() - plot.left()) / plot.width() * nx), 0, nx - 1);
    const int j = std::clamp(int((plot.bottom() - position.y()) / plot.height() * ny), 0, ny - 1);
    return std::make_pair(i, j);
}

std::vector<DesignMapPainter::Tick> DesignMapPainter::axisTicks(bool xAxis) const {
    const std::vector<double>& values = xAxis ? map_.xValues() : map_.yValues();
    std::vector<Tick> ticks;
    if (values.empty()) return ticks;
    if (values.size() < 2 || values.back() == values.front()) {
        ticks.push_back({0, Number(values.front())});
        return ticks;
    }
    // The map reaches half a cell beyond the first and the last centre.
    const double half = std::abs(values.back() - values.front()) / double(values.size() - 1) / 2;
    const double low = std::min(values.front(), values.back()) - half;
    const double high = std::max(values.front(), values.back()) + half;
    // The chart's round step and format, its ticks kept inside the map.
    AxisTicks round = AxisTicks::Fit(low, high);
    // The first and last whole multiples of the step inside the range; the 1e-9 tolerance keeps a
    // bound lying exactly on a multiple from being lost to rounding.
    const long first = std::lround(std::ceil(low / round.Step - 1e-9));
    const long last = std::lround(std::floor(high / round.Step + 1e-9));
    // The fitted range and count are reset to the kept multiples before label(t) is asked for each
    // tick.
    round.Low = double(first) * round.Step;
    round.High = double(last) * round.Step;
    round.Count = int(last - first) + 1;
    for (int t = 0; t < round.Count; ++t)
        ticks.push_back({IndexOf(values, double(first + t) * round.Step), round.label(t)});
    return ticks;
}

std::optional<QPointF> DesignMapPainter::projectPoint(const QRectF& target) const {
    const double i = IndexOf(map_.xValues(), MapInputValue(map_.project(), map_.xAxis().Input));
    const double j = IndexOf(map_.yValues(), MapInputValue(map_.project(), map_.yAxis().Input));
    const double nx = double(map_.xValues().size());
    const double ny = double(map_.yValues().size());
    // A project more than half a cell outside the grid gets no mark; the legend then says it is
    // outside.
    if (i < -0.5 || i > nx - 0.5 || j < -0.5 || j > ny - 0.5) return std::nullopt;
    return toPlot(plotRect(target), i, j);
}

// The first done and completed cell, row by row, decides: the colouring case if that cell has a
// suggested factor for it, otherwise the second case. With no such cell the colouring case is
// kept.
MapCase DesignMapPainter::lineCase() const {
    const int nx = int(map_.xValues().size());
    const int ny = int(map_.yValues().size());
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const DesignMapCell* c = doneCell(i, j);
            if (c != nullptr && c->ok())
                return c->SuggestedStabilityFactor(colouring_.Case) > 0 ? colouring_.Case
                                                                        : MapCase::SecondCase;
        }
    }
    return colouring_.Case;
}

std::optional<DesignMapPainter::FactorScale> DesignMapPainter::factorScale() const {
    FactorScale scale;
    bool any = false;
    // On the first cell both ends take the value; after that they only widen.
    auto widen = [&any](double& lo, double& hi, double v, bool first) {
        lo = first ? v : std::min(lo, v);
        hi = first ? v : std::max(hi, v);
    };
    const int nx = int(map_.xValues().size());
    const int ny = int(map_.yValues().size());
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const DesignMapCell* c = doneCell(i, j);
            if (c == nullptr || !c->ok()) continue;
            const double suggested = c->SuggestedStabilityFactor(colouring_.Case);
            // A suggested value of zero or less counts as 0, so such a cell's offset is its factor
            // itself.
            widen(scale.Low, scale.High, c->StabilityFactor(colouring_.Case) - std::max(suggested, 0.0),
                  !any);
            widen(scale.SuggestedLow, scale.SuggestedHigh, std::max(suggested, 0.0), !any);
            any = true;
        }
    }
    if (!any) return std::nullopt;
    return scale;
}

// With a suggested value, the scale diverges there: red shades below it,
// darker the further below, green shades above, so that the colours say what
// the verdict colours say. Without one (a longwall's development case) a
// factor is neither good nor bad by itself: shades of blue, light to dark.
QColor DesignMapPainter::factorColor(double offset, const FactorScale& scale) {
    // Linear blend per channel, t clamped to 0..1. Example: t = 0.5 from (255, 196, 186) to (185,
    // 0, 0) gives (220, 98, 93).
    auto mix = [](const QColor& from, const QColor& to, double t) {
        t = std::clamp(t, 0.0, 1.0);
        return QColor(int(std::lround(from.red() + (to.red() - from.red()) * t)),
                      int(std::lround(from.green() + (to.green() - from.green()) * t)),
                      int(std::lround(from.blue() + (to.blue() - from.blue()) * t)));
    };
    if (!scale.anchored()) {
        const double span = scale.High - scale.Low;
        // A zero span, when every offset is equal, gives the darkest blue.
        return mix(QColor(214, 228, 255), QColor(20, 60, 170), span > 0 ? (offset - scale.Low) / span : 1.0);
    }
    // Both offset and Low are negative, so the lowest offset gives t = 1, the darkest red.
    // Example: Low -0.4 and offset -0.2 give t = 0.5.
    if (offset < 0)
        return mix(QColor(255, 196, 186), QColor(185, 0, 0), scale.Low < 0 ? offset / scale.Low : 1.0);
    // An offset of exactly 0, or a High that is not positive, gives the lightest green.
    return mix(QColor(196, 240, 186), QColor(0, 125, 20), scale.High > 0 ? offset / scale.High : 0.0);
}

QColor DesignMapPainter::cellColor(const DesignMapCell& cell) const {
    // Computes the scale over all done cells on every call; paint computes it once and passes it
    // to fillOf instead.
    return fillOf(cell, factorScale());
}

QColor DesignMapPainter::fillOf(const DesignMapCell& cell, const std::optional<FactorScale>& scale) const {
    // White for a cell not done or not run, grey for a refused or failed one, then factor or
    // verdict colours.
    if (!isDone(cell) || cell.Status == MapCellStatus::NotRun) return NotRunColor;
    if (!cell.ok()) return FailedColor;
    if (colouring_.ByStabilityFactor && scale)
        return factorColor(cell.StabilityFactor(colouring_.Case) -
                               std::max(cell.SuggestedStabilityFactor(colouring_.Case), 0.0),
                           *scale);
    return VerdictColor(cell.Condition(colouring_.Case, colouring_.ExtraSupport));
}

QColor DesignMapPainter::projectColor(const std::optional<FactorScale>& scale) const {
    // Unlike the grid cells, the project's own result needs no done flag; it is shown as soon as
    // the map holds it.
    const DesignMapCell* own = map_.projectCell();
    if (own == nullptr) return NotRunColor;
    if (!own->ok()) return FailedColor;
    if (colouring_.ByStabilityFactor && scale)
        return factorColor(own->StabilityFactor(colouring_.Case) -
                               std::max(own->SuggestedStabilityFactor(colouring_.Case), 0.0),
                           *scale);
    return VerdictColor(own->Condition(colouring_.Case, colouring_.ExtraSupport));
}

// Segments are returned in index units; paint maps them to pixels with toPlot.
std::vector<QLineF> DesignMapPainter::suggestedFactorLine() const {
    std::vector<QLineF> pieces;
    const MapCase which = lineCase();
    const int nx = int(map_.xValues().size());
    const int ny = int(map_.yValues().size());
    // The factor less its suggested value at a cell centre; empty where the
    // cell is not done or compares no factor.
    auto margin = [&](int i, int j) -> std::optional<double> {
        const DesignMapCell* c = doneCell(i, j);
        // Cells with no positive suggested value are left out, so the contour breaks off around
        // them.
        if (c == nullptr || !c->ok() || c->SuggestedStabilityFactor(which) <= 0) return std::nullopt;
        return c->StabilityFactor(which) - c->SuggestedStabilityFactor(which);
    };
    // Marching squares over the cell centres, the crossing on an edge found
    // by straight-line interpolation.
    for (int j = 0; j + 1 < ny; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            // The corners go round the square, so k and (k + 1) % 4 always name one of its four
            // edges.
            const int ci[4] = {i, i + 1, i + 1, i};
            const int cj[4] = {j, j, j + 1, j + 1};
            double f[4];
            bool complete = true;
            for (int k = 0; k < 4 && complete; ++k) {
                const std::optional<double> m = margin(ci[k], cj[k]);
                complete = m.has_value();
                if (complete) f[k] = *m;
            }
            // A square is traced only when all four corners have a margin.
            if (!complete) continue;
            std::vector<QPointF> crossings;
            for (int k = 0; k < 4; ++k) {
                const int n = (k + 1) % 4;
                // A sign change marks a crossing; a margin of exactly zero counts as not below.
                if ((f[k] < 0) == (f[n] < 0)) continue;
                // Example: f[k] = -0.2 and f[n] = 0.3 give t = 0.4, a crossing 40% of the way
                // along the edge.
                const double t = f[k] / (f[k] - f[n]);
                crossings.emplace_back(ci[k] + t * (ci[n] - ci[k]), cj[k] + t * (cj[n] - cj[k]));
            }
            // Going round the square the signs return to the start, so the count is even: two
            // crossings make one segment, and four (a saddle) are paired in edge order.
            for (size_t k = 0; k + 1 < crossings.size(); k += 2)
                pieces.emplace_back(crossings[k], crossings[k + 1]);
        }
    }
    return pieces;
}

QString DesignMapPainter::caseName(MapCase which) const {
    if (which == MapCase::Development) return QStringLiteral("Development");
    // The second case is "Retreat" when ActiveMiningMode is 1 and "Tailgate loading" for any other
    // mode.
    return map_.project().VeskInput.ActiveMiningMode == 1 ? QStringLiteral("Retreat")
                                                          : QStringLiteral("Tailgate loading");
}

QString DesignMapPainter::axisTitle(bool xAxis) const {
    const MapInput input = (xAxis ? map_.xAxis() : map_.yAxis()).Input;
    const std::string_view caption = MapInputCaption(input);
    QString title = QString::fromLatin1(caption.data(), int(caption.size()));
    if (MapInputIsLength(input)) {
        const int system = map_.project().Header.UnitSystem == 1 ? 1 : 0;
        title += QString::fromStdString(UnitLabel[size_t(system)][0]);
    }
    return title;
}

QString DesignMapPainter::cellText(const DesignMapCell& cell) const {
    auto value = [&](bool xAxis, double v) {
        QString title = axisTitle(xAxis);
        // Seven significant digits here, against five on the tick labels.
        return title + " " + Number(v, 7);
    };
    QString text = value(true, cell.X) + ", " + value(false, cell.Y) + ": ";
    if (!isDone(cell) || cell.Status == MapCellStatus::NotRun) return text + "not calculated yet";
    // The failure message is kept on one line.
    if (!cell.ok()) return text + QString::fromStdString(cell.Message).replace('\n', ' ');
    // The critical interburden as page 1 prints it, in the project's unit.
    const int16_t system = map_.project().Header.UnitSystem;
    auto length = [&](float feet) {
        return QString::fromStdString(InterburdenNumber(feet, system) + " " + LengthUnitName(system));
    };
    QStringList parts;
    for (const MapCase which : {MapCase::Development, MapCase::SecondCase}) {
        if (which == MapCase::SecondCase && !cell.HasSecondCase) continue;
        // Element 1 is the critical interburden without supplemental support and element 2 with
        // it, as the text below labels them.
        const auto& critical = which == MapCase::Development ? cell.Interaction.CriticalInterburdenDev
                                                             : cell.Interaction.CriticalInterburdenRet;
        QString part = caseName(which) + " " + VerdictText(cell.Condition(which, false)) + ", SF " +
                       Fixed(cell.StabilityFactor(which));
        // The suggested value is mentioned only when it is positive.
        if (cell.SuggestedStabilityFactor(which) > 0)
            part += " (suggested " + Fixed(cell.SuggestedStabilityFactor(which)) + ")";
        part +=
            ", critical interburden " + length(critical[1]) + " (" + length(critical[2]) + " with support)";
        parts << part;
    }
    return text + parts.join("; ");
}

void DesignMapPainter::paint(QPainter& painter, const QRectF& target) const {
    painter.save();
    painter.fillRect(target, Qt::white);
    // Antialiasing stays off while the cells and borders are drawn, so neighbouring fills meet
    // without blended seams.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF plot = plotRect(target);

    // Title: what the cells show, and the project.
    QString what =
        caseName(colouring_.Case) +
        (colouring_.ByStabilityFactor ? QStringLiteral(" stability factor") : QStringLiteral(" condition"));
    // The support choice is named only for condition colouring; the factor colours do not use it.
    if (!colouring_.ByStabilityFactor && colouring_.ExtraSupport) what += " with supplemental support";
    painter.setPen(Qt::black);
    painter.setFont(TextFont(16, true));
    painter.drawText(QRectF(target.left(), target.top() + 4, target.width(), 22), Qt::AlignHCenter,
                     "Design Map: " + what);
    painter.setFont(TextFont(12));
    const QString project = QString::fromStdString(map_.project().Header.ProjectTitle);
    painter.drawText(QRectF(target.left(), target.top() + 24, target.width(), 18), Qt::AlignHCenter, project);

    const int nx = int(map_.xValues().size());
    const int ny = int(map_.yValues().size());
    painter.setPen(Qt::NoPen);
    // One scale for every cell of this paint.
    const auto range = factorScale();
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const DesignMapCell* c = doneCell(i, j);
            painter.fillRect(cellRect(target, i, j), c != nullptr ? fillOf(*c, range) : NotRunColor);
        }
    // Thin cell borders while the cells are large enough to show them.
    if (plot.width() / std::max(nx, 1) >= 8 && plot.height() / std::max(ny, 1) >= 8) {
        painter.setPen(QPen(QColor(0, 0, 0, 60), 0));
        for (int i = 1; i < nx; ++i) {
            const double x = plot.left() + plot.width() * i / nx;
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
        for (int j = 1; j < ny; ++j) {
            const double y = plot.top() + plot.height() * j / ny;
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(LineColor, 3));
    // Each piece is converted from index units to pixels.
    for (const QLineF& piece : suggestedFactorLine())
        painter.drawLine(toPlot(plot, piece.x1(), piece.y1()), toPlot(plot, piece.x2(), piece.y2()));

    if (const std::optional<QPointF> mark = projectPoint(target)) {
        // The ring holds the project's own result, which a cell computed at
        // other values nearby need not share.
        painter.setPen(QPen(Qt::black, 2));
        // The ring is filled with the project's own colour, with a black dot at its centre.
        painter.setBrush(projectColor(range));
        painter.drawEllipse(*mark, 7, 7);
        painter.setBrush(Qt::black);
        painter.drawEllipse(*mark, 2.5, 2.5);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Drawn after the cells and marks, so the frame lies on top of them.
    paintAxes(painter, plot);
    paintLegend(painter, QRectF(plot.right() + RightGap, plot.top(), LegendWidth - 8, plot.height()));
    painter.restore();
}

void DesignMapPainter::paintAxes(QPainter& painter, const QRectF& plot) const {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(plot);
    painter.setFont(TextFont(12));
    const QFontMetricsF metrics(painter.font());

    // Round values, thinned out where their labels would touch.
    auto every = [](const std::vector<Tick>& ticks, double room, double pitch) {
        // Pixel spacing of adjacent ticks is their index spacing times the pixels per index.
        // Example: ticks 0.5 index apart with 40 px cells are 20 px apart; a room of 60 px gives
        // every third tick.
        const double span = ticks.size() < 2 ? 1 : std::abs(ticks[1].Position - ticks[0].Position);
        return std::max<size_t>(1, size_t(std::ceil(room / std::max(span * pitch, 1e-9))));
    };
    const std::vector<Tick> xTicks = axisTicks(true);
    double widest = 0;
    for (const Tick& t : xTicks) widest = std::max(widest, metrics.horizontalAdvance(t.Label));
    const size_t xEvery = every(xTicks, widest + 8, plot.width() / double(map_.xValues().size()));
    for (size_t i = 0; i < xTicks.size(); i += xEvery) {
        // Index -0.5 is the plot's bottom edge for the x ticks, and the left edge for the y ticks
        // below.
        const QPointF at = toPlot(plot, xTicks[i].Position, -0.5);
        painter.drawLine(at, at + QPointF(0, 5));
        painter.drawText(QRectF(at.x() - 60, at.y() + 6, 120, 18), Qt::AlignHCenter | Qt::AlignTop,
                         xTicks[i].Label);
    }
    const std::vector<Tick> yTicks = axisTicks(false);
    const size_t yEvery = every(yTicks, metrics.height() + 2, plot.height() / double(map_.yValues().size()));
    for (size_t j = 0; j < yTicks.size(); j += yEvery) {
        const QPointF at = toPlot(plot, -0.5, yTicks[j].Position);
        painter.drawLine(at, at - QPointF(5, 0));
        // The label box ends 7 px left of the axis, just past the 5 px tick.
        painter.drawText(QRectF(at.x() - 70, at.y() - 9, 63, 18), Qt::AlignRight | Qt::AlignVCenter,
                         yTicks[j].Label);
    }

    painter.setFont(TextFont(13, true));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 30, plot.width(), 22), Qt::AlignHCenter,
                     axisTitle(true));
    painter.save();
    // The title is turned to read bottom to top, 78 px left of the plot; save and restore undo the
    // transform.
    painter.translate(plot.left() - 78, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), 22), Qt::AlignHCenter | Qt::AlignTop,
                     axisTitle(false));
    painter.restore();
}

void DesignMapPainter::paintLegend(QPainter& painter, const QRectF& area) const {
    painter.setFont(TextFont(12));
    double y = area.top();
    constexpr double Box = 16;
    auto swatch = [&](const QColor& fill, const QString& text) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(fill);
        painter.drawRect(QRectF(area.left(), y, Box, Box));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left() + Box + 8, y - 1, area.width() - Box - 8, Box + 2),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        y += Box + 8;
    };
    const auto range = factorScale();
    // Factor colouring with no done cell that has a factor draws a note instead of a colour bar.
    if (colouring_.ByStabilityFactor && !range) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), y, area.width(), 18), Qt::AlignLeft,
                         "No cell has a stability factor");
        y += 26;
    } else if (colouring_.ByStabilityFactor) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), y, area.width(), 18), Qt::AlignLeft, "Stability factor");
        y += 22;
        constexpr double BarHeight = 150;
        const FactorScale& f = *range;
        QLinearGradient gradient(QPointF(0, y), QPointF(0, y + BarHeight));
        QString labels[3];
        if (f.anchored()) {
            // Green above the suggested value at the top, red below it.
            gradient.setColorAt(0, factorColor(std::max(f.High, 0.0), f));
            gradient.setColorAt(0.5, factorColor(0, f));
            // A second stop just below the middle gives a hard break between green and red instead
            // of a blend.
            gradient.setColorAt(0.5001, factorColor(-1e-9, f));
            gradient.setColorAt(1, factorColor(std::min(f.Low, 0.0), f));
            // With one suggested value the labels are absolute factors; with a spread they are
            // offsets. Example: suggested 1.50, High 0.6 and Low -0.3 give 2.10, "1.50 suggested"
            // and 1.20.
            const bool one = f.SuggestedHigh - f.SuggestedLow < 0.005;
            const QString suggested =
                one ? Fixed(f.SuggestedHigh)
                    : Fixed(f.SuggestedLow) + QStringLiteral("-") + Fixed(f.SuggestedHigh);
            labels[0] =
                one ? Fixed(f.SuggestedHigh + std::max(f.High, 0.0)) : "+" + Fixed(std::max(f.High, 0.0));
            labels[1] = suggested + QStringLiteral(" suggested");
            labels[2] = one ? Fixed(f.SuggestedHigh + std::min(f.Low, 0.0)) : Fixed(std::min(f.Low, 0.0));
        } else {
            gradient.setColorAt(0, factorColor(f.High, f));
            gradient.setColorAt(1, factorColor(f.Low, f));
            labels[0] = Fixed(f.High);
            labels[1] = Fixed((f.Low + f.High) / 2) + QStringLiteral(" (none suggested)");
            labels[2] = Fixed(f.Low);
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(gradient);
        painter.drawRect(QRectF(area.left(), y, 24, BarHeight));
        // The three labels sit at the top, middle and bottom of the bar.
        for (int k = 0; k < 3; ++k)
            painter.drawText(QRectF(area.left() + 32, y + k * BarHeight / 2 - 9, area.width() - 32, 18),
                             Qt::AlignVCenter, labels[k]);
        y += BarHeight + 12;
    } else {
        swatch(VerdictColor(InteractionVerdict::Green), "Green");
        swatch(VerdictColor(InteractionVerdict::Yellow), "Yellow");
        swatch(VerdictColor(InteractionVerdict::Red), "Red");
        swatch(VerdictColor(InteractionVerdict::None), "No verdict for this case");
    }
    // The grey and white swatches are listed whichever colouring is chosen.
    swatch(FailedColor, "Refused or failed");
    swatch(NotRunColor, "Not calculated");
    y += 6;

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(LineColor, 3));
    // A sample of the contour, labelled with the case it follows and noting when no segment lies
    // in the map.
    painter.drawLine(QPointF(area.left(), y + Box / 2), QPointF(area.left() + Box, y + Box / 2));
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(area.left() + Box + 8, y - 1, area.width() - Box - 8, 2 * Box + 4),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        caseName(lineCase()) + " SF = suggested value" +
            (suggestedFactorLine().empty() ? QStringLiteral(" (not within the map)") : QString()));
    y += 2 * Box + 10;
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(projectColor(range));
    painter.drawEllipse(QPointF(area.left() + Box / 2, y + Box / 2), 7, 7);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(area.left() + Box / 2, y + Box / 2), 2.5, 2.5);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    // projectPoint decides inside or outside in index units alone, so any rectangle of the logical
    // size gives the same answer as the painted one.
    const bool inside = projectPoint(QRectF(QPointF(), logicalSize())).has_value();
    QString mark = inside ? QStringLiteral("Project") : QStringLiteral("Project (outside the map)");
    // The project's factor or verdict is added only when its own calculation completed.
    if (const DesignMapCell* own = map_.projectCell(); own != nullptr && own->ok()) {
        mark += colouring_.ByStabilityFactor
                    ? ", SF " + Fixed(own->StabilityFactor(colouring_.Case))
                    : ": " + VerdictText(own->Condition(colouring_.Case, colouring_.ExtraSupport));
    }
    painter.drawText(QRectF(area.left() + Box + 8, y - 1, area.width() - Box - 8, Box + 2),
                     Qt::AlignLeft | Qt::AlignVCenter, mark);
}

}  // namespace vesk
