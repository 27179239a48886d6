/*
 * Sets up a windowless project run in a private scratch folder. The constructor makes the folder,
 * and start() points the workspace's paths at it and loads first-start settings and an empty
 * project. open() always starts afresh before reading a file. keepOwnFolder() replaces an
 * inherited folder after a fork, and takeMessages() drains the recorded messages that explain a
 * failure.
 */
#include "analysis/batch_session.h"

#include <filesystem>
#include <system_error>

#include "project/data_folders.h"
#include "project/project_file.h"
#include "project/startup.h"

namespace vesk {

BatchSession::BatchSession() : BatchSession(ExecutableFolder()) {}

// The scratch folder is private to this run: its solver files and settings
// are nobody else's to read or replace.
BatchSession::BatchSession(const std::string& programFolder)
    : scratch_(ScratchFolder::ForProgram(scratchError_)), programFolder_(programFolder) {}

bool BatchSession::start(std::string& error) {
    if (!scratch_.Valid()) {
        error = "cannot create a scratch folder for the run: " + scratchError_;
        return false;
    }
    ws.Paths = ScratchPaths();
    StartUpSettings(ws);
    ws.Options.iOptDir = 1;  // solver files in the scratch folder
    FileNew(ws, true, true);
    ui.messages.clear();
    return true;
}

bool BatchSession::open(const std::string& file, std::string& error) {
    if (!start(error)) return false;  // only what the open itself says explains a failure
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
    ws.State.PreviousFileName = ws.Header.ProjectFileName;
    // A relative name is made absolute, so the open does not depend on the current directory. If
    // absolute() fails and gives an empty path, the name is used as given.
    ws.Header.ProjectFileName = absolute.empty() ? file : absolute.string();
    if (!FileOpen(ws)) {
        error = takeMessages();
        if (error.empty()) error = "cannot read " + file;
        return false;
    }
    ui.messages.clear();
    return true;
}

DataPaths BatchSession::ScratchPaths() const {
    return PrepareDataFolders(programFolder_, scratch_.Path(), scratch_.Path());
}

bool BatchSession::keepOwnFolder(std::string& error) {
    if (scratch_.MadeHere()) return true;
    // The old folder object is replaced by assignment. The workspace's paths are repointed only
    // after the new folder proves valid.
    scratch_ = ScratchFolder::ForProgram(scratchError_);
    if (!scratch_.Valid()) {
        error = "cannot create a scratch folder for the run: " + scratchError_;
        return false;
    }
    ws.Paths = ScratchPaths();
    return true;
}

std::string BatchSession::takeMessages() {
    std::string text = ui.messageText();
    ui.messages.clear();
    return text;
}

}  // namespace vesk
