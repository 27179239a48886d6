/*
 * Renders a PicturePainter to files, to printers and to a print preview. SavePicture picks a
 * renderer by the path's suffix; each renderer draws the picture into an in-memory buffer, and the
 * bytes are then handed to SaveWholeFile. Printing fits the picture into the page's printable area
 * above an optional footer line. PageShapedSize and PrintFooter supply the size and footer text
 * that printing callers pass on to PrintPicture.
 */
#include "base/gui/picture_output.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>
#include <QSvgGenerator>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string_view>

#include "base/gui/save_file_dialog.h"
#include "base/whole_file.h"

namespace vesk {
namespace {

// Maps the picture's logical rectangle into `area`, centred, proportions kept.
void FitInto(QPainter& painter, const QRectF& area, QSize logicalSize) {
    // Uniform scale by the tighter dimension, then the slack is split evenly. A 400x300 picture in
    // an 800x400 area gets scale 4/3 and is drawn 533x400, shifted about 133 right and 0 down.
    const qreal scale = std::min(area.width() / logicalSize.width(), area.height() / logicalSize.height());
    painter.translate(area.x() + (area.width() - logicalSize.width() * scale) / 2,
                      area.y() + (area.height() - logicalSize.height() * scale) / 2);
    painter.scale(scale, scale);
}

QByteArray BitmapBytes(QSize logicalSize, const PicturePainter& paint, qreal pixelRatio, const char* format) {
    // The image has pixelRatio device pixels per logical unit: 400x300 at 2.0 is 800x600, and the
    // painter's scale lets paint keep drawing in logical units.
    QImage image(logicalSize * pixelRatio, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block, so it is ended before the image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(pixelRatio, pixelRatio);
        paint(painter, QRectF(QPointF(0, 0), logicalSize));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray SvgBytes(QSize logicalSize, const PicturePainter& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(logicalSize);
    // Size and view box both equal the logical size, so one logical unit is one SVG user unit.
    svg.setViewBox(QRect(QPoint(0, 0), logicalSize));
    svg.setTitle("Vesk");
    QPainter painter(&svg);
    paint(painter, QRectF(QPointF(0, 0), logicalSize));
    painter.end();
    return bytes;
}

QByteArray PdfBytes(QSize logicalSize, const PicturePainter& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle("Vesk");
    // One page of the picture's proportions, a logical unit taken as a point.
    pdf.setPageSize(QPageSize(QSizeF(logicalSize), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    painter.setRenderHint(QPainter::Antialiasing);
    // The viewport is the whole page in device units; FitInto maps the logical picture onto it.
    FitInto(painter, QRectF(painter.viewport()), logicalSize);
    paint(painter, QRectF(QPointF(0, 0), logicalSize));
    painter.end();
    return bytes;
}

}  // namespace

bool SavePicture(const QString& path, QSize logicalSize, const PicturePainter& paint, QString& error,
                 qreal pixelRatio) {
    // The suffix is lower-cased, so PHOTO.PNG is treated as png.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == "svg") {
        bytes = SvgBytes(logicalSize, paint);
    } else if (suffix == "pdf") {
        bytes = PdfBytes(logicalSize, paint);
    } else if (suffix == "png" || suffix == "bmp") {
        bytes = BitmapBytes(logicalSize, paint, pixelRatio, suffix == "png" ? "PNG" : "BMP");
    } else {
        error = "Unknown picture type: " + path;
        return false;
    }
    // An empty buffer means rendering produced nothing and is reported as an I/O error. Otherwise
    // a positive result from SaveWholeFile is read as an errno value and a negative one as a path
    // that is not a regular file.
    const int result =
        bytes.isEmpty()
            ? EIO
            : SaveWholeFile(path.toStdString(),
                            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (result != 0) {
        error = "Cannot write " + path +
                (result > 0 ? ": " + QString::fromLocal8Bit(std::strerror(result))
                            : QString(": not a regular file"));
        return false;
    }
    return true;
}

QString AskPictureFileName(QWidget* parent, const Messenger& msg, const QString& folder,
                           const QString& baseName) {
    // The suggested name ends in .png, matching the first filter.
    return AskSaveFileName(parent, msg, "Save Picture", folder + "/" + baseName + ".png",
                           {{"PNG image (*.png)", "png"},
                            {"SVG drawing (*.svg)", "svg"},
                            {"PDF document (*.pdf)", "pdf"},
                            {"Bitmap (*.bmp)", "bmp"}});
}

namespace {

// The footer's line: 9 points, as the report pages print.
constexpr int FooterPoints = 9;

int FooterHeight(QPrinter& printer) {
    QFont font;
    font.setPointSize(FooterPoints);
    // Two lines of the 9-point font at the printer's resolution, which leaves a line of space
    // above the footer text.
    return QFontMetrics(font, &printer).height() * 2;
}

}  // namespace

bool PrintPicture(QPrinter& printer, QSize logicalSize, const PicturePainter& paint, const QString& footer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter's origin is the printable area's top-left corner.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    const int footerHeight = footer.isEmpty() ? 0 : FooterHeight(printer);
    if (!footer.isEmpty()) {
        QFont font;
        font.setPointSize(FooterPoints);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The footer sits in a strip at the bottom of the printable area, its text aligned to the
        // strip's bottom.
        painter.drawText(QRect(0, area.height() - footerHeight, area.width(), footerHeight),
                         Qt::AlignLeft | Qt::AlignBottom, footer);
    }
    // save and restore confine the fit transform to the picture.
    painter.save();
    FitInto(painter, QRectF(0, 0, area.width(), area.height() - footerHeight), logicalSize);
    paint(painter, QRectF(QPointF(0, 0), logicalSize));
    painter.restore();
    return painter.end();
}

QSize PageShapedSize(QPrinter& printer, int width) {
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    const int height = area.height() - FooterHeight(printer);
    // A degenerate page area gives a 3:2 shape (width 600 gives 600x400). Otherwise the height
    // follows the area's aspect: width 600 on a 1000x1400-pixel area with a 50-pixel footer gives
    // 600x810.
    if (area.width() <= 0 || height <= 0) return {width, width * 2 / 3};
    return {width, static_cast<int>(std::lround(double(width) * height / area.width()))};
}

void PreviewPicturePage(QWidget* parent, const std::function<void(QPrinter&)>& drawPage) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&drawPage](QPrinter* page) { drawPage(*page); });
    preview.exec();
}

QString PrintFooter(const std::string& projectTitle, const std::string& projectFile) {
    QStringList parts;
    if (!projectTitle.empty()) parts << QString::fromStdString(projectTitle);
    if (!projectFile.empty()) parts << QString::fromStdString(projectFile);
    // Date and time are always present; title and file are added only when non-empty, and all are
    // joined by two spaces, a dash and two spaces.
    parts << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return parts.join(QStringLiteral("  -  "));
}

}  // namespace vesk
