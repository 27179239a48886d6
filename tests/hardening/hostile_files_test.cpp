// The batch program against files that are not what they seem: FIFOs and
// devices in place of a project, values that do not survive a conversion,
// control characters in a title, two writers of one file, a link as the
// target, and a run ended by a signal.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "analysis/batch_session.h"
#include "analysis/calculation_driver.h"
#include "analysis/result_json.h"
#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "base/scratch_folder.h"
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

// Starts `argv` without waiting; `temp` becomes its TMPDIR and `runtime` its
// XDG_RUNTIME_DIR (none when empty), so that its scratch folder is made there.
pid_t StartProgram(std::vector<std::string> argv, const std::string& temp, const std::string& runtime = "") {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("TMPDIR=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0) env.push_back(entry);
    }
    if (!temp.empty()) env.push_back("TMPDIR=" + temp);
    if (!runtime.empty()) env.push_back("XDG_RUNTIME_DIR=" + runtime);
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
    posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

pid_t StartCli(const std::vector<std::string>& args, const std::string& temp) {
    std::vector<std::string> argv = {VESK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return StartProgram(argv, temp);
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

// A run ended by any signal whose default action ends it leaves nothing in
// the temporary folder (SIGPIPE: `map ... | head`).
TEST(HostileFiles, SignalledRunRemovesItsScratchFolder) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);  // SIGQUIT would dump one
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGALRM}) {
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

// The first entry of `folder`, or "" when it has none.
std::string FirstEntry(const std::string& folder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) return entry.path().string();
    return "";
}

// A program in another PID namespace (a sandbox, a container sharing the
// runtime folder) has a pid that means nothing here: its folder stays while
// it runs, because the program holds the lock inside it, and goes at the
// first start after it ended.
TEST(HostileFiles, ProgramInAnotherPidNamespaceKeepsItsFolder) {
    if (::geteuid() != 0 || ::access("/usr/bin/unshare", X_OK) != 0) GTEST_SKIP() << "needs root and unshare";
    test::TempDir runtime, temp;
    // Inside the namespace the program gets pid 50000, which no process has
    // here (pid_max is usually 32768 or the pid is free).
    const pid_t holder =
        StartProgram({"/usr/bin/unshare", "--pid", "--fork", "--kill-child", "--mount-proc", "/bin/sh", "-c",
                      "echo 49999 > /proc/sys/kernel/ns_last_pid 2>/dev/null; \"$0\" \"$@\" & wait",
                      VESK_CLI_PATH, "map", Example("Longwall_Gob_Over.VSK"), "--x", "depth=500:1000:300",
                      "--y", "interburden=40:120:300", "--jobs", "1", "--json"},
                     temp.path().string(), runtime.path().string());
    ASSERT_GT(holder, 0);
    std::string folder;
    for (int i = 0; i < 1000 && folder.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        folder = FirstEntry(runtime.file("vesk"));
    }
    int status = 0;
    if (folder.empty() && ::waitpid(holder, &status, WNOHANG) == holder)
        GTEST_SKIP() << "unshare is not allowed here";
    ASSERT_FALSE(folder.empty());
    std::string error;
    ScratchFolder::ForProgramIn(runtime.path().string(), temp.path().string(), error);
    EXPECT_TRUE(fs::exists(folder)) << "a live program's folder was removed";

    ::kill(holder, SIGKILL);
    WaitFor(holder);
    bool gone = false;
    for (int i = 0; i < 500 && !gone; ++i) {
        ScratchFolder::ForProgramIn(runtime.path().string(), temp.path().string(), error);
        gone = !fs::exists(folder);
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone) << "the folder of an ended program stayed";
}

// A forked child goes on with the parent's open project: its calculations
// equal the parent's, while the parent calculates at the same time, and the
// parent goes on after the children dropped their sessions and exited.
TEST(HostileFiles, ForkedChildrenCalculateAsTheParentAndLeaveItWorking) {
    auto session = std::make_unique<BatchSession>();
    std::string error;
    ASSERT_TRUE(session->open(Example("Longwall_Gob_Over.VSK"), error)) << error;
    const float depths[] = {500, 800, 1100};
    // What the Python module does before each call.
    const auto calcAt = [&](float depth) {
        std::string folderError;
        if (!session->keepOwnFolder(folderError)) return folderError;
        session->ws.KavoInput.DepthOfCover = depth;
        return Calculate(session->ws) ? JsonText(CalcResultJson(session->ws)) : std::string("failed");
    };
    std::vector<std::string> sequential;
    for (const float depth : depths) sequential.push_back(calcAt(depth));
    std::vector<pid_t> children;
    for (int c = 0; c < 2; ++c) {
        const pid_t child = ::fork();
        if (child == 0) {
            bool same = true;
            for (int round = 0; round < 3; ++round)
                for (size_t i = 0; i < sequential.size(); ++i)
                    same = same && calcAt(depths[i]) == sequential[i];
            session.reset();
            std::exit(same ? 0 : 1);  // exit handlers run, as in sys.exit()
        }
        children.push_back(child);
    }
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < sequential.size(); ++i)
            EXPECT_TRUE(calcAt(depths[i]) == sequential[i]) << depths[i];
    for (const pid_t child : children) {
        const int status = WaitFor(child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_TRUE(fs::is_directory(session->scratchFolder()));
    EXPECT_TRUE(calcAt(depths[1]) == sequential[1]);
}

// Worker threads the system will not start (a process limit) leave the map
// to those that did: `--jobs 1000` under `ulimit -u` completes. The limit
// binds an unprivileged user only, so the run drops to nobody.
TEST(HostileFiles, MapWithMoreWorkersThanTheProcessLimitCompletes) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
    test::TempDir dir;
    const std::string project = dir.file("p.VSK");
    test::WriteTextFile(project, test::ReadTextFile(Example("Longwall_Gob_Over.VSK")));
    ::chmod(dir.path().c_str(), 0777);
    ::chmod(project.c_str(), 0644);
    const std::string out = dir.file("map.json");
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        ::dup2(fd, 1);
        const rlimit processes{6, 6};
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0 ||
            ::setrlimit(RLIMIT_NPROC, &processes) != 0)
            ::_exit(125);
        // A build in a folder closed to others cannot run as nobody.
        const std::string bin = fs::path(VESK_CLI_PATH).parent_path().string();
        if (::access(VESK_CLI_PATH, X_OK) != 0 || ::access(bin.c_str(), R_OK | X_OK) != 0) ::_exit(125);
        ::setenv("TMPDIR", dir.path().c_str(), 1);
        ::unsetenv("XDG_RUNTIME_DIR");
        ::execl(VESK_CLI_PATH, VESK_CLI_PATH, "map", project.c_str(), "--x", "depth=600:700:3", "--y",
                "interburden=40:60:2", "--jobs", "1000", "--json", static_cast<char*>(nullptr));
        ::_exit(126);
    }
    const int status = WaitFor(child);
    if (WIFEXITED(status) && WEXITSTATUS(status) >= 125)
        GTEST_SKIP() << "the build cannot run as nobody here";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string json = test::ReadTextFile(out);
    size_t ok = 0;
    for (size_t at = json.find("\"status\": \"ok\""); at != std::string::npos;
         at = json.find("\"status\": \"ok\"", at + 1))
        ++ok;
    EXPECT_EQ(ok, 6u) << json.substr(0, 400);
}

// The umask is the one the program started with, read with umask() itself
// (not from /proc, which may be hidden): 077 gives a 0600 project.
TEST(HostileFiles, NewFilesFollowTheUmaskTheProgramStartedWith) {
    test::TempDir dir;
    const std::string output = dir.file("converted.VSK");
    const pid_t child = ::fork();
    if (child == 0) {
        ::umask(077);
        ::execl(VESK_CLI_PATH, VESK_CLI_PATH, "convert", Example("Longwall_Gob_Over.VSK").c_str(), "--to",
                "metric", "-o", output.c_str(), static_cast<char*>(nullptr));
        ::_exit(126);
    }
    const int status = WaitFor(child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    struct stat st {};
    ASSERT_EQ(::stat(output.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace vesk::hardening
