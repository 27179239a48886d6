#include "base/gui/desktop_open.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vesk {

bool OpenWithDesktop(const QString& path) {
    if (QStandardPaths::findExecutable("xdg-open").isEmpty()) return false;
    // The opener only looks for a program after it has been started; ask
    // first whether the desktop has one for this type.
    if (!QStandardPaths::findExecutable("xdg-mime").isEmpty()) {
        QProcess query;
        query.start("xdg-mime", {"query", "default", QMimeDatabase().mimeTypeForFile(path).name()});
        if (query.waitForFinished(5000) && query.exitStatus() == QProcess::NormalExit &&
            query.readAllStandardOutput().trimmed().isEmpty())
            return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool OpenInTextViewer(const QString& viewer, const QString& path) {
    const QString program = viewer.trimmed();
    const bool desktopDefault =
        program.isEmpty() || (program.compare(QLatin1String("Notepad.exe"), Qt::CaseInsensitive) == 0 &&
                              QStandardPaths::findExecutable(program).isEmpty());
    if (desktopDefault) return OpenWithDesktop(path);
    return QProcess::startDetached(program, {path});
}

}  // namespace vesk
