// Installation into a temporary prefix, and the Debian package when it has
// been built (cpack -G DEB in the build folder).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/calculation_driver.h"
#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "child_process.h"
#include "project/data_folders.h"
#include "project/data_paths.h"
#include "project/file_association.h"
#include "project/project_file.h"
#include "project/settings_file.h"
#include "project/startup.h"
#include "support/test_support.h"

namespace vesk::hardening {
namespace {

namespace fs = std::filesystem;

const char* const kIcons[] = {
    "share/icons/hicolor/scalable/apps/vesk.svg",
    "share/icons/hicolor/48x48/apps/vesk.png",
    "share/icons/hicolor/256x256/apps/vesk.png",
    "share/icons/hicolor/scalable/mimetypes/application-x-vesk-project.svg",
    "share/icons/hicolor/48x48/mimetypes/application-x-vesk-project.png",
    "share/icons/hicolor/256x256/mimetypes/application-x-vesk-project.png",
};

std::vector<std::string> ExampleNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(test::ExamplesDir()))
        if (entry.path().extension() == ".VSK") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The solver library's installed path below `prefix` (its lib folder depends
// on the platform's conventions).
fs::path InstalledSolverLibrary(const fs::path& prefix) {
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        if (entry.path().filename() == "libVeskJirn_v9.so") return entry.path();
    return {};
}

// `cmake --install` of the build into `prefix`, as a user would run it.
void Install(const test::TempDir& dir, const fs::path& prefix) {
    ChildOptions quiet;
    quiet.stderrPath = dir.file("install-errors.txt");
    const ChildResult install =
        RunChild({VESK_CMAKE_COMMAND, "--install", VESK_BINARY_DIR, "--prefix", prefix.string()}, quiet);
    ASSERT_TRUE(install.exited && install.exitCode == 0) << test::ReadTextFile(quiet.stderrPath);
}

std::vector<std::string> InstalledPrograms() {
    std::vector<std::string> programs = {"vesk-cli", "veskjirn"};
    if (VESK_GUI_BUILT) programs.push_back("vesk");
    return programs;
}

// The section names of an ELF file, as readelf lists them ("" when readelf
// is not there).
std::string ElfSections(const test::TempDir& dir, const fs::path& file) {
    if (!fs::exists("/usr/bin/readelf")) return "";
    ChildOptions options;
    options.stdoutPath = dir.file("sections.txt");
    const ChildResult result = RunChild({"/usr/bin/readelf", "-S", "-W", file.string()}, options);
    EXPECT_TRUE(result.exited && result.exitCode == 0) << file;
    return test::ReadTextFile(options.stdoutPath);
}

// A gzip file as Debian wants it: highest compression, no time stamp.
void ExpectPlainGzip(const fs::path& file) {
    const std::string bytes = test::ReadTextFile(file.string());
    ASSERT_GE(bytes.size(), 10u) << file;
    EXPECT_EQ(bytes.substr(0, 2), "\x1f\x8b") << file;
    EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0')) << file << ": time stamp in the header";
    EXPECT_EQ(bytes[8], '\x02') << file << ": not compressed at the highest level";
}

TEST(Installation, InstalledProgramsRunFromAnyPrefix) {
    test::TempDir dir;
    const fs::path prefix = dir.path() / "prefix with blank";
    Install(dir, prefix);
    if (HasFatalFailure()) return;

    for (const std::string& program : InstalledPrograms()) {
        SCOPED_TRACE(program);
        ASSERT_TRUE(fs::exists(prefix / "bin" / program));
        EXPECT_EQ(ElfSections(dir, prefix / "bin" / program).find(".debug_info"), std::string::npos)
            << "not stripped";
        const fs::path manual = prefix / "share/man/man1" / (program + ".1.gz");
        EXPECT_TRUE(fs::exists(manual));
        ExpectPlainGzip(manual);
    }
    ExpectPlainGzip(prefix / "share/doc/vesk/changelog.gz");
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/doc/vesk/copyright"));
    const fs::path solver = InstalledSolverLibrary(prefix);
    ASSERT_FALSE(solver.empty());
    EXPECT_EQ(solver.parent_path().filename(), "vesk");  // a private library folder
    EXPECT_EQ(ElfSections(dir, solver).find(".debug_info"), std::string::npos) << "not stripped";
    for (const char* icon : kIcons) EXPECT_TRUE(fs::exists(prefix / icon)) << icon;
    // The packaged type and entry are the ones "Create File Association" writes.
    EXPECT_EQ(test::ReadTextFile((prefix / "share/mime/packages/vesk.xml").string()),
              ProjectMimeTypeXml("VSK"));
    EXPECT_EQ(test::ReadTextFile((prefix / "share/applications/vesk.desktop").string()),
              DesktopEntryText("vesk"));

    // Start-up of the installed program finds the installed examples.
    DataPaths paths;
    paths.AppFolder = (prefix / "bin").string() + "/";
    paths.UserDataFolder = dir.file("documents") + "/";
    fs::create_directories(paths.UserDataFolder);
    EXPECT_EQ(CopyExampleFiles(paths, "VSK"), static_cast<int>(ExampleNames().size()));
    EXPECT_EQ(VisibleNames(paths.UserDataFolder), ExampleNames());

    // The installed batch program loads the installed solver library through
    // its own run path, with no help from the environment, and the build
    // tree out of the way.
    unsetenv("LD_LIBRARY_PATH");
    const fs::path moved = dir.path() / "moved";
    fs::rename(prefix, moved);
    ChildOptions options;
    options.stdoutPath = dir.file("calc.json");
    options.stderrPath = dir.file("calc-errors.txt");
    options.temporaryFolder = dir.path().string();
    const ChildResult calc =
        RunChild({(moved / "bin/vesk-cli").string(), "calc",
                  (moved / "share/vesk/examples/Longwall_Gob_Over.VSK").string(), "--json"},
                 options);
    ASSERT_TRUE(calc.exited) << "signal " << calc.signal;
    EXPECT_EQ(calc.exitCode, 0) << test::ReadTextFile(options.stderrPath);
    EXPECT_NE(test::ReadTextFile(options.stdoutPath).find("\"KavoSFMS\""), std::string::npos);
}

// Every file and folder below `root` with its size and modification time.
std::vector<std::string> TreeListing(const fs::path& root) {
    std::vector<std::string> listing;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::error_code error;
        const auto size = entry.is_regular_file(error) ? entry.file_size(error) : 0;
        listing.push_back(entry.path().string() + " " + std::to_string(size) + " " +
                          std::to_string(entry.last_write_time(error).time_since_epoch().count()));
    }
    std::sort(listing.begin(), listing.end());
    return listing;
}

// A user without a documents or desktop folder starts the installed program
// from a read-only installation: the settings and projects go to the user's
// data folder, a calculation runs, and nothing is written under the prefix
// (which root could write).
TEST(Installation, InstalledProgramWritesOnlyIntoTheHome) {
    test::TempDir dir;
    const fs::path prefix = dir.path() / "usr";
    Install(dir, prefix);
    if (HasFatalFailure()) return;
    fs::create_directories(dir.path() / "home");
    fs::create_directories(dir.path() / "tmp");
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        if (!entry.is_symlink())
            fs::permissions(entry.path(),
                            fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
    const std::vector<std::string> installed = TreeListing(prefix);

    RecordingUserInterface ui;
    Workspace ws(ui);
    const std::string home = dir.file("home");
    ws.Paths = PrepareDataFolders((prefix / "bin").string(), DocumentsFolderFrom(home, ""), dir.file("tmp"),
                                  DataHomeFrom(home, ""));
    ws.Solver = SolverLibrary((prefix / "bin").string() + "/");
    const std::string data = home + "/.local/share/Vesk/MyPavex/";
    EXPECT_EQ(ws.Paths.UserDataFolder, data);
    StartUpSettings(ws);
    EXPECT_TRUE(fs::is_regular_file(data + "Vesk.INI"));
    EXPECT_EQ(VisibleNames(data), [] {
        std::vector<std::string> names = ExampleNames();
        names.push_back("Temp");
        names.push_back("Vesk.INI");
        std::sort(names.begin(), names.end());
        return names;
    }());

    ws.Options.DisplayHistoryWin = 1;
    EXPECT_TRUE(WriteAllSettings(ws, ws.Options));
    EXPECT_NE(test::ReadTextFile(data + "Vesk.INI").find("DisplayHistoryWin=1"), std::string::npos);
    FileNew(ws, true, true);
    ws.Header.ProjectFileName = data + "Longwall_Gob_Over.VSK";
    ASSERT_TRUE(FileOpen(ws));
    ws.Options.iOptDir = 1;
    EXPECT_TRUE(Calculate(ws)) << (ui.messages.empty() ? "" : ui.messages.back().prompt);
    EXPECT_NE(ws.Interaction.DevelopmentVerdict, InteractionVerdict::None);
    ws.Header.ProjectFileName = data + "Mine.VSK";
    EXPECT_TRUE(FileSave(ws));
    EXPECT_TRUE(fs::is_regular_file(data + "Mine.VSK"));

    EXPECT_EQ(TreeListing(prefix), installed);
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        if (!entry.is_symlink()) fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

// The package cpack left in the build folder, if any.
fs::path BuiltPackage() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(VESK_BINARY_DIR, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("vesk_" VESK_PROJECT_VERSION "_", 0) == 0 && entry.path().extension() == ".deb")
            return entry.path();
    }
    return {};
}

std::string DpkgDeb(const test::TempDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"/usr/bin/dpkg-deb"};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildOptions options;
    options.stdoutPath = dir.file("dpkg-deb.txt");
    const ChildResult result = RunChild(argv, options);
    EXPECT_TRUE(result.exited && result.exitCode == 0) << args[0];
    return test::ReadTextFile(options.stdoutPath);
}

TEST(Installation, DebianPackageHoldsTheProgramAndNamesItsRuntimeLibraries) {
    const fs::path package = BuiltPackage();
    if (package.empty()) GTEST_SKIP() << "no package built; run cpack -G DEB in " << VESK_BINARY_DIR;
    if (!fs::exists("/usr/bin/dpkg-deb")) GTEST_SKIP() << "dpkg-deb is not installed";
    test::TempDir dir;

    const std::string contents = DpkgDeb(dir, {"--contents", package.string()});
    std::vector<std::string> expected = {"./usr/bin/vesk-cli",
                                         "./usr/bin/veskjirn",
                                         "/vesk/libVeskJirn_v9.so",
                                         "./usr/share/applications/vesk.desktop",
                                         "./usr/share/mime/packages/vesk.xml",
                                         "./usr/share/man/man1/vesk-cli.1.gz",
                                         "./usr/share/man/man1/veskjirn.1.gz",
                                         "./usr/share/doc/vesk/copyright",
                                         "./usr/share/doc/vesk/changelog.gz"};
    if (VESK_GUI_BUILT) {
        expected.push_back("./usr/bin/vesk");
        expected.push_back("./usr/share/man/man1/vesk.1.gz");
    }
    for (const char* icon : kIcons) expected.push_back(std::string("./usr/") + icon);
    for (const std::string& example : ExampleNames())
        expected.push_back("./usr/share/vesk/examples/" + example);
    for (const std::string& file : expected) EXPECT_NE(contents.find(file + "\n"), std::string::npos) << file;
#ifdef VESK_PYTHON_DIR
    EXPECT_NE(contents.find("./usr/" VESK_PYTHON_DIR "/vesk.cpython-"), std::string::npos);
#endif
    EXPECT_EQ(contents.find("/include/"), std::string::npos);  // nothing for developers
    EXPECT_EQ(contents.find(".a\n"), std::string::npos);

    const std::string depends = DpkgDeb(dir, {"--field", package.string(), "Depends"});
    // The batch program needs the C++ runtime and the spreadsheet writer; the
    // program adds Qt, which a build without it must not ask for. (The list
    // follows what the binaries link: print support joins once printing
    // code uses it.)
    for (const char* runtime : {"libc6", "libstdc++6", "libxlsxwriter"})
        EXPECT_NE(depends.find(runtime), std::string::npos) << runtime << " missing from: " << depends;
    for (const char* qt : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6charts6"}) {
        EXPECT_EQ(depends.find(qt) != std::string::npos, static_cast<bool>(VESK_GUI_BUILT))
            << qt << " in a package " << (VESK_GUI_BUILT ? "with" : "without") << " the program: " << depends;
    }
#ifdef VESK_PYTHON_DIR
    // The Python module is built for one Python version.
    EXPECT_NE(depends.find("python3 (>= "), std::string::npos) << depends;
#endif
    for (const char* buildOnly : {"-dev", "libgtest", "libqt6test", "libbenchmark", "cmake"})
        EXPECT_EQ(depends.find(buildOnly), std::string::npos) << buildOnly << " in: " << depends;
    EXPECT_EQ(DpkgDeb(dir, {"--field", package.string(), "Package"}), "vesk\n");

    // The library folder is private: no ldconfig scripts.
    const std::string control = DpkgDeb(dir, {"--info", package.string()});
    for (const char* script : {"postinst", "postrm", "triggers"})
        EXPECT_EQ(control.find(std::string(" ") + script), std::string::npos) << script << " in:\n"
                                                                              << control;
}

// lintian, when it is installed, finds no error and no warning (its
// informational notes aside).
TEST(Installation, DebianPackagePassesLintian) {
    const fs::path package = BuiltPackage();
    if (package.empty()) GTEST_SKIP() << "no package built; run cpack -G DEB in " << VESK_BINARY_DIR;
    if (!fs::exists("/usr/bin/lintian")) GTEST_SKIP() << "lintian is not installed";
    test::TempDir dir;
    ChildOptions options;
    options.stdoutPath = dir.file("lintian.txt");
    options.stderrPath = dir.file("lintian-errors.txt");
    const ChildResult result =
        RunChild({"/usr/bin/lintian", "--fail-on", "error,warning", package.string()}, options);
    EXPECT_TRUE(result.exited && result.exitCode == 0)
        << test::ReadTextFile(options.stdoutPath) << test::ReadTextFile(options.stderrPath);
}

}  // namespace
}  // namespace vesk::hardening
