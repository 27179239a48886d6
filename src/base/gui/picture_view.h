#pragma once
#include <QWidget>

#include "base/gui/picture_output.h"

namespace vesk {

// A drawing surface that paints a picture (PicturePainter) over the whole
// widget, at the picture's usual size unless the layout gives it another.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(PicturePainter paint, QSize usualSize, QWidget* parent = nullptr);

    QSize sizeHint() const override { return usualSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PicturePainter paint_;
    QSize usualSize_;
};

}  // namespace vesk
