/*
 * Wraps Qt's save dialog. It joins the filters with ";;" and completes the typed name with the
 * chosen type's extension. When completion changes the name, it asks its own replace question,
 * because the dialog only checked the name as typed.
 */
#include "base/gui/save_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "base/file_pattern.h"

namespace vesk {

bool MayReplaceFile(const Messenger& msg, const QString& path, const QString& caption) {
    // The question is asked only when the file exists, and No is the default answer.
    return !QFileInfo::exists(path) ||
           ShowMessage(msg, path.toStdString() + " already exists.\nDo you want to replace it?",
                       MessageButtons::YesNo, MessageIcon::Warning, caption.toStdString(),
                       MessageAnswer::No) == MessageAnswer::Yes;
}

QString AskSaveFileName(QWidget* parent, const Messenger& msg, const QString& caption,
                        const QString& startPath, const QList<SaveFileType>& types, int* chosen) {
    QStringList filters;
    for (const SaveFileType& type : types) filters << type.Filter;
    QString selected;
    const QString typed =
        QFileDialog::getSaveFileName(parent, caption, startPath, filters.join(";;"), &selected);
    if (typed.isEmpty()) return {};
    // A filter that cannot be matched gives -1, which falls back to the first type.
    const int index = std::max<int>(0, static_cast<int>(filters.indexOf(selected)));
    const QString path = types.isEmpty() ? typed
                                         : QString::fromStdString(WithDefaultExtension(
                                               typed.toStdString(), types[index].Extension.toStdString()));
    // The dialog asked about the name as typed; the completed name is a
    // different file.
    if (path != typed && !MayReplaceFile(msg, path, caption)) return {};
    if (chosen != nullptr) *chosen = index;
    return path;
}

}  // namespace vesk
