#pragma once
#include <QFrame>
#include <cstdint>

#include "project/vesk_params.h"

namespace vesk {

// Shows the layout sketch of a geometry, redrawn whenever it is given new
// values; it keeps the drawing's proportions at any size.
class LayoutSketchWidget : public QFrame {
    Q_OBJECT
public:
    explicit LayoutSketchWidget(QWidget* parent = nullptr);

    void setSketch(const VeskParams& geometry, int16_t unitSystem);
    const VeskParams& geometry() const { return geometry_; }
    int16_t unitSystem() const { return unitSystem_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VeskParams geometry_;
    int16_t unitSystem_ = 0;
};

}  // namespace vesk
