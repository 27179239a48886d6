// The batch program against files that are not what they seem: FIFOs and
// devices in place of a project, values that do not survive a conversion,
// control characters in a title, two writers of one file, a link as the
// target, and a run ended by a signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "child_process.h"
#include "project/project_file.h"
#include "project/project_state.h"
#include "support/test_support.h"

extern char** environ;

namespace vesk::hardening {
namespace {

namespace fs = std::filesystem;

std::string Example(const std::string& name) {
    return (test::ExamplesDir() / name).string();
}

struct CliRun {
    ChildResult result;
    std::string out, err;
};

// Runs vesk-cli under a 20 s limit (exit code 124 when it had to be stopped).
CliRun RunCli(const test::TempDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"/usr/bin/timeout", "20", VESK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildOptions options;
    options.stdoutPath = dir.file(".out.txt");
    options.stderrPath = dir.file(".err.txt");
    CliRun run;
    run.result = RunChild(argv, options);
    run.out = test::ReadTextFile(options.stdoutPath);
    run.err = test::ReadTextFile(options.stderrPath);
    fs::remove(options.stdoutPath);
    fs::remove(options.stderrPath);
    return run;
}

// Starts vesk-cli without waiting; `temp` becomes its TMPDIR and it gets no
// XDG_RUNTIME_DIR, so that its scratch folder is made in `temp`.
pid_t StartCli(const std::vector<std::string>& args, const std::string& temp) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("TMPDIR=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0) env.push_back(entry);
    }
    if (!temp.empty()) env.push_back("TMPDIR=" + temp);
    std::vector<std::string> argv = {VESK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv, cenv;
    for (std::string& a : argv) cargv.push_back(a.data());
    for (std::string& e : env) cenv.push_back(e.data());
    cargv.push_back(nullptr);
    cenv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Saves an example with changes made through the project routines.
std::string SaveChanged(const test::TempDir& dir, const std::string& name,
                        const std::function<void(Workspace&)>& change) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    ws.State.ProjectSaved = ByteTrue;
    ws.Header.ProjectFileName = Example("Longwall_Gob_Over.VSK");
    EXPECT_TRUE(FileOpen(ws));
    change(ws);
    ws.Header.ProjectFileName = dir.file(name);
    EXPECT_TRUE(FileSave(ws));
    return ws.Header.ProjectFileName;
}

TEST(HostileFiles, NonRegularFilesAreRefusedAtOnce) {
    test::TempDir dir;
    const std::string fifo = dir.file("fifo.VSK");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.file("folder.VSK"));
    const std::vector<std::vector<std::string>> commands = {
        {"echo"},
        {"calc"},
        {"convert", "--to", "metric", "-o", dir.file("o.VSK")},
        {"export-kavo", "-o", dir.file("o.KVO")},
        {"graph", "--kind", "0", "--json"}};
    for (const std::string& input : {fifo, std::string("/dev/zero"), dir.file("folder.VSK")}) {
        for (const auto& command : commands) {
            std::vector<std::string> args = {command[0], input};
            args.insert(args.end(), command.begin() + 1, command.end());
            SCOPED_TRACE(command[0] + " " + input);
            const CliRun run = RunCli(dir, args);
            ASSERT_TRUE(run.result.exited);
            EXPECT_EQ(run.result.exitCode, 1) << run.err;
            EXPECT_NE(run.err.find("Not a regular file"), std::string::npos) << run.err;
        }
    }
    // As a save target, a FIFO is refused too, and stays what it was.
    const CliRun run =
        RunCli(dir, {"convert", Example("Longwall_Gob_Over.VSK"), "--to", "metric", "-o", fifo});
    EXPECT_EQ(run.result.exitCode, 1);
    EXPECT_NE(run.err.find("Not a regular file"), std::string::npos) << run.err;
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(AllNames(dir.path().string()), (std::vector<std::string>{"fifo.VSK", "folder.VSK"}));
}

TEST(HostileFiles, ConversionThatOverflowsFailsNamingTheField) {
    test::TempDir dir;
    const std::string input = SaveChanged(dir, "deep.VSK", [](Workspace& ws) {
        ws.Header.UnitSystem = 1;
        ws.KavoInput.DepthOfCover = 3e38f;
    });
    const CliRun run = RunCli(dir, {"convert", input, "--to", "english", "-o", dir.file("out.VSK")});
    EXPECT_EQ(run.result.exitCode, 1);
    EXPECT_NE(run.err.find("DepthOfCover"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir.file("out.VSK")));
}

TEST(HostileFiles, EchoShowsControlCharactersEscaped) {
    test::TempDir dir;
    const std::string input = SaveChanged(dir, "title.VSK", [](Workspace& ws) {
        ws.Header.ProjectTitle = "Panel\x1b]0;owned\a 7";
        ws.Header.ProjectDescription = "clear\x1b[2J screen";
    });
    const CliRun run = RunCli(dir, {"echo", input});
    ASSERT_EQ(run.result.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Panel\\x1B]0;owned\\x07 7"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("clear\\x1B[2J screen"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find_first_of(std::string("\x1b\a\0", 3)), std::string::npos);
}

// Two conversions into one file at once, many times: the file is always one
// of the two whole results and reads back; nothing else is left.
TEST(HostileFiles, TwoWritersOfOneFileNeverMixIt) {
    test::TempDir dir;
    const std::string small = Example("Longwall_Gob_Over.VSK");
    const std::string big = Example("RoomPillar_Retreat1_Gob_Over.VSK");
    std::set<std::string> wholes;
    for (const std::string& input : {small, big}) {
        ASSERT_EQ(RunCli(dir, {"convert", input, "--to", "metric", "-o", dir.file("t.VSK")}).result.exitCode,
                  0);
        wholes.insert(test::ReadTextFile(dir.file("t.VSK")));
    }
    ASSERT_EQ(wholes.size(), 2u);
    for (int round = 0; round < 25; ++round) {
        const pid_t a = StartCli({"convert", small, "--to", "metric", "-o", dir.file("t.VSK")}, "");
        const pid_t b = StartCli({"convert", big, "--to", "metric", "-o", dir.file("t.VSK")}, "");
        const int statusA = WaitFor(a), statusB = WaitFor(b);
        ASSERT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0) << "round " << round;
        ASSERT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0) << "round " << round;
        ASSERT_EQ(wholes.count(test::ReadTextFile(dir.file("t.VSK"))), 1u) << "round " << round;
    }
    EXPECT_EQ(RunCli(dir, {"echo", dir.file("t.VSK")}).result.exitCode, 0);
    EXPECT_EQ(AllNames(dir.path().string()), std::vector<std::string>{"t.VSK"});
}

TEST(HostileFiles, SavesThroughALinkAndUnderALongName) {
    test::TempDir dir;
    fs::create_directory(dir.file("real"));
    test::WriteTextFile(dir.file("real/p.VSK"), "old");
    fs::create_symlink("real/p.VSK", dir.file("link.VSK"));
    const std::string longName = dir.file(std::string(246, 'n') + ".VSK");
    for (const std::string& output : {dir.file("link.VSK"), longName}) {
        const CliRun run =
            RunCli(dir, {"convert", Example("Longwall_Gob_Over.VSK"), "--to", "metric", "-o", output});
        EXPECT_EQ(run.result.exitCode, 0) << run.err;
    }
    EXPECT_TRUE(fs::is_symlink(dir.file("link.VSK")));
    EXPECT_EQ(test::ReadTextFile(dir.file("real/p.VSK")), test::ReadTextFile(longName));
    EXPECT_EQ(AllNames(dir.path().string()),
              (std::vector<std::string>{"link.VSK", fs::path(longName).filename().string(), "real"}));
    EXPECT_EQ(AllNames(dir.file("real")), std::vector<std::string>{"p.VSK"});
}

// A run ended by SIGTERM or SIGINT leaves nothing in the temporary folder.
TEST(HostileFiles, SignalledRunRemovesItsScratchFolder) {
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        test::TempDir temp;
        const pid_t pid = StartCli({"graph", Example("Longwall_Gob_Over.VSK"), "--kind", "2", "--json"},
                                   temp.path().string());
        ASSERT_GT(pid, 0);
        // Waits until the run has made its folder and copied the examples.
        bool started = false;
        for (int i = 0; i < 1000 && !started; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::error_code ignored;
            for (const auto& entry : fs::recursive_directory_iterator(temp.path(), ignored))
                if (entry.path().filename() == "Vesk.INI") started = true;
        }
        ::kill(pid, signalNumber);
        const int status = WaitFor(pid);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before the signal came";
        EXPECT_EQ(WTERMSIG(status), signalNumber);
        EXPECT_TRUE(fs::is_empty(temp.path()));
    }
}

}  // namespace
}  // namespace vesk::hardening
