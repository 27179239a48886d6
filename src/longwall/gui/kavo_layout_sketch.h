#pragma once
#include <QWidget>

#include "longwall/kavo_layout_geometry.h"

namespace vesk {

// The layout sketch of the longwall input dialog: the pillars of the gate
// road in plan, to scale, with the entries numbered along the bottom. It is
// redrawn from the dialog's values as the user types.
class KavoLayoutSketch : public QWidget {
    Q_OBJECT
public:
    explicit KavoLayoutSketch(QWidget* parent = nullptr);

    void setLayoutValues(float entryWidth, float crosscutSpacing, int entries,
                         const std::array<float, 6>& entryCenters);
    const KavoLayoutGeometry& geometry() const { return layout_; }
    // The drawing area in widget coordinates (a square, centred).
    QRectF drawingArea() const;
    // Where a layout point lands in the widget.
    QPointF toWidget(float x, float y) const;

    QSize sizeHint() const override { return {260, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KavoLayoutGeometry layout_;
    float entryWidth_ = 0;
    std::array<float, 6> centers_{};
};

}  // namespace vesk
