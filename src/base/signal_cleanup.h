#pragma once
#include <string>

namespace vesk {

// Temporary files and folders that must not outlive the process when a
// signal ends it (SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGXFSZ for a save that
// grows past the file size limit, ... every signal whose default action ends
// the process, but SIGKILL). The table is fixed and lock-free, so that the
// signal handler reads it safely from whatever thread the signal arrives on.
// A forked child starts with an empty table: what its parent listed is the
// parent's to remove.
class SignalCleanup {
public:
    // Installs the handlers of those signals: they remove every
    // remembered path, then end the process by the same signal with its
    // default action. Only front ends call this: a host with handlers of its
    // own (a Python interpreter) keeps them, and its objects remove their
    // folders themselves.
    static void InstallHandlers();

    // Remembers a file, or a folder that goes with all its contents. Returns
    // the slot to forget it by, or -1 when the table is full or the path too
    // long (the path is then only removed by its owner).
    static int Remember(const std::string& path, bool folder);
    static void Forget(int slot);

    // What a handler does before the signal ends the process.
    static void RemoveAllNow();
};

// Removes a folder and everything in it without following any link (a link
// inside goes itself, never what it points to; a link in place of the
// folder is removed as a link). Uses system calls only, so a signal handler
// may call it. True when nothing is left at `path`.
bool RemoveFolderTree(const char* path);

}  // namespace vesk
