/*
 * Works out where the program keeps user data, temporary files and its settings file on a Linux
 * desktop, and seeds the user data folder with example projects. The environment readers
 * (HomeFromEnvironment, DesktopDocumentsFolder, DesktopDataHome) hand their findings to choosers
 * that take plain values (DocumentsFolderFrom, DataHomeFrom). PrepareDataFolders turns those into
 * a DataPaths, creating folders as it goes, and DesktopDataPaths joins both steps.
 * CopyExampleFiles reads AppFolder and UserDataFolder from a prepared DataPaths. Returned folders
 * end in '/', so file names are added by plain concatenation.
 */
#include "project/data_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/scratch_folder.h"

namespace vesk {
namespace fs = std::filesystem;

namespace {

// An empty string stays empty instead of becoming the root "/", so "" keeps meaning "no folder".
std::string WithTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// Any error (missing path, no permission) yields false rather than an exception.
bool IsFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// The value of one entry of user-dirs.dirs (NAME="$HOME/Folder"), with $HOME
// replaced; "" when the entry is missing, relative, or the home folder itself
// (which means the folder is switched off).
std::string UserDir(const std::string& home, std::string_view text, std::string_view name) {
    std::istringstream lines{std::string(text)};
    std::string line;
    std::string value;
    // Each matching line overwrites value, so when a name appears twice the last entry wins.
    while (std::getline(lines, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        // The name must begin the line, and the next check allows only blanks between it and '='.
        // That way XDG_DESKTOP_DIR_X= is not taken for XDG_DESKTOP_DIR.
        if (line.compare(start, name.size(), name) != 0) continue;
        size_t equals = line.find('=', start);
        if (equals == std::string::npos || line.find_first_not_of(" \t", start + name.size()) != equals)
            continue;
        value = line.substr(equals + 1);
        // Stripping a trailing CR lets a file with CR LF endings still end in the closing quote
        // that the unquoting needs.
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
    }
    // "$HOME" is five characters, so with home "/home/u" the value "$HOME/Docs" becomes
    // "/home/u/Docs".
    if (value.rfind("$HOME", 0) == 0) {
        if (home.empty()) return "";
        value = home + value.substr(5);
    }
    if (value.empty() || value.front() != '/') return "";
    auto sameFolder = [](const std::string& a, const std::string& b) {
        auto normal = [](const std::string& p) {
            std::string text = fs::path(p).lexically_normal().string();
            while (text.size() > 1 && text.back() == '/') text.pop_back();
            return text;
        };
        return normal(a) == normal(b);
    };
    // Both sides are normalised first, so "$HOME/" or "/home/u/." still counts as the home folder
    // and yields "".
    if (sameFolder(value, home)) return "";
    return value;
}

std::string HomeFolder(const std::string& home, const char* name) {
    return home.empty() ? "" : (fs::path(home) / name).string();
}

// create_directories returns false for a folder that already exists, so success is judged by
// whether the folder is there afterwards.
bool CreateFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return IsFolder(folder);
}

// $HOME, or the account's home folder when HOME is not set (a program started
// by a service); "" when neither is known.
std::string HomeFromEnvironment() {
    const char* value = std::getenv("HOME");
    if (value && *value) return value;
    // Without HOME, the password entry of the real user id supplies the home folder.
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_dir ? account->pw_dir : "";
}

// The program folder may hold the user's files only in a build or a copied
// tree of one's own: it must be writable, and an installed program's folder
// (the examples installed beside it) never counts, whoever runs it.
bool ProgramFolderTakesUserFiles(const std::string& appFolder) {
    return IsFolder(appFolder) && ::access(appFolder.c_str(), W_OK) == 0 &&
           !IsFolder(appFolder + InstalledExamplesFromProgram);
}

}  // namespace

std::string ExecutableFolder() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return WithTrailingSlash(fs::current_path(error).string());
    return WithTrailingSlash(program.parent_path().string());
}

std::string DocumentsFolderFrom(const std::string& home, std::string_view userDirsText) {
    // All four candidates are built, and the first one that exists wins; an empty candidate never
    // exists.
    const std::string candidates[] = {
        UserDir(home, userDirsText, "XDG_DOCUMENTS_DIR"),
        HomeFolder(home, "Documents"),
        UserDir(home, userDirsText, "XDG_DESKTOP_DIR"),
        HomeFolder(home, "Desktop"),
    };
    for (const std::string& folder : candidates)
        if (IsFolder(folder)) return WithTrailingSlash(folder);
    return "";
}

std::string DesktopDocumentsFolder() {
    const std::string home = HomeFromEnvironment();
    const char* configValue = std::getenv("XDG_CONFIG_HOME");
    std::string config = configValue && *configValue ? configValue : HomeFolder(home, ".config");
    std::string userDirs;
    if (!config.empty()) {
        std::ifstream in(fs::path(config) / "user-dirs.dirs", std::ios::binary);
        std::ostringstream text;
        // A missing or unreadable user-dirs.dirs leaves the text empty, so only $HOME/Documents
        // and $HOME/Desktop can then be chosen.
        if (in) text << in.rdbuf();
        userDirs = text.str();
    }
    return DocumentsFolderFrom(home, userDirs);
}

std::string DataHomeFrom(const std::string& home, const std::string& xdgDataHome) {
    // Example: XDG_DATA_HOME "/d" gives "/d/"; "rel/d" is ignored and gives
    // "/home/u/.local/share/".
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return WithTrailingSlash(xdgDataHome);
    return home.empty() ? "" : WithTrailingSlash(HomeFolder(home, ".local/share"));
}

std::string DesktopDataHome() {
    const char* value = std::getenv("XDG_DATA_HOME");
    return DataHomeFrom(HomeFromEnvironment(), value ? value : "");
}

std::string SystemTemporaryFolder() {
    std::error_code error;
    fs::path folder = fs::temp_directory_path(error);
    if (error || !IsFolder(folder.string())) return "";
    return WithTrailingSlash(folder.string());
}

DataPaths PrepareDataFolders(const std::string& appFolder, const std::string& documentsFolder,
                             const std::string& systemTempFolder, const std::string& dataHome) {
    DataPaths paths;
    paths.AppFolder = WithTrailingSlash(appFolder);
    std::vector<std::string> userFolders;
    if (!documentsFolder.empty()) userFolders.push_back(WithTrailingSlash(documentsFolder) + "MyPavex/");
    if (!dataHome.empty()) userFolders.push_back(WithTrailingSlash(dataHome) + "Vesk/MyPavex/");
    // find_if stops at the first folder that could be created, so the second folder is not created
    // when the first succeeds.
    const auto made = std::find_if(userFolders.begin(), userFolders.end(), CreateFolder);
    if (made != userFolders.end()) {
        paths.UserDataFolder = *made;
    } else if (userFolders.empty() || ProgramFolderTakesUserFiles(paths.AppFolder)) {
        paths.UserDataFolder = paths.AppFolder;
    } else {
        // Both user folders failed and the program folder is ruled out: the first user folder is
        // named anyway.
        paths.UserDataFolder = userFolders.front();
    }
    paths.UserTempFolder = paths.UserDataFolder;
    if (paths.UserDataFolder != paths.AppFolder) {
        const std::string temp = paths.UserDataFolder + "Temp/";
        // When the data folder itself could not be made, Temp/ is named even though it does not
        // exist. When the data folder exists but Temp/ cannot be made, temporary files go in the
        // data folder.
        if (CreateFolder(temp) || made == userFolders.end()) paths.UserTempFolder = temp;
    }
    paths.SystemTempFolder =
        systemTempFolder.empty() ? paths.UserDataFolder : WithTrailingSlash(systemTempFolder);
    paths.IniFileName = paths.UserDataFolder + "Vesk.INI";
    paths.TempWorkFile = paths.UserTempFolder + "~tmpwork.VSK";
    paths.TempDescFile = paths.UserTempFolder + "~tmpdesc.tmp";
    return paths;
}

DataPaths DesktopDataPaths() {
    // The "system temporary folder" of the settings and the exchange files is
    // this program's private scratch folder, never the shared /tmp itself.
    return PrepareDataFolders(ExecutableFolder(), DesktopDocumentsFolder(), ProgramScratchFolder().Path(),
                              DesktopDataHome());
}

int CopyExampleFiles(const DataPaths& paths, const std::string& extension) {
    std::vector<fs::path> examples;
    // A file found in both folders is listed twice, but the second copy is skipped because its
    // target then exists.
    for (const std::string& folder : {paths.AppFolder, paths.AppFolder + InstalledExamplesFromProgram}) {
        std::error_code error;
        fs::directory_iterator files(folder, error);
        if (error) continue;
        for (const fs::directory_entry& entry : files) {
            std::error_code entryError;
            if (!entry.is_regular_file(entryError)) continue;
            const std::string name = entry.path().filename().string();
            if (name.empty() || name.front() == '.') continue;
            // The comparison is case-sensitive: with extension "VSK", "a.vsk" is not copied.
            if (entry.path().extension().string() != "." + extension) continue;
            examples.push_back(entry.path());
        }
    }
    int copied = 0;
    for (const fs::path& source : examples) {
        const fs::path target = fs::path(paths.UserDataFolder) / source.filename();
        std::error_code copyError;
        // A failed existence check is treated like an existing file, so nothing is ever written
        // over.
        if (fs::exists(target, copyError) || copyError) continue;
        const fs::path partial =
            fs::path(paths.UserDataFolder) / ("." + source.filename().string() + ".copy");
        // overwrite_existing replaces a partial file left by an earlier failed copy.
        if (!fs::copy_file(source, partial, fs::copy_options::overwrite_existing, copyError)) {
            fs::remove(partial, copyError);
            continue;
        }
        // A hard link never replaces an existing file; where the file system
        // has no links, rename after a last look.
        bool placed = ::link(partial.c_str(), target.c_str()) == 0;
        if (!placed && !fs::exists(target, copyError)) {
            fs::rename(partial, target, copyError);
            placed = !copyError;
        }
        // After a successful link the partial is only a second name of the target, so removing it
        // leaves the target intact. Removal runs on every path.
        fs::remove(partial, copyError);
        if (placed) ++copied;
    }
    return copied;
}

}  // namespace vesk
