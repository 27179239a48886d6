#pragma once
#include <QDialog>
#include <memory>
#include <string>

#include "base/messages.h"

class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace vesk {

class ReportPrinter;

// "Print Preview": the report's pages as they will print, with Copy to
// Clipboard, Print, Export PDF..., OK and Help. Modal.
class PrintPreviewWindow : public QDialog {
    Q_OBJECT
public:
    // `suggestedPdfPath` is offered by Export PDF... (the project's name with
    // ".pdf" in the data folder, say).
    PrintPreviewWindow(const std::string& report, ReportPrinter& printer, const Messenger& msg,
                       const QString& suggestedPdfPath, QWidget* parent = nullptr);
    ~PrintPreviewWindow() override;

    // The report with its lines closed by CR LF, as the print routine takes it.
    const std::string& reportText() const { return report_; }
    // The pages the preview shows.
    int pageCount() const;

public slots:
    void copyToClipboard();
    void printReport();
    void exportPdf();
    void showHelpHint();

private:
    ReportPrinter& printer_;
    Messenger msg_;
    QString suggestedPdfPath_;
    std::string report_;
    std::unique_ptr<QPrinter> previewPrinter_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageCount_ = nullptr;
};

}  // namespace vesk
