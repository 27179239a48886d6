#pragma once
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "retreat/ondar_layout_geometry.h"
#include "retreat/ondar_plot_text.h"

class QPainter;

namespace vesk {

struct OndarModelState;
struct OndarParams;
struct Settings;

// Draws the retreat layout to scale: the title line, the pillars in their
// plan shape with the plot's value on the labelled rows, the barriers with
// their slab cuts, the side gobs (hatched; a break line marks a schematic
// width) and the dimension lines. One routine for the window, the dialog's
// picture, the printer and the picture files: it works in the logical units
// of `target`, so every device draws it at its own resolution.
class OndarLayoutPainter {
public:
    // The smallest pillar label, in the picture's logical pixels, that can
    // still be read on the screen and in a saved picture.
    static constexpr double MinimumLabelPixels = 9;

    OndarLayoutPainter() = default;
    // `labels` holds one text per label of the layout ("" draws none).
    OndarLayoutPainter(OndarLayoutGeometry layout, QString title, QStringList labels);

    // The drawing of a working copy (project units) for a plot type, with
    // the values of `results` (report units) on the pillars.
    static OndarLayoutPainter forPlot(const OndarParams& work, int16_t unitSystem, const Settings& options,
                                      const OndarModelState& results, OndarPlotType type);

    void paint(QPainter& painter, const QRectF& target) const;

    const OndarLayoutGeometry& layout() const { return layout_; }
    const QString& title() const { return title_; }
    const QStringList& labels() const { return labels_; }

private:
    OndarLayoutGeometry layout_;
    QString title_;
    QStringList labels_;
};

}  // namespace vesk
