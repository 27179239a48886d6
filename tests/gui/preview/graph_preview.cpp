// A look at the graph window and its options dialog under a display, for
// screenshots:
//   graph_preview PROJECT.VSK KIND [--options] [--hover] [--stress ELEMENTS]
// KIND 0..7 runs the graph as the main window's Graph menu does; --stress
// draws a made-up stress profile of ELEMENTS elements instead and prints how
// long drawing and 200 mouse moves took. --hover identifies a point.
// The window stays open for --quit-after MS milliseconds (default 4000).
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "analysis/parameter_sweep.h"
#include "analysis/workspace.h"
#include "base/gui/qt_user_interface.h"
#include "graphs/gui/graph_chart_widget.h"
#include "graphs/gui/graph_options_dialog.h"
#include "graphs/gui/graph_window.h"
#include "preview_workspace.h"

namespace {

// A stress profile of `elements` elements of 2 ft: a total stress with a
// peak over the pillars and the single-seam stress below it.
void FillStressProfile(vesk::Workspace& ws, int elements) {
    vesk::GraphData& g = ws.Graph;
    ws.Model.ElementWidth = 2;
    ws.Model.ElementCount = static_cast<int16_t>(elements);
    ws.Model.CriticalElement = static_cast<int16_t>(elements / 2);
    ws.Model.CriticalSeam = 1;
    g.ProfileX.assign(static_cast<size_t>(elements) + 1, 0);
    g.ProfilePairs.assign(static_cast<size_t>(elements) + 1, vesk::ProfilePair{});
    for (int r = 1; r <= elements; ++r) {
        const double wave = std::sin(r * 0.02);
        g.ProfileX[r] = 2.0f * r;
        g.ProfilePairs[r][1] = static_cast<float>(1000 + 300 * wave);
        g.ProfilePairs[r][2] = static_cast<float>(2500 + 900 * wave * wave);
    }
    g.StressSeriesNames = {"Total Vertical Stress", "Single Seam Stress"};
    g.GraphKind = 6;
    g.GraphSeriesCount = 2;
    g.GraphPointCount = elements;
}

void MoveMouse(QWidget* viewport, QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) return 2;
    vesk::QtUserInterface ui;
    vesk::preview::PreviewWorkspace preview(ui);
    vesk::Workspace& ws = preview.ws;
    if (!preview.open(args[1])) return 1;

    QElapsedTimer clock;
    const int stress = vesk::preview::IntOption(args, "--stress", 0);
    if (stress > 0) {
        FillStressProfile(ws, stress);
    } else {
        const vesk::GraphRunResult result = vesk::RunGraphFromMenu(ws, args[2].toInt());
        if (!result.ok()) {
            std::fprintf(stderr, "graph run failed: %s\n", result.Error.c_str());
            return 1;
        }
    }
    clock.start();
    auto* window = new vesk::GraphWindow(ws, nullptr);
    window->show();
    window->move(0, 0);
    QApplication::processEvents();
    std::fprintf(stderr, "drawn in %lld ms\n", static_cast<long long>(clock.elapsed()));

    vesk::GraphChartWidget* chart = window->chart();
    if (stress > 0) {
        clock.restart();
        const QRect area = chart->viewport()->rect();
        for (int i = 0; i < 200; ++i)
            MoveMouse(chart->viewport(), QPointF(area.width() * (i + 0.5) / 200.0, area.height() / 2.0));
        std::fprintf(stderr, "200 mouse moves in %lld ms\n", static_cast<long long>(clock.elapsed()));
    }
    if (args.contains("--hover") && !chart->curves().empty() && chart->curves()[0].Points.size() > 2) {
        const auto [x, y] = chart->curves()[0].Points[2];
        MoveMouse(chart->viewport(), chart->viewPositionOf(x, y) + QPointF(1, 1));
    }
    if (args.contains("--options")) {
        auto* options = new vesk::GraphOptionsDialog(ws, ws.Graph.GraphKind, window);
        options->show();
        options->move(0, 0);
    }
    QTimer::singleShot(vesk::preview::IntOption(args, "--quit-after", 4000), &app, &QApplication::quit);
    return app.exec();
}
