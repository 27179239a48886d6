// A look at the geometry dialog, its layout sketches, the options dialog and
// the solver output window under a display, for screenshots:
//   geometry_preview dialog N [--metric] [--type TEXT] | large N | options [TAB] | output
// --type types TEXT into the interburden box key by key and presses OK; the
// check's message goes to stderr.
//   geometry_preview sheet OUT.png        (the eight sketches side by side)
//   geometry_preview pdf N OUT.pdf        (the large view's printout of sketch N)
// N is the sketch number 0..7 (4 x mining mode + 2 x previous mining + position).
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "base/recording_user_interface.h"
#include "interaction/gui/geometry_dialog.h"
#include "interaction/gui/layout_large_view.h"
#include "interaction/gui/layout_sketch_painter.h"
#include "interaction/gui/vesk_options_dialog.h"
#include "project/project_session.h"
#include "project/units.h"
#include "stresslink/gui/solver_output_window.h"

namespace {

vesk::VeskParams Sample(int index) {
    vesk::VeskParams v;
    v.ActiveMiningMode = static_cast<int16_t>(index / 4);
    v.PreviousMining = static_cast<int16_t>(index / 2 % 2);
    v.VerticalPosition = static_cast<int16_t>(index % 2);
    v.InterburdenThickness = 85;
    v.SeamThickness = 6.5f;
    v.GobWidth = 1000;
    v.RemnantWidth = 120;
    v.GobWidth1 = 600;
    v.GobWidth2 = 450;
    v.ActiveSeamCMRR = 55;
    v.AgeOfWorkings = 25;
    return v;
}

int Sheet(const QString& out) {
    const QSize cell(450, 280);
    QImage sheet(cell.width() * 2 + 30, cell.height() * 4 + 50, QImage::Format_RGB32);
    sheet.fill(QColor(0xd0, 0xd0, 0xd0));
    QPainter painter(&sheet);
    for (int i = 0; i < 8; ++i) {
        const QRectF area(10 + (i % 2) * (cell.width() + 10), 10 + (i / 2) * (cell.height() + 10),
                          cell.width(), cell.height());
        vesk::LayoutSketchPainter(Sample(i), static_cast<int16_t>(i == 7)).paint(painter, area);
    }
    painter.end();
    return sheet.save(out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) return 2;
    const QString what = args[1];
    const int number = args.size() > 2 ? args[2].toInt() : 0;
    if (what == QLatin1String("sheet") && args.size() > 2) return Sheet(args[2]);
    if (what == QLatin1String("pdf") && args.size() > 3) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(args[3]);
        vesk::LayoutLargeView::printSketch(Sample(number), vesk::English, printer);
        return 0;
    }

    vesk::RecordingUserInterface ui;
    ui.echoToStderr = true;
    vesk::ProjectSession session(ui);
    session.VeskInput = Sample(number);
    session.Header.UnitSystem = args.contains(QStringLiteral("--metric")) ? vesk::Metric : vesk::English;
    if (what == QLatin1String("dialog")) {
        vesk::GeometryDialog dialog(session);
        const qsizetype typed = args.indexOf(QStringLiteral("--type"));
        if (typed > 0 && typed + 1 < args.size()) {
            QTimer::singleShot(300, &dialog, [&dialog, text = args[typed + 1]] {
                auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtInter"));
                box->setFocus();
                box->clear();
                for (const QChar c : text) {
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(box, &press);
                }
                for (QPushButton* button : dialog.findChildren<QPushButton*>())
                    if (button->text() == QLatin1String("OK")) button->click();
            });
        }
        return dialog.exec();
    }
    if (what == QLatin1String("large")) {
        vesk::LayoutLargeView view(session.VeskInput, session.Header.UnitSystem);
        return view.exec();
    }
    if (what == QLatin1String("options")) {
        vesk::VeskOptionsDialog dialog(session);
        dialog.findChild<QTabWidget*>()->setCurrentIndex(number);
        return dialog.exec();
    }
    if (what == QLatin1String("output")) {
        vesk::SolverOutputWindow window(session.Options, session.Paths, "/data/Longwall Over.VSK",
                                        session.messenger());
        return window.exec();
    }
    return 2;
}
