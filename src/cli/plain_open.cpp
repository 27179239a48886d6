/*
 * Helpers for the commands that work on a project without a session: opening the file into a
 * workspace, refusing an output path before any work, and echoing the recorded messages.
 */
#include "cli/plain_open.h"

#include "base/whole_file.h"
#include "project/project_file.h"
#include "project/project_state.h"

namespace vesk::cli {

bool OpenProjectFile(Workspace& ws, const std::string& file) {
    // Both fields are set before FileOpen, which gets only the workspace and so takes the file
    // name from its header.
    ws.State.ProjectSaved = ByteTrue;
    ws.Header.ProjectFileName = file;
    return FileOpen(ws);
}

int CheckOutput(const std::string& command, const std::string& output, const std::string& input,
                std::ostream& err, bool folderToo) {
    if (output.empty()) return 0;
    // Without folderToo, only an output that is the input file is checked, so a path that cannot
    // be written passes here; with it, any problem OutputTargetProblem reports counts.
    const std::string problem = folderToo                         ? OutputTargetProblem(output, input)
                                : SameExistingFile(output, input) ? OutputTargetProblem(output, input)
                                                                  : std::string();
    if (problem.empty()) return 0;
    err << command << ": " << problem << '\n';
    // The same-file test is repeated to pick exit 2 over 1.
    return SameExistingFile(output, input) ? 2 : 1;
}

void PrintMessages(const RecordingUserInterface& ui, std::ostream& err) {
    for (const MessageRequest& message : ui.messages) err << "vesk-cli: " << message.prompt << '\n';
}

}  // namespace vesk::cli
