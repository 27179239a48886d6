/*
 * Hands each repaint to the shared DesignMapPainter over the widget's whole rectangle, and maps
 * mouse positions to cells through the same painter and rectangle, so the reported cell is the one
 * drawn under the pointer; (-1, -1) means no cell.
 */
#include "analysis/gui/design_map_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "analysis/gui/design_map_painter.h"

namespace vesk {

DesignMapView::DesignMapView(const DesignMapPainter& painter, QWidget* parent)
    : QWidget(parent), painter_(painter) {
    setObjectName("mapView");
    setMouseTracking(true);
    setMinimumSize(560, 380);
}

QSize DesignMapView::sizeHint() const {
    return DesignMapPainter::logicalSize();
}

void DesignMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter_.paint(painter, rect());
}

void DesignMapView::mouseMoveEvent(QMouseEvent* event) {
    const auto cell = painter_.cellAt(rect(), event->position());
    if (cell)
        emit cellHovered(cell->first, cell->second);
    else
        emit cellHovered(-1, -1);
}

void DesignMapView::leaveEvent(QEvent*) {
    emit cellHovered(-1, -1);
}

}  // namespace vesk
