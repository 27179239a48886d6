/*
 * Draws a risk study's report into one rectangle: a heading, then four panels in a two-by-two
 * grid. The panels show each condition's probability with its interval, stability-factor
 * histograms per stage, a tornado of single-input effects, and P(RED) as samples finish.
 * Aggregates come from summary_, while raw factors, sample status, inputs and request settings are
 * read from the study itself. Each panel checks for its data first and otherwise draws a waiting
 * note, so a study still running can be painted. The Axes helper maps values to pixels, and
 * panelRect, stageBand, probabilityPlot and barRect share the layout, which probabilityBar exposes
 * to callers.
 */
#include "analysis/gui/risk_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "analysis/risk_study.h"
#include "graphs/gui/axis_ticks.h"
#include "graphs/gui/verdict_color.h"

namespace vesk {
namespace {

// Room above the panels for the title line and the sample-count line.
constexpr double HeadingHeight = 50;
constexpr double PanelTitleHeight = 24;
constexpr double AxisLeft = 56;    // the y axis's tick labels and title
constexpr double AxisBottom = 40;  // the x axis's tick labels and title
const QColor FrameColor(90, 90, 90);
const QColor BarColor(70, 110, 170);
const QColor SuggestedColor(200, 0, 0);
// The stages' colours in the convergence trace.
const QColor StageColors[] = {QColor(0, 70, 160), QColor(170, 0, 120)};

QFont TextFont(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Formats a fraction as a percentage with one decimal, for example 0.1234 becomes "12.3 %".
QString Percent(double p) {
    return QString::number(100 * p, 'f', 1) + " %";
}

// Formats to four significant digits, for example 1.23456 becomes "1.235".
QString Number(double value) {
    return QString::number(value, 'g', 4);
}

// A plot's frame with its two axes: maps values to the plot and draws the
// ticks, their labels and the axis titles.
struct Axes {
    QRectF plot;
    AxisTicks x, y;

    // A linear map: with x from 0 to 2 on a plot 200 wide whose left edge is 50, v = 0.5 lands at
    // 100. py runs upward, so y.Low sits on the bottom edge. Both maps need High to differ from
    // Low.
    double px(double v) const { return plot.left() + (v - x.Low) / (x.High - x.Low) * plot.width(); }
    double py(double v) const { return plot.bottom() - (v - y.Low) / (y.High - y.Low) * plot.height(); }

    void draw(QPainter& painter, const QString& xTitle, const QString& yTitle, bool yTicks = true) const {
        painter.setPen(QPen(FrameColor, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(plot);
        painter.setFont(TextFont(11));
        const QFontMetricsF metrics(painter.font());
        // Starting far to the left lets the first label always draw.
        double lastRight = -1e9;
        for (int i = 0; i < x.Count; ++i) {
            // Ticks are spread evenly across the plot by Count alone. For example, Count 6 on a
            // plot 500 wide puts a tick every 100 px, and max(1, ...) keeps a Count of 1 from
            // dividing by zero.
            const double at = plot.left() + plot.width() * i / std::max(1, x.Count - 1);
            painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + 4));
            const QString label = x.label(i);
            const double half = metrics.horizontalAdvance(label) / 2 + 3;
            // Labels that would run into the last one drawn are left out.
            if (at - half < lastRight) continue;
            painter.drawText(QRectF(at - 40, plot.bottom() + 5, 80, 14), Qt::AlignHCenter | Qt::AlignTop,
                             label);
            lastRight = at + half;
        }
        if (yTicks) {
            for (int i = 0; i < y.Count; ++i) {
                const double at = plot.bottom() - plot.height() * i / std::max(1, y.Count - 1);
                painter.drawLine(QPointF(plot.left() - 4, at), QPointF(plot.left(), at));
                painter.drawText(QRectF(plot.left() - 50, at - 7, 44, 14), Qt::AlignRight | Qt::AlignVCenter,
                                 y.label(i));
            }
        }
        painter.drawText(QRectF(plot.left(), plot.bottom() + 20, plot.width(), 16), Qt::AlignHCenter, xTitle);
        if (!yTitle.isEmpty()) {
            painter.save();
            // Moving the origin into the left margin and rotating by -90 makes the title run
            // bottom to top, centred on the plot's height.
            painter.translate(plot.left() - AxisLeft + 2, plot.center().y());
            painter.rotate(-90);
            painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), 14),
                             Qt::AlignHCenter | Qt::AlignTop, yTitle);
            painter.restore();
        }
    }
};

// The ticks of an axis of counts from 0: whole steps only (the 2.5 of a
// round step becomes 5).
AxisTicks CountTicks(int most) {
    // Fitting up to at least 1 gives an axis with no counts a span. If Fit gave Step 2.5 and High
    // 12.5, the step becomes 5 and High becomes 15, so Count is 4. The 1e-9 keeps an exact
    // multiple from gaining an extra step.
    AxisTicks t = AxisTicks::Fit(0, std::max(most, 1));
    if (t.Step < 1)
        t.Step = 1;
    else if (t.Step != std::floor(t.Step))
        t.Step = 5;
    t.Decimals = 0;
    t.Low = 0;
    t.High = std::ceil(t.High / t.Step - 1e-9) * t.Step;
    t.Count = static_cast<int>(std::lround(t.High / t.Step)) + 1;
    return t;
}

void PanelTitle(QPainter& painter, const QRectF& panel, const QString& title) {
    painter.setPen(Qt::black);
    painter.setFont(TextFont(13, true));
    painter.drawText(QRectF(panel.left(), panel.top(), panel.width(), PanelTitleHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter, title);
}

void Waiting(QPainter& painter, const QRectF& area, const QString& text) {
    painter.setPen(FrameColor);
    painter.setFont(TextFont(12));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// The stability factors of the finished samples that have a verdict for
// the stage.
std::vector<double> StageFactors(const RiskStudy& study, MapCase which) {
    // Unfinished samples are skipped. Development needs only an ok result, while any other case
    // also needs HasSecondCase.
    std::vector<double> out;
    for (size_t i = 0; i < study.samples().size(); ++i) {
        if (!study.sampleFinished(i)) continue;
        const DesignMapCell& c = study.samples()[i].Result;
        if (c.ok() && (which == MapCase::Development || c.HasSecondCase))
            out.push_back(c.StabilityFactor(which));
    }
    return out;
}

}  // namespace

RiskPainter::RiskPainter(const RiskStudy& study) : study_(study) {}

QRectF RiskPainter::panelRect(const QRectF& target, int panel) const {
    // The body lies below the heading with 8 px side margins, and panels 0 to 3 fill it left to
    // right, then top to bottom, each losing 8 px as a gap. For a 1000×700 target the body is
    // 984×644, and panel 3 sits at (500, 372) with size 484×314.
    const QRectF body = target.adjusted(8, HeadingHeight, -8, -6);
    const double w = body.width() / 2, h = body.height() / 2;
    return {body.left() + (panel % 2) * w, body.top() + (panel / 2) * h, w - 8, h - 8};
}

QRectF RiskPainter::stageBand(const QRectF& panel, size_t stage) const {
    const QRectF inside = panel.adjusted(0, PanelTitleHeight, 0, 0);
    // Splits the panel below its title into equal bands, one per stage; the max keeps a summary
    // with no stages at one band.
    const auto n = static_cast<double>(std::max<size_t>(1, summary_.Stages.size()));
    return {inside.left(), inside.top() + inside.height() * static_cast<double>(stage) / n, inside.width(),
            inside.height() / n};
}

QRectF RiskPainter::probabilityPlot(const QRectF& panel) const {
    return panel.adjusted(AxisLeft, PanelTitleHeight + 10, -6, -AxisBottom);
}

QRectF RiskPainter::probabilityBar(const QRectF& target, size_t stage, size_t condition) const {
    return barRect(probabilityPlot(panelRect(target, 0)), stage, condition);
}

// Each stage's group holds three bars, each group/4.5 wide, centred in the group and inset 3 px on
// each side. For example, with a group of 300 the bars are 66.7 wide, the first starts 50 in, and
// condition 1 is drawn from 119.7 with width 60.7. Its height is P times the plot height, and a
// stage beyond the summary gives a bar of zero height.
QRectF RiskPainter::barRect(const QRectF& plot, size_t stage, size_t condition) const {
    const auto stages = static_cast<double>(std::max<size_t>(1, summary_.Stages.size()));
    const double group = plot.width() / stages;
    const double bar = group / 4.5;
    const double left = plot.left() + group * static_cast<double>(stage) + (group - 3 * bar) / 2 +
                        bar * static_cast<double>(condition);
    double p = 0;
    if (stage < summary_.Stages.size()) p = summary_.Stages[stage].Conditions[condition].P;
    const double top = plot.bottom() - p * plot.height();
    return {left + 3, top, bar - 6, plot.bottom() - top};
}

void RiskPainter::paint(QPainter& painter, const QRectF& target) const {
    // Saving and restoring hands the caller's painter back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(target, Qt::white);
    paintHeading(painter, QRectF(target.left(), target.top(), target.width(), HeadingHeight));
    paintProbabilities(painter, panelRect(target, 0));
    paintHistograms(painter, panelRect(target, 1));
    paintTornado(painter, panelRect(target, 2));
    paintConvergence(painter, panelRect(target, 3));
    painter.restore();
}

void RiskPainter::paintHeading(QPainter& painter, const QRectF& area) const {
    painter.setPen(Qt::black);
    painter.setFont(TextFont(16, true));
    QString title = "Uncertainty";
    const std::string& project = study_.project().Header.ProjectTitle;
    if (!project.empty()) title += ": " + QString::fromStdString(project);
    // A long project title is cut with an ellipsis to fit the width.
    painter.drawText(QRectF(area.left() + 8, area.top() + 4, area.width() - 16, 22), Qt::AlignHCenter,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, int(area.width() - 16)));
    const RiskSummary& s = summary_;
    const int total = static_cast<int>(study_.samples().size());
    // Samples not yet run are subtracted from the planned total to give the count run so far.
    QString line = QString("%1 of %2 samples: %3 ok, %4 refused, %5 failed")
                       .arg(total - s.NotRun)
                       .arg(total)
                       .arg(s.Ok)
                       .arg(s.Refused)
                       .arg(s.Failed);
    line += study_.request().LatinHypercube ? "  -  Latin hypercube" : "  -  Monte Carlo";
    line += QString(", seed %1  -  ").arg(study_.request().Seed);
    QStringList inputs;
    for (const UncertainInput& in : study_.inputs())
        inputs << QString::fromLatin1(MapInputName(in.Input).data(), int(MapInputName(in.Input).size())) +
                      " " + QString::fromStdString(in.Distribution.text());
    line += inputs.join(", ");
    painter.setFont(TextFont(12));
    painter.drawText(QRectF(area.left() + 8, area.top() + 26, area.width() - 16, 18), Qt::AlignHCenter,
                     painter.fontMetrics().elidedText(line, Qt::ElideRight, int(area.width() - 16)));
}

void RiskPainter::paintProbabilities(QPainter& painter, const QRectF& area) const {
    PanelTitle(painter, area, "Probability of each condition (95 % interval)");
    Axes axes;
    axes.plot = probabilityPlot(area);
    axes.x = AxisTicks{0, 1, 1, 0, 0};
    // The probability axis is fixed at 0 to 100 %; the x axis carries no scale because barRect
    // places the bars by stage.
    axes.y = AxisTicks{0, 100, 20, 6, 0};
    axes.draw(painter, "", "Probability (%)");
    // With no stage or no ok sample, there is nothing to plot beyond the empty frame.
    if (summary_.Stages.empty() || summary_.Ok == 0) {
        Waiting(painter, axes.plot, "No sample has completed yet.");
        return;
    }
    const auto stages = static_cast<double>(summary_.Stages.size());
    const double group = axes.plot.width() / stages;
    for (size_t st = 0; st < summary_.Stages.size(); ++st) {
        const RiskStageSummary& stage = summary_.Stages[st];
        for (size_t c = 0; c < 3; ++c) {
            const Proportion& p = stage.Conditions[c];
            const QRectF rect = barRect(axes.plot, st, c);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(VerdictColor(RiskConditions[c]));
            painter.drawRect(rect);
            // The interval as a whisker over the bar's middle.
            const double mid = rect.center().x();
            painter.setPen(QPen(Qt::black, 1.5));
            // The interval's ends are fractions, so they are scaled by 100 to match the percent
            // axis.
            painter.drawLine(QPointF(mid, axes.py(100 * p.Low)), QPointF(mid, axes.py(100 * p.High)));
            painter.drawLine(QPointF(mid - 5, axes.py(100 * p.Low)), QPointF(mid + 5, axes.py(100 * p.Low)));
            painter.drawLine(QPointF(mid - 5, axes.py(100 * p.High)),
                             QPointF(mid + 5, axes.py(100 * p.High)));
            painter.setFont(TextFont(11));
            // The share above its interval; where that would leave the plot,
            // inside the bar below the interval.
            double labelTop = axes.py(100 * p.High) - 16;
            if (labelTop < axes.plot.top()) labelTop = axes.py(100 * p.Low) + 2;
            painter.drawText(QRectF(rect.left() - 20, labelTop, rect.width() + 40, 14),
                             Qt::AlignHCenter | Qt::AlignBottom, Percent(p.P));
        }
        painter.setFont(TextFont(12, true));
        painter.drawText(
            QRectF(axes.plot.left() + group * static_cast<double>(st), axes.plot.bottom() + 4, group, 16),
            Qt::AlignHCenter, QString::fromStdString(stage.Name));
        painter.setFont(TextFont(11));
        painter.drawText(
            QRectF(axes.plot.left() + group * static_cast<double>(st), axes.plot.bottom() + 20, group, 14),
            Qt::AlignHCenter, QString("%1 samples").arg(stage.Conditions[0].Total));
    }
}

void RiskPainter::paintHistograms(QPainter& painter, const QRectF& area) const {
    PanelTitle(painter, area, "Stability factor (multiple seam)");
    if (summary_.Stages.empty() || summary_.Ok == 0) {
        Waiting(painter, area.adjusted(0, PanelTitleHeight, 0, 0), "No sample has completed yet.");
        return;
    }
    for (size_t st = 0; st < summary_.Stages.size(); ++st) {
        const RiskStageSummary& stage = summary_.Stages[st];
        const QRectF band = stageBand(area, st);
        // The factors are gathered again from the samples on every paint.
        const std::vector<double> factors = StageFactors(study_, stage.Case);
        if (factors.empty()) continue;
        double low = *std::min_element(factors.begin(), factors.end());
        double high = *std::max_element(factors.begin(), factors.end());
        // A finite SuggestedLow marks a suggested value, and the range is widened so its dashed
        // lines fall inside the plot.
        const bool suggested = std::isfinite(stage.SuggestedLow);
        if (suggested) {
            low = std::min(low, stage.SuggestedLow);
            high = std::max(high, stage.SuggestedHigh);
        }
        Axes axes;
        axes.plot = band.adjusted(AxisLeft, 18, -6, -AxisBottom);
        axes.x = AxisTicks::Fit(low, high);
        // About the square root of the samples in bins, 5 to 30 of them.
        const int bins = std::clamp(static_cast<int>(std::lround(std::sqrt(double(factors.size())))), 5, 30);
        const double width = (axes.x.High - axes.x.Low) / bins;
        std::vector<int> counts(static_cast<size_t>(bins), 0);
        // The clamp puts a factor at or beyond High into the last bin: with Low 1, width 0.1 and
        // 10 bins, a factor of 2.0 gives index 10, which becomes 9.
        for (double f : factors)
            ++counts[static_cast<size_t>(
                std::clamp(static_cast<int>((f - axes.x.Low) / width), 0, bins - 1))];
        // The count axis is fitted to the tallest bin.
        axes.y = CountTicks(*std::max_element(counts.begin(), counts.end()));
        painter.setPen(Qt::black);
        painter.setFont(TextFont(12, true));
        painter.drawText(QRectF(band.left() + AxisLeft, band.top(), band.width() - AxisLeft, 16),
                         Qt::AlignLeft, QString::fromStdString(stage.Name));
        // A white outline separates neighbouring bars.
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(BarColor);
        for (int b = 0; b < bins; ++b) {
            const double x0 = axes.px(axes.x.Low + b * width), x1 = axes.px(axes.x.Low + (b + 1) * width);
            const double y = axes.py(counts[static_cast<size_t>(b)]);
            painter.drawRect(QRectF(x0, y, x1 - x0, axes.plot.bottom() - y));
        }
        // Drawing the axes after the bars keeps the frame on top of them.
        axes.draw(painter, "Stability factor", "Samples");
        if (suggested) {
            painter.setPen(QPen(SuggestedColor, 2, Qt::DashLine));
            for (double v : {stage.SuggestedLow, stage.SuggestedHigh})
                painter.drawLine(QPointF(axes.px(v), axes.plot.top()),
                                 QPointF(axes.px(v), axes.plot.bottom()));
            QString note = "suggested " + Number(stage.SuggestedLow);
            // When both ends of the suggestion are equal, only one number is shown.
            if (stage.SuggestedHigh != stage.SuggestedLow) note += " to " + Number(stage.SuggestedHigh);
            note += ": below in " + Percent(stage.BelowSuggested.P);
            painter.setPen(SuggestedColor);
            painter.setFont(TextFont(11));
            painter.drawText(QRectF(band.left() + AxisLeft, band.top(), band.width() - AxisLeft - 6, 16),
                             Qt::AlignRight, note);
        }
    }
}

void RiskPainter::paintTornado(QPainter& painter, const QRectF& area) const {
    PanelTitle(painter, area, "Tornado: one input at its 10th and 90th percentile");
    const size_t inputs = study_.inputs().size();
    bool any = false;
    // A tornado end stays non-finite until its calculation ends, so the panel waits until at least
    // one end exists in any stage.
    for (const RiskStageSummary& stage : summary_.Stages)
        for (const auto& bar : stage.Tornado) any = any || std::isfinite(bar[0]) || std::isfinite(bar[1]);
    if (!any) {
        Waiting(painter, area.adjusted(0, PanelTitleHeight, 0, 0),
                "The tornado's calculations have not ended.");
        return;
    }
    // The inputs' names left of the bars, as wide as the longest.
    painter.setFont(TextFont(11));
    double labelWidth = 0;
    for (const UncertainInput& in : study_.inputs()) {
        const std::string_view caption = MapInputCaption(in.Input);
        labelWidth = std::max(
            labelWidth, QFontMetricsF(painter.font())
                            .horizontalAdvance(QString::fromLatin1(caption.data(), int(caption.size()))));
    }
    // Adds a 16 px gap between the longest name and the plot.
    labelWidth += 16;
    for (size_t st = 0; st < summary_.Stages.size(); ++st) {
        const RiskStageSummary& stage = summary_.Stages[st];
        const QRectF band = stageBand(area, st);
        // Each stage's range covers only its finite ends, and a stage with none is skipped.
        double low = std::numeric_limits<double>::infinity(), high = -low;
        for (const auto& bar : stage.Tornado)
            for (double v : bar)
                if (std::isfinite(v)) low = std::min(low, v), high = std::max(high, v);
        if (!std::isfinite(low)) continue;
        Axes axes;
        axes.plot = band.adjusted(labelWidth, 18, -10, -AxisBottom);
        axes.x = AxisTicks::Fit(low, high);
        // The y axis only spans one row per input; its ticks are never drawn.
        axes.y = AxisTicks{0, double(inputs), 1, 2, 0};
        painter.setPen(Qt::black);
        painter.setFont(TextFont(12, true));
        painter.drawText(QRectF(band.left() + 4, band.top(), band.width() - 8, 16), Qt::AlignLeft,
                         QString::fromStdString(stage.Name));
        // The input that moves the factor most on top.
        std::vector<size_t> order(inputs);
        std::iota(order.begin(), order.end(), size_t{0});
        auto span = [&](size_t k) {
            const auto& b = stage.Tornado[k];
            // A span of -1 sorts rows with a missing end below every complete one, and stable_sort
            // keeps the input order among equal spans.
            return std::isfinite(b[0]) && std::isfinite(b[1]) ? std::abs(b[1] - b[0]) : -1.0;
        };
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return span(a) > span(b); });
        // Each input gets an equal row, and the bar and marks sit on the row's middle line.
        const double row = axes.plot.height() / static_cast<double>(inputs);
        for (size_t r = 0; r < inputs; ++r) {
            const size_t k = order[r];
            const double y = axes.plot.top() + row * (static_cast<double>(r) + 0.5);
            const std::string_view caption = MapInputCaption(study_.inputs()[k].Input);
            painter.setPen(Qt::black);
            painter.setFont(TextFont(11));
            painter.drawText(QRectF(band.left(), y - 8, labelWidth - 6, 16),
                             Qt::AlignRight | Qt::AlignVCenter,
                             QString::fromLatin1(caption.data(), int(caption.size())));
            const auto& b = stage.Tornado[k];
            // The bar is at most 18 px tall, or 60 % of the row on crowded plots.
            const double h = std::min(18.0, row * 0.6);
            if (std::isfinite(b[0]) && std::isfinite(b[1])) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(BarColor);
                const double x0 = axes.px(std::min(b[0], b[1])), x1 = axes.px(std::max(b[0], b[1]));
                // The minimum width of 1 keeps a bar whose two ends coincide visible as a line.
                painter.drawRect(QRectF(x0, y - h / 2, std::max(1.0, x1 - x0), h));
            }
            // Open mark: the input at its 10th percentile; filled: at its 90th.
            for (int end = 0; end < 2; ++end) {
                if (!std::isfinite(b[static_cast<size_t>(end)])) continue;
                painter.setPen(QPen(Qt::black, 1.5));
                painter.setBrush(end == 1 ? QBrush(Qt::black) : QBrush(Qt::white));
                painter.drawEllipse(QPointF(axes.px(b[static_cast<size_t>(end)]), y), 4.5, 4.5);
            }
        }
        axes.draw(painter, "Stability factor  (open: 10th, filled: 90th percentile)", "", false);
    }
}

void RiskPainter::paintConvergence(QPainter& painter, const QRectF& area) const {
    PanelTitle(painter, area, "Probability of RED as the samples come in");
    Axes axes;
    axes.plot = area.adjusted(AxisLeft, PanelTitleHeight + 10, -10, -AxisBottom - 18);
    const int total = static_cast<int>(study_.samples().size());
    // The x axis spans the whole planned sample count, not only the samples finished so far.
    axes.x = CountTicks(total);
    // A point stands once all of its first samples have finished; until
    // then it would repeat the samples of the points before it.
    int finished = 0;
    while (finished < total && study_.sampleFinished(static_cast<size_t>(finished))) ++finished;
    // A point based on the first n samples is shown only when it has samples and all n have
    // finished.
    auto shown = [finished](int n, const Proportion& p) { return p.Total > 0 && n <= finished; };
    double top = 0;
    for (const RiskStageSummary& stage : summary_.Stages)
        for (const auto& [n, p] : stage.RedConvergence)
            if (shown(n, p)) top = std::max(top, 100 * p.High);
    // The top follows the highest shown upper bound, with at least 1 % so the axis has a span.
    axes.y = AxisTicks::Fit(0, std::max(top, 1.0));
    // A probability ends at 100 %.
    if (axes.y.High > 100) {
        // If Fit gave a step of 20 and a High of 120, High becomes 100 and Count becomes 6.
        axes.y.High = std::ceil(100 / axes.y.Step - 1e-9) * axes.y.Step;
        axes.y.Count = static_cast<int>(std::lround(axes.y.High / axes.y.Step)) + 1;
    }
    axes.draw(painter, "Samples  (bars: 95 % interval)", "P(RED) (%)");
    // The note appears while the first stage's first point still waits for its samples.
    if (!summary_.Stages.empty() && !summary_.Stages[0].RedConvergence.empty() &&
        summary_.Stages[0].RedConvergence[0].first > finished)
        Waiting(painter, axes.plot,
                QString("The first point stands once the first %1 samples are done.")
                    .arg(summary_.Stages[0].RedConvergence[0].first));
    double legend = axes.plot.left();
    // At most two stages are traced, one for each colour in StageColors.
    for (size_t st = 0; st < summary_.Stages.size() && st < 2; ++st) {
        const RiskStageSummary& stage = summary_.Stages[st];
        const QColor color = StageColors[st];
        QPainterPath line;
        bool started = false;
        for (const auto& [n, p] : stage.RedConvergence) {
            if (!shown(n, p)) continue;
            const QPointF at(axes.px(n), axes.py(100 * p.P));
            painter.setPen(QPen(color, 1));
            painter.drawLine(QPointF(at.x(), axes.py(100 * p.Low)), QPointF(at.x(), axes.py(100 * p.High)));
            painter.setBrush(color);
            painter.drawEllipse(at, 3.5, 3.5);
            // The first shown point starts the path and each later one extends it.
            started ? line.lineTo(at) : line.moveTo(at);
            started = true;
        }
        painter.setPen(QPen(color, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
        // The legend below the axis title.
        const double y = axes.plot.bottom() + 44;
        painter.drawLine(QPointF(legend, y), QPointF(legend + 24, y));
        painter.setPen(Qt::black);
        painter.setFont(TextFont(11));
        const QString name = QString::fromStdString(stage.Name);
        painter.drawText(QRectF(legend + 30, y - 8, 220, 16), Qt::AlignLeft | Qt::AlignVCenter, name);
        // The next legend entry starts after the swatch, a gap and this name's width.
        legend += 40 + QFontMetricsF(painter.font()).horizontalAdvance(name);
    }
}

}  // namespace vesk
