/*
 * Adapts the report printer's PrintSurface calls to a QPainter on a QPrinter. startJob switches
 * the printer to full-page mode and begins painting, and endJob finishes the job. The drawing and
 * measuring calls convert between twips and device units at the printer's resolution. The current
 * font is kept in font_ so that measuring and drawing use the same font, and every font change is
 * applied to the painter again.
 */
#include "base/gui/painter_print_surface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPrinter>

namespace vesk {
namespace {

constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PainterPrintSurface::PainterPrintSurface(QPrinter& printer) : printer_(printer) {}

bool PainterPrintSurface::startJob() {
    printer_.setFullPage(true);
    return painter_.begin(&printer_);
}

bool PainterPrintSurface::endJob() {
    return painter_.end();
}

// The families in the font database's order, except that the desktop's
// fixed-pitch family leads: where none of the preferred report fonts is
// installed, the reports' columns still line up.
std::vector<std::string> PainterPrintSurface::fontFamilies() const {
    std::vector<std::string> families;
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    families.push_back(QFontInfo(fixed).family().toStdString());
    for (const QString& family : QFontDatabase::families()) {
        if (family.toStdString() != families.front()) families.push_back(family.toStdString());
    }
    return families;
}

void PainterPrintSurface::setFont(const std::string& family, int pointSize) {
    // Bold, italic, strike-out and underline are reset, so an italic left on by setItalic does not
    // carry into the next font.
    font_ = QFont(QString::fromStdString(family));
    font_.setPointSize(pointSize);
    font_.setBold(false);
    font_.setItalic(false);
    font_.setStrikeOut(false);
    font_.setUnderline(false);
    painter_.setFont(font_);
}

void PainterPrintSurface::setItalic(bool italic) {
    font_.setItalic(italic);
    painter_.setFont(font_);
}

double PainterPrintSurface::pageWidth() const {
    // Page size in points times 20: a US Letter sheet 612 points wide gives 12240 twips.
    return printer_.pageLayout().fullRectPoints().width() * TwipsPerPoint;
}

double PainterPrintSurface::pageHeight() const {
    return printer_.pageLayout().fullRectPoints().height() * TwipsPerPoint;
}

double PainterPrintSurface::textWidth(std::string_view text) const {
    return toTwips(QFontMetricsF(font_, &printer_).horizontalAdvance(ToQString(text)));
}

double PainterPrintSurface::textHeight() const {
    return toTwips(QFontMetricsF(font_, &printer_).height());
}

void PainterPrintSurface::drawText(double left, double top, std::string_view text) {
    const double ascent = QFontMetricsF(font_, &printer_).ascent();
    // QPainter places text by its baseline, so the font's ascent is added to turn the caller's
    // line top into a baseline.
    painter_.drawText(QPointF(toDevice(left), toDevice(top) + ascent), ToQString(text));
}

void PainterPrintSurface::newPage() {
    printer_.newPage();
}

double PainterPrintSurface::toDevice(double twips) const {
    // At 1200 dots per inch, 1440 twips (one inch) become 1200 device units; toTwips is the
    // inverse.
    return twips * printer_.resolution() / TwipsPerInch;
}

double PainterPrintSurface::toTwips(double device) const {
    return device * TwipsPerInch / printer_.resolution();
}

}  // namespace vesk
