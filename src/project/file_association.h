#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vesk {

// "Create File Association": registers the project file type and the program
// for the current user through the desktop's own tools. The plan is built
// here without Qt; the main window runs it and shows the report.

inline constexpr const char* ProjectMimeType = "application/x-vesk-project";
inline constexpr const char* DesktopEntryName = "vesk.desktop";

// An external program and its arguments, started without a shell.
struct ToolCall {
    std::string Program;
    std::vector<std::string> Arguments;
};

struct FileToWrite {
    std::string Path;
    std::string Text;
};

struct FileAssociationPlan {
    std::vector<FileToWrite> Files;  // written first, each replacing its old copy
    std::vector<ToolCall> Tools;     // then run in this order
};

// The user's XDG data folder: XDG_DATA_HOME when it holds an absolute path,
// else HOME + "/.local/share"; empty when neither is usable. The caller
// passes the two environment values (null when unset).
std::string UserDataHome(const char* xdgDataHome, const char* home);

// The shared-mime-info description of the project file type: "*.VSK" and
// "*.vsk", plus both cases of `extension` (the FileExtension setting) when it
// is another one.
std::string ProjectMimeTypeXml(const std::string& extension);

// The desktop entry that opens project files with `programPath`.
std::string DesktopEntryText(const std::string& programPath);

// Files under `dataHome` (mime/packages, applications) and the tool calls:
// update-mime-database, update-desktop-database, and xdg-mime making the
// program the default for the type. An empty `dataHome` gives an empty plan.
FileAssociationPlan PlanFileAssociation(const std::string& dataHome, const std::string& programPath,
                                        const std::string& extension);

// How a tool call ended: its exit code, or -1 when it could not be started.
using ToolRunner = std::function<int(const ToolCall&)>;

// Writes the files and runs the tools; returns the report for the user, one
// line per step, and sets `ok` when every file was written and every tool
// succeeded.
std::string ApplyFileAssociation(const FileAssociationPlan& plan, const ToolRunner& run, bool& ok);

// Starts a tool by its argument list (searched on PATH), waits for it and
// returns its exit code, or -1 when it could not be started.
int SpawnTool(const ToolCall& call);

}  // namespace vesk
