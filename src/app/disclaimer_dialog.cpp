/*
 * Shows the start-up disclaimer as a modal notice: the style's information icon beside a fixed
 * rich-text message, laid out by the shared notice helper. The static entry point reads the
 * ShowDisclaim setting and opens the dialog only when that setting is non-zero. It never writes
 * the setting back, so switching the notice off happens in the Settings dialog, as the message
 * itself says.
 */
#include "app/disclaimer_dialog.h"

#include <QApplication>
#include <QStyle>

#include "app/notice_layout.h"
#include "project/settings.h"

namespace vesk {

DisclaimerDialog::DisclaimerDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Disclaimer"));
    setModal(true);
    // The icon comes from the current widget style, so its look follows the desktop theme. It is
    // drawn at 48 pixels square.
    const QPixmap picture = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48);
    layOutNotice(this, picture,
                 tr("<h3>Disclaimer</h3>"
                    "<p>Vesk is an engineering aid for the design of coal pillars near previously mined "
                    "seams. Its stress model, pillar methods and statistical relations are simplifications, "
                    "and its predictions hold only within the range of the case histories and field "
                    "experience behind them.</p>"
                    "<p>The results depend entirely on the inputs. They must be reviewed by a qualified "
                    "ground control engineer, checked against observed conditions and combined with "
                    "sound mining practice and the regulations that apply to the mine. They do not "
                    "replace site investigation, monitoring or engineering judgement.</p>"
                    "<p>The program is provided as is, without warranty of any kind. Its authors accept "
                    "no liability for decisions made, or damage or injury arising, from its use.</p>"
                    "<p>This notice can be switched off under Utilities, Settings (\"Show disclaimer at "
                    "start-up\").</p>"));
    setMinimumWidth(520);
}

void DisclaimerDialog::showIfEnabled(const Settings& settings, QWidget* parent) {
    // Any non-zero value counts as on. Zero returns before a dialog is created.
    if (settings.ShowDisclaim == 0) return;
    // The dialog lives on the stack and exec() blocks until the user closes it, so the caller
    // continues only after that.
    DisclaimerDialog dialog(parent);
    dialog.exec();
}

}  // namespace vesk
