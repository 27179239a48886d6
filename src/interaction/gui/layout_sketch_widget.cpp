/*
 * Shows the layout sketch in a white, framed panel. setSketch keeps the geometry and unit system
 * and asks for a repaint. Each paint event builds a new LayoutSketchPainter from the stored
 * values.
 */
#include "interaction/gui/layout_sketch_widget.h"

#include <QPainter>

#include "interaction/gui/layout_sketch_painter.h"

namespace vesk {

LayoutSketchWidget::LayoutSketchWidget(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void LayoutSketchWidget::setSketch(const VeskParams& geometry, int16_t unitSystem) {
    // An unchanged sketch skips the repaint.
    if (geometry == geometry_ && unitSystem == unitSystem_) return;
    geometry_ = geometry;
    unitSystem_ = unitSystem;
    update();
}

QSize LayoutSketchWidget::sizeHint() const {
    return QSize(560, 348);
}

QSize LayoutSketchWidget::minimumSizeHint() const {
    return QSize(380, 236);
}

void LayoutSketchWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Painting into contentsRect keeps the sketch inside the frame's border.
    LayoutSketchPainter(geometry_, unitSystem_).paint(painter, contentsRect());
}

}  // namespace vesk
