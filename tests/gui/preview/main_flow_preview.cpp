// The program as a user drives it, for screenshots of the windows the
// results lead on to:
//   main_flow_preview PROJECT.VSK [BUTTON ...] [--quit-after MS]
// opens the project in the main window, calculates it, and clicks the named
// buttons of the top-most window in turn, one a second ("View Grid",
// "View Results", "View Plots", "Generate Graphs"), then stays open.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "app/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    if (args.size() < 2) return 2;
    int quitAfter = 8000;
    if (const int at = args.indexOf("--quit-after"); at > 0 && at + 1 < args.size()) {
        quitAfter = args[at + 1].toInt();
        args.remove(at, 2);
    }
    vesk::MainWindow window;
    window.startUp(args[1].toStdString(), false);
    window.show();
    QTimer::singleShot(300, &window, [&window, args, quitAfter] {
        window.calculate();
        int delay = 1000;
        for (qsizetype i = 2; i < args.size(); ++i, delay += 1000) {
            QTimer::singleShot(delay, [caption = args[i]] {
                // The first visible, enabled window with a button of that caption.
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (!w->isVisible() || !w->isEnabled()) continue;
                    for (QPushButton* b : w->findChildren<QPushButton*>()) {
                        if (b->text().remove('&') == caption && b->isVisible()) {
                            b->click();
                            return;
                        }
                    }
                }
                std::fprintf(stderr, "no button %s\n", qPrintable(caption));
            });
        }
        QTimer::singleShot(delay + quitAfter, qApp, &QApplication::quit);
    });
    return QApplication::exec();
}
