#pragma once
#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace vesk {

// A private folder for temporary files: made with a name nobody can guess,
// mode 0700, owned by this user, and removed with everything in it when the
// object goes (or the process is ended by a signal the front end handles,
// see SignalCleanup). Other users can neither read what is inside nor plant
// a link at a name the program is about to write.
//
// A program makes one with ForProgram; a worker thread or an object that
// needs files of its own makes a Subfolder of it, so that two of them never
// share a file name.
//
// A folder belongs to the process that made it: a forked child that inherits
// the object neither uses the folder (MadeHere() is false there, and the
// owner makes one of its own) nor removes it, so the parent's files stay the
// parent's.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ~ScratchFolder();
    ScratchFolder(ScratchFolder&& other) noexcept;
    ScratchFolder& operator=(ScratchFolder&& other) noexcept;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // A folder of this running program in the user's private temporary
    // folder: "<pid>-XXXXXX" in $XDG_RUNTIME_DIR/vesk/ when XDG_RUNTIME_DIR
    // names a folder where that can be made private, else in a folder
    // "vesk-<uid>-<pid>-XXXXXX" made in the system temporary folder
    // ($TMPDIR when it names a folder, else /tmp). A base folder is used only
    // when it is this user's and closed to others, or sticky. The program
    // holds a lock on the file ProgramLockName inside its folder for the
    // folder's lifetime; folders whose lock nobody holds, left by ended
    // programs of this user, are removed from either place first. On failure
    // the result is not Valid() and `error` says why.
    static ScratchFolder ForProgram(std::string& error);
    // The same for given folders ("" for an unset XDG_RUNTIME_DIR).
    static ScratchFolder ForProgramIn(const std::string& runtimeDir, const std::string& systemTemp,
                                      std::string& error);

    // A new folder prefix + "XXXXXX" inside `parent`, which must be a private
    // folder of this user (see CheckPrivateFolder).
    static ScratchFolder Inside(const std::string& parent, std::string_view prefix, std::string& error);

    // A new folder of its own inside this one (a worker's, an object's).
    ScratchFolder Subfolder(std::string_view prefix, std::string& error) const;

    bool Valid() const { return !path_.empty(); }
    // Whether this process made the folder (false in a forked child).
    bool MadeHere() const { return Valid() && creator_ == ::getpid(); }
    // The folder, ending with '/'; "" when not Valid().
    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + std::string(name); }

    // Removes the folder with its contents now; a folder another process
    // made is only let go of.
    void Remove();

private:
    std::string path_;
    // The folder that holds this one when it was made for it alone (the
    // folder of the system temporary folder); removed with it.
    std::string owningRoot_;
    int cleanupSlot_ = -1;
    pid_t creator_ = 0;
    int lockFd_ = -1;  // held open (and locked) for a program's folder
};

// The name of the lock file inside a program's folder.
inline constexpr const char* ProgramLockName = ".lock";

// The scratch folder of this running process (ScratchFolder::ForProgram),
// made at the first call and removed when the program ends; a forked child
// gets a folder of its own at its first call. Not Valid() when it could not
// be made. Safe to call from any thread.
const ScratchFolder& ProgramScratchFolder();

// Whether `path` is a folder (not a link) owned by this user that nobody
// else may enter or change (no group or other permissions). `why` gets the
// reason when it is not.
bool CheckPrivateFolder(const std::string& path, std::string& why);

// Whether a folder may hold this user's private folders: it is this user's
// (or root's) and no one else may write in it, or it is sticky (others may
// not rename or remove what this user puts there). `why` gets the reason.
bool CheckBaseFolder(const std::string& path, std::string& why);

// Removes the folders that programs of this user no longer running left in
// `folder`: entries "<pid>-..." (`withUserPrefix` false) or
// "vesk-<uid>-<pid>-..." (true) that are folders owned by this user whose
// lock file nobody holds (a folder without one, of an older version: whose
// process is gone). Returns how many went.
int RemoveStaleProgramFolders(const std::string& folder, bool withUserPrefix);

}  // namespace vesk
