#pragma once
#include <QRectF>
#include <QSize>
#include <QString>

#include "analysis/risk_summary.h"

class QPainter;

namespace vesk {

class RiskStudy;

// Draws an uncertainty study into a rectangle of logical pixels: a heading
// with the project and the counts of samples, and four panels: the
// probability of each stage's conditions as bars in the verdict colours with
// their 95 % intervals, a histogram of each stage's stability factor with
// its suggested value, the tornado, and the probability of red as the
// samples come in. One routine paints the window, the printer and the
// picture files. It draws the summary it was last given and reads only the
// samples the study has finished, so the window can repaint while the study
// runs.
class RiskPainter {
public:
    explicit RiskPainter(const RiskStudy& study);

    void setSummary(const RiskSummary& summary) { summary_ = summary; }
    const RiskSummary& summary() const { return summary_; }

    // The picture's usual size.
    static QSize logicalSize() { return {1040, 720}; }

    void paint(QPainter& painter, const QRectF& target) const;

    // The four panels inside `target`: 0 probabilities, 1 histograms,
    // 2 tornado, 3 convergence.
    QRectF panelRect(const QRectF& target, int panel) const;
    // The bar of condition `condition` (GREEN, YELLOW, RED) of stage `stage`.
    QRectF probabilityBar(const QRectF& target, size_t stage, size_t condition) const;

private:
    void paintHeading(QPainter& painter, const QRectF& area) const;
    void paintProbabilities(QPainter& painter, const QRectF& area) const;
    void paintHistograms(QPainter& painter, const QRectF& area) const;
    void paintTornado(QPainter& painter, const QRectF& area) const;
    void paintConvergence(QPainter& painter, const QRectF& area) const;
    // The plot of the probabilities (0 to 100 %) inside its panel.
    QRectF probabilityPlot(const QRectF& panel) const;
    QRectF barRect(const QRectF& plot, size_t stage, size_t condition) const;
    // The share of a panel for stage `stage` when the stages sit one below
    // the other.
    QRectF stageBand(const QRectF& panel, size_t stage) const;

    const RiskStudy& study_;
    RiskSummary summary_;
};

}  // namespace vesk
