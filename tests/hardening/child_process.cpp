/*
 * Runs a program or a function in a forked child and reports how it ended, and lists the names in
 * a folder in sorted order. The child first redirects its output, optionally changes folder and
 * sets TMPDIR. It then turns off core files, applies the optional file size limit and execs or
 * calls. Wait collects the child's status into a ChildResult in every case. A child that cannot
 * change folder or exec exits with 127, so it looks the same as a program that exits with 127
 * itself.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

// Passed to execve so that the child keeps this process's environment, including any TMPDIR it has
// just set.
extern char** environ;

namespace vesk::hardening {
namespace {

// In the child, before it runs: no core file, and the size limit.
void LimitFiles(long long fileSizeLimit) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // SIGXFSZ goes back to its default action, so a write past the limit ends the child by that
    // signal instead of failing with EFBIG. An ignored disposition would otherwise carry across
    // exec.
    signal(SIGXFSZ, SIG_DFL);
    if (fileSizeLimit >= 0) {
        // Soft and hard limits are both set. With 100, a write that would make a file longer than
        // 100 bytes raises SIGXFSZ.
        rlimit size{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &size);
    }
}

void Redirect(int fd, const std::string& path) {
    // An empty path discards the stream. If the open fails, the inherited descriptor stays in
    // place.
    const int target = open(path.empty() ? "/dev/null" : path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (target >= 0) {
        dup2(target, fd);
        close(target);
    }
}

ChildResult Wait(pid_t pid) {
    ChildResult result;
    // A failed fork gives the default result: exited false, exitCode -1 and signal 0.
    if (pid < 0) return result;
    int status = 0;
    // The call is repeated until waitpid succeeds, so a wait interrupted by a signal does not lose
    // the status.
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) {
        result.exited = true;
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}

}  // namespace

ChildResult RunChild(const std::vector<std::string>& argv, const ChildOptions& options) {
    // execve wants non-const char*, so the strings are copied and their buffers are used directly.
    std::vector<std::string> args = argv;
    std::vector<char*> cargs;
    for (std::string& a : args) cargs.push_back(a.data());
    cargs.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        Redirect(1, options.stdoutPath);
        Redirect(2, options.stderrPath);
        if (!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0) _exit(127);
        if (!options.temporaryFolder.empty()) setenv("TMPDIR", options.temporaryFolder.c_str(), 1);
        LimitFiles(options.fileSizeLimit);
        // execve does not search PATH, so argv[0] must be a path to the program.
        execve(cargs[0], cargs.data(), environ);
        _exit(127);
    }
    return Wait(pid);
}

ChildResult RunForkedFunction(long long fileSizeLimit, void (*call)(void*), void* context) {
    const pid_t pid = fork();
    if (pid == 0) {
        LimitFiles(fileSizeLimit);
        call(context);
        // _exit skips this copy's exit handlers and stdio flushing, which belong to the parent.
        _exit(0);
    }
    return Wait(pid);
}

std::vector<std::string> AllNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code overload, a missing folder gives an empty list instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> VisibleNames(const std::string& folder) {
    std::vector<std::string> names = AllNames(folder);
    std::erase_if(names, [](const std::string& name) { return name.empty() || name.front() == '.'; });
    return names;
}

}  // namespace vesk::hardening
