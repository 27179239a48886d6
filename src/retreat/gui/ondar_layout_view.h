#pragma once
#include <QWidget>

#include "retreat/gui/ondar_layout_painter.h"

namespace vesk {

// The picture surface of the retreat layout drawing (the plot window's and
// the input dialog's): paints what it was last given.
class OndarLayoutView : public QWidget {
    Q_OBJECT
public:
    explicit OndarLayoutView(QWidget* parent = nullptr);

    void setDrawing(OndarLayoutPainter drawing);
    const OndarLayoutPainter& drawing() const { return drawing_; }
    QSize sizeHint() const override { return {480, 480}; }
    QSize minimumSizeHint() const override { return {200, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OndarLayoutPainter drawing_;
};

}  // namespace vesk
