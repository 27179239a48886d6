// A look at the retreat windows under a display, for screenshots:
//   retreat_preview dialog FILE [TAB [LOADING ROWS]]   the input dialog (LOADING 0..3, ROWS e.g. "AC")
//   retreat_preview options
//   retreat_preview results FILE                       after a full calculation of FILE
//   retreat_preview sketches OUT.png [FILE [ANGLE ENTRIES]]   the 29 layout sketches on one sheet
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "analysis/calculation_driver.h"
#include "analysis/workspace.h"
#include "app/main_window.h"
#include "base/recording_user_interface.h"
#include "retreat/gui/ondar_options_dialog.h"
#include "retreat/gui/ondar_parameters_dialog.h"
#include "retreat/gui/ondar_results_window.h"
#include "retreat/gui/ondar_sketch_painter.h"

namespace {

// Paints the 29 layout sketches on one sheet, five to a row: each starts from the project's input,
// takes the optional angle and entry count, gets its layout from applySketchLayout, and is drawn
// with its index in the bottom-right corner. Returns 0 when the image is saved.
int SketchSheet(vesk::Workspace& ws, const QString& out, double angle, int entries) {
    const int w = 360, h = 300, columns = 5;
    // 29 sketches need six rows, the last holding four; the sheet is 5 × 370 + 10 = 1860 px wide
    // and 6 × 310 + 10 = 1870 px tall.
    QImage sheet(columns * (w + 10) + 10, 6 * (h + 10) + 10, QImage::Format_ARGB32);
    sheet.fill(QColor(220, 220, 220));
    QPainter painter(&sheet);
    for (int index = 0; index < 29; ++index) {
        // A fresh copy for each index, so one layout's changes never carry into the next.
        vesk::OndarParams values = ws.OndarInput;
        if (angle > 0) values.CrosscutAngle = angle;
        // The entries copy centre 1 into centres 2 to entries − 1; entries 4 fills centres 2 and
        // 3, while 1 or 2 copy nothing.
        if (entries > 0) {
            values.NumberOfEntries = static_cast<int16_t>(entries);
            for (int i = 2; i < entries; ++i)
                values.EntryCenters[static_cast<size_t>(i)] = values.EntryCenters[1];
        }
        // Applied after the overrides, so the layout's own settings are laid over the angle and
        // entries.
        vesk::OndarSketchPainter::applySketchLayout(index, values);
        // A slab cut on some of the layouts without row A, to see it drawn.
        values.FirstGobSlabCut = index % 3 == 0 && values.LeaveRowA == 0 ? 10 : 0;
        // Index 7 falls in column 2, row 1: x = 10 + 2 × 370 = 750, y = 10 + 310 = 320.
        const QRectF area(10 + (index % columns) * (w + 10), 10 + (index / columns) * (h + 10), w, h);
        vesk::OndarSketchPainter(values, ws.Header.UnitSystem).paint(painter, area);
        // The index is inset 4 px from the right and 2 px from the bottom of the cell.
        painter.drawText(area.adjusted(0, 0, -4, -2), Qt::AlignRight | Qt::AlignBottom,
                         QString::number(index));
    }
    painter.end();
    return sheet.save(out) ? 0 : 1;
}

}  // namespace

// Dispatches on args[1]: "sketches", "options", "results" or "dialog"; returns 2 for anything else
// or too few arguments, and 1 when the results calculation fails.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) return 2;
    const QString what = args[1];
    vesk::MainWindow main;
    QString file;
    // The project file is args[2] for "dialog" and "results" but args[3] for "sketches", where
    // args[2] is the output image.
    if ((what == "dialog" || what == "results") && args.size() > 2) file = args[2];
    if (what == "sketches" && args.size() > 3) file = args[3];
    // The path is passed to startUp in double quotes; without a file startUp gets an empty string.
    main.startUp(file.isEmpty() ? "" : "\"" + file.toStdString() + "\"", false);
    vesk::Workspace& ws = main.workspace();
    ws.Options.Jirn2DViewOutput = 1;
    ws.Options.EnableDirectAccess = 1;
    ws.Options.Jirn2DViewProgress = 1;

    // Sketches return before any window is made; without OUT this falls through to the final
    // return 2.
    if (what == "sketches" && args.size() > 2)
        return SketchSheet(ws, args[2], args.size() > 4 ? args[4].toDouble() : 0,
                           args.size() > 5 ? args[5].toInt() : 0);
    if (what == "options") {
        vesk::OndarOptionsDialog dialog(ws, nullptr);
        // The first tab widget found gets the index before the dialog is shown.
        if (args.size() > 2) dialog.findChild<QTabWidget*>()->setCurrentIndex(args[2].toInt());
        dialog.show();
        return app.exec();
    }
    if (what == "results") {
        // The run is prepared and calculated before the results window is made; either failing
        // returns 1.
        if (!vesk::PrepareRun(ws) || !vesk::CalculateResultsOndar_Calc(ws)) return 1;
        auto* window = new vesk::OndarResultsWindow(ws, nullptr);
        window->show();
        // With "graphs" as the fourth argument, the Generate Graphs button is clicked, matched
        // with its ampersand removed.
        if (args.size() > 3 && args[3] == "graphs") {
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (button->text().remove('&') == "Generate Graphs") button->click();
        }
        return app.exec();
    }
    if (what == "dialog") {
        vesk::OndarParametersDialog dialog(ws, nullptr);
        if (args.size() > 3) dialog.tabs()->setCurrentIndex(args[3].toInt());
        if (args.size() > 4) {
            // Set up the layout quietly: the warnings of the option clicks are not what we look at.
            vesk::RecordingUserInterface quiet;
            // The workspace's interface is swapped for a recording one, so messages raised by the
            // clicks are kept rather than shown; it is restored before the dialog is shown.
            vesk::UserInterface* screen = ws.Ui;
            ws.Ui = &quiet;
            const auto options = dialog.findChildren<QRadioButton*>();
            // LOADING 0, 1 and 2 pick their option by text prefix, and any other value the
            // two-section one; "&&" is a literal ampersand in the button text.
            for (QRadioButton* option : options)
                if (option->text().startsWith(args[4] == "0"   ? "Development"
                                              : args[4] == "1" ? "One Active Retreat"
                                              : args[4] == "2" ? "One Active Section && One"
                                                               : "One Active Section && Two"))
                    option->setChecked(true);
            const QString rows = args.size() > 5 ? args[5] : "";
            // Each "Row X" box is ticked when its last letter is in ROWS and cleared otherwise:
            // "AC" ticks Row A and Row C.
            for (QCheckBox* row : dialog.findChildren<QCheckBox*>())
                if (row->text().startsWith("Row ")) row->setChecked(rows.contains(row->text().back()));
            ws.Ui = screen;
        }
        dialog.show();
        return app.exec();
    }
    return 2;
}
