// A workspace with one of the bundled examples opened as the program opens a
// project, in a scratch data folder of its own.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "project/data_folders.h"
#include "project/project_file.h"
#include "project/startup.h"

struct ExampleProject {
    explicit ExampleProject(const std::string& example) {
        char pattern[] = "/tmp/vesk-bench-XXXXXX";
        folder = mkdtemp(pattern) ? std::string(pattern) + "/" : "/tmp/";
        ws.Paths = vesk::PrepareDataFolders(vesk::ExecutableFolder(), folder, folder);
        ws.Options.CopyExampleFiles = 0;
        vesk::StartUpSettings(ws);
        vesk::FileNew(ws, true, true);
        ws.Header.ProjectFileName = std::string(VESK_SOURCE_DIR) + "/examples/" + example;
        ok = vesk::FileOpen(ws);
    }
    ~ExampleProject() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    vesk::RecordingUserInterface ui;
    vesk::Workspace ws{ui};
    std::string folder;
    bool ok = false;
};
