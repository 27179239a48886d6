#pragma once
#include <string>
#include <string_view>

namespace vesk {

struct StressLink;
struct Settings;
struct DataPaths;

// Path of one solver file: the folder chosen by the iOptDir option, the
// project file's base name and `extension` (".in2", ".vk1", ...). All files of
// one run share folder and base name. An unknown folder option gives "".
//   0  the program's folder          2  the root of the program's file system
//   1  the system temporary folder   3  the user temporary folder
std::string SolverFilePath(const Settings& options, const DataPaths& paths,
                           const std::string& projectFileName, const std::string& extension);
// The same for the project the stress link models.
std::string SolverFilePath(const StressLink& link, const std::string& extension);

// The base name of the solver files: the project file's name without its
// folder, cut before its first "." unless the name starts with it; "Untitled"
// for a project that has no file yet.
std::string SolverBaseName(const std::string& projectFileName);

// Writes a file the program hands to the solver (replacing it) as one whole
// (SaveWholeFile). False when it cannot be written, with `reason` (when
// given) naming the folder and the cause; nothing is left behind then.
bool WriteSolverFile(const std::string& path, std::string_view text, std::string* reason = nullptr);

}  // namespace vesk
