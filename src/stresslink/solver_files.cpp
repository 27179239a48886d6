#include "stresslink/solver_files.h"

#include <cstring>

#include "base/whole_file.h"
#include "stresslink/stress_link.h"

namespace vesk {

namespace {

// The root of the file system that holds the program's folder.
std::string ProgramRoot(const std::string& appFolder) {
    if (!appFolder.empty() && appFolder[0] == '/') return "/";
    // A drive-letter folder ("C:/..."): its first two characters and a separator.
    if (appFolder.size() >= 2 && appFolder[1] == ':') return appFolder.substr(0, 2) + "/";
    return "/";
}

}  // namespace

std::string SolverBaseName(const std::string& projectFileName) {
    std::string name = projectFileName;
    size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    if (name.empty()) return "Untitled";
    size_t dot = name.find('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

std::string SolverFilePath(const Settings& options, const DataPaths& paths,
                           const std::string& projectFileName, const std::string& extension) {
    std::string folder;
    switch (options.iOptDir) {
        case 0: folder = paths.AppFolder; break;
        case 1: folder = paths.SystemTempFolder; break;
        case 2: folder = ProgramRoot(paths.AppFolder); break;
        case 3: folder = paths.UserTempFolder; break;
        default: return "";
    }
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + SolverBaseName(projectFileName) + extension;
}

std::string SolverFilePath(const StressLink& link, const std::string& extension) {
    return SolverFilePath(link.Options, link.Paths, link.Header.ProjectFileName, extension);
}

bool WriteSolverFile(const std::string& path, std::string_view text, std::string* reason) {
    if (path.empty()) {
        if (reason) *reason = "no folder for the solver files";
        return false;
    }
    // The solver's folder may be one that others can write (the program's
    // folder, the root): a link planted at the name is replaced, never
    // followed.
    const int result = SaveWholeFile(path, text, LinkAtPath::Replace);
    if (result == 0) return true;
    if (reason) {
        const std::string folder = path.substr(0, path.find_last_of('/') + 1);
        *reason = result == NotRegularFileError
                      ? path + " is not a regular file"
                      : "the folder " + folder + " cannot be written: " + std::strerror(result);
    }
    return false;
}

}  // namespace vesk
