// A look at the longwall windows under a display, for screenshots:
//   kavo_preview PROJECT.VSK dialog [TAB] [--angle DEG] | options [TAB] | results [PAGE]
// The window stays open for --quit-after MS milliseconds (default 4000).
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "analysis/workspace.h"
#include "base/gui/qt_user_interface.h"
#include "longwall/gui/kavo_input_dialog.h"
#include "longwall/gui/kavo_options_dialog.h"
#include "longwall/gui/kavo_results_window.h"
#include "preview_workspace.h"

// Returns 2 when the project file or view name is missing, 1 when the project cannot be read, and
// 2 for a view name other than "options", "dialog" or "results"; the input dialog is built and
// shown before the "dialog" and "results" branches.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) return 2;
    const int quitAfter = vesk::preview::IntOption(args, "--quit-after", 4000);

    vesk::QtUserInterface ui;
    vesk::preview::PreviewWorkspace preview(ui);
    vesk::Workspace& ws = preview.ws;
    // These options are written to the workspace before the project is read.
    ws.Options.Jirn2DViewProgress = 1;
    ws.Options.Jirn2DViewOutput = 1;
    ws.Options.EnableDirectAccess = 1;
    if (!preview.open(args[1])) return 1;

    // The quit timer starts only after a successful open, so a failed open returns 1 without
    // entering the event loop.
    QTimer::singleShot(quitAfter, &app, &QApplication::quit);
    const QString what = args[2];
    if (what == "options") {
        vesk::KavoOptionsDialog options(ws, nullptr);
        options.show();
        options.move(0, 0);
        // A tab is chosen only when a tab widget named "SSTab1" is found and a fourth argument is
        // given; "options 2" selects the third tab.
        if (auto* tabs = options.findChild<QTabWidget*>("SSTab1"); tabs && args.size() > 3)
            tabs->setCurrentIndex(args[3].toInt());
        return app.exec();
    }
    vesk::KavoInputDialog dialog(ws, nullptr);
    dialog.show();
    dialog.move(0, 0);
    if (what == "dialog") {
        const int tab = args.size() > 3 ? args[3].toInt() : 0;
        // The tab is enabled before it is selected, so a tab the dialog has disabled can still be
        // looked at; TAB defaults to 0.
        dialog.tabs()->setTabEnabled(tab, true);
        dialog.tabs()->setCurrentIndex(tab);
        // --angle A: every pillar's crosscuts at A degrees, 140 apart.
        if (const int at = args.indexOf("--angle"); at > 0 && at + 1 < args.size()) {
            // Boxes are matched by object-name prefix, so every box of both families is filled
            // whatever their count, with the text exactly as typed.
            for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
                if (box->objectName().startsWith("Text22_")) box->setText(args[at + 1]);
                if (box->objectName().startsWith("Text23_")) box->setText("140");
            }
        }
        return app.exec();
    }
    if (what == "results") {
        const int page = args.size() > 3 ? args[3].toInt() : 1;
        // The handler gets the results window from resultsShown, turns to PAGE (default 1), clicks
        // its graphs button and then moves it to the corner.
        QObject::connect(&dialog, &vesk::KavoInputDialog::resultsShown, &app, [page](QWidget* w) {
            static_cast<vesk::KavoResultsWindow*>(w)->showPage(page);
            // "Generate Graphs" opens the graph list.
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text().remove('&') == "Generate Graphs") b->click();
            w->move(0, 0);
        });
        // The 200 ms delay lets the event loop start and the dialog appear before Results is
        // clicked.
        QTimer::singleShot(200, &dialog,
                           [&dialog] { dialog.findChild<QPushButton*>("cmdResults")->click(); });
        return app.exec();
    }
    return 2;
}
