// Starts a program of the build as a child process (argument list, no shell),
// optionally with a file size limit that stops it at a given byte of a write.
#pragma once
#include <string>
#include <vector>

namespace vesk::hardening {

struct ChildOptions {
    // The child is killed (SIGXFSZ) when a write would make a regular file
    // longer than this many bytes; negative means no limit.
    long long fileSizeLimit = -1;
    std::string workingFolder;    // empty: the test's own
    std::string temporaryFolder;  // TMPDIR of the child; empty: inherited
    std::string stdoutPath;       // empty: /dev/null
    std::string stderrPath;       // empty: /dev/null
};

struct ChildResult {
    bool exited = false;  // normal exit, with exitCode
    int exitCode = -1;
    int signal = 0;  // the signal that ended it, when it did not exit
};

ChildResult RunChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

// Runs `body` in a forked copy of this process under the file size limit and
// reports how that copy ended (body returning means exit 0).
template <class Body>
ChildResult RunForked(long long fileSizeLimit, Body body);

// Implementation detail of RunForked.
ChildResult RunForkedFunction(long long fileSizeLimit, void (*call)(void*), void* context);

template <class Body>
ChildResult RunForked(long long fileSizeLimit, Body body) {
    return RunForkedFunction(
        fileSizeLimit, [](void* context) { (*static_cast<Body*>(context))(); }, &body);
}

// Every name in `folder`, hidden ones included, sorted.
std::vector<std::string> AllNames(const std::string& folder);

// The names in `folder` that a file list shows (those not starting with ".").
std::vector<std::string> VisibleNames(const std::string& folder);

}  // namespace vesk::hardening
