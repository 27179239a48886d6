#pragma once
#include <ostream>
#include <string>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"

namespace vesk::cli {

// Reads a project file into a fresh workspace for the commands that only read
// or rewrite the file (no settings, no scratch folder): Open with nothing open
// yet, so there is no "Save changes" question. False when the file could not
// be read; the reasons are in the workspace's messages.
bool OpenProjectFile(Workspace& ws, const std::string& file);

// Checks, before any work, that `output` is not the project `input` being
// read and, with `folderToo` (for long work), that it can be written: 0 when
// it can, else the exit code (2 for the input named as output, 1 otherwise)
// after saying why on `err`.
int CheckOutput(const std::string& command, const std::string& output, const std::string& input,
                std::ostream& err, bool folderToo = true);

// Every message shown so far, each on a line of its own after "vesk-cli: ".
void PrintMessages(const RecordingUserInterface& ui, std::ostream& err);

}  // namespace vesk::cli
