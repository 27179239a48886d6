// A look at the uncertainty study's dialog and window under a display, for
// screenshots:
//   risk_preview PROJECT.VSK --dialog [--mixed]
//   risk_preview PROJECT.VSK [--samples N] [--cancel-after K]
// The first shows the dialog with depth and interburden ticked (--mixed: a
// lognormal interburden and a triangular depth); the second
// the window of that study (N samples, default 200), cancelled after K
// calculations when asked. The program quits --quit-after MS milliseconds
// (default 4000) after the dialog shows or the study ends, and prints
// "shown" then.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

#include "analysis/gui/risk_dialog.h"
#include "analysis/gui/risk_window.h"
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
    const int quitAfter = vesk::preview::IntOption(args, "--quit-after", 4000);
    auto shown = [&] {
        std::printf("shown\n");
        std::fflush(stdout);
        QTimer::singleShot(quitAfter, &app, &QApplication::quit);
    };

    auto* dialog = new vesk::RiskDialog(ws);
    for (const char* input : {"depth", "interburden"})
        dialog->findChild<QCheckBox*>(QString("vary-") + input)->setChecked(true);
    if (args.contains("--mixed")) {
        dialog->findChild<QComboBox*>("distribution-interburden")->setCurrentIndex(1);
        dialog->findChild<QComboBox*>("distribution-depth")->setCurrentIndex(3);
    }
    dialog->findChild<QLineEdit*>("samples")->setText(
        QString::number(vesk::preview::IntOption(args, "--samples", 200)));
    if (args.contains("--dialog")) {
        dialog->show();
        shown();
        return app.exec();
    }
    dialog->accept();
    auto* window = new vesk::RiskWindow(ws, dialog->takeStudy());
    const int cancelAfter = vesk::preview::IntOption(args, "--cancel-after", 0);
    if (cancelAfter > 0)
        QObject::connect(
            window, &vesk::RiskWindow::jobCalculated, window,
            [window, cancelAfter] {
                if (window->study().jobsDone() >= cancelAfter) window->cancel();
            },
            Qt::DirectConnection);
    window->show();
    QObject::connect(window, &vesk::RiskWindow::finished, &app, shown);
    window->start();
    return app.exec();
}
