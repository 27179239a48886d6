/*
 * Each paint event calls the stored PicturePainter with the widget's full rectangle, drawing the
 * picture afresh.
 */
#include "base/gui/picture_view.h"

#include <QPainter>
#include <utility>

namespace vesk {

PictureView::PictureView(PicturePainter paint, QSize usualSize, QWidget* parent)
    : QWidget(parent), paint_(std::move(paint)), usualSize_(usualSize) {}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_(painter, QRectF(rect()));
}

}  // namespace vesk
