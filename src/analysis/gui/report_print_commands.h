#pragma once
#include <QString>

#include "base/gui/report_printer.h"

class QWidget;

namespace vesk {

struct ProjectSession;

// The File menu's printing commands on the input echo report: Printer
// Setup, Print (with the printer dialog), the toolbar's print (without it)
// and Print Preview. Owns the program's printer, which the results windows
// may share through printer().
class ReportPrintCommands {
public:
    ReportPrintCommands(ProjectSession& session, QWidget* owner);

    ReportPrinter& printer() { return printer_; }

    // "Printer Set&up...".
    void printerSetup();
    // "&Print" (Ctrl+P) with `askPrinter`, the toolbar's "Print Data File"
    // without.
    PrintOutcome print(bool askPrinter);
    // "Print P&review...": the modal "Print Preview" window.
    void preview();

    // The steps before every print of the echo report: for a project without
    // data the question "Current file is empty. Continue?", then the stored
    // records copied to the working records and the echo report written to
    // report page 0. False when the user chose not to go on.
    bool prepareEchoReport();

    // The PDF file the preview offers for the open project.
    QString suggestedPdfPath() const;

private:
    ProjectSession& session_;
    QWidget* owner_;
    ReportPrinter printer_;
};

}  // namespace vesk
