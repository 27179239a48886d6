#pragma once
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>

#include "project/vesk_params.h"

class QPainter;
class QPointF;

namespace vesk {

// The layout sketch of the geometry dialog: a vertical section through the
// two seams, drawn from the geometry itself. The active seam's workings
// (longwall gate road or room-and-pillar section) sit above or below the
// previous seam, which holds a gob beside solid coal or a remnant pillar
// between two gobs; the interburden, the previous seam's thickness and the
// gob and remnant widths are dimensioned with the project's values and units.
// The section is drawn on a fixed canvas and scaled into the area, so the
// dialog, the large view and the printer show the same picture.
class LayoutSketchPainter {
public:
    LayoutSketchPainter(const VeskParams& geometry, int16_t unitSystem);

    // The sketch of a combination: 4 x mining mode + 2 x previous mining +
    // vertical position (0..7).
    static int pictureIndex(const VeskParams& geometry);

    // Width to height of the drawing.
    static QSizeF canvasSize() { return {900, 560}; }

    // Paints the sketch centred in `area`, as large as it fits with its
    // proportions kept, on a white ground.
    void paint(QPainter& painter, const QRectF& area) const;

    // The one-line title of the combination ("Longwall over a gob ...").
    QString title() const;

private:
    struct Band {
        double top;
        double bottom;
    };

    void paintPreviousSeam(QPainter& p, const Band& seam, bool dimensionsBelow) const;
    void paintActiveSeam(QPainter& p, const Band& seam, bool labelAbove, double workingsCentre) const;
    void paintInterburden(QPainter& p, const Band& rock, const Band& previous) const;
    QString length(float value) const;

    VeskParams geometry_;
    int16_t unitSystem_;
};

}  // namespace vesk
