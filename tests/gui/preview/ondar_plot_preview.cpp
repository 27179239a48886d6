// A look at the retreat layout plots under a display, for screenshots:
//   ondar_plot_preview plot FILE [TYPE [ANGLE [SCALE]]]  the plot window after a full calculation of FILE
//                                                        (TYPE 1..3; ANGLE overrides the crosscut angle;
//                                                        SCALE 1 draws the side gobs to scale)
//   ondar_plot_preview dialog FILE [ANGLE]               the input dialog after View, drawing in place
//   ondar_plot_preview save FILE OUT [TYPE]              the plot written to OUT (.png, .svg, .pdf)
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <iostream>

#include "analysis/calculation_driver.h"
#include "analysis/workspace.h"
#include "app/main_window.h"
#include "retreat/gui/ondar_parameters_dialog.h"
#include "retreat/gui/ondar_plot_window.h"
#include "retreat/gui/ondar_results_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) return 2;
    const QString what = args[1];
    vesk::MainWindow main;
    main.startUp("\"" + args[2].toStdString() + "\"", false);
    vesk::Workspace& ws = main.workspace();
    const int type =
        what == "save" ? (args.size() > 4 ? args[4].toInt() : 1) : (args.size() > 3 ? args[3].toInt() : 1);
    const double angle = what == "plot" && args.size() > 4     ? args[4].toDouble()
                         : what == "dialog" && args.size() > 3 ? args[3].toDouble()
                                                               : 0;
    if (angle > 0) ws.OndarInput.CrosscutAngle = angle;
    // --row-c: leave row C beside the first side gob, under a retreat loading.
    if (args.contains("--row-c")) {
        ws.OndarInput.LeaveRowC = 1;
        if (ws.OndarInput.RowCPillarWidth <= 0) ws.OndarInput.RowCPillarWidth = 20;
        ws.OndarInput.LoadingCondition = std::max<int16_t>(ws.OndarInput.LoadingCondition, 2);
    }
    if (what == "plot" && args.size() > 5) ws.Options.OndarPlotGobExtLoose = args[5] == "1" ? 0 : 1;

    if (what == "dialog") {
        ws.Options.ViewChildWindow = 0;
        vesk::OndarParametersDialog dialog(ws, nullptr);
        dialog.show();
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton*>("cmdView")->click(); });
        return app.exec();
    }
    if (!vesk::PrepareRun(ws) || !vesk::CalculateResultsOndar_Calc(ws)) return 1;
    auto* results = new vesk::OndarResultsWindow(ws, nullptr);
    auto* window = new vesk::OndarPlotWindow(ws, results);
    window->setPlotType(static_cast<vesk::OndarPlotType>(type));
    if (what == "save") {
        window->resize(560, 594);
        QString error;
        if (!window->savePicture(args[3], error)) {
            std::cerr << error.toStdString() << "\n";
            return 1;
        }
        return 0;
    }
    window->move(20, 20);
    window->show();
    return app.exec();
}
