/*
 * Shows the yearly update notice on the shared notice layout. The start-up settings decide whether
 * it is due, and each showing is recorded in them.
 */
#include "app/update_reminder_dialog.h"

#include <QLabel>
#include <QStyle>

#include "app/notice_layout.h"
#include "project/settings.h"
#include "project/startup.h"

namespace vesk {

QString UpdateReminderDialog::defaultUpdateUrl() {
    return QStringLiteral(VESK_UPDATE_URL);
}

UpdateReminderDialog::UpdateReminderDialog(QWidget* parent, const QString& updateUrl) : QDialog(parent) {
    setWindowTitle(tr("Program Updates"));
    setModal(true);
    const QPixmap picture = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48);
    // An installation without an update page names none rather than a
    // made-up address.
    const QString link = updateUrl.isEmpty()
                             ? QStringLiteral(
                                   "No update address is configured for this installation; "
                                   "ask whoever installed the program for the current version.")
                             : QStringLiteral("<a href=\"%1\">%1</a>").arg(updateUrl.toHtmlEscaped());
    QLabel* text = layOutNotice(
        this, picture,
        QStringLiteral("<p>%1</p><p>%2</p>").arg(QString::fromLatin1(kReminderText).toHtmlEscaped(), link));
    text->setOpenExternalLinks(true);
    setMinimumWidth(460);
}

bool UpdateReminderDialog::showIfDue(Settings& settings, std::chrono::sys_days today, QWidget* parent) {
    // Whether this build names an update page goes into the due check. When the notice is not due,
    // nothing is shown or recorded.
    if (!AnnualUpdateReminderDue(settings, today, !defaultUpdateUrl().isEmpty())) return false;
    UpdateReminderDialog dialog(parent);
    dialog.exec();
    // The day is noted once exec returns, however the dialog was closed.
    NoteUpdateReminderShown(settings, today);
    return true;
}

}  // namespace vesk
