#pragma once
#include <string>
#include <string_view>

#include "project/data_paths.h"

namespace vesk {

// The folder of the running program, ending with '/'.
std::string ExecutableFolder();

// The user's documents folder on this desktop, ending with '/', or "" when
// none exists: XDG_DOCUMENTS_DIR of ~/.config/user-dirs.dirs, else
// $HOME/Documents, else the desktop folder (XDG_DESKTOP_DIR, else
// $HOME/Desktop). With DesktopDataHome, the only routines that look at the
// environment (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME; without HOME, the
// account's home folder).
std::string DesktopDocumentsFolder();

// The user's data folder on this desktop, ending with '/', or "" when there
// is no home folder: $XDG_DATA_HOME, else ~/.local/share. It need not exist.
std::string DesktopDataHome();

// The choice above for a given home folder and value of XDG_DATA_HOME (a
// relative value does not count).
std::string DataHomeFrom(const std::string& home, const std::string& xdgDataHome);

// The choice above for a given home folder and text of user-dirs.dirs; only
// folders that exist count.
std::string DocumentsFolderFrom(const std::string& home, std::string_view userDirsText);

// The operating system's temporary folder ending with '/', or "" when it
// cannot be determined.
std::string SystemTemporaryFolder();

// The program's folders and files for the given base folders. The user data
// folder is the first of documents + "MyPavex/" and dataHome + "Vesk/MyPavex/"
// that can be created (empty base folders skipped); when neither can, the
// program folder, but only when it can be written and is not an installed
// program's folder (one with the installed examples beside it); otherwise the
// first user folder anyway, so that a failing write names the user's folder
// and nothing lands under the installation. With no base folder at all, the
// program folder. The temporary folder is a user data folder's "Temp/", or the
// data folder itself when that cannot be made or is the program folder. An
// empty `systemTempFolder` becomes the user data folder.
DataPaths PrepareDataFolders(const std::string& appFolder, const std::string& documentsFolder,
                             const std::string& systemTempFolder, const std::string& dataHome = "");

// PrepareDataFolders for this program on this desktop.
DataPaths DesktopDataPaths();

// Where an installed program keeps its example projects, relative to the
// program folder (the build tree keeps them in the program folder itself).
inline constexpr const char* InstalledExamplesFromProgram = "../share/vesk/examples/";

// Copies every project file of the program folder and of its installed
// examples folder (extension `extension`, spelled as given; names beginning
// with "." skipped) into the user data
// folder, never replacing a file that is already there. A file is copied
// under a temporary name first, so that a failed copy leaves nothing behind;
// errors are otherwise ignored. Returns the number of files copied.
int CopyExampleFiles(const DataPaths& paths, const std::string& extension);

}  // namespace vesk
