/*
 * Shows the layout sketch enlarged in a resizable dialog and prints it. The constructor hands the
 * geometry and unit system to a LayoutSketchWidget; the print button reads them back from that
 * widget, so the printout matches what is on screen. printSketch is static and paints through
 * LayoutSketchPainter straight onto a printer page, so it needs no open dialog.
 */
#include "interaction/gui/layout_large_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "interaction/gui/layout_sketch_painter.h"
#include "interaction/gui/layout_sketch_widget.h"

namespace vesk {

LayoutLargeView::LayoutLargeView(const VeskParams& geometry, int16_t unitSystem, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Layout Sketch (Large View)"));
    auto* layout = new QVBoxLayout(this);
    sketch_ = new LayoutSketchWidget(this);
    sketch_->setSketch(geometry, unitSystem);
    sketch_->setMinimumSize(450, 280);
    layout->addWidget(sketch_, 1);

    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(QStringLiteral("&Print..."), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, &LayoutLargeView::print);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Twice the dialog's sketch, as far as the screen allows.
    QSize size(960, 640);
    // The default 960 by 640 is cut down to 90% of the screen's available size in each direction,
    // and only when a screen is known.
    if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size() * 0.9);
    resize(size);
}

void LayoutLargeView::printSketch(const VeskParams& geometry, int16_t unitSystem, QPrinter& printer) {
    QPainter painter(&printer);
    // The printable area in device pixels at the printer's resolution. Only its size is used,
    // because the painter's origin already sits at that area's corner; paint then fits the sketch
    // inside it, keeping its proportions.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    LayoutSketchPainter(geometry, unitSystem).paint(painter, QRectF(0, 0, page.width(), page.height()));
}

void LayoutLargeView::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("Vesk layout sketch"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print Layout Sketch"));
    // Cancelling the print dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    printSketch(sketch_->geometry(), sketch_->unitSystem(), printer);
}

}  // namespace vesk
