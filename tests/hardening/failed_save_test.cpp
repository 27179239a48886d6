// Saving where the file cannot go: a missing folder, a folder that may not be
// written, a path through a file. The batch program says why, exits with 1,
// and the folder keeps exactly what it held.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "support/test_support.h"

namespace vesk::hardening {
namespace {

namespace fs = std::filesystem;

// Makes `folder` unwritable for this process for the object's lifetime:
// by its permissions, or for root, who ignores those, by the file system's
// immutable flag where the file system has one.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const std::string& folder) : folder_(folder) {
        if (geteuid() != 0) {
            active_ = chmod(folder.c_str(), 0555) == 0;
            return;
        }
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = active_ = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
    }
    ~UnwritableFolder() {
        if (!active_) return;
        if (!immutable_) {
            chmod(folder_.c_str(), 0755);
            return;
        }
        const int fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) close(fd);
    }
    bool active() const { return active_; }

private:
    std::string folder_;
    bool active_ = false;
    bool immutable_ = false;
};

// Converts the example into `output`; expects exit status 1 and a message
// naming the output and `reason`.
void ExpectRefusedSave(const test::TempDir& dir, const std::string& output, const char* reason) {
    SCOPED_TRACE(output);
    ChildOptions options;
    options.stderrPath = dir.file("errors.txt");
    const std::string input = (test::ExamplesDir() / "Longwall_Gob_Over.VSK").string();
    const ChildResult result =
        RunChild({VESK_CLI_PATH, "convert", input, "--to", "metric", "-o", output}, options);
    const std::string errors = test::ReadTextFile(options.stderrPath);
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(errors.find(reason), std::string::npos) << errors;
    EXPECT_NE(errors.find("cannot write " + output), std::string::npos) << errors;
}

TEST(FailedSave, MissingFolderGivesAClearMessageAndMakesNothing) {
    test::TempDir dir;
    test::WriteTextFile(dir.file("a file"), "");
    ExpectRefusedSave(dir, dir.file("no/such/folder/project.VSK"), "Path not found");
    ExpectRefusedSave(dir, dir.file("a file/project.VSK"), "Path not found");
    EXPECT_EQ(VisibleNames(dir.path().string()), (std::vector<std::string>{"a file", "errors.txt"}));
}

TEST(FailedSave, ReadOnlyFolderGivesAClearMessageAndKeepsThePreviousFile) {
    test::TempDir dir;
    const std::string folder = dir.file("read-only");
    fs::create_directory(folder);
    test::WriteTextFile(folder + "/project.VSK", "previous");
    UnwritableFolder locked(folder);
    if (!locked.active()) GTEST_SKIP() << "cannot make a folder read-only on this file system";
    ExpectRefusedSave(dir, folder + "/project.VSK", "Permission denied");
    ExpectRefusedSave(dir, folder + "/new.VSK", "Permission denied");
    EXPECT_EQ(test::ReadTextFile(folder + "/project.VSK"), "previous");
    EXPECT_EQ(VisibleNames(folder), std::vector<std::string>{"project.VSK"});
}

}  // namespace
}  // namespace vesk::hardening
