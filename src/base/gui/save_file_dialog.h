#pragma once
#include <QList>
#include <QString>

#include "base/messages.h"

class QWidget;

namespace vesk {

// One file type a save dialog offers: its filter ("PDF Files (*.pdf)") and
// the extension a typed name without one gets ("pdf").
struct SaveFileType {
    QString Filter;
    QString Extension;
};

// The save dialog of every command that writes a file the user names: the
// typed name gets the chosen type's extension when it has none, and a file
// that already exists under the completed name is replaced only after the
// user agreed. Empty when the user cancelled. `chosen`, when given, receives
// the index of the type chosen.
QString AskSaveFileName(QWidget* parent, const Messenger& msg, const QString& caption,
                        const QString& startPath, const QList<SaveFileType>& types, int* chosen = nullptr);

// True when `path` does not exist or the user agreed to replace it (the
// question titled `caption`, No as default).
bool MayReplaceFile(const Messenger& msg, const QString& path, const QString& caption);

}  // namespace vesk
