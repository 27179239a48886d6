#pragma once
#include <QString>
#include <memory>
#include <string>

#include "base/messages.h"

class QPrinter;
class QWidget;

namespace vesk {

enum class PrintOutcome {
    Printed,
    Cancelled,  // the printer or file dialog was cancelled
    Failed,     // the printer or file failed and the user gave up
};

// The program's printer (it follows the system's default printer) and the
// ways report text reaches paper: with or without the printer dialog, and as
// a PDF file with the same pages. Printer and file errors go through the
// common error handler: Retry prints the whole job again.
class ReportPrinter {
public:
    explicit ReportPrinter(const Messenger& msg);
    ~ReportPrinter();

    QPrinter& printer() { return *printer_; }

    // File "Printer Setup...": paper and orientation of the program's printer.
    // False when cancelled.
    bool setup(QWidget* parent);

    // Prints `text` (lines closed by CR LF) with the page header; with
    // `askPrinter` the printer dialog comes first.
    PrintOutcome print(const std::string& text, QWidget* parent, bool askPrinter);

    // Writes the same pages to a PDF file: first into a temporary file beside
    // it, which then replaces `path`.
    PrintOutcome exportPdf(const std::string& text, const QString& path);

    // Asks for the PDF file (offering `suggestedPath`), exports, and leaves
    // the history line "Exporting PDF: " + path.
    PrintOutcome exportPdfWithDialog(const std::string& text, QWidget* parent, const QString& suggestedPath);

    // The file Export PDF... offers: the project's name with ".pdf" beside
    // the project file, or "Untitled.pdf" in `dataFolder` for a new project.
    static QString SuggestedPdfPath(const std::string& projectFileName, const std::string& dataFolder);

    // Runs one print job on `printer`: start, the text, end.
    static PrintOutcome PrintOn(QPrinter& printer, const std::string& text, const Messenger& msg,
                                int32_t failureNumber);

private:
    Messenger msg_;
    std::unique_ptr<QPrinter> printer_;
};

// Report text (lines closed by LF or CR LF) with every line closed by CR LF,
// the last one too: the print routine prints only the pieces that end so.
std::string ReportLines(const QString& text);

// Report text of a results window (lines closed by LF or CR LF) through the
// print routine: on the printer chosen in the printer dialog, or into a PDF
// file. True when printed or written.
bool PrintReportText(const Messenger& msg, QWidget* parent, const QString& text);
bool ExportReportPdf(const Messenger& msg, const QString& path, const QString& text);

}  // namespace vesk
