// A look at the periphery windows and icons under a display, for screenshots:
//   periphery_preview --show-window help [TOPIC [WORDS]] | about | disclaimer | reminder
//   periphery_preview --contact-sheet OUT.png   (every icon at 16, 24 and 48 px)
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include "app/about_dialog.h"
#include "app/disclaimer_dialog.h"
#include "app/update_reminder_dialog.h"
#include "base/gui/help_window.h"
#include "base/gui/toolbar_icons.h"

namespace {

// Draws one 60-px row per toolbar icon name plus a last "(program)" row, each icon at 16, 24 and
// 48 px on white and again on a dark strip; returns 0 when the image is saved, 1 when not.
int ContactSheet(const QString& out) {
    const QStringList names = vesk::toolbarIconNames() << QStringLiteral("(program)");
    const int sizes[] = {16, 24, 48};
    const int row = 60;
    // Ten names give a sheet 610 px tall; the 560-px width fits the dark strip, which runs from x
    // 318 to 488.
    QImage sheet(560, row * names.size() + 10, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setFont(QFont(QStringLiteral("Sans"), 10));
    for (int i = 0; i < names.size(); ++i) {
        const int y = 5 + i * row;
        // Only the appended last row uses the application icon, since "(program)" is not a toolbar
        // icon name.
        const QIcon icon = i + 1 == names.size() ? vesk::applicationIcon() : vesk::toolbarIcon(names[i]);
        p.drawText(10, y + 30, names[i]);
        int x = 170;
        for (int s : sizes) {
            // (48 - s) / 2 centres each size in a 48-px band: 16 px sits 16 down, 24 px 12 down,
            // 48 px at the top.
            p.drawPixmap(x, y + (48 - s) / 2, icon.pixmap(s, s));
            x += s + 20;
        }
        // The same on a dark toolbar background.
        p.fillRect(x, y, 170, 50, QColor(0x2d, 0x2d, 0x30));
        // The second set starts 10 px inside the dark strip: icons at 328, 364 and 408, the last
        // ending at 456, inside the strip's end at 488.
        x += 10;
        for (int s : sizes) {
            p.drawPixmap(x, y + (48 - s) / 2 + 1, icon.pixmap(s, s));
            x += s + 20;
        }
    }
    // The painter is ended before the save, so the image is not still open for painting when it is
    // written.
    p.end();
    return sheet.save(out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int at = args.indexOf(QStringLiteral("--show-window"));
    const int sheetAt = args.indexOf(QStringLiteral("--contact-sheet"));
    // The contact sheet is checked first, so it wins when both options are given; index 0 is the
    // program name, hence at > 0.
    if (sheetAt > 0 && sheetAt + 1 < args.size()) return ContactSheet(args[sheetAt + 1]);
    if (at < 0 || at + 1 >= args.size()) return 2;
    const QString name = args[at + 1];
    // Help is shown without a modal loop and runs the application's event loop; the other windows
    // run as modal dialogs.
    if (name == QLatin1String("help")) {
        // --show-window help [TOPIC [SEARCH WORDS]]
        vesk::showHelpTopic(args.size() > at + 2 ? args[at + 2] : QString());
        // Search words apply only after a topic argument, and go to every top-level help window
        // found.
        if (args.size() > at + 3) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* help = qobject_cast<vesk::HelpWindow*>(w)) help->search(args[at + 3]);
            }
        }
        return app.exec();
    }
    std::unique_ptr<QDialog> dialog;
    if (name == QLatin1String("about")) dialog = std::make_unique<vesk::AboutDialog>();
    if (name == QLatin1String("disclaimer")) dialog = std::make_unique<vesk::DisclaimerDialog>();
    if (name == QLatin1String("reminder")) dialog = std::make_unique<vesk::UpdateReminderDialog>();
    // An unknown window name leaves no dialog and returns 2.
    if (!dialog) return 2;
    // The exit code tells how the dialog was closed: 0 when accepted, 1 otherwise.
    return dialog->exec() == QDialog::Accepted ? 0 : 1;
}
