#pragma once
#include <QWidget>
#include <cstdint>

#include "project/ondar_params.h"

namespace vesk {

// Shows the layout sketch of the retreat dialog; the dialog hands it the
// current values whenever a field changes.
class OndarSketchWidget : public QWidget {
    Q_OBJECT
public:
    explicit OndarSketchWidget(QWidget* parent = nullptr);
    void setValues(const OndarParams& values, int16_t unitSystem);
    // The sketch (0..28) on show.
    int sketchIndex() const { return sketchIndex_; }
    QSize sizeHint() const override { return {400, 380}; }
    QSize minimumSizeHint() const override { return {260, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OndarParams values_;
    int16_t unitSystem_ = 0;
    int sketchIndex_ = 0;
};

}  // namespace vesk
