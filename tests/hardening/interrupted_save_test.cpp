// Saves stopped half way: a writer process is killed after N bytes of its
// file (the kernel's file size limit stops it inside the write), for many N.
// Each time the previous file must be whole and readable, and nothing at all
// may be left beside it (the killed writer removes its temporary file before
// it ends); without the limit the same save completes and leaves only the new
// file.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/signal_cleanup.h"
#include "child_process.h"
#include "project/ini_file.h"
#include "project/project_file_format.h"
#include "project/text_file_io.h"
#include "support/test_support.h"

namespace vesk::hardening {
namespace {

namespace fs = std::filesystem;

// Byte counts to stop at: every one of the first few, then spread over the
// file, and the last two.
std::vector<long long> StopPoints(long long size) {
    std::set<long long> points;
    for (long long n = 0; n < std::min<long long>(size, 4); ++n) points.insert(n);
    for (int step = 1; step < 20; ++step) points.insert(size * step / 20);
    if (size >= 2) points.insert(size - 2);
    if (size >= 1) points.insert(size - 1);
    return {points.begin(), points.end()};
}

std::string Example(const std::string& name) {
    return (test::ExamplesDir() / name).string();
}

struct InterruptedSave {
    std::string target;                                // the file the save replaces
    std::string previous;                              // its text before the save
    std::function<ChildResult(long long limit)> save;  // runs the save in a child
    std::function<bool(const std::string&)> readable;  // the file still reads
};

// Runs the save killed at each stop point, then once to the end.
void CheckInterruptedSaves(const InterruptedSave& c) {
    const std::string folder = fs::path(c.target).parent_path().string();
    test::WriteTextFile(c.target, c.previous);
    const std::vector<std::string> names = AllNames(folder);

    // The complete new text.
    ASSERT_TRUE(c.save(-1).exited);
    const std::string saved = test::ReadTextFile(c.target);
    ASSERT_NE(saved, c.previous) << "the save must change the file for the test to mean anything";

    for (long long stop : StopPoints(static_cast<long long>(saved.size()))) {
        SCOPED_TRACE("stopped after " + std::to_string(stop) + " of " + std::to_string(saved.size()) +
                     " bytes");
        test::WriteTextFile(c.target, c.previous);
        const ChildResult result = c.save(stop);
        ASSERT_FALSE(result.exited) << "exit code " << result.exitCode;
        ASSERT_EQ(result.signal, SIGXFSZ);
        EXPECT_EQ(test::ReadTextFile(c.target), c.previous);
        EXPECT_TRUE(c.readable(c.target));
        EXPECT_EQ(AllNames(folder), names);
    }

    const ChildResult result = c.save(-1);
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(test::ReadTextFile(c.target), saved);
    EXPECT_EQ(AllNames(folder), names);
}

bool ProjectReads(const std::string& path) {
    ProjectFileContents contents;
    FileError error;
    return ParseProjectFile(test::ReadTextFile(path), contents, error) == ProjectFileReadStatus::Ok;
}

ChildResult RunCli(const std::vector<std::string>& args, long long limit) {
    std::vector<std::string> argv = {VESK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildOptions options;
    options.fileSizeLimit = limit;
    return RunChild(argv, options);
}

TEST(InterruptedSave, ProjectSaveKeepsThePreviousProject) {
    test::TempDir dir;
    InterruptedSave c;
    c.target = dir.file("project.VSK");
    c.previous = test::ReadTextFile(Example("RoomPillar_Retreat1_Gob_Over.VSK"));
    c.save = [&](long long limit) {
        return RunCli({"convert", Example("Longwall_Gob_Over.VSK"), "--to", "metric", "-o", c.target}, limit);
    };
    c.readable = ProjectReads;
    CheckInterruptedSaves(c);
}

TEST(InterruptedSave, ExportKeepsThePreviousExchangeFile) {
    test::TempDir dir;
    const std::string earlier = dir.file("earlier.KVO");
    ASSERT_TRUE(RunCli({"export-kavo", Example("Longwall_Remnant_Under.VSK"), "-o", earlier}, -1).exited);
    InterruptedSave c;
    c.target = dir.file("Vesk2Kavo.KVO");
    c.previous = test::ReadTextFile(earlier);
    fs::remove(earlier);
    c.save = [&](long long limit) {
        return RunCli({"export-kavo", Example("Longwall_Gob_Over.VSK"), "-o", c.target}, limit);
    };
    c.readable = [](const std::string& path) {
        return test::ReadTextFile(path).rfind("Kavo_500\r\n", 0) == 0;
    };
    CheckInterruptedSaves(c);
}

TEST(InterruptedSave, SettingsWriteKeepsThePreviousSettings) {
    test::TempDir dir;
    IniFile before;
    before.setValue("Version", "INIFileVersion", "060326");
    before.setValue("Settings", "DataPath", dir.path().string() + "/");
    before.setValue("FileMenu", "MaxLastFiles", "1");
    before.setValue("FileMenu", "LastFileLong1", "/home/engineer/first.VSK");
    before.setValue("Graph", "GraphTitle", "Vesk");

    InterruptedSave c;
    c.target = dir.file("Vesk.INI");
    c.previous = before.text();
    c.save = [&](long long limit) {
        return RunForked(limit, [&] {
            SignalCleanup::InstallHandlers();
            IniFile ini = IniFile::Load(c.target);
            ini.setValue("FileMenu", "MaxLastFiles", "2");
            ini.setValue("FileMenu", "LastFileLong1", "/home/engineer/projects/second.VSK");
            ini.setValue("FileMenu", "LastFileLong2", "/home/engineer/first.VSK");
            FileError error;
            if (!ini.save(c.target, error)) _exit(1);
        });
    };
    c.readable = [](const std::string& path) {
        return IniFile::Load(path).value("FileMenu", "LastFileLong1") == "/home/engineer/first.VSK";
    };
    CheckInterruptedSaves(c);
}

}  // namespace
}  // namespace vesk::hardening
