/*
 * Tests how the program starts up, from choosing its folders to opening the first project. The
 * tests cover finding the documents and data folders from the desktop settings, and
 * PrepareDataFolders choosing the user data and temp folders with their fallbacks. They also cover
 * copying the example files, turning a command line into a project path, and the timing of the
 * annual reminder. StartUpSettings runs first, reading or making the settings file and copying
 * examples, and StartUpProjects then opens the last file, the command-line file and any recovered
 * work file, in that order. The fixture's WriteProject uses a separate workspace and FileSave, so
 * the project files are real saved projects.
 */
#include "project/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "project/data_folders.h"
#include "project/project_file.h"
#include "project/settings_file.h"
#include "support/test_support.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// $HOME is expanded in each entry, and a folder is returned with a trailing slash only if it
// exists.
TEST(DataFolders, DocumentsFolderFollowsTheDesktopSettings) {
    test::TempDir dir;
    const std::string home = dir.path().string();
    fs::create_directories(dir.path() / "Work" / "Papers");
    const std::string userDirs =
        "# written by xdg-user-dirs-update\n"
        "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
        "XDG_DOCUMENTS_DIR=\"$HOME/Work/Papers\"\n";
    // The desktop entry is not used when the documents entry names a folder that exists.
    EXPECT_EQ(DocumentsFolderFrom(home, userDirs), home + "/Work/Papers/");

    // A documents entry that does not exist, or one set to the home folder
    // (switched off), falls back to ~/Documents, then to the desktop folder.
    fs::create_directories(dir.path() / "Documents");
    EXPECT_EQ(DocumentsFolderFrom(home, "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n"), home + "/Documents/");
    fs::remove(dir.path() / "Documents");
    fs::create_directories(dir.path() / "Schreibtisch");
    // "$HOME/" names the home folder itself, which counts as switched off, so the desktop entry is
    // used once ~/Documents is gone.
    EXPECT_EQ(
        DocumentsFolderFrom(home, "XDG_DOCUMENTS_DIR=\"$HOME/\"\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"),
        home + "/Schreibtisch/");
    fs::create_directories(dir.path() / "Desktop");
    EXPECT_EQ(DocumentsFolderFrom(home, ""), home + "/Desktop/");
    fs::remove(dir.path() / "Desktop");
    // With no settings and neither ~/Documents nor ~/Desktop present, the result is empty, as it
    // is with no home folder at all.
    EXPECT_EQ(DocumentsFolderFrom(home, ""), "");
    EXPECT_EQ(DocumentsFolderFrom("", ""), "");
}

TEST(DataFolders, MakesTheUserFolders) {
    test::TempDir dir;
    const std::string app = dir.file("app");
    // The fourth argument is the data home; it is not touched when the documents folder works.
    DataPaths paths = PrepareDataFolders(app, dir.file("docs"), dir.file("tmp"), dir.file("data"));
    EXPECT_EQ(paths.AppFolder, app + "/");
    EXPECT_EQ(paths.UserDataFolder, dir.file("docs") + "/MyPavex/");
    EXPECT_EQ(paths.UserTempFolder, dir.file("docs") + "/MyPavex/Temp/");
    // The temp folder is created on disk, not just named.
    EXPECT_TRUE(fs::is_directory(paths.UserTempFolder));
    EXPECT_FALSE(fs::exists(dir.file("data")));  // the documents folder comes first
    EXPECT_EQ(paths.SystemTempFolder, dir.file("tmp") + "/");
    EXPECT_EQ(paths.IniFileName, paths.UserDataFolder + "Vesk.INI");
    EXPECT_EQ(paths.TempWorkFile, paths.UserTempFolder + "~tmpwork.VSK");
    EXPECT_EQ(paths.TempDescFile, paths.UserTempFolder + "~tmpdesc.tmp");
}

// Without a usable documents folder the user's data folder takes over; the
// program folder holds the user's files only when it is a writable build of
// one's own, never when it is an installed program's folder (which root can
// write), so that nothing lands under the installation.
TEST(DataFolders, FallsBackToTheUserDataFolderBeforeTheProgramFolder) {
    enum App { Writable, Installed, ReadOnly };
    struct Case {
        const char* name;
        bool documents;
        bool documentsBlocked;  // a file where the folder would go
        bool dataHome;
        bool dataHomeBlocked;
        App app;
        const char* data;  // expected data folder below the test folder
        const char* temp;
    };
    const Case cases[] = {
        {"no documents", false, false, true, false, Installed, "data/Vesk/MyPavex/",
         "data/Vesk/MyPavex/Temp/"},
        {"documents blocked", true, true, true, false, ReadOnly, "data/Vesk/MyPavex/",
         "data/Vesk/MyPavex/Temp/"},
        {"nothing usable, own build", false, false, true, true, Writable, "app/", "app/"},
        {"no home, own build", false, false, false, false, Writable, "app/", "app/"},
        {"nothing usable, installed", false, false, true, true, Installed, "data/Vesk/MyPavex/",
         "data/Vesk/MyPavex/Temp/"},
        {"nothing usable, read-only", true, true, true, true, ReadOnly, "docs/MyPavex/",
         "docs/MyPavex/Temp/"},
    };
    // Running as root can write read-only folders, so those cases cannot be tested then.
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.app == ReadOnly && root) continue;  // root writes read-only folders
        test::TempDir dir;
        const std::string app = dir.file("app");
        fs::create_directories(app);
        if (c.app == Installed) fs::create_directories(app + "/" + InstalledExamplesFromProgram);
        // A plain file at the folder's path stops the folder from being made.
        if (c.documentsBlocked) test::WriteTextFile(dir.file("docs"), "x");
        if (c.dataHomeBlocked) test::WriteTextFile(dir.file("data"), "x");
        if (c.app == ReadOnly) fs::permissions(app, fs::perms::owner_write, fs::perm_options::remove);

        // No system temp folder is given, so SystemTempFolder falls back to the user data folder.
        const DataPaths paths = PrepareDataFolders(app, c.documents ? dir.file("docs") : "", "",
                                                   c.dataHome ? dir.file("data") : "");
        EXPECT_EQ(paths.UserDataFolder, dir.file(c.data));
        EXPECT_EQ(paths.UserTempFolder, dir.file(c.temp));
        EXPECT_EQ(paths.SystemTempFolder, paths.UserDataFolder);
        EXPECT_TRUE(fs::is_empty(app)) << "written into the program folder";
        // Write permission is given back so that the temporary folder can be removed.
        fs::permissions(app, fs::perms::owner_all, fs::perm_options::add);
    }

    // A data folder whose "Temp" is blocked keeps the temporary files itself.
    test::TempDir dir;
    fs::create_directories(dir.file("docs/MyPavex"));
    test::WriteTextFile(dir.file("docs/MyPavex/Temp"), "x");
    const DataPaths paths = PrepareDataFolders(dir.file("app"), dir.file("docs"), "");
    // When Temp is blocked, the temp folder is the data folder itself, still with its trailing
    // slash.
    EXPECT_EQ(paths.UserTempFolder, dir.file("docs/MyPavex/"));
}

TEST(DataFolders, UserDataFolderFollowsTheDesktopSettings) {
    // With no data-home setting the default under the home folder is used. An absolute setting is
    // used with a slash added, a relative one is ignored, and with no home the result is empty.
    EXPECT_EQ(DataHomeFrom("/home/me", ""), "/home/me/.local/share/");
    EXPECT_EQ(DataHomeFrom("/home/me", "/srv/me/data"), "/srv/me/data/");
    EXPECT_EQ(DataHomeFrom("/home/me", "relative/data"), "/home/me/.local/share/");
    EXPECT_EQ(DataHomeFrom("", ""), "");
}

TEST(DataFolders, ProgramFolderIsTheFolderOfTheExecutable) {
    const std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // The test binary is named test_project, so it must sit in the folder returned.
    EXPECT_TRUE(fs::is_regular_file(folder + "test_project"));
}

TEST(DataFolders, ExampleCopyNeverReplacesAFile) {
    test::TempDir dir;
    DataPaths paths = PrepareDataFolders(dir.file("app"), dir.file("docs"), "");
    fs::create_directories(paths.AppFolder);
    for (const char* name : {"a.VSK", "b.VSK", ".hidden.VSK", "c.vsk", "d.txt"})
        test::WriteTextFile(paths.AppFolder + name, std::string("example ") + name);
    test::WriteTextFile(paths.UserDataFolder + "b.VSK", "my own changes");

    // Only a.VSK is copied: b.VSK already exists, hidden files and names whose extension differs
    // in case or type are skipped, and the return value is the number of files copied.
    EXPECT_EQ(CopyExampleFiles(paths, "VSK"), 1);
    EXPECT_EQ(test::ReadTextFile(paths.UserDataFolder + "a.VSK"), "example a.VSK");
    EXPECT_EQ(test::ReadTextFile(paths.UserDataFolder + "b.VSK"), "my own changes");
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(paths.UserDataFolder))
        if (entry.is_regular_file()) ++files;
    EXPECT_EQ(files, 2);  // no hidden, other-case, other-type or partial files
    // A second call finds every file in place and copies none.
    EXPECT_EQ(CopyExampleFiles(paths, "VSK"), 0);

    // A user data folder that could not be made is the program folder itself.
    paths.UserDataFolder = paths.AppFolder;
    // When source and target are the same folder, nothing is copied and the file stays intact.
    EXPECT_EQ(CopyExampleFiles(paths, "VSK"), 0);
    EXPECT_EQ(test::ReadTextFile(paths.AppFolder + "a.VSK"), "example a.VSK");
}

TEST(StartUp, CommandLineLosesItsQuotes) {
    EXPECT_EQ(CommandLineProjectPath("\"/home/me/My Projects/a b.VSK\""), "/home/me/My Projects/a b.VSK");
    // Quotes are removed wherever they appear, not only at the ends, and a pair of empty quotes
    // gives an empty path.
    EXPECT_EQ(CommandLineProjectPath("/x/\"odd\".VSK"), "/x/odd.VSK");
    EXPECT_EQ(CommandLineProjectPath("\"\""), "");
}

TEST(StartUp, AnnualReminderAfter360DaysAtMostYearlyAndOnlyWithAnAddress) {
    using namespace std::chrono;
    const sys_days release = year{2013} / August / 20;
    const sys_days today = year{2026} / December / 13;
    Settings s;
    // With no reminder recorded yet, the reminder becomes due from day 361 after the test's
    // release date.
    EXPECT_FALSE(AnnualUpdateReminderDue(s, release + days{360}, true));
    EXPECT_TRUE(AnnualUpdateReminderDue(s, release + days{361}, true));
    // Passing false as the third argument keeps the reminder from ever being due.
    EXPECT_FALSE(AnnualUpdateReminderDue(s, today, false));
    // The date is stored as year-month-day with dashes.
    NoteUpdateReminderShown(s, today);
    EXPECT_EQ(s.LastUpdateReminder, "2026-12-13");
    // After a reminder has been shown, the next one is due 365 days later, not 364.
    EXPECT_FALSE(AnnualUpdateReminderDue(s, today + days{364}, true));
    EXPECT_TRUE(AnnualUpdateReminderDue(s, today + days{365}, true));
    // A date that cannot be read, or one in the future, does not silence it.
    for (const char* stored : {"13/12/2026", "2026-02-30", "2099-01-01"}) {
        s.LastUpdateReminder = stored;
        EXPECT_TRUE(AnnualUpdateReminderDue(s, today, true)) << stored;
    }
    // RemindAnnualUpdates set to 0 turns the reminder off even with no stored date.
    s.RemindAnnualUpdates = 0;
    s.LastUpdateReminder.clear();
    EXPECT_FALSE(AnnualUpdateReminderDue(s, today, true));
}

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() : ws(ui) {
        ws.Paths = PrepareDataFolders(dir.file("app"), dir.file("docs"), dir.file("tmp"));
        // The program folder must exist so that tests can place example files in it.
        fs::create_directories(ws.Paths.AppFolder);
    }

    // A project file with the given title, written the way the program saves.
    void WriteProject(const std::string& path, const std::string& title) {
        // A separate workspace and UI keep the writing of the file from changing ws or its
        // recorded messages.
        RecordingUserInterface writerUi;
        Workspace writer(writerUi);
        FileNew(writer, true, true);
        writer.Header.ProjectTitle = title;
        writer.Header.ProjectFileName = path;
        // A fatal assertion in a helper ends only the helper, so the calling test goes on after a
        // failed save.
        ASSERT_TRUE(FileSave(writer));
    }

    // Declaration order builds dir and ui before ws, which takes ui in the initializer.
    test::TempDir dir;
    RecordingUserInterface ui;
    Workspace ws;
};

TEST_F(StartUpTest, FirstStartMakesSettingsCopiesExamplesAndStartsANewProject) {
    test::WriteTextFile(ws.Paths.AppFolder + "Example.VSK", "example");
    StartUpSettings(ws);
    // An empty command line, with no settings file and no last file, leads to a new Untitled
    // project.
    StartUpProjects(ws, "", SettingsFileHooks());
    EXPECT_TRUE(fs::exists(ws.Paths.IniFileName));
    EXPECT_EQ(ws.Options.MaxDisplaySize, 4096);
    EXPECT_EQ(test::ReadTextFile(ws.Paths.UserDataFolder + "Example.VSK"), "example");
    EXPECT_EQ(ws.Header.ProjectFileName, "Untitled");
    EXPECT_EQ(ws.State.NoData, ByteTrue);
    EXPECT_EQ(ws.State.ProjectSaved, ByteTrue);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StartUpTest, ExampleCopyCanBeSwitchedOff) {
    test::WriteTextFile(ws.Paths.AppFolder + "Example.VSK", "example");
    test::WriteTextFile(ws.Paths.IniFileName,
                        "[Version]\r\nINIFileVersion=060326\r\n[Settings]\r\nCopyExampleFiles=0\r\n");
    // CopyExampleFiles=0 in the settings stops the example copy during StartUpSettings.
    StartUpSettings(ws);
    EXPECT_FALSE(fs::exists(ws.Paths.UserDataFolder + "Example.VSK"));
}

// A recent file that became a FIFO (or a device) is refused at once with a
// message; the start goes on with a new project instead of waiting.
TEST_F(StartUpTest, RecentFileThatIsNotARegularFileIsRefusedAtOnce) {
    const std::string fifo = ws.Paths.UserDataFolder + "last.VSK";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& last : {fifo, std::string("/dev/zero")}) {
        ui.messages.clear();
        // The settings file is rewritten on each pass so that the recent entry names the path
        // under test.
        test::WriteTextFile(ws.Paths.IniFileName,
                            "[Version]\r\nINIFileVersion=060326\r\n[Settings]\r\nLoadLastInputFile=1\r\n"
                            "[FileMenu]\r\nMaxLastFiles=1\r\nLastFile1=last.VSK\r\nLastFileMode1=1\r\n"
                            "LastFileLong1=" +
                                last + "\r\n");
        StartUpSettings(ws);
        StartUpProjects(ws, "", SettingsFileHooks());
        // Exactly one message means the path was refused once and nothing else complained.
        ASSERT_EQ(ui.messages.size(), 1u) << last;
        EXPECT_TRUE(Contains(ui.messages[0].prompt, "Not a regular file in " + last))
            << ui.messages[0].prompt;
        EXPECT_EQ(ws.Header.ProjectFileName, "Untitled");
    }
}

TEST_F(StartUpTest, LastFileThenCommandLineThenTheRestoredWorkFile) {
    const std::string last = ws.Paths.UserDataFolder + "last.VSK";
    const std::string named = dir.file("My Projects") + "/named one.VSK";
    fs::create_directories(dir.file("My Projects"));
    WriteProject(last, "Last file");
    WriteProject(named, "Command line file");
    WriteProject(ws.Paths.TempWorkFile, "Interrupted calculation");
    test::WriteTextFile(
        ws.Paths.IniFileName,
        "[Version]\r\nINIFileVersion=060326\r\n"
        "[Settings]\r\nLoadLastInputFile=1\r\nDisplayHistoryWin=1\r\nKeepFileNames=1\r\n"
        "[FileMenu]\r\nMaxLastFiles=1\r\nLastFile1=last.VSK\r\nLastFileMode1=1\r\nLastFileLong1=" +
            last + "\r\n");

    StartUpSettings(ws);
    // The path is quoted, as a shell would pass a path that contains spaces; the quotes are
    // removed before it is opened.
    StartUpProjects(ws, "\"" + named + "\"", SettingsFileHooks());

    const std::string& history = ws.History.Text;
    // The positions of the three "Opening:" lines in the history prove the order in which the
    // files were opened.
    const size_t openLast = history.find("Opening: " + last);
    const size_t openNamed = history.find("Opening: " + named);
    const size_t openWork = history.find("Opening: " + ws.Paths.TempWorkFile);
    ASSERT_NE(openLast, std::string::npos) << history;
    ASSERT_NE(openNamed, std::string::npos) << history;
    ASSERT_NE(openWork, std::string::npos) << history;
    EXPECT_LT(openLast, openNamed);
    EXPECT_LT(openNamed, openWork);

    // The recovered work file is opened last and wins. It loads as Untitled and unsaved, and the
    // work file is deleted afterwards.
    EXPECT_EQ(ws.Header.ProjectTitle, "Interrupted calculation");
    EXPECT_EQ(ws.Header.ProjectFileName, "Untitled");
    EXPECT_EQ(ws.State.ProjectSaved, ByteFalse);
    EXPECT_EQ(ws.State.NoData, ByteFalse);
    EXPECT_FALSE(fs::exists(ws.Paths.TempWorkFile));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().prompt, "Latest Input Data recovered and loaded");

    // The command-line file went to the top of the recent list, on file too.
    EXPECT_EQ(ws.Recent.Entries[0].LongName, named);
    EXPECT_TRUE(Contains(test::ReadTextFile(ws.Paths.IniFileName), "LastFileLong1=" + named + "\r\n"));

    // Closing writes the list again.
    ws.Recent.Entries[1].ShortName = "changed.VSK";
    ShutDown(ws);
    EXPECT_TRUE(Contains(test::ReadTextFile(ws.Paths.IniFileName), "LastFile2=changed.VSK\r\n"));
}

}  // namespace
}  // namespace vesk
