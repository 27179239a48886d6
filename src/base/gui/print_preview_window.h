#pragma once
#include <QDialog>
#include <string>

#include "base/messages.h"

class QPlainTextEdit;

namespace vesk {

class ReportPrinter;

// "Print Preview": the report text as it will print, with Copy to Clipboard,
// Print, Export PDF..., OK and Help. Modal.
class PrintPreviewWindow : public QDialog {
    Q_OBJECT
public:
    // `suggestedPdfPath` is offered by Export PDF... (the project's name with
    // ".pdf" in the data folder, say).
    PrintPreviewWindow(const std::string& report, ReportPrinter& printer, const Messenger& msg,
                       const QString& suggestedPdfPath, QWidget* parent = nullptr);

    // The box's text with its lines closed by CR LF, as the print routine
    // takes it.
    std::string reportText() const;

public slots:
    void copyToClipboard();
    void printReport();
    void exportPdf();
    void showHelpHint();

private:
    ReportPrinter& printer_;
    Messenger msg_;
    QString suggestedPdfPath_;
    QPlainTextEdit* view_ = nullptr;
};

}  // namespace vesk
