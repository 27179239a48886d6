// A look at the critical-interburden chart, the model grid and the grid
// colour dialog under a display, for screenshots:
//   grid_preview PROJECT.VSK chart | placed | grid | detail | colors | synthetic [--zoom N] [--scroll N]
//   grid_preview PROJECT.VSK files FOLDER   (the chart saved as PNG, SVG, PDF and printed to a PDF)
// The project is calculated first; "synthetic" shows a grid of 3000 elements
// instead. The window stays open for --quit-after MS milliseconds (default 4000).
#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <cstdio>

#include "analysis/calculation_driver.h"
#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "graphs/gui/critical_interburden_chart.h"
#include "graphs/gui/grid_colors_dialog.h"
#include "graphs/gui/model_grid_window.h"
#include "preview_workspace.h"

namespace {

// 3000 elements of changing materials on both seams, critical element 1500
// on seam 2.
void SyntheticModel(vesk::SolverModel& model) {
    model.ElementCount = 3000;
    model.CriticalElement = 1500;
    model.CriticalSeam = 2;
    const std::string codes = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01";
    for (std::string& row : model.GridCodes) row.clear();
    for (int element = 0; element < 3000; ++element) {
        model.GridCodes[0] += codes[(element / 40) % codes.size()];
        model.GridCodes[1] += codes[(element / 25 + 7) % codes.size()];
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) return 2;
    vesk::RecordingUserInterface ui;
    vesk::preview::PreviewWorkspace preview(ui);
    vesk::Workspace& ws = preview.ws;
    const QString what = args[2];
    if (what == "synthetic") {
        SyntheticModel(ws.Model);
    } else {
        if (!preview.open(args[1]) || !vesk::Calculate(ws)) {
            for (const auto& m : ui.messages) std::fprintf(stderr, "%s\n", m.prompt.c_str());
            return 1;
        }
        std::fprintf(stderr, "elements %d critical %d seam %d\n", ws.Model.ElementCount,
                     ws.Model.CriticalElement, ws.Model.CriticalSeam);
    }
    QTimer::singleShot(vesk::preview::IntOption(args, "--quit-after", 4000), &app, &QApplication::quit);

    if (what == "files" && args.size() > 3) {
        vesk::CriticalInterburdenChart chart(ws);
        QString error;
        for (const char* suffix : {"png", "svg", "pdf"})
            if (!chart.saveAs(args[3] + "/chart." + suffix, error))
                std::fprintf(stderr, "%s\n", qPrintable(error));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(args[3] + "/printed.pdf");
        chart.print(printer);
        return 0;
    }
    if (what == "chart" || what == "placed") {
        auto* chart = new vesk::CriticalInterburdenChart(ws);
        chart->show();
        chart->move(0, 0);
        if (what == "placed") {
            auto* results = new QLabel(QStringLiteral("results window"));
            results->resize(700, 500);
            results->show();
            results->move(40, 0);
            QTimer::singleShot(
                300, [results, chart] { vesk::CriticalInterburdenChart::PlaceBelow(*results, *chart); });
        }
        return app.exec();
    }
    if (what == "colors") {
        vesk::GridColorsDialog dialog(ws);
        dialog.show();
        dialog.move(0, 0);
        return app.exec();
    }
    auto* grid = new vesk::ModelGridWindow(ws);
    grid->show();
    grid->move(0, 0);
    if (what == "detail") grid->showDetailGrid();
    grid->setZoom(vesk::preview::IntOption(args, "--zoom", 6));
    if (const int scroll = vesk::preview::IntOption(args, "--scroll", 0); scroll > 0)
        grid->grid()->horizontalScrollBar()->setValue(scroll);
    return app.exec();
}
