#pragma once
// The start every preview program shares: a workspace whose data folder and
// settings file live in a temporary folder, a new project, and the numeric
// options of the command line.
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "analysis/workspace.h"
#include "project/data_folders.h"
#include "project/project_file.h"
#include "project/startup.h"

namespace vesk::preview {

// The number after `name` on the command line, or `fallback`.
inline int IntOption(const QStringList& args, const char* name, int fallback) {
    const int at = args.indexOf(name);
    return at > 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
}

class PreviewWorkspace {
public:
    explicit PreviewWorkspace(UserInterface& ui) : ws(ui) {
        const std::string folder = data_.path().toStdString() + "/";
        ws.Paths = PrepareDataFolders(ExecutableFolder(), folder, folder);
        StartUpSettings(ws);
        ws.Options.iOptDir = 1;
        FileNew(ws, true, true);
    }
    // Reads the project file into the workspace; false when it cannot.
    bool open(const QString& file) {
        ws.Header.ProjectFileName = file.toStdString();
        return FileOpen(ws);
    }

    Workspace ws;

private:
    QTemporaryDir data_;
};

}  // namespace vesk::preview
