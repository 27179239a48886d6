/*
 * Builds the modal print preview dialog. A QPrintPreviewWidget asks for pages through
 * paintRequested, and the same ReportPrinter::PrintOn routine draws the stored report onto the
 * dialog's own high-resolution printer. A label shows the page count after each preview change.
 * The buttons lead to slots that copy the text, print through the shared ReportPrinter, export a
 * PDF or show help, and the display, the copy and an unfinished print are logged through
 * AddHistory.
 */
#include "base/gui/print_preview_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/error_handler.h"
#include "base/gui/input_helpers.h"
#include "base/gui/report_printer.h"
#include "base/gui/window_keys.h"
#include "base/help_hint.h"

namespace vesk {
PrintPreviewWindow::PrintPreviewWindow(const std::string& report, ReportPrinter& printer,
                                       const Messenger& msg, const QString& suggestedPdfPath, QWidget* parent)
    : QDialog(parent),
      printer_(printer),
      msg_(msg),
      suggestedPdfPath_(suggestedPdfPath),
      report_(ReportLines(QString::fromStdString(report))) {
    setWindowTitle("Print Preview");
    WindowKeys::setHelpTopic(this, QStringLiteral("GettingStarted.htm#5-save-print-explore"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // The pages as they will print: the same print routine draws them, with
    // the page header, on the program printer's paper.
    previewPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A separate printer takes a copy of the program printer's page layout, so previewing never
    // changes that printer's settings.
    previewPrinter_->setPageLayout(printer_.printer().pageLayout());
    view_ = new QPrintPreviewWidget(previewPrinter_.get(), this);
    view_->setObjectName(QStringLiteral("pages"));
    view_->setViewMode(QPrintPreviewWidget::AllPagesView);
    // The high-resolution pages would show at their printer's size (a corner
    // of the first page filling the window): they are fitted to the view.
    view_->setZoomMode(QPrintPreviewWidget::FitInView);
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* pages) { ReportPrinter::PrintOn(*pages, report_, msg_, ErrorPrinter); });
    layout->addWidget(view_, 1);
    pageCount_ = new QLabel(this);
    pageCount_->setObjectName(QStringLiteral("pageCount"));
    layout->addWidget(pageCount_);
    connect(view_, &QPrintPreviewWidget::previewChanged, this, [this] {
        // Singular and plural are chosen here: 1 gives "1 page", 3 gives "3 pages".
        pageCount_->setText(view_->pageCount() == 1 ? tr("1 page") : tr("%1 pages").arg(view_->pageCount()));
    });

    auto* buttons = new QDialogButtonBox(this);
    auto* copy = buttons->addButton("&Copy to Clipboard", QDialogButtonBox::ActionRole);
    auto* print = buttons->addButton("&Print", QDialogButtonBox::ActionRole);
    auto* pdf = buttons->addButton("&Export PDF…", QDialogButtonBox::ActionRole);
    auto* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    auto* help = buttons->addButton("Help", QDialogButtonBox::HelpRole);
    // OK is the default button, so Enter closes the dialog.
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(copy, &QPushButton::clicked, this, &PrintPreviewWindow::copyToClipboard);
    connect(print, &QPushButton::clicked, this, &PrintPreviewWindow::printReport);
    connect(pdf, &QPushButton::clicked, this, &PrintPreviewWindow::exportPdf);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, &PrintPreviewWindow::showHelpHint);

    // Asks for the pages now, so the page count label is filled in before the dialog is shown.
    view_->updatePreview();
    // Pages side by side at a readable size.
    ResizeWithinScreen(this, 1000, 860);
    AddHistory(msg_, "Preview displayed");
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

int PrintPreviewWindow::pageCount() const {
    return view_->pageCount();
}

void PrintPreviewWindow::copyToClipboard() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    // CR characters are removed, so the clipboard gets LF line ends only.
    clipboard->setText(QString::fromStdString(report_).remove('\r'));
    AddHistory(msg_, "Output copied to clipboard");
}

void PrintPreviewWindow::printReport() {
    // Any outcome other than Printed is logged as aborted.
    if (printer_.print(report_, this, true) != PrintOutcome::Printed) AddHistory(msg_, "Printing aborted");
}

void PrintPreviewWindow::exportPdf() {
    printer_.exportPdfWithDialog(report_, this, suggestedPdfPath_);
}

void PrintPreviewWindow::showHelpHint() {
    ShowGeneralHelpHint(msg_);
}

}  // namespace vesk
