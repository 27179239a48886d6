/*
 * Builds the About box: a version string made from the build's version macros, and a rich-text
 * notice beside the program icon, which the shared notice helper lays out. The dialog keeps no
 * state after construction.
 */
#include "app/about_dialog.h"

#include <QLabel>

#include "app/notice_layout.h"
#include "base/gui/toolbar_icons.h"

namespace vesk {

QString AboutDialog::versionText() {
    // Only the revision is zero-padded to two digits; major and minor print as they are. For
    // example, major 1, minor 0 and patch 3 give "1.0.03", and patch 12 gives "1.0.12".
    return QStringLiteral("%1.%2.%3")
        .arg(VESK_VERSION_MAJOR)
        .arg(VESK_VERSION_MINOR)
        .arg(VESK_VERSION_PATCH, 2, 10, QLatin1Char('0'));
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Vesk"));
    // %1 takes versionText() and %2 takes qVersion(), which is the Qt version the program runs
    // against at run time. The icon is drawn at 64 pixels square.
    layOutNotice(this, applicationIcon().pixmap(64, 64),
                 tr("<h2>Vesk</h2>"
                    "<p>Version %1</p>"
                    "<p>Pillar stability of an active coal seam mined over or under previously mined "
                    "workings: single- and multiple-seam stability factors, critical interburden, "
                    "allowable stress and a green/yellow/red prediction.</p>"
                    "<p>The multiple-seam stresses come from the two-dimensional laminated-overburden "
                    "stress solver, a separate library (VeskJirn_v9) that the program loads at its "
                    "first calculation.</p>"
                    "<p>Built with Qt %2.</p>")
                     .arg(versionText(), QString::fromLatin1(qVersion())));
    setMinimumWidth(460);
}

}  // namespace vesk
