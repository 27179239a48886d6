// Shows one of the printing, browsing and history windows with sample
// content, for screenshots: print_windows_harness preview|browser|history|setup|printdialog
// [folder [file]], or print_windows_harness pdf out.pdf.
#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "base/gui/history_window.h"
#include "base/gui/print_preview_window.h"
#include "base/gui/progress_box.h"
#include "base/gui/report_printer.h"
#include "base/recording_user_interface.h"
#include "project/data_paths.h"
#include "project/settings.h"
#include "stresslink/gui/text_browser_dialog.h"

using namespace vesk;

// The mode comes from argv[1] and defaults to preview. "history", any unknown mode, and "pdf"
// without an output path all fall through to the history-and-progress window at the end.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string which = argc > 1 ? argv[1] : "preview";
    RecordingUserInterface ui;
    HistoryLog history;
    int16_t displayHistory = 1, maxSize = 16384;
    // Every window below gets this one messenger, built from the recording interface and the
    // history log that the history window later displays.
    const Messenger msg{ui, history, displayHistory, maxSize};

    std::string report =
        "Vesk module build: 1.0.03\r\nProject File: /home/engineer/MyPavex/Longwall_Gob_Over.VSK\r\n"
        "Input Units: English (ft) (psi)\r\n\r\n[PROJECT TITLE]\r\nLongwall over gob\r\n\r\n"
        "[MULTIPLE SEAM PARAMETERS]\r\n";
    // The 60 padding lines give the preview and the print dialog a long report to show.
    for (int i = 1; i <= 60; ++i)
        report += "Interburden Thickness.........100 ft  line " + std::to_string(i) + "\r\n";

    if (which == "pdf" && argc > 2) {
        ReportPrinter printer(msg);
        // The PDF gets 140 more lines, so 200 numbered lines follow the header. The exit code is 0
        // only when exportPdf returns Printed.
        for (int i = 61; i <= 200; ++i) report += "Report line " + std::to_string(i) + "\r\n";
        return printer.exportPdf(report, argv[2]) == PrintOutcome::Printed ? 0 : 1;
    }
    if (which == "setup" || which == "printdialog") {
        ReportPrinter printer(msg);
        if (which == "setup")
            printer.setup(nullptr);
        else
            printer.print(report, nullptr, true);
        // No event loop starts here; the process ends once setup or print returns.
        return 0;
    }
    if (which == "preview") {
        ReportPrinter printer(msg);
        PrintPreviewWindow preview(report, printer, msg, "");
        preview.show();
        return app.exec();
    }
    if (which == "browser") {
        Settings options;
        DataPaths paths;
        // An optional second argument sets the data folder; otherwise it is /tmp/.
        paths.UserDataFolder = argc > 2 ? argv[2] : "/tmp/";
        paths.UserTempFolder = "/tmp/";
        options.DataPath = paths.UserDataFolder;
        options.BrowseFontName = "DejaVu Sans Mono";
        std::string lastFolder;
        TextBrowserDialog browser(options, paths, lastFolder, msg, {});
        browser.show();
        // The file opens from a zero-delay timer, so it runs only after the event loop starts and
        // the dialog is already shown.
        if (argc > 3) QTimer::singleShot(0, &browser, [&browser, &argv] { browser.openFile(argv[3]); });
        return app.exec();
    }
    // The history window and the progress box as the main window stacks them.
    for (int i = 0; i < 12; ++i)
        AddHistory(msg, "Opening: /home/engineer/MyPavex/Example" + std::to_string(i) + ".VSK");
    QWidget host;
    host.setWindowTitle("History and progress");
    // The layout and the widgets are parented to host, so Qt deletes them along with it.
    auto* layout = new QVBoxLayout(&host);
    auto* progress = new ProgressBox(&host);
    auto* historyWindow = new HistoryWindow(history, &host);
    historyWindow->applyFont("DejaVu Sans", 10, false, false, msg);
    // A stretch of 1 gives the progress box any spare height above the history window.
    layout->addWidget(progress, 1);
    layout->addWidget(historyWindow);
    // start comes first, as in the tests, before text is appended.
    progress->start();
    progress->appendText(
        "Building solver model\r\nRunning solver: seam 1, iteration 12\r\nRunning solver: seam 2");
    host.resize(900, 500);
    host.show();
    return app.exec();
}
