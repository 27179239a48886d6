#include "base/gui/dialog_image.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace vesk {

void copyDialogImageToClipboard(QWidget* widget) {
    if (!widget) return;
    // grab() renders at the widget's device pixel ratio, so a 2x screen gives
    // twice the pixels; the image keeps that ratio for applications that read it.
    const QImage image = widget->grab().toImage();
    QApplication::clipboard()->setImage(image);
}

}  // namespace vesk
