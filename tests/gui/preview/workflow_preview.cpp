// A look at the workflow's windows under a display, for screenshots:
//   workflow_preview export PROJECT.VSK     the graph window's export and its two questions,
//                                           answered after 4 and 8 seconds
//   workflow_preview open PROJECT.VSK       Open with the geometry dialog on load (the caption)
//   workflow_preview error                  a range error under its whole title
//   workflow_preview manual                 Help, PDF Manual on a desktop without a viewer
//   workflow_preview menu                   the File menu with its mnemonics
// The window stays open for --quit-after MS milliseconds (default 12000).
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTimer>

#include "analysis/parameter_sweep.h"
#include "app/command_map.h"
#include "app/main_window.h"
#include "base/messages.h"
#include "graphs/gui/graph_window.h"

namespace {

// Presses the default button of the modal box on top.
void AnswerTopBox() {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    int quitAfter = 12000;
    if (const int at = args.indexOf("--quit-after"); at > 0 && at + 1 < args.size()) {
        quitAfter = args[at + 1].toInt();
        args.remove(at, 2);
    }
    if (args.size() < 2) return 2;
    const QString what = args[1];
    QTimer::singleShot(quitAfter, qApp, &QApplication::quit);
    vesk::MainWindow window;
    vesk::Workspace& ws = window.workspace();
    // "open" runs as the desktop program does, without the start-up notices.
    ws.Options.ShowDisclaim = 0;
    ws.Options.RemindAnnualUpdates = 0;
    ws.Options.ShowInputScreenOnLoad = what == "open" ? 1 : 0;
    window.startUp(what == "export" && args.size() > 2 ? args[2].toStdString() : std::string(),
                   what == "open");
    window.show();
    if (what == "export" && args.size() > 2) {
        if (!vesk::RunGraphFromMenu(ws, 0).ok()) return 1;
        auto* graph = new vesk::GraphWindow(ws, &window);
        graph->show();
        const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/graph-export";
        QTimer::singleShot(1500, graph, [graph, path] { graph->exportTo(path + ".csv"); });
        QTimer::singleShot(4000, &AnswerTopBox);
        QTimer::singleShot(8000, &AnswerTopBox);
    } else if (what == "open" && args.size() > 2) {
        QTimer::singleShot(500, &window, [&window, file = args[2]] { window.openProject(file); });
    } else if (what == "error") {
        QTimer::singleShot(500, &window, [&ws] {
            vesk::ShowMessage(ws.messenger(), "Depth of Cover: Blank field not allowed",
                              vesk::MessageButtons::Ok, vesk::MessageIcon::Error,
                              "Project Parameters: Range Error");
        });
    } else if (what == "manual") {
        QTimer::singleShot(500, &window, [&window] { window.action(vesk::Command::HelpManual)->trigger(); });
    } else if (what == "menu") {
        QTimer::singleShot(500, &window, [&window] {
            QMenu* file = window.menuBar()->actions().front()->menu();
            file->popup(window.mapToGlobal(QPoint(10, window.menuBar()->height())));
        });
    } else {
        return 2;
    }
    return QApplication::exec();
}
