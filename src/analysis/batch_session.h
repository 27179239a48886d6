#pragma once
#include <string>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "base/scratch_folder.h"
#include "project/data_paths.h"

namespace vesk {

// One project run without windows, for the batch program and the Python
// module: a private scratch folder (user data, temporary and solver files;
// a ScratchFolder of the running program, so only its owner can enter it,
// removed with the session and, in a front end that handles the signals,
// when a signal ends the run), the settings of a first start, and the project opened as Open
// does. Sessions share nothing, so different sessions may run in different
// threads at once.
class BatchSession {
public:
    // `programFolder` (ending with '/') is where start-up looks for example
    // projects to copy; by default the folder of the running program.
    BatchSession();
    explicit BatchSession(const std::string& programFolder);
    BatchSession(const BatchSession&) = delete;
    BatchSession& operator=(const BatchSession&) = delete;

    // Makes the scratch folder and a new, empty project with the settings of
    // a first start; false with `error` set when the folder failed. open()
    // starts with it; a copy of another session's project starts here and
    // takes that project's records.
    bool start(std::string& error);

    // False with `error` set when the scratch folder or the file failed.
    bool open(const std::string& file, std::string& error);

    // Makes sure the scratch folder is this process's: a forked child that
    // goes on with an inherited session gets a folder of its own (the solver
    // files of parent and child never meet, and the parent's folder stays
    // the parent's). False with `error` set when no folder can be made.
    bool keepOwnFolder(std::string& error);

    // Every message shown since the last call, one per line; clears them.
    std::string takeMessages();

    // The private folder ("" when it could not be made), ending with '/'.
    const std::string& scratchFolder() const { return scratch_.Path(); }

    RecordingUserInterface ui;
    Workspace ws{ui};

private:
    // The program's folders with the scratch folder as the user's folders.
    DataPaths ScratchPaths() const;

    std::string scratchError_;  // made before the folder, which sets it
    ScratchFolder scratch_;
    std::string programFolder_;
};

}  // namespace vesk
