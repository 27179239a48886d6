#pragma once
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <string>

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
// proportions kept, at the printer's resolution. A `footer` line (what was
// printed: project, file, date) goes below the picture, in the page's area.
bool PrintPicture(QPrinter& printer, QSize logicalSize, const PicturePainter& paint,
                  const QString& footer = QString());

// The size, `width` logical units wide, of a picture that fills the
// printable area of `printer`'s page (less a footer line): a picture drawn
// afresh for each size (a chart) is laid out to the page's proportions.
QSize PageShapedSize(QPrinter& printer, int width);

// "Print Preview" of a one-page picture on a landscape page: `drawPage`
// draws it on the printer it is given, as printing does; the preview's own
// Print prints it.
void PreviewPicturePage(QWidget* parent, const std::function<void(QPrinter&)>& drawPage);

// The footer of a printed picture: "Project title  -  /data/file.VSK  -
// 2026-12-13 09:41" (no title or file for a project without them).
QString PrintFooter(const std::string& projectTitle, const std::string& projectFile);

}  // namespace vesk
