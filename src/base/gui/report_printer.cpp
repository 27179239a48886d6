#include "base/gui/report_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <filesystem>

#include "base/error_handler.h"
#include "base/gui/painter_print_surface.h"
#include "base/gui/save_file_dialog.h"
#include "base/text_printer.h"

namespace vesk {

ReportPrinter::ReportPrinter(const Messenger& msg)
    : msg_(msg), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

ReportPrinter::~ReportPrinter() = default;

bool ReportPrinter::setup(QWidget* parent) {
    QPageSetupDialog dialog(printer_.get(), parent);
    return dialog.exec() == QDialog::Accepted;
}

PrintOutcome ReportPrinter::PrintOn(QPrinter& printer, const std::string& text, const Messenger& msg,
                                    int32_t failureNumber) {
    while (true) {
        PainterPrintSurface surface(printer);
        TextPrinter job(surface);
        if (job.PrintText(TextPrinter::StartJob)) {
            job.PrintText(TextPrinter::Text, text);
            if (job.PrintText(TextPrinter::EndJob)) return PrintOutcome::Printed;
        }
        if (HandleError(msg, failureNumber, ErrorDescription(failureNumber)) != ErrorAction::Retry) {
            return PrintOutcome::Failed;
        }
    }
}

PrintOutcome ReportPrinter::print(const std::string& text, QWidget* parent, bool askPrinter) {
    if (askPrinter) {
        QPrintDialog dialog(printer_.get(), parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    }
    return PrintOn(*printer_, text, msg_, ErrorPrinter);
}

PrintOutcome ReportPrinter::exportPdf(const std::string& text, const QString& path) {
    const QString temporary = path + ".tmp";
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(temporary);
    pdf.setPageLayout(printer_->pageLayout());
    pdf.setCreator(ProgramTitle);
    pdf.setDocName(QFileInfo(path).completeBaseName());
    const PrintOutcome outcome = PrintOn(pdf, text, msg_, ErrorPermissionDenied);
    if (outcome != PrintOutcome::Printed) {
        QFile::remove(temporary);
        return outcome;
    }
    while (true) {
        // rename() replaces an existing file in one step.
        std::error_code error;
        std::filesystem::rename(temporary.toStdString(), path.toStdString(), error);
        if (!error) return PrintOutcome::Printed;
        if (HandleError(msg_, ErrorPermissionDenied, ErrorDescription(ErrorPermissionDenied)) !=
            ErrorAction::Retry) {
            QFile::remove(temporary);
            return PrintOutcome::Failed;
        }
    }
}

QString ReportPrinter::SuggestedPdfPath(const std::string& projectFileName, const std::string& dataFolder) {
    if (projectFileName.empty()) return QDir(QString::fromStdString(dataFolder)).filePath("Untitled.pdf");
    const QFileInfo project(QString::fromStdString(projectFileName));
    return project.dir().filePath(project.completeBaseName() + ".pdf");
}

PrintOutcome ReportPrinter::exportPdfWithDialog(const std::string& text, QWidget* parent,
                                                const QString& suggestedPath) {
    const QString path =
        AskSaveFileName(parent, msg_, "Export PDF", suggestedPath, {{"PDF Files (*.pdf)", "pdf"}});
    if (path.isEmpty()) return PrintOutcome::Cancelled;
    AddHistory(msg_, "Exporting PDF: " + path.toStdString());
    return exportPdf(text, path);
}

namespace {

// The print routine prints the pieces that end in CR LF.
std::string ReportLines(const QString& text) {
    QString lines = text;
    lines.remove('\r');
    if (!lines.isEmpty() && !lines.endsWith('\n')) lines += '\n';
    return lines.replace('\n', QStringLiteral("\r\n")).toStdString();
}

}  // namespace

bool PrintReportText(const Messenger& msg, QWidget* parent, const QString& text) {
    return ReportPrinter(msg).print(ReportLines(text), parent, true) == PrintOutcome::Printed;
}

bool ExportReportPdf(const Messenger& msg, const QString& path, const QString& text) {
    return ReportPrinter(msg).exportPdf(ReportLines(text), path) == PrintOutcome::Printed;
}

}  // namespace vesk
