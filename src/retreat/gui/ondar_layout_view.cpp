/*
 * A widget that keeps one OndarLayoutPainter and paints it over its whole rectangle; setDrawing
 * replaces it and schedules a repaint.
 */
#include "retreat/gui/ondar_layout_view.h"

#include <QPainter>
#include <utility>

namespace vesk {

OndarLayoutView::OndarLayoutView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // No automatic background is needed, because paint fills the target white itself.
    setAutoFillBackground(false);
}

void OndarLayoutView::setDrawing(OndarLayoutPainter drawing) {
    drawing_ = std::move(drawing);
    update();
}

void OndarLayoutView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawing_.paint(painter, QRectF(rect()));
}

}  // namespace vesk
