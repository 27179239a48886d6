#pragma once
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>
#include <array>
#include <cstdint>

#include "longwall/kavo_layout_geometry.h"

class QPainter;

namespace vesk {

struct KavoModelState;
struct KavoParams;
struct Settings;

// One pillar label of the plot as drawn: inside its pillar, or above the
// pillar system with a leader down to its column when it cannot be read
// inside.
struct KavoPlotLabel {
    int Column = 0;
    QString Text;
    QRectF Box;  // in the target area's coordinates
    int PixelSize = 0;
    QLineF Leader;  // null for a label inside its pillar
};

// What the plot shows in the pillars of row 4 and names in its caption.
enum class KavoPlotMode {
    PillarDimensions = 1,
    UnitPillarStrength = 2,
    UnitPillarStrengthR = 3,
    LoadBearingCapacity = 4,
    LoadBearingCapacityR = 5,
};

// The gate-entry pillar system in plan, to scale, drawn by one routine for
// every surface: the input dialog's sketch (outlines only) and the plot window
// with its printed and saved copies (dimension lines, pillar labels and the
// caption as well). Layout units are the project's length units, y upwards;
// the drawing is the square 0..Width x 0..Height of the layout, fitted into
// the target area.
//
// With angled crosscuts (advanced geometry) a column's crosscuts run at its
// own angle to the entries and repeat at its own spacing, so the column is
// sheared: its pillars are parallelograms whose sides along the entries are
// the crosscut spacing less the entry width.
class KavoPlotPainter {
public:
    // The outlines only: standard geometry with the plot window's margins.
    KavoPlotPainter(float entryWidth, float crosscutSpacing, int entries,
                    const std::array<float, 6>& entryCenters);
    // Per-pillar crosscut angles (degrees, 90 = square) and spacings [1..4];
    // a column whose angle is too flat to draw or whose spacing does not
    // exceed the entry width keeps the standard crosscuts.
    void setAngledCrosscuts(const std::array<float, 6>& angles, const std::array<float, 6>& spacings);

    // Everything the plot window adds: the dimension lines the options ask
    // for, the row-4 labels of `mode` and the caption. `results` are the last
    // run's per-pillar values in report units; `unitSystem` the project's.
    void setPlotContent(KavoPlotMode mode, const Settings& options, int16_t unitSystem,
                        const KavoModelState& results);
    // The sketch numbers the entries along the bottom instead, and fills its
    // box with the pillars and their margins rather than the square drawing.
    void setSketchStyle(bool on) { sketchStyle_ = on; }

    KavoPlotMode mode() const { return mode_; }
    const KavoLayoutGeometry& geometry() const { return layout_; }
    // Pillar outlines in layout units, row by row; empty for a zero extent.
    QVector<QPolygonF> pillarOutlines() const;
    // Layout units to `area`: the whole drawing (and any sheared pillar
    // beyond it), or in the sketch style the pillars with the layout's
    // margins around them; centred, to scale, y upwards.
    QTransform layoutToArea(const QRectF& area) const;

    // Row-4 label of column `column` (1-based) and the caption, for the mode.
    QString pillarLabel(int column) const;
    QString caption() const;

    // The smallest label size that still reads on the screen and in a saved
    // picture; a label that needs less goes outside its pillar.
    static constexpr int MinimumLabelPixels = 10;
    // Where the dimension lines of the plot options go in `area`, each with
    // its end ticks and its lengths: the entry spacings below the pillars and
    // the crosscut spacings in the left margin. No label is placed on them.
    QVector<QRectF> dimensionBoxes(const QRectF& area) const;
    // Where the row-4 labels go in `area`.
    QVector<KavoPlotLabel> labelPlacements(const QRectF& area) const;

    // Draws into `area` of the painter's current (logical) coordinates.
    void paint(QPainter& painter, const QRectF& area) const;

private:
    struct Column;
    Column column(int i) const;
    QRectF drawingBounds() const;  // layout units, y upwards (bottom() is the top)
    void paintDimensions(QPainter& painter, const QTransform& toArea) const;
    void paintLabels(QPainter& painter, const QRectF& area) const;
    void paintEntryNumbers(QPainter& painter, const QTransform& toArea) const;

    KavoLayoutGeometry layout_;
    float entryWidth_ = 0;
    float crosscutSpacing_ = 0;
    std::array<float, 6> centers_{};
    std::array<float, 6> angles_{};
    std::array<float, 6> spacings_{};

    bool plotContent_ = false;
    bool sketchStyle_ = false;
    bool entryDimensions_ = false;
    bool crosscutDimensions_ = false;
    KavoPlotMode mode_ = KavoPlotMode::PillarDimensions;
    int16_t unitSystem_ = 0;
    bool strengthInPsf_ = false;
    bool loadInTons_ = false;
    std::array<std::array<float, 6>, 4> values_{};  // modes 2..5, [1..5] pillars
};

}  // namespace vesk
