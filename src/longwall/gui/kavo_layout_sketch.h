#pragma once
#include <QPolygonF>
#include <QTransform>
#include <QVector>
#include <QWidget>

#include "longwall/gui/kavo_plot_painter.h"

namespace vesk {

// The layout sketch of the longwall input dialog: the pillars of the gate
// road in plan, to scale, with the entries numbered along the bottom. It is
// redrawn from the dialog's values as the user types, by the painter of the
// plot window (outlines only). With per-pillar crosscut angles and spacings
// (advanced geometry) a column's crosscuts run at its angle to the entries
// and repeat at its own spacing.
class KavoLayoutSketch : public QWidget {
    Q_OBJECT
public:
    explicit KavoLayoutSketch(QWidget* parent = nullptr);

    void setLayoutValues(float entryWidth, float crosscutSpacing, int entries,
                         const std::array<float, 6>& entryCenters);
    // Per-pillar crosscut angles (degrees, 90 = perpendicular) and spacings,
    // [1..4]; a column with a zero angle or spacing keeps the standard one.
    void setAdvancedValues(const std::array<float, 6>& angles, const std::array<float, 6>& spacings);

    const KavoLayoutGeometry& geometry() const { return painter_.geometry(); }
    // Outlines of the pillars in layout units (y upwards), row by row.
    QVector<QPolygonF> pillarOutlines() const;
    // Layout units to widget pixels: the whole drawing, centred, to scale.
    QTransform layoutToWidget() const;

    QSize sizeHint() const override { return {260, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF drawingArea() const;

    KavoPlotPainter painter_{0, 0, 2, {}};
    std::array<float, 6> angles_{};
    std::array<float, 6> spacings_{};
};

}  // namespace vesk
