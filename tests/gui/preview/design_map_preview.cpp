// A look at the design map's dialog and window under a display, for
// screenshots:
//   design_map_preview PROJECT.VSK --dialog
//   design_map_preview PROJECT.VSK [--count N] [--colour INDEX] [--hover]
// The first shows the dialog with its starting values; the second the map
// window of the dialog's starting axes with N points each (default 11),
// coloured by the window's list entry INDEX, and --hover points at the middle
// cell once the map is done. The program quits --quit-after MS milliseconds
// (default 4000) after the dialog shows or the map is done, and prints
// "shown" then.
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>

#include "analysis/gui/design_map_dialog.h"
#include "analysis/gui/design_map_view.h"
#include "analysis/gui/design_map_window.h"
#include "base/gui/qt_user_interface.h"
#include "preview_workspace.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) return 2;
    vesk::QtUserInterface ui;
    vesk::preview::PreviewWorkspace preview(ui);
    vesk::Workspace& ws = preview.ws;
    if (!preview.open(args[1])) return 1;
    const int count = vesk::preview::IntOption(args, "--count", 11);

    const int quitAfter = vesk::preview::IntOption(args, "--quit-after", 4000);
    if (args.contains("--dialog")) {
        auto* dialog = new vesk::DesignMapDialog(ws);
        dialog->show();
        std::printf("shown\n");
        std::fflush(stdout);
        QTimer::singleShot(quitAfter, &app, &QApplication::quit);
        return app.exec();
    }
    const vesk::MapAxis x = vesk::DefaultMapAxis(ws, ws.Options, vesk::MapInput::Depth, count);
    const vesk::MapAxis y = vesk::DefaultMapAxis(ws, ws.Options, vesk::MapInput::Interburden, count);
    auto* window = new vesk::DesignMapWindow(ws, x, y);
    window->findChild<QComboBox*>("colourBy")->setCurrentIndex(vesk::preview::IntOption(args, "--colour", 0));
    window->show();
    QObject::connect(window, &vesk::DesignMapWindow::finished, &app, [&] {
        if (args.contains("--hover")) {
            auto* view = window->findChild<vesk::DesignMapView*>();
            const QRectF cell = window->painter().cellRect(view->rect(), count / 2, count / 2);
            QMouseEvent move(QEvent::MouseMove, cell.center(), view->mapToGlobal(cell.center()), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
        }
        std::printf("shown\n");
        std::fflush(stdout);
        QTimer::singleShot(quitAfter, &app, &QApplication::quit);
    });
    window->start();
    return app.exec();
}
