/*
 * Keeps a copy of the dialog values and repaints the sketch from it; setValues also records which
 * of the 29 sketches those values match.
 */
#include "retreat/gui/ondar_sketch_widget.h"

#include <QPainter>

#include "retreat/gui/ondar_sketch_painter.h"
#include "retreat/ondar_dialog_rules.h"

namespace vesk {

OndarSketchWidget::OndarSketchWidget(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void OndarSketchWidget::setValues(const OndarParams& values, int16_t unitSystem) {
    values_ = values;
    unitSystem_ = unitSystem;
    sketchIndex_ = OndarSketchIndex(values.LoadingCondition, values.LeaveRowA != 0, values.LeaveRowB != 0,
                                    values.LeaveRowC != 0, values.LeaveRowD != 0);
    update();
}

void OndarSketchWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A fresh painter is built from the stored copy on each paint and fills the whole widget.
    OndarSketchPainter(values_, unitSystem_).paint(painter, rect());
}

}  // namespace vesk
