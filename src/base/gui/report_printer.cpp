/*
 * Wraps one high-resolution QPrinter and runs report text through the shared `TextPrinter` on it.
 * `print` can ask for the printer first. `PrintOn` runs the job and repeats it while the error
 * handler answers Retry. `exportPdf` prints to a PDF printer that copies the program printer's
 * page layout, writing into a scratch folder. It then reads that file back and saves the bytes to
 * the target. The free functions normalise line endings with `ReportLines` and use a fresh
 * `ReportPrinter` for each call.
 */
#include "base/gui/report_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "base/error_handler.h"
#include "base/gui/painter_print_surface.h"
#include "base/gui/save_file_dialog.h"
#include "base/scratch_folder.h"
#include "base/text_printer.h"
#include "base/whole_file.h"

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
    // Each attempt builds a new surface and job, so a Retry starts the whole job again. Only the
    // start and end results decide success; the result of the text step is ignored.
    while (true) {
        PainterPrintSurface surface(printer);
        TextPrinter job(surface);
        if (job.PrintText(TextPrinter::StartJob)) {
            job.PrintText(TextPrinter::Text, text);
            if (job.PrintText(TextPrinter::EndJob)) return PrintOutcome::Printed;
        }
        // Any answer other than Retry ends the job as Failed.
        if (HandleError(msg, failureNumber, ErrorDescription(failureNumber)) != ErrorAction::Retry) {
            return PrintOutcome::Failed;
        }
    }
}

PrintOutcome ReportPrinter::print(const std::string& text, QWidget* parent, bool askPrinter) {
    if (askPrinter) {
        QPrintDialog dialog(printer_.get(), parent);
        // Selection and page-range choices are switched off, so the job always covers the whole
        // text.
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    }
    return PrintOn(*printer_, text, msg_, ErrorPrinter);
}

PrintOutcome ReportPrinter::exportPdf(const std::string& text, const QString& path) {
    // The printer writes a PDF only to a file name: the pages are made in the
    // program's private folder, where nobody can plant a link or guess the
    // name, and saved from there like every other file (a whole new file or
    // none, a link at the target keeps pointing to the file it names).
    std::string why;
    const ScratchFolder scratch = ProgramScratchFolder().Subfolder("pdf-", why);
    if (!scratch.Valid()) {
        HandleError(msg_, ErrorPermissionDenied, ErrorDescription(ErrorPermissionDenied));
        return PrintOutcome::Failed;
    }
    const std::string made = scratch.File("report.pdf");
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(QString::fromStdString(made));
    // Copies paper and orientation from the program's printer, so the PDF pages match what Print
    // would produce.
    pdf.setPageLayout(printer_->pageLayout());
    pdf.setCreator(ProgramTitle);
    // Document name without the last extension only: "mine.v2.pdf" gives "mine.v2".
    pdf.setDocName(QFileInfo(path).completeBaseName());
    const PrintOutcome outcome = PrintOn(pdf, text, msg_, ErrorPermissionDenied);
    if (outcome != PrintOutcome::Printed) return outcome;
    std::string bytes;
    // The read-back is capped at 1 << 30 bytes (1 GiB); any nonzero result is treated as failure.
    if (ReadRegularFile(made, bytes, std::size_t{1} << 30) != 0) {
        HandleError(msg_, ErrorPermissionDenied, ErrorDescription(ErrorPermissionDenied));
        return PrintOutcome::Failed;
    }
    // A retry saves the same bytes again; it does not print the PDF again.
    while (SaveWholeFile(path.toStdString(), bytes) != 0) {
        if (HandleError(msg_, ErrorPermissionDenied, ErrorDescription(ErrorPermissionDenied)) !=
            ErrorAction::Retry)
            return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

QString ReportPrinter::SuggestedPdfPath(const std::string& projectFileName, const std::string& dataFolder) {
    // A new project gets dataFolder/Untitled.pdf; "/data/panel.v1.prj" gives "/data/panel.v1.pdf".
    if (projectFileName.empty()) return QDir(QString::fromStdString(dataFolder)).filePath("Untitled.pdf");
    const QFileInfo project(QString::fromStdString(projectFileName));
    return project.dir().filePath(project.completeBaseName() + ".pdf");
}

PrintOutcome ReportPrinter::exportPdfWithDialog(const std::string& text, QWidget* parent,
                                                const QString& suggestedPath) {
    const QString path =
        AskSaveFileName(parent, msg_, "Export PDF", suggestedPath, {{"PDF Files (*.pdf)", "pdf"}});
    if (path.isEmpty()) return PrintOutcome::Cancelled;
    // The history line is written before the export, so it appears even when the export fails.
    AddHistory(msg_, "Exporting PDF: " + path.toStdString());
    return exportPdf(text, path);
}

// "a\r\nb" becomes "a\nb", then "a\nb\n", then "a\r\nb\r\n". Empty text stays empty and gets no
// line ending.
std::string ReportLines(const QString& text) {
    QString lines = text;
    lines.remove('\r');
    if (!lines.isEmpty() && !lines.endsWith('\n')) lines += '\n';
    return lines.replace('\n', QStringLiteral("\r\n")).toStdString();
}

bool PrintReportText(const Messenger& msg, QWidget* parent, const QString& text) {
    // Each call makes its own `ReportPrinter`, so choices made in the printer dialog apply only to
    // this one job.
    return ReportPrinter(msg).print(ReportLines(text), parent, true) == PrintOutcome::Printed;
}

bool ExportReportPdf(const Messenger& msg, const QString& path, const QString& text) {
    return ReportPrinter(msg).exportPdf(ReportLines(text), path) == PrintOutcome::Printed;
}

}  // namespace vesk
