#pragma once
#include <QString>

namespace vesk {

// Opens a file the program wrote in the desktop's program for its type.
// False, with nothing started, when the desktop cannot open it: no opener,
// or no program registered for the file's type. The desktop's opener would
// otherwise fail later and silently.
bool OpenWithDesktop(const QString& path);

// Opens a text file in the viewer the settings name. An empty name means
// the desktop's default application for text files, reached as the manual
// is; so does the settings' old default "Notepad.exe" where no program of
// that name exists. False when nothing could be started.
bool OpenInTextViewer(const QString& viewer, const QString& path);

}  // namespace vesk
