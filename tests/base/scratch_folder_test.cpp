#include "base/scratch_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <vector>

#include "base/signal_cleanup.h"
#include "support/test_support.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

// The pid of a process that has just ended.
pid_t EndedPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// What another user could leave where the runtime folder's "vesk" goes; the
// program must not work in any of them and must not touch what a link names.
TEST(ScratchFolder, UsesTheRuntimeFolderOnlyWhenItsVeskFolderIsPrivate) {
    const struct {
        const char* plant;  // what sits at RUNTIME/vesk before the start
        bool usesRuntime;
    } cases[] = {{"nothing", true},
                 {"private folder", true},
                 {"open folder", false},
                 {"link", false},
                 {"file", false}};
    for (const auto& c : cases) {
        test::TempDir runtime, temp, victim;
        const std::string plantPath = runtime.file("vesk");
        const std::string plant = c.plant;
        if (plant == "private folder") fs::create_directory(plantPath), ::chmod(plantPath.c_str(), 0700);
        if (plant == "open folder") fs::create_directory(plantPath), ::chmod(plantPath.c_str(), 0777);
        if (plant == "link") fs::create_directory_symlink(victim.path(), plantPath);
        if (plant == "file") test::WriteTextFile(plantPath, "x");

        std::string error;
        ScratchFolder folder =
            ScratchFolder::ForProgramIn(runtime.path().string(), temp.path().string(), error);
        ASSERT_TRUE(folder.Valid()) << c.plant << ": " << error;
        const std::string expectedStart = c.usesRuntime ? plantPath + "/" : temp.path().string() + "/vesk-";
        EXPECT_TRUE(StartsWith(folder.Path(), expectedStart)) << c.plant << ": " << folder.Path();
        EXPECT_EQ(ModeOf(folder.Path()), 0700u) << c.plant;
        EXPECT_TRUE(fs::is_empty(victim.path())) << c.plant;
        test::WriteTextFile(folder.File("run.in2"), "x");

        const std::string made = folder.Path();
        folder.Remove();
        EXPECT_FALSE(fs::exists(made)) << c.plant;
        // The shared temporary folder keeps nothing of the program.
        EXPECT_TRUE(fs::is_empty(temp.path())) << c.plant;
    }
}

TEST(ScratchFolder, StartRemovesOnlyFoldersOfEndedProgramsOfThisUser) {
    test::TempDir runtime, temp, victim;
    test::WriteTextFile(victim.file("project.VSK"), "keep");
    const std::string root = runtime.file("vesk");
    fs::create_directory(root);
    ::chmod(root.c_str(), 0700);
    const std::string dead = std::to_string(EndedPid());
    const std::string alive = std::to_string(::getppid());
    const std::string user = "vesk-" + std::to_string(::geteuid()) + "-";
    const struct {
        std::string path;
        bool folder;
        bool stays;
    } entries[] = {
        {root + "/" + dead + "-abcdef", true, false},
        {root + "/" + alive + "-abcdef", true, true},
        {root + "/notes", true, true},
        {root + "/" + dead + "-file", false, true},
        {temp.file(user + dead + "-abcdef"), true, false},
        {temp.file(user + alive + "-abcdef"), true, true},
        {temp.file("vesk-1-" + dead + "-abcdef"), true, true},  // another user's name
    };
    for (const auto& e : entries) {
        if (e.folder) {
            fs::create_directory(e.path);
            // A link inside a stale folder goes, never what it names.
            fs::create_symlink(victim.file("project.VSK"), e.path + "/run.err");
            // Left by an earlier start: a folder without a lock file that
            // changed within the last minute may be one still being made.
            fs::last_write_time(e.path, fs::file_time_type::clock::now() - std::chrono::hours(1));
        } else {
            test::WriteTextFile(e.path, "x");
        }
    }
    // A link with a stale name: the link is not a folder of ours.
    fs::create_directory_symlink(victim.path(), root + "/" + dead + "-link");

    std::string error;
    ScratchFolder folder = ScratchFolder::ForProgramIn(runtime.path().string(), temp.path().string(), error);
    ASSERT_TRUE(folder.Valid()) << error;
    for (const auto& e : entries) EXPECT_EQ(fs::exists(e.path), e.stays) << e.path;
    EXPECT_TRUE(fs::is_symlink(root + "/" + dead + "-link"));
    EXPECT_EQ(test::ReadTextFile(victim.file("project.VSK")), "keep");
}

TEST(ScratchFolder, SubfoldersAreSeparateAndGoWithTheirOwner) {
    test::TempDir temp;
    std::string error;
    ScratchFolder program = ScratchFolder::ForProgramIn("", temp.path().string(), error);
    ASSERT_TRUE(program.Valid()) << error;
    ScratchFolder a = program.Subfolder("worker-", error);
    ScratchFolder b = program.Subfolder("worker-", error);
    ASSERT_TRUE(a.Valid() && b.Valid()) << error;
    EXPECT_NE(a.Path(), b.Path());
    EXPECT_TRUE(StartsWith(a.Path(), program.Path()));
    EXPECT_EQ(ModeOf(a.Path()), 0700u);
    test::WriteTextFile(a.File("x.out"), "x");
    const std::string aPath = a.Path();
    ScratchFolder moved = std::move(a);
    EXPECT_FALSE(a.Valid());
    EXPECT_TRUE(fs::exists(aPath + "x.out"));
    moved.Remove();
    EXPECT_FALSE(fs::exists(aPath));
    EXPECT_TRUE(fs::exists(b.Path()));

    // A parent that is not private is refused.
    ::chmod(temp.path().c_str(), 0755);
    EXPECT_FALSE(ScratchFolder::Inside(temp.path().string(), "x-", error).Valid());
    EXPECT_NE(error.find("other users"), std::string::npos) << error;
}

TEST(ScratchFolder, SignalEndingTheProgramRemovesItsFolder) {
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        test::TempDir temp;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            SignalCleanup::InstallHandlers();
            std::string error;
            ScratchFolder folder = ScratchFolder::ForProgramIn("", temp.path().string(), error);
            ScratchFolder worker = folder.Subfolder("w-", error);
            test::WriteTextFile(worker.File("run.dat"), "x");
            (void)!::write(pipeFds[1], "1", 1);
            ::raise(signalNumber);
            ::_exit(3);  // not reached: the signal ends the process
        }
        ::close(pipeFds[1]);
        char ready = 0;
        ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << signalNumber;
        EXPECT_TRUE(fs::is_empty(temp.path())) << signalNumber;
    }
}

// A forked child (a Python pool worker, a daemonising parent) inherits the
// folder objects but not the folders: it makes its own, and neither its
// exit, its removal of the objects nor a signal ending it takes the parent's.
TEST(ScratchFolder, ForkedChildNeverUsesNorRemovesItsParentsFolder) {
    for (const bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal);
        test::TempDir temp;
        std::string error;
        ScratchFolder program = ScratchFolder::ForProgramIn("", temp.path().string(), error);
        ASSERT_TRUE(program.Valid()) << error;
        const pid_t child = ::fork();
        if (child == 0) {
            if (bySignal) SignalCleanup::InstallHandlers();
            std::string childError;
            ScratchFolder own = ScratchFolder::ForProgramIn("", temp.path().string(), childError);
            const bool ok = !program.MadeHere() && !program.Subfolder("w-", childError).Valid() &&
                            own.MadeHere() && own.Path() != program.Path();
            if (bySignal) ::raise(SIGTERM);
            program.Remove();
            own.Remove();
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(bySignal ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_TRUE(fs::is_directory(program.Path()));
        EXPECT_TRUE(program.MadeHere());
        EXPECT_TRUE(program.Subfolder("w-", error).Valid()) << error;
        // The child's own folder went with it.
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), {}), 1);
    }
}

// Liveness is the lock the program holds inside its folder, not its pid: a
// folder named after a pid that does not exist here (a program in another
// PID namespace, or a pid reused) stays while its lock is held.
TEST(ScratchFolder, FolderWhoseLockIsHeldSurvivesTheStartUpCleanup) {
    test::TempDir runtime, temp;
    const std::string root = runtime.file("vesk");
    fs::create_directory(root);
    ::chmod(root.c_str(), 0700);
    const std::string held = root + "/" + std::to_string(EndedPid()) + "-abcdef";
    const std::string left = root + "/" + std::to_string(EndedPid()) + "-ghijkl";
    for (const std::string& folder : {held, left}) {
        fs::create_directory(folder);
        test::WriteTextFile(folder + "/" + ProgramLockName, "");
    }
    const int lock = ::open((held + "/" + ProgramLockName).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    std::string error;
    ScratchFolder first = ScratchFolder::ForProgramIn(runtime.path().string(), temp.path().string(), error);
    EXPECT_TRUE(fs::exists(held));
    EXPECT_FALSE(fs::exists(left));
    // The new folder is held the same way: another start keeps it.
    ScratchFolder second = ScratchFolder::ForProgramIn(runtime.path().string(), temp.path().string(), error);
    EXPECT_TRUE(fs::exists(first.Path()));
    ::close(lock);
    ScratchFolder third = ScratchFolder::ForProgramIn(runtime.path().string(), temp.path().string(), error);
    EXPECT_FALSE(fs::exists(held));
    EXPECT_TRUE(fs::exists(first.Path()) && fs::exists(second.Path()));
}

// Programs starting together (a pool's forked workers) each clean up the
// others' base folder while they make their own: no start may take a folder
// another one has just made and not yet locked. Some of the programs end
// without removing theirs (a pool worker leaves through _exit), so that the
// others have stale folders to remove as well.
TEST(ScratchFolder, ProgramsStartingTogetherKeepEachOthersFolders) {
    for (const bool runtimeFolder : {false, true}) {
        SCOPED_TRACE(runtimeFolder);
        test::TempDir runtime, temp;
        const std::string runtimePath = runtimeFolder ? runtime.path().string() : std::string();
        std::vector<pid_t> children;
        for (int c = 0; c < 4; ++c) {
            const pid_t child = ::fork();
            if (child == 0) {
                int lost = 0;
                for (int start = 0; start < 120; ++start) {
                    const pid_t program = ::fork();
                    if (program == 0) {
                        std::string error;
                        ScratchFolder folder =
                            ScratchFolder::ForProgramIn(runtimePath, temp.path().string(), error);
                        const bool usable = folder.Valid() && folder.Subfolder("w-", error).Valid();
                        if (start % 2 == 0) folder.Remove();
                        ::_exit(usable ? 0 : 1);
                    }
                    int status = 0;
                    ::waitpid(program, &status, 0);
                    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++lost;
                }
                ::_exit(lost == 0 ? 0 : 1);
            }
            children.push_back(child);
        }
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
}

// A base folder that another user could change under the program is not
// used; a missing TMPDIR gives way to /tmp.
TEST(ScratchFolder, BaseFoldersMustBeTheUsersOrSticky) {
    const struct {
        mode_t mode;
        bool otherOwns;
        bool usable;
    } cases[] = {{0700, false, true}, {0777, false, false}, {01777, false, true},
                 {0777, true, false}, {01777, true, true},  {0755, true, false}};
    for (const auto& c : cases) {
        test::TempDir dir;
        ::chmod(dir.path().c_str(), c.mode);
        if (c.otherOwns && ::chown(dir.path().c_str(), 65534, 65534) != 0) continue;  // needs root
        std::string why;
        EXPECT_EQ(CheckBaseFolder(dir.path().string(), why), c.usable) << std::oct << c.mode << " " << why;
    }
    test::TempDir runtime;
    ::chmod(runtime.path().c_str(), 0777);
    std::string error;
    ScratchFolder folder = ScratchFolder::ForProgramIn(runtime.path().string(), "/nonexistent/tmp", error);
    ASSERT_TRUE(folder.Valid()) << error;
    EXPECT_TRUE(StartsWith(folder.Path(), "/tmp/vesk-")) << folder.Path();
    EXPECT_TRUE(fs::is_empty(runtime.path()));
}

}  // namespace
}  // namespace vesk
