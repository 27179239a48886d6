// Runs the batch program for the end-to-end tests, and reads the project
// files they share from tests/data/.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/test_support.h"

extern char** environ;

namespace vesk::clitest {

// A bundled example project's path.
inline std::string Example(const std::string& name) {
    return (test::ExamplesDir() / name).string();
}

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs vesk-cli with an argument list (no shell); stdout and stderr go to
// files of `dir`.
inline RunResult RunCli(const test::TempDir& dir, const std::vector<std::string>& args) {
    const std::string outPath = dir.file("stdout.txt");
    const std::string errPath = dir.file("stderr.txt");
    std::vector<std::string> argv = {VESK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    RunResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, cargs[0], &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = test::ReadTextFile(outPath);
    result.err = test::ReadTextFile(errPath);
    return result;
}

// The text of a project file: each line ends in CR LF.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Copies the fixture `name` from tests/data/ into `dir` as `as`; returns the
// copy's path.
inline std::string CopyFixture(const test::TempDir& dir, const std::string& name, const std::string& as) {
    const std::string path = dir.file(as);
    test::WriteTextFile(path, test::ReadFixture(name));
    return path;
}

}  // namespace vesk::clitest
