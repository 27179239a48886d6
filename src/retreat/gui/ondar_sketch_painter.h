#pragma once
#include <QRectF>
#include <QString>
#include <cstdint>

#include "project/ondar_params.h"

class QFont;
class QPainter;

namespace vesk {

// The layout sketch of the retreat input dialog, drawn from the dialog's
// values: a plan view of the panel with its pillar columns (one per pair of
// entries, crosscuts at the crosscut angle), the active mining zone at the
// pillar line, and by loading condition the active gob, the side barriers
// with their gobs, the bleeder rows A..D and the slab cuts. The 29 sketches
// of the dialog are the combinations of loading condition and leave rows
// (OndarSketchIndex); the values only change proportions and labels.
class OndarSketchPainter {
public:
    OndarSketchPainter(const OndarParams& values, int16_t unitSystem);

    // Draws the sketch inside `area` (nothing outside it).
    void paint(QPainter& painter, const QRectF& area) const;

    // The loading condition and leave rows that sketch `index` (0..28) stands
    // for, written into `values`.
    static void applySketchLayout(int index, OndarParams& values);

    // Where paint puts the parts of the sketch in `area` with the
    // application's font: the active gob ahead of the pillar line, a side's
    // barrier and the slab cut taken from it (empty where there is none).
    QRectF activeGobBox(const QRectF& area) const;
    QRectF barrierBox(const QRectF& area, bool first) const;
    QRectF slabCutBox(const QRectF& area, bool first) const;

    // The narrowest slab cut drawn, so that a thin cut can still be seen.
    static constexpr double MinimumSlabCutPixels = 3;

private:
    struct Frame;
    Frame frameIn(const QRectF& area, const QFont& font) const;
    bool hasSideGob(bool first) const;
    QRectF barrierIn(const Frame& frame, bool first) const;
    QRectF slabCutIn(const Frame& frame, bool first) const;
    void paintPanel(QPainter& painter, const Frame& frame) const;
    void paintSide(QPainter& painter, const Frame& frame, bool first) const;
    void paintCaption(QPainter& painter, const QRectF& area, const Frame& frame) const;
    QString captionTitle() const;
    QString captionFacts() const;

    OndarParams values_;
    int16_t unitSystem_ = 0;
};

}  // namespace vesk
