#pragma once
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

#include "base/messages.h"

namespace vesk {

// Draws a picture into `target`, a rectangle in logical (device-independent)
// units of the picture's own size. The same routine paints the window, the
// printer, a bitmap and the vector files, so every output is drawn afresh at
// its own resolution instead of scaling a screen grab.
using PicturePainter = std::function<void(QPainter& painter, const QRectF& target)>;

// Writes the picture to `path`; the suffix chooses the format: ".png" and
// ".bmp" (bitmaps at `pixelRatio` device pixels per logical unit, white
// background), ".svg" and ".pdf" (vector, PDF on one page of the picture's
// proportions). The file is written to a temporary name and renamed, so a
// failed save leaves no half-written file. False with `error` set on failure.
bool SavePicture(const QString& path, QSize logicalSize, const PicturePainter& paint, QString& error,
                 qreal pixelRatio = 2.0);

// The save dialog offering PNG, SVG, PDF and BMP; "" when cancelled.
QString AskPictureFileName(QWidget* parent, const Messenger& msg, const QString& folder,
                           const QString& baseName);

// Prints the picture on one page, scaled to the page's printable area with its
// proportions kept, at the printer's resolution.
bool PrintPicture(QPrinter& printer, QSize logicalSize, const PicturePainter& paint);

}  // namespace vesk
