// A look at the longwall plot window and the unit tools under a display, for
// screenshots:
//   kavo_plot_preview PROJECT.VSK dialog | results MODE | calculator TAB | conversion
//   [--print FILE.pdf] [--angle DEG]
// "dialog" opens the plot from the input dialog's View, "results MODE" from
// the results window after a run, with the labels of MODE (1..5). The window
// stays open for --quit-after MS milliseconds (default 6000).
#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "analysis/workspace.h"
#include "base/gui/qt_user_interface.h"
#include "longwall/gui/kavo_input_dialog.h"
#include "longwall/gui/kavo_plot_window.h"
#include "longwall/gui/kavo_results_window.h"
#include "preview_workspace.h"
#include "project/project_state.h"
#include "utilities/gui/file_conversion_window.h"
#include "utilities/gui/unit_calculator_window.h"

namespace {

// --print FILE.pdf: the plot also goes through the print routine into a PDF.
QString printFile;

void ShowPlot(vesk::Workspace& ws, QWidget* owner, vesk::KavoPlotOwner from, int mode) {
    auto* plot = new vesk::KavoPlotWindow(ws, owner, from);
    if (mode > 1) plot->setMode(static_cast<vesk::KavoPlotMode>(mode));
    plot->show();
    plot->move(0, 0);
    if (!printFile.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile);
        plot->printOn(printer);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) return 2;
    const int quitAfter = vesk::preview::IntOption(args, "--quit-after", 6000);
    if (const int at = args.indexOf("--print"); at > 0 && at + 1 < args.size()) printFile = args[at + 1];

    vesk::QtUserInterface ui;
    vesk::preview::PreviewWorkspace preview(ui);
    vesk::Workspace& ws = preview.ws;
    ws.Options.ViewChildWindow = 1;
    if (!preview.open(args[1])) return 1;

    QTimer::singleShot(quitAfter, &app, &QApplication::quit);
    const QString what = args[2];
    const int number = args.size() > 3 ? args[3].toInt() : 0;
    if (what == "calculator") {
        vesk::UnitCalculatorWindow calculator(ws, nullptr);
        calculator.show();
        calculator.move(0, 0);
        calculator.tabs()->setCurrentIndex(number);
        calculator.inputBox(number)->setText("1");
        return app.exec();
    }
    if (what == "conversion") {
        ws.State.ProjectSaved = vesk::ByteTrue;
        vesk::FileConversionWindow conversion(ws, nullptr);
        conversion.show();
        conversion.move(0, 0);
        return app.exec();
    }
    // --angle A: the stored project's advanced geometry, every pillar's
    // crosscuts at A degrees and 140 apart.
    if (const int at = args.indexOf("--angle"); at > 0 && at + 1 < args.size()) {
        ws.KavoInput.AdvancedGeometry = 1;
        ws.KavoInput.PillarCrosscutAngle.fill(args[at + 1].toFloat());
        ws.KavoInput.PillarCrosscutSpacing.fill(140);
    }
    vesk::KavoInputDialog dialog(ws, nullptr);
    dialog.show();
    dialog.move(0, 0);
    if (what == "dialog") {
        QObject::connect(&dialog, &vesk::KavoInputDialog::layoutPlotRequested, &app,
                         [&] { ShowPlot(ws, &dialog, vesk::KavoPlotOwner::InputDialog, 1); });
        QTimer::singleShot(200, &dialog, [&dialog] {
            for (QPushButton* b : dialog.findChildren<QPushButton*>())
                if (b->text() == "&View") b->click();
        });
        return app.exec();
    }
    if (what == "results") {
        QObject::connect(&dialog, &vesk::KavoInputDialog::resultsShown, &app, [&](QWidget* w) {
            auto* results = static_cast<vesk::KavoResultsWindow*>(w);
            results->move(0, 0);
            QObject::connect(results, &vesk::KavoResultsWindow::plotsRequested, results,
                             [&ws, results, number] {
                                 ShowPlot(ws, results, vesk::KavoPlotOwner::ResultsWindow, number);
                             });
            for (QPushButton* b : results->findChildren<QPushButton*>())
                if (b->text() == "&View Plots") b->click();
        });
        QTimer::singleShot(200, &dialog,
                           [&dialog] { dialog.findChild<QPushButton*>("cmdResults")->click(); });
        return app.exec();
    }
    return 2;
}
