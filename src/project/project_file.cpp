/*
 * Runs the project file commands on a ProjectSession: new, open, save, save as, recent files,
 * closing, and the temporary work file. Header.ProjectFileName carries the target path into
 * FileOpen and FileSave. State.PreviousFileName holds the name of the project open before, so that
 * a cancelled or failed open can put it back. Saves format the stored Input records (the work file
 * uses the Work records) and write them through a Retry loop. Opens parse into a fresh contents
 * record, and the session is changed only once the whole file has been read.
 */
#include "project/project_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/error_handler.h"
#include "base/messages.h"
#include "project/description_text.h"
#include "project/project_records.h"
#include "project/project_session.h"
#include "project/recent_file_list.h"
#include "project/text_file_io.h"
#include "project/units.h"

namespace vesk {

namespace {

// The comparison ignores case, so an empty name, "untitled" and "Untitled" all count as never
// saved: FileMenuSave then asks for a path, and FileSave refuses the name.
bool IsUntitled(const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.empty() || upper == "UNTITLED";
}

// The records are passed in so that Save can write the Input copies and the work file the Work
// copies, both under the same header.
ProjectFileContents ContentsOf(const ProjectSession& session, const VeskParams& vesk, const KavoParams& kavo,
                               const OndarParams& ondar) {
    ProjectFileContents contents;
    contents.UnitSystem = session.Header.UnitSystem;
    contents.ProjectTitle = session.Header.ProjectTitle;
    contents.ProjectDescription = session.Header.ProjectDescription;
    contents.Records = ProjectRecords{vesk, kavo, ondar};
    return contents;
}

// Writes `text` to `path`, offering Retry on file and device errors. A text
// with a value that is not a finite number is refused: it could not be read
// back.
bool WriteWithRetry(ProjectSession& session, const std::string& path, const std::string& text,
                    int nonFiniteLine) {
    // The refusal comes before any write, so the file on disk stays as it was.
    if (nonFiniteLine != 0) {
        ShowFileError(
            session, FileError{ErrOverflow, "Overflow: a value is not a finite number", nonFiniteLine}, path);
        return false;
    }
    // Each pass starts with a fresh FileError, and the loop ends on success or on any answer other
    // than Retry.
    for (;;) {
        FileError error;
        if (WriteFileReplacing(path, text, error)) return true;
        if (ShowFileError(session, error, path) != MessageAnswer::Retry) return false;
    }
}

}  // namespace

MessageAnswer ShowFileError(ProjectSession& session, const FileError& error, const std::string& path) {
    std::string description = error.Description;
    if (!path.empty()) description += " in " + path;
    if (error.Line > 0) description += ", line " + std::to_string(error.Line);
    // Only Retry from the handler maps to Retry; every other action is reported as Cancel.
    return HandleError(session.messenger(), error.Number, description) == ErrorAction::Retry
               ? MessageAnswer::Retry
               : MessageAnswer::Cancel;
}

namespace {

// FileNew without its history line: an Open that succeeds clears the project
// it replaces the same way.
void ClearProject(ProjectSession& session, bool resetName, bool resetUnits) {
    if (resetUnits)
        session.Header.UnitSystem =
            session.Options.DefaultUnits == Metric ? int16_t{Metric} : int16_t{English};
    if (resetName) session.Header.ProjectFileName = UntitledFileName;
    session.State.ProjectSaved = ByteTrue;
    session.State.NoData = ByteTrue;
    session.State.UnitsLocked = ByteFalse;
    session.Recent.NextMode = 1;
    // Output pages 1 to 4 are emptied; page 0 is not touched.
    for (size_t page = 1; page <= 4; ++page) session.OutBuf[page].clear();
    session.Header.ProjectTitle.clear();
    session.Header.ProjectDescription.clear();
    // The records are reset in the unit system chosen above, so a reset to default units also
    // gives records in those units.
    SetNewProjectRecords(session, session.Header.UnitSystem);
}

}  // namespace

void FileNew(ProjectSession& session, bool resetName, bool resetUnits) {
    ClearProject(session, resetName, resetUnits);
    AddHistory(session.messenger(), "File initialized. Use Edit-Project Parameters to enter data");
}

bool FileSave(ProjectSession& session) {
    const std::string path = session.Header.ProjectFileName;
    AddHistory(session.messenger(), "Saving: " + path);
    // The error box's answer is ignored here, because a retry cannot give the project a name.
    if (IsUntitled(path)) {
        ShowFileError(session, FileError{ErrPathFileAccess, "Path/File access error", 0}, path);
        return false;
    }
    NormaliseProjectDescription(session);
    ProjectFileContents contents =
        ContentsOf(session, session.VeskInput, session.KavoInput, session.OndarInput);
    int nonFiniteLine = 0;
    const std::string text = FormatProjectFile(contents, &nonFiniteLine);
    // The writer turns an entry count of 0 into 1, in the project as well.
    session.KavoInput.NumberOfEntries = contents.Records.Kavo.NumberOfEntries;
    session.OndarInput.NumberOfEntries = contents.Records.Ondar.NumberOfEntries;
    // On a refused or failed write, ProjectSaved keeps its previous value.
    if (!WriteWithRetry(session, path, text, nonFiniteLine)) return false;
    session.State.ProjectSaved = ByteTrue;
    return true;
}

bool FileMenuSave(ProjectSession& session, bool forceDialog, const SavePathChooser& choosePath) {
    const std::string previous = session.Header.ProjectFileName;
    if (forceDialog || IsUntitled(previous)) {
        std::string path = previous;
        // The chooser gets the current name as its starting value and may change it. A missing
        // chooser, a cancelled choice or an empty path ends the save with the name unchanged.
        if (!choosePath || !choosePath(session, path) || path.empty()) return false;
        session.Header.ProjectFileName = path;
    }
    if (FileSave(session)) return true;
    // The project is still the one in the previous file: a later Save must
    // not go to a path that was never written.
    session.Header.ProjectFileName = previous;
    return false;
}

namespace {

// The unsaved-changes question before the project open now is replaced (New,
// Open, a recent file): true when the command may go on. Yes saves it under
// `name` (its own name, not one just chosen); a save that fails or is
// cancelled, and Cancel (or Escape), keep the project and stop the command.
bool MayReplaceProject(ProjectSession& session, const std::string& name, const SavePathChooser& choosePath) {
    // Any value other than ByteFalse counts as saved, so no question is asked.
    if (session.State.ProjectSaved != ByteFalse) return true;
    const MessageAnswer answer =
        ShowMessage(session.messenger(), "Save changes to: " + name + "?", MessageButtons::YesNoCancel,
                    MessageIcon::Question, "", MessageAnswer::No);
    if (answer == MessageAnswer::No) return true;
    if (answer != MessageAnswer::Yes) return false;
    // Callers have already put the path about to be opened into ProjectFileName. It is set aside
    // so that the save goes to the old project's name, and it is put back afterwards.
    const std::string chosen = session.Header.ProjectFileName;
    session.Header.ProjectFileName = name;
    if (!FileMenuSave(session, false, choosePath)) return false;
    // A Save As from an untitled project named it; the file then holds it.
    session.State.PreviousFileName = session.Header.ProjectFileName;
    // The path to be opened returns, so FileOpen reads it next.
    session.Header.ProjectFileName = chosen;
    return true;
}

}  // namespace

bool FileOpen(ProjectSession& session, const SavePathChooser& choosePath) {
    const std::string path = session.Header.ProjectFileName;
    // The project open now keeps its name until the file has been read.
    const auto keepCurrent = [&session] {
        // Returning false lets each failure path end with "return keepCurrent();". An empty
        // previous name gives the untitled name.
        session.Header.ProjectFileName =
            session.State.PreviousFileName.empty() ? UntitledFileName : session.State.PreviousFileName;
        return false;
    };
    if (!MayReplaceProject(session, session.State.PreviousFileName, choosePath)) return keepCurrent();

    const int16_t defaultUnits = session.Options.DefaultUnits == Metric ? int16_t{Metric} : int16_t{English};
    // Each Retry rereads and reparses the file from the start, with fresh contents and a fresh
    // error.
    for (;;) {
        AddHistory(session.messenger(), "Opening: " + path);
        // Read into a new project: fields an older file lacks keep their
        // new-project values, and the project open now stays untouched
        // until the whole file has been read.
        std::string text;
        FileError error;
        // The status starts as Malformed, so a read failure goes to the error box with the read's
        // own error.
        ProjectFileReadStatus status = ProjectFileReadStatus::Malformed;
        ProjectFileContents contents;
        contents.UnitSystem = defaultUnits;
        contents.Records = NewProjectRecords(defaultUnits);
        if (ReadWholeFile(path, text, error)) status = ParseProjectFile(text, contents, error);

        if (status == ProjectFileReadStatus::Ok) {
            // resetName is false because the name is set on the next line; resetUnits clears the
            // units, title, output pages and records before the file's values replace them.
            ClearProject(session, false, true);
            session.Header.ProjectFileName = path;
            session.State.FileFormatVersion = contents.FileFormatVersion;
            session.Header.UnitSystem = contents.UnitSystem;
            session.Header.ProjectTitle = contents.ProjectTitle;
            session.Header.ProjectDescription = contents.ProjectDescription;
            session.VeskInput = contents.Records.Vesk;
            session.KavoInput = contents.Records.Kavo;
            session.OndarInput = contents.Records.Ondar;
            // The loaded values match the file, so the project is marked saved, holding data, and
            // with its units locked.
            session.State.ProjectSaved = ByteTrue;
            session.State.NoData = ByteFalse;
            session.State.UnitsLocked = ByteTrue;
            return true;
        }

        // An invalid file type offers no Retry: the message is shown and the previous project is
        // kept.
        if (status == ProjectFileReadStatus::InvalidFileType) {
            ShowMessage(session.messenger(), "Invalid File Type");
            return keepCurrent();
        }
        if (ShowFileError(session, error, path) != MessageAnswer::Retry) return keepCurrent();
    }
}

bool LoadProjFile(ProjectSession& session, const FileCommandHooks& hooks) {
    // Only a successful open goes on to update the recent list. Its keys are written only when the
    // list changed, and hooks left empty are skipped.
    if (!FileOpen(session, hooks.ChooseSavePath)) return false;
    if (UpdateRecentFileList(session) && hooks.WriteRecentFileKeys) hooks.WriteRecentFileKeys(session);
    if (session.Options.ShowInputScreenOnLoad != 0 && hooks.ShowGeometryDialog)
        hooks.ShowGeometryDialog(session);
    return true;
}

bool OpenProjectCommand(ProjectSession& session, const std::string& path, const FileCommandHooks& hooks) {
    // The current name moves to PreviousFileName so that FileOpen can ask about it and restore it
    // if the open fails.
    session.State.PreviousFileName = session.Header.ProjectFileName;
    session.Header.ProjectFileName = path;
    return LoadProjFile(session, hooks);
}

bool NewProjectCommand(ProjectSession& session, const FileCommandHooks& hooks) {
    if (!MayReplaceProject(session, session.Header.ProjectFileName, hooks.ChooseSavePath)) return false;
    FileNew(session, true, true);
    return true;
}

bool OpenRecentFileCommand(ProjectSession& session, int index, const FileCommandHooks& hooks) {
    // The index must be below both the stored count and MaxEntries, so a count above the capacity
    // cannot reach past the entries.
    if (index < 0 || index >= std::min<int>(session.Recent.Count, RecentFiles::MaxEntries)) return false;
    return OpenProjectCommand(session, session.Recent.Entries[static_cast<size_t>(index)].LongName, hooks);
}

bool SaveProjectCommand(ProjectSession& session, bool forceDialog, const FileCommandHooks& hooks) {
    if (!FileMenuSave(session, forceDialog, hooks.ChooseSavePath)) return false;
    if (UpdateRecentFileList(session) && hooks.WriteRecentFileKeys) hooks.WriteRecentFileKeys(session);
    return true;
}

bool ConfirmCloseProject(ProjectSession& session, const FileCommandHooks& hooks) {
    if (session.State.ProjectSaved != ByteFalse) return true;
    MessageAnswer answer =
        ShowMessage(session.messenger(), "Save changes to: " + session.Header.ProjectFileName + "?",
                    MessageButtons::YesNoCancel, MessageIcon::Question, "", MessageAnswer::Yes);
    // Cancel stops the close and No allows it without saving. Yes goes through SaveProjectCommand,
    // so an untitled project asks for a name, and a failed or cancelled save keeps the window
    // open.
    if (answer == MessageAnswer::Cancel) return false;
    if (answer == MessageAnswer::No) return true;
    return SaveProjectCommand(session, false, hooks);
}

bool SaveTempWorkFile(ProjectSession& session) {
    // The work file holds the Work copies, the values the calculations used, not the stored Input
    // records.
    const std::string path = session.Paths.TempWorkFile;
    AddHistory(session.messenger(), "Saving TMP: " + path);
    if (path.empty()) {
        ShowFileError(session, FileError{ErrPathFileAccess, "Path/File access error", 0},
                      "the temporary work file");
        return false;
    }
    ProjectFileContents contents = ContentsOf(session, session.VeskWork, session.KavoWork, session.OndarWork);
    int nonFiniteLine = 0;
    const std::string text = FormatProjectFile(contents, &nonFiniteLine);
    // As in FileSave, an entry count that the writer raised from 0 to 1 is copied back, here into
    // the Work records.
    session.KavoWork.NumberOfEntries = contents.Records.Kavo.NumberOfEntries;
    session.OndarWork.NumberOfEntries = contents.Records.Ondar.NumberOfEntries;
    return WriteWithRetry(session, path, text, nonFiniteLine);
}

bool RestoreTempWorkFile(ProjectSession& session) {
    const std::string path = session.Paths.TempWorkFile;
    std::error_code ec;
    // Without a path or a regular file there is nothing to recover, and the session is left
    // untouched.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    // A damaged work file leaves the project loaded before it as it was.
    session.State.PreviousFileName = session.Header.ProjectFileName;
    session.Header.ProjectFileName = path;
    if (!FileOpen(session)) return false;
    ShowMessage(session.messenger(), "Latest Input Data recovered and loaded");
    // The recovered data get the untitled name and are marked unsaved, so the next Save asks for a
    // path instead of writing to the work file, which is deleted just after.
    session.Header.ProjectFileName = UntitledFileName;
    std::filesystem::remove(path, ec);
    session.State.ProjectSaved = ByteFalse;
    session.State.NoData = ByteFalse;
    return true;
}

void DeleteTempWorkFile(ProjectSession& session) {
    std::error_code ec;
    // Errors from removing the file are kept in ec and ignored.
    if (!session.Paths.TempWorkFile.empty()) std::filesystem::remove(session.Paths.TempWorkFile, ec);
}

std::string MainWindowCaption(const ProjectSession& session, const std::string& windowTag) {
    std::string path = session.Header.ProjectFileName;
    // A path over 50 characters keeps its first 10 and last 37 around "...", which gives exactly
    // 50: a 60-character path keeps characters 0..9 and 23..59.
    if (path.size() > 50) path = path.substr(0, 10) + "..." + path.substr(path.size() - 37);
    std::string caption = windowTag + ": " + path;
    if (session.State.ProjectSaved == ByteFalse) caption += "*";
    return caption;
}

}  // namespace vesk
