#include "base/gui/print_preview_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/gui/input_helpers.h"
#include "base/gui/report_printer.h"
#include "base/help_hint.h"

namespace vesk {

PrintPreviewWindow::PrintPreviewWindow(const std::string& report, ReportPrinter& printer,
                                       const Messenger& msg, const QString& suggestedPdfPath, QWidget* parent)
    : QDialog(parent), printer_(printer), msg_(msg), suggestedPdfPath_(suggestedPdfPath) {
    setWindowTitle("Print Preview");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view_->setPlainText(QString::fromStdString(report).remove('\r'));
    layout->addWidget(view_, 1);

    auto* buttons = new QDialogButtonBox(this);
    auto* copy = buttons->addButton("&Copy to Clipboard", QDialogButtonBox::ActionRole);
    auto* print = buttons->addButton("&Print", QDialogButtonBox::ActionRole);
    auto* pdf = buttons->addButton("&Export PDF…", QDialogButtonBox::ActionRole);
    auto* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    auto* help = buttons->addButton("Help", QDialogButtonBox::HelpRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(copy, &QPushButton::clicked, this, &PrintPreviewWindow::copyToClipboard);
    connect(print, &QPushButton::clicked, this, &PrintPreviewWindow::printReport);
    connect(pdf, &QPushButton::clicked, this, &PrintPreviewWindow::exportPdf);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, &PrintPreviewWindow::showHelpHint);

    // Wide enough for a report line of 80 characters.
    const int textWidth = view_->fontMetrics().horizontalAdvance(QString(84, 'M'));
    ResizeWithinScreen(this, textWidth + 60, 600);
    AddHistory(msg_, "Preview displayed");
}

std::string PrintPreviewWindow::reportText() const {
    std::string text = view_->toPlainText().toStdString();
    if (text.empty()) return text;
    std::string withCrLf;
    withCrLf.reserve(text.size() + text.size() / 40);
    for (char c : text) {
        if (c == '\n')
            withCrLf += CrLf;
        else
            withCrLf += c;
    }
    // A last line without its line break would not be printed.
    if (text.back() != '\n') withCrLf += CrLf;
    return withCrLf;
}

void PrintPreviewWindow::copyToClipboard() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(view_->toPlainText());
    AddHistory(msg_, "Output copied to clipboard");
}

void PrintPreviewWindow::printReport() {
    if (printer_.print(reportText(), this, true) != PrintOutcome::Printed)
        AddHistory(msg_, "Printing aborted");
}

void PrintPreviewWindow::exportPdf() {
    printer_.exportPdfWithDialog(reportText(), this, suggestedPdfPath_);
}

void PrintPreviewWindow::showHelpHint() {
    ShowGeneralHelpHint(msg_);
}

}  // namespace vesk
