// The windows of a run, for screenshots under a display:
//   run_preview PROJECT.VSK graphs
//     calculates, runs the eight design graphs one after another from the
//     results window, then opens the critical-interburden chart beside it;
//   run_preview PROJECT.VSK results [BOX VALUE]
//     opens the project's method dialog, types VALUE into the box named BOX
//     (e.g. txtDepthCover) and presses Results: the progress window while
//     the run goes on, or the message that refuses the value.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/main_window.h"
#include "longwall/gui/kavo_input_dialog.h"
#include "longwall/gui/kavo_results_window.h"
#include "retreat/gui/ondar_parameters_dialog.h"
#include "retreat/gui/ondar_results_window.h"

namespace {

void RunGraphsFromResults(vesk::MainWindow& window) {
    window.calculate();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* kavo = qobject_cast<vesk::KavoResultsWindow*>(w)) {
            for (int kind = 0; kind < 8; ++kind) kavo->runGraph(kind);
            kavo->showPage(1);
        }
        if (auto* ondar = qobject_cast<vesk::OndarResultsWindow*>(w)) {
            for (int kind = 0; kind < 8; ++kind) ondar->runGraph(kind);
            ondar->showPage(1);
        }
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text().remove('&') == "View Results" && b->isVisible()) b->click();
    }
}

void PressResults(vesk::MainWindow& window, const QStringList& args) {
    vesk::Workspace& ws = window.workspace();
    QDialog* dialog = nullptr;
    if (ws.VeskInput.ActiveMiningMode == 1)
        dialog = new vesk::OndarParametersDialog(ws, &window);
    else
        dialog = new vesk::KavoInputDialog(ws, &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    QTimer::singleShot(500, dialog, [dialog, args] {
        if (args.size() >= 5) {
            if (auto* box = dialog->findChild<QLineEdit*>(args[3])) box->setText(args[4]);
        }
        if (auto* results = dialog->findChild<QPushButton*>("cmdResults")) results->click();
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) return 2;
    vesk::MainWindow window;
    window.startUp(args[1].toStdString(), false);
    window.show();
    QTimer::singleShot(300, &window, [&window, args] {
        if (args[2] == "graphs")
            RunGraphsFromResults(window);
        else
            PressResults(window, args);
    });
    return app.exec();
}
