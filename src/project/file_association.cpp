/*
 * Registers the project file type with the desktop for the current user. A shared-mime-info
 * package and a desktop entry are written under the user's data home, then update-mime-database,
 * update-desktop-database and xdg-mime are run. PlanFileAssociation only builds the file texts and
 * the tool calls. ApplyFileAssociation carries them out through a ToolRunner supplied by the
 * caller and returns a readable report; SpawnTool is the runner that starts real processes. The
 * tools run only after every file has been written.
 */
#include "project/file_association.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "project/text_file_io.h"

// Passed to posix_spawnp so each tool inherits this program's environment.
extern char** environ;

namespace vesk {
namespace {

// The byte goes through unsigned char because toupper and tolower are undefined for negative
// values other than EOF.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An apostrophe is left as is, which is valid inside the double-quoted attribute values it is used
// in.
std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// An Exec argument of a desktop entry: quoted when it holds a reserved
// character, with the characters that stay special inside quotes escaped,
// and "%" doubled so that it is not read as a field code.
std::string ExecArgument(const std::string& argument) {
    std::string escaped;
    // An empty argument is quoted, so it is written as "" and still counts as an argument.
    bool quote = argument.empty();
    for (char c : argument) {
        if (std::string_view(" \t\n\"'\\><~|&;$*?#()`").find(c) != std::string_view::npos) quote = true;
        // Inside quotes these take a backslash, which the file's string
        // escaping doubles: a quote becomes \\" and a backslash four of them.
        if (c == '\\') {
            // Example: the path a\b is written as a, four backslashes, b.
            escaped += "\\\\\\\\";
        } else if (c == '"' || c == '`' || c == '$') {
            escaped += "\\\\";
            escaped += c;
        } else {
            // "%" is doubled even in an unquoted argument: "/opt/100%" becomes "/opt/100%%".
            escaped += c == '%' ? std::string("%%") : std::string(1, c);
        }
    }
    return quote ? "\"" + escaped + "\"" : escaped;
}

std::string CommandLine(const ToolCall& call) {
    std::string line = call.Program;
    for (const std::string& argument : call.Arguments) line += " " + argument;
    return line;
}

}  // namespace

std::string UserDataHome(const char* xdgDataHome, const char* home) {
    const auto withoutTrailingSlashes = [](std::string folder) {
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    };
    // A relative XDG_DATA_HOME is ignored. Trailing slashes are trimmed, so "/d//" gives "/d" and
    // the "/mime" added later has no double slash.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return withoutTrailingSlashes(xdgDataHome);
    if (home != nullptr && home[0] == '/') return withoutTrailingSlashes(home) + "/.local/share";
    return "";
}

std::string ProjectMimeTypeXml(const std::string& extension) {
    std::vector<std::string> patterns = {"*.VSK", "*.vsk"};
    // The upper-case and lower-case VSK patterns are always listed. Another extension adds both of
    // its cases: "kvo" adds *.KVO and *.kvo. Mixed-case names such as "x.Vsk" match none of the
    // case-sensitive globs.
    if (!extension.empty() && Upper(extension) != "VSK") {
        patterns.push_back("*." + Upper(extension));
        patterns.push_back("*." + Lower(extension));
    }
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"" +
        std::string(ProjectMimeType) +
        "\">\n"
        "    <comment>Vesk project</comment>\n"
        "    <icon name=\"application-x-vesk-project\"/>\n"
        "    <sub-class-of type=\"text/plain\"/>\n";
    for (const std::string& pattern : patterns)
        xml += "    <glob pattern=\"" + XmlEscaped(pattern) + "\" case-sensitive=\"true\"/>\n";
    xml +=
        "  </mime-type>\n"
        "</mime-info>\n";
    return xml;
}

std::string DesktopEntryText(const std::string& programPath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Vesk\n"
           "GenericName=Multiple-seam pillar design\n"
           "Comment=Pillar stability of an active seam over or under old workings\n"
           "Exec=" +
           ExecArgument(programPath) +
           " %f\n"
           "Icon=vesk\n"
           "Terminal=false\n"
           "Categories=Science;Engineering;\n"
           "MimeType=" +
           std::string(ProjectMimeType) + ";\n";
}

FileAssociationPlan PlanFileAssociation(const std::string& dataHome, const std::string& programPath,
                                        const std::string& extension) {
    FileAssociationPlan plan;
    // An empty plan is the signal that ApplyFileAssociation reports as "no user data folder".
    if (dataHome.empty()) return plan;  // nowhere to register: ApplyFileAssociation says so
    const std::string mimeFolder = dataHome + "/mime";
    const std::string applications = dataHome + "/applications";
    plan.Files.push_back({mimeFolder + "/packages/vesk-project.xml", ProjectMimeTypeXml(extension)});
    plan.Files.push_back({applications + "/" + DesktopEntryName, DesktopEntryText(programPath)});
    // The databases are rebuilt after the files are written, and the default is set last, once the
    // desktop entry is known.
    plan.Tools.push_back({"update-mime-database", {mimeFolder}});
    plan.Tools.push_back({"update-desktop-database", {applications}});
    plan.Tools.push_back({"xdg-mime", {"default", DesktopEntryName, ProjectMimeType}});
    return plan;
}

std::string ApplyFileAssociation(const FileAssociationPlan& plan, const ToolRunner& run, bool& ok) {
    ok = !plan.Files.empty();
    if (!ok) return "No user data folder (HOME is not set): file association not created\n";
    std::string report;
    for (const FileToWrite& file : plan.Files) {
        std::error_code ignored;
        // Folder-creation errors are ignored here because the write that follows reports any
        // failure.
        std::filesystem::create_directories(std::filesystem::path(file.Path).parent_path(), ignored);
        FileError error;
        if (WriteFileReplacing(file.Path, file.Text, error)) {
            report += "Wrote " + file.Path + "\n";
        } else {
            report += "Could not write " + file.Path + ": " + error.Description + "\n";
            ok = false;
        }
    }
    // When any file failed, no tool is run, so the databases are not rebuilt from a partial set.
    if (!ok) return report + "File association not created\n";
    for (const ToolCall& call : plan.Tools) {
        const int code = run(call);
        if (code == 0) {
            report += "Ran " + CommandLine(call) + "\n";
        } else {
            ok = false;
            // A negative code means the tool could not be started at all; other codes are its exit
            // status.
            report += code < 0
                          ? "Could not start " + call.Program + " (is it installed?)\n"
                          : "Failed (exit code " + std::to_string(code) + "): " + CommandLine(call) + "\n";
        }
    }
    report += ok ? "Project files (" + std::string(ProjectMimeType) + ") now open with Vesk\n"
                 : "File association incomplete\n";
    return report;
}

int SpawnTool(const ToolCall& call) {
    std::vector<std::string> arguments = {call.Program};
    arguments.insert(arguments.end(), call.Arguments.begin(), call.Arguments.end());
    std::vector<char*> argv;
    // argv points into arguments, which must not grow or be destroyed before the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A tool ended by a signal, or a failed wait, counts as "could not start" (-1).
    if (!WIFEXITED(status)) return -1;
    // posix_spawnp reports a program it cannot find as exit code 127.
    return WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
}

}  // namespace vesk
