#include <QApplication>
#include <QStringList>

#include "app/main_window.h"
#include "base/gui/toolbar_icons.h"
#include "base/gui/window_keys.h"
#include "base/signal_cleanup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Ended by SIGTERM or SIGINT, the program still removes its scratch
    // folder and any half-written save.
    vesk::SignalCleanup::InstallHandlers();
    QApplication::setApplicationName("Vesk");
    QApplication::setWindowIcon(vesk::applicationIcon());
    // F1 and Escape mean the same in every window.
    vesk::WindowKeys::install();
    vesk::MainWindow window;
    // At most one project path on the command line; the start-up removes
    // its double quotes.
    const QStringList args = QApplication::arguments().mid(1);
    window.startUp(args.join(' ').toStdString());
    return app.exec();
}
