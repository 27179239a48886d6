/*
 * Drives the program's ReportPrinter for the input echo report. Print and preview both run
 * prepareEchoReport first, which may ask whether to go on with an empty project, copies the stored
 * records to the working ones and writes the report into page 0. They then print or preview that
 * page, and both give up when the user declines.
 */
#include "analysis/gui/report_print_commands.h"

#include "analysis/input_echo.h"
#include "base/gui/print_preview_window.h"
#include "base/text_printer.h"
#include "project/project_records.h"
#include "project/project_session.h"

namespace vesk {

ReportPrintCommands::ReportPrintCommands(ProjectSession& session, QWidget* owner)
    : session_(session), owner_(owner), printer_(session.messenger()) {}

void ReportPrintCommands::printerSetup() {
    printer_.setup(owner_);
}

bool ReportPrintCommands::prepareEchoReport() {
    if (!ContinueWithEmptyProject(session_.messenger(), session_.State.NoData == 255)) return false;
    CopyStoredToWorking(session_);
    LoadOutBuf0(session_, 1);
    return true;
}

PrintOutcome ReportPrintCommands::print(bool askPrinter) {
    if (!prepareEchoReport()) return PrintOutcome::Cancelled;
    return printer_.print(session_.OutBuf[0], owner_, askPrinter);
}

void ReportPrintCommands::preview() {
    if (!prepareEchoReport()) return;
    // Modal: exec returns only when the preview window is closed.
    PrintPreviewWindow window(session_.OutBuf[0], printer_, session_.messenger(), suggestedPdfPath(), owner_);
    window.exec();
}

QString ReportPrintCommands::suggestedPdfPath() const {
    return ReportPrinter::SuggestedPdfPath(session_.Header.ProjectFileName, session_.Options.DataPath);
}

}  // namespace vesk
