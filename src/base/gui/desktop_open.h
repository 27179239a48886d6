#pragma once
#include <QString>

namespace vesk {

// Opens a file the program wrote in the desktop's program for its type.
// False, with nothing started, when the desktop cannot open it: no opener,
// or no program registered for the file's type. The desktop's opener would
// otherwise fail later and silently.
bool OpenWithDesktop(const QString& path);

}  // namespace vesk
