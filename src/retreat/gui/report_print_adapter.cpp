/*
 * Prints or exports report text by laying it out as plain text in a 9 pt system fixed-pitch font;
 * both entry points share this layout.
 */
#include "retreat/gui/report_print_adapter.h"

#include <QFontDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace vesk {
namespace {

void PrintDocument(const QString& text, QPrinter& printer) {
    QTextDocument document;
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    document.setDefaultFont(fixed);
    // Carriage returns are removed so CRLF line ends break a line only once.
    document.setPlainText(QString(text).remove('\r'));
    document.print(&printer);
}

}  // namespace

bool printReportText(QWidget* parent, const QString& text) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    PrintDocument(text, printer);
    return true;
}

bool exportReportPdf(const QString& text, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrintDocument(text, printer);
    // Success is read from the printer state after printing.
    return printer.printerState() != QPrinter::Error;
}

}  // namespace vesk
