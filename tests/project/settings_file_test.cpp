/*
 * Tests the settings file from its INI text up to the checks made in the settings dialog. IniFile
 * parses text and changes single lines in place. The SettingsFileTest fixture sets up data folders
 * in a temporary folder and takes the built-in defaults from them. PrepareSettingsFile writes the
 * defaults when there is no usable file and then reads the file back, ReadSettingsFile reads each
 * key and clamps it to its range, and WriteSettingsSection rewrites only one section's keys.
 * CheckSettingsDialog checks the dialog's text fields in a fixed order, and the tests look at the
 * history text and the messages recorded by the UI.
 */
#include "project/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "project/data_folders.h"
#include "project/ini_file.h"
#include "project/settings_check.h"
#include "project/startup.h"
#include "support/test_support.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

// Substring test used by the tests below on file text, history text and messages.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Section and key names match without regard to case, and spaces around keys and values are
// trimmed. A quoted value loses its quotes, a key written before any section belongs to none, and
// each section name is found only at its first header.
TEST(IniFile, ReadsLikeTheProfileFunctions) {
    IniFile ini = IniFile::FromText(
        "; comment\r\n"
        "orphan=1\r\n"
        "[Settings]\r\n"
        "  MaxDisplaySize =  8192  \r\n"
        "ExternalEditor=\"/usr/bin/my editor\"\r\n"
        "maxdisplaysize=1\r\n"
        "[settings]\r\n"
        "Later=2\r\n");
    EXPECT_EQ(ini.value("SETTINGS", "maxDisplaySize"), "8192");  // case-blind, first key wins
    EXPECT_EQ(ini.value("Settings", "ExternalEditor"), "/usr/bin/my editor");
    EXPECT_FALSE(ini.value("Settings", "Later"));  // only the first of two equal sections
    EXPECT_FALSE(ini.value("Settings", "orphan"));
    EXPECT_FALSE(ini.value("Missing", "x"));

    // Text that starts with the three marker bytes still yields its first section and key.
    EXPECT_EQ(IniFile::FromText("\xEF\xBB\xBF[Version]\nINIFileVersion=060326\n")
                  .value("Version", "INIFileVersion"),
              "060326");
}

TEST(IniFile, ChangesOnlyTheLineOfTheKey) {
    IniFile ini = IniFile::FromText("[A]\nx = 1\n; keep me\ny=2\n\n[B]\nz=3\n");
    // The existing key is matched without regard to case, but it keeps its own spelling, so the
    // line becomes "x=10" with the spaces around "=" dropped.
    ini.setValue("a", "X", "10");
    // A new key goes after y=2, the last key of [A], and before the blank line. Each CR and LF in
    // the value becomes a space, giving "new  line".
    ini.setValue("A", "w", "new\r\nline");
    ini.setValue("C", "k", "v");
    // The file's own line ends are kept; a new key goes after the section's
    // last key, a new section at the end; a value stays on one line.
    EXPECT_EQ(ini.text(), "[A]\nx=10\n; keep me\ny=2\nw=new  line\n\n[B]\nz=3\n[C]\nk=v\n");
}

class SettingsFileTest : public ::testing::Test {
protected:
    // The data folders must be set up before BuiltInSettings, because the defaults take values
    // such as the data path from ws.Paths.
    SettingsFileTest() : ws(ui) {
        ws.Paths = PrepareDataFolders(dir.file("app"), dir.file("docs"), dir.file("systemp"));
        defaults = BuiltInSettings(ws.Paths, 0);
    }

    // A settings file of the current version with the given sections.
    void WriteIni(const std::string& body) {
        // The version header makes PrepareSettingsFile accept the file as current instead of
        // replacing it.
        test::WriteTextFile(ws.Paths.IniFileName, "[Version]\r\nINIFileVersion=060326\r\n" + body);
    }
    std::string IniText() const { return test::ReadTextFile(ws.Paths.IniFileName); }

    // Members are built in declaration order, so dir and ui already exist when ws takes ui in the
    // initializer and when the constructor body uses dir.
    test::TempDir dir;
    RecordingUserInterface ui;
    Workspace ws;
    Settings defaults;
};

TEST_F(SettingsFileTest, FirstStartWritesEverySectionAndReadsTheEffectiveDefaults) {
    // Setting this to 1 shows that the defaults read back overwrite what was in Options.
    ws.Options.DisplayHistoryWin = 1;
    PrepareSettingsFile(ws, defaults);

    const std::string text = IniText();
    // A section header counts only at the start of a line, either after a CRLF or at the very
    // start of the file.
    for (const char* section : {"[Version]", "[Settings]", "[FileMenu]", "[TextBrowse]", "[Graph]",
                                "[VeskOptions]", "[KavoOptions]", "[OndarOptions]", "[GridColors]"})
        EXPECT_TRUE(Contains(text, std::string("\r\n") + section + "\r\n") || text.rfind(section, 0) == 0)
            << section;
    for (const char* line :
         {"INIFileVersion=060326", "MaxDisplaySize=2048", "ExternalEditor=Notepad.exe", "CellSizeMetric=0.5",
          "PlotRangeMin=80", "EnableDirectAccess=0", "GridBackColorsA=255", "GridBackColorsB=3569404",
          "GridBackColorsL=255", "GridBackColorsX=65535", "GridBackColorsZ=16711680",
          "GridBackColors0=16777215", "GridBackColors1=16777215", "GridForeColorsK=0",
          "YAxisTitle5=Average Vertical Stresses - Detail", "XAxisTitle7=Location of Pillar",
          "MaxLastFiles=0"})
        EXPECT_TRUE(Contains(text, std::string("\r\n") + line + "\r\n")) << line;
    EXPECT_TRUE(Contains(text, "DataPath=" + ws.Paths.UserDataFolder + "\r\n"));

    // The file holds 2048, but the reader clamps it to 4096, the lowest value of the range 4096 to
    // 16384.
    EXPECT_EQ(ws.Options.MaxDisplaySize, 4096);
    Settings expected;  // the struct's defaults are what the first start reads back
    expected.DataPath = ws.Paths.UserDataFolder;
    EXPECT_EQ(ws.Options, expected);
    EXPECT_TRUE(
        Contains(ws.History.Text, "Saving default settings to file: " + ws.Paths.IniFileName + "\r\n"));
}

// A file the program will not read as it stands (another version, none,
// over 1 MiB, unreadable) is replaced by the defaults, after it is kept as
// "Vesk.INI.bak-<date>-<time>"; a second one in the same second does not
// replace the first backup.
TEST_F(SettingsFileTest, FileReplacedByTheDefaultsIsKeptAsABackupFirst) {
    // This text names the current version, so only its size, one byte more than 1 MiB of padding
    // on top of the header, gets it rejected; it appears twice to cover two replacements in the
    // same second.
    const std::string big = "[Version]\r\nINIFileVersion=060326\r\n[Settings]\r\nDefaultUnits=1\r\n" +
                            std::string((1u << 20) + 1, ';');
    const struct {
        std::string text;
        mode_t mode;
        const char* why;
    } cases[] = {
        {"[Version]\r\nINIFileVersion=070101\r\n[Settings]\r\nDefaultUnits=1\r\n[Mine]\r\nx=1\r\n", 0644,
         "of another version (INIFileVersion 070101)"},
        {"[Settings]\r\nDefaultUnits=1\r\n[Mine]\r\nx=1\r\n", 0644,
         "of another version (INIFileVersion missing)"},
        {big, 0644, "over 1 MiB"},
        {big, 0644, "over 1 MiB"},
        {"[Version]\r\nINIFileVersion=060326\r\n[Settings]\r\nDefaultUnits=1\r\n", 0200,
         "that cannot be read"},
    };
    std::set<std::string> backups;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::WriteTextFile(ws.Paths.IniFileName, c.text);
        ::chmod(ws.Paths.IniFileName.c_str(), c.mode);
        if (c.mode == 0200 && ::access(ws.Paths.IniFileName.c_str(), R_OK) == 0) continue;  // root reads it
        ws.History.Text.clear();
        ws.Options.DisplayHistoryWin = 1;  // the defaults read back switch it off
        PrepareSettingsFile(ws, defaults);
        // Every rejected file sets DefaultUnits=1, so reading 0 proves that the defaults replaced
        // it.
        EXPECT_EQ(ws.Options.DefaultUnits, 0);
        EXPECT_FALSE(Contains(IniText(), "[Mine]"));
        EXPECT_TRUE(Contains(IniText(), "INIFileVersion=060326"));
        EXPECT_TRUE(Contains(ws.History.Text, std::string("Settings file ") + c.why)) << ws.History.Text;
        // The backup path is the history text after "kept as ", which is 8 characters, up to the
        // end of that line.
        const size_t kept = ws.History.Text.find("kept as ");
        ASSERT_NE(kept, std::string::npos) << ws.History.Text;
        std::string backup = ws.History.Text.substr(kept + 8);
        backup = backup.substr(0, backup.find_first_of("\r\n"));
        EXPECT_EQ(backup.rfind(ws.Paths.IniFileName + ".bak-", 0), 0u) << backup;
        ::chmod(backup.c_str(), 0600);
        // The backup holds exactly the bytes of the file it replaced.
        EXPECT_EQ(test::ReadTextFile(backup), c.text);
        // insert returns false when the name was seen before, which means an earlier backup was
        // overwritten.
        EXPECT_TRUE(backups.insert(backup).second) << "an earlier backup was replaced: " << backup;
    }
}

TEST_F(SettingsFileTest, FileOfTheLimitIsStillRead) {
    WriteIni("[Settings]\r\nDefaultUnits=1\r\n");
    std::string text = IniText();
    // The padding brings the file to exactly 1048576 bytes, which is still read because only files
    // larger than that are rejected.
    text += std::string((1u << 20) - text.size(), ';');
    test::WriteTextFile(ws.Paths.IniFileName, text);
    PrepareSettingsFile(ws, defaults);
    EXPECT_EQ(ws.Options.DefaultUnits, 1);
}

TEST_F(SettingsFileTest, CurrentVersionIsReadAsItStands) {
    WriteIni("[Settings]\r\nDefaultUnits=1\r\n[Mine]\r\nx=1\r\n");
    PrepareSettingsFile(ws, defaults);
    EXPECT_EQ(ws.Options.DefaultUnits, 1);
    // A file of the current version is not rewritten, so a section the program does not know
    // survives.
    EXPECT_TRUE(Contains(IniText(), "[Mine]\r\nx=1\r\n"));
}

TEST_F(SettingsFileTest, NumbersAreClampedToTheLowestValueOfTheirRange) {
    const fs::path existing = dir.path() / "projects";
    fs::create_directories(existing);
    WriteIni(
        "[Settings]\r\nDefaultUnits=abc\r\nMaxDisplaySize=20000\r\nDisplayFontSize=12.5\r\nDisplayFontBold="
        "1\r\n"
        "DisplayFontItalic=-1\r\nShowDisclaim=  0  \r\nDataPath=" +
        existing.string() +
        "\r\nFileExtension=0\r\n"
        "[Graph]\r\nGraphStyle=0\r\nSymbolSize=50\r\nGridStyle=2\r\nGraphUnits=1e0\r\n"
        "[VeskOptions]\r\nCellSizeEnglish=99999\r\nCellSizeMetric=0.75\r\niOptDir=7\r\nPlotRangeMax=120.4\r\n"
        "[GridColors]\r\nGridBackColorsC=12345\r\n[FileMenu]\r\nMaxLastFiles=9\r\n");
    ReadSettingsFile(ws, defaults);
    const Settings& s = ws.Options;
    EXPECT_EQ(s.DefaultUnits, 0);
    // 20000 is above 16384, so the value falls to 4096, the lowest of its range, not to the
    // highest.
    EXPECT_EQ(s.MaxDisplaySize, 4096);
    EXPECT_EQ(s.DisplayFontSize, 12);  // whole numbers round to even
    EXPECT_EQ(s.DisplayFontBold, -1);  // 1 is outside -1..0
    EXPECT_EQ(s.DisplayFontItalic, -1);
    EXPECT_EQ(s.ShowDisclaim, 0);
    // An existing folder is accepted and gets a trailing slash.
    EXPECT_EQ(s.DataPath, existing.string() + "/");
    EXPECT_EQ(s.FileExtension, "VSK");
    EXPECT_EQ(s.GraphStyle, 1);
    // 50 is out of range and falls to 3, just as GraphStyle 0 falls to 1 and CellSizeEnglish 99999
    // falls to 2.
    EXPECT_EQ(s.SymbolSize, 3);
    EXPECT_EQ(s.GridStyle, 2);
    EXPECT_EQ(s.GraphUnits, 1);
    EXPECT_EQ(s.CellSizeEnglish, 2);
    EXPECT_FLOAT_EQ(s.CellSizeMetric, 0.75f);
    // 7 lies outside the range of iOptDir, which reads as 0, and 120.4 for PlotRangeMax rounds to
    // 120.
    EXPECT_EQ(s.iOptDir, 0);
    EXPECT_EQ(s.PlotRangeMax, 120);
    // The key suffix C reads into index 3 of GridBackColors.
    EXPECT_EQ(s.GridBackColors[3], 12345);
    // MaxLastFiles=9 with no LastFile keys leaves the recent list empty.
    EXPECT_EQ(ws.Recent.Count, 0);
}

TEST_F(SettingsFileTest, MissingKeysTakeTheirIfMissingValues) {
    WriteIni("[Settings]\r\nDataPath=/no/such/folder\r\n");
    // The third argument gives the font name that both font keys take when they are missing.
    ReadSettingsFile(ws, BuiltInSettings(ws.Paths, 0, "Courier New"));
    const Settings& s = ws.Options;
    // Keys with a value for the missing case.
    EXPECT_EQ(s.CopyExampleFiles, 1);
    EXPECT_EQ(s.FileExtension, "VSK");  // an empty extension means the program's own
    EXPECT_EQ(s.DisplayFontName, "Courier New");
    EXPECT_EQ(s.BrowseFontName, "Courier New");
    EXPECT_EQ(s.EnableDirectAccess, 1);
    EXPECT_EQ(s.PlotRangeMin, 100);
    EXPECT_EQ(s.PlotRangeMax, 150);
    EXPECT_EQ(s.iOptDir, 1);
    EXPECT_EQ(s.CellSizeEnglish, 2);
    EXPECT_FLOAT_EQ(s.CellSizeMetric, 0.5f);
    EXPECT_EQ(s.KavoPlotEntryDims, 1);
    EXPECT_EQ(s.OndarPrintPlotReminder, 1);
    // Keys without one read as 0 or empty before the clamp.
    EXPECT_EQ(s.KeepFileNames, 0);
    // A missing key reads as 0 and is then clamped, so MaxDisplaySize becomes 4096,
    // DisplayFontSize 7, GraphStyle 1 and SymbolSize 3.
    EXPECT_EQ(s.MaxDisplaySize, 4096);
    EXPECT_EQ(s.DisplayFontSize, 7);
    EXPECT_EQ(s.GraphStyle, 1);
    EXPECT_EQ(s.SymbolSize, 3);
    EXPECT_EQ(s.ExternalEditor, "");
    EXPECT_EQ(s.GraphTitle, "");
    EXPECT_EQ(s.GridBackColors[1], 0);
    EXPECT_EQ(s.DataPath, ws.Paths.UserDataFolder);  // a folder that does not exist
}

TEST_F(SettingsFileTest, SectionWriteKeepsEveryOtherKeyAndSection) {
    WriteIni(
        "[Settings]\r\n; my notes\r\ndefaultunits = 0\r\nUnknownKey=7\r\n\r\n"
        "[Graph]\r\nGraphStyle=2\r\n[Elsewhere]\r\nkeep=this\r\n");
    ws.Options.DisplayHistoryWin = 1;
    ws.Options.DefaultUnits = 1;
    ws.Options.GraphStyle = 3;
    // Only [Settings] is rewritten. A key line matched without regard to case keeps its spelling,
    // comments and unknown keys stay, and keys not in the file go after the section's last key,
    // before its blank line.
    ASSERT_TRUE(WriteSettingsSection(ws, SettingsSection::Settings));

    const std::string text = IniText();
    EXPECT_TRUE(Contains(text, "; my notes\r\ndefaultunits=1\r\nUnknownKey=7\r\nDisplayHistoryWin=1\r\n"))
        << text;
    // [Graph] still holds 2 although Options now says 3, because only the named section was
    // written.
    EXPECT_TRUE(Contains(text, "[Graph]\r\nGraphStyle=2\r\n[Elsewhere]\r\nkeep=this\r\n")) << text;
    // The key was not added a second time under the program's own spelling.
    EXPECT_FALSE(Contains(text, "DefaultUnits="));
    EXPECT_TRUE(Contains(ws.History.Text, "Saving default settings to file: " + ws.Paths.IniFileName));

    ASSERT_TRUE(WriteSettingsSection(ws, SettingsSection::Graph));
    EXPECT_TRUE(Contains(IniText(), "[Graph]\r\nGraphStyle=3\r\n"));
    EXPECT_TRUE(Contains(IniText(), "[Elsewhere]\r\nkeep=this\r\n"));
}

TEST_F(SettingsFileTest, EachDialogSectionReadsBackWhatItWrote) {
    // Preparing the file first makes every section exist, so each write below replaces keys that
    // are already there.
    PrepareSettingsFile(ws, defaults);
    Settings changed = ws.Options;
    changed.BrowseFontSize = 14;
    changed.GraphTitle = "Panel 3";
    changed.YAxisTitle[6] = "Stress";
    changed.CellSizeMetric = 0.25f;
    changed.PlotRangeMin = 60;
    changed.KavoOutputStrUnits = 1;
    changed.OndarPlotGobDims = 0;
    changed.GridForeColors[28] = RgbColour(1, 2, 3);
    ws.Options = changed;
    // [Settings] is not written here; its values already match, since changed was copied from what
    // the file gave.
    for (SettingsSection section :
         {SettingsSection::TextBrowse, SettingsSection::Graph, SettingsSection::VeskOptions,
          SettingsSection::KavoOptions, SettingsSection::OndarOptions, SettingsSection::GridColors})
        ASSERT_TRUE(WriteSettingsSection(ws, section));
    // Options is reset so that the equality below can only hold if every value came back from the
    // file.
    ws.Options = Settings();
    ReadSettingsFile(ws, defaults);
    EXPECT_EQ(ws.Options, changed);
}

TEST_F(SettingsFileTest, RecentFileKeysRoundTrip) {
    PrepareSettingsFile(ws, defaults);
    ws.Recent.Count = 2;
    ws.Recent.Entries[0] = {"b.VSK", "/data/b.VSK", 1};
    ws.Recent.Entries[1] = {"a b.VSK", "/data/x/a b.VSK", 1};
    // ShutDown writes the recent list. Keys are numbered from 1, and each entry writes its short
    // name, mode and long name in that order.
    ShutDown(ws);
    EXPECT_TRUE(Contains(
        IniText(), "MaxLastFiles=2\r\nLastFile1=b.VSK\r\nLastFileMode1=1\r\nLastFileLong1=/data/b.VSK\r\n"));

    RecordingUserInterface otherUi;
    Workspace other(otherUi);
    other.Paths = ws.Paths;
    // A fresh workspace with the same paths shows the list is read from the file, not kept in
    // memory.
    ReadSettingsFile(other, defaults);
    EXPECT_EQ(other.Recent.Count, 2);
    EXPECT_EQ(other.Recent.Entries[1].ShortName, "a b.VSK");
    EXPECT_EQ(other.Recent.Entries[1].LongName, "/data/x/a b.VSK");
    EXPECT_EQ(other.Recent.Entries[1].Mode, 1);
    // Slot 2 is past Count and stays empty.
    EXPECT_EQ(other.Recent.Entries[2].LongName, "");
}

// The missing folder is not created, so the file cannot be written, yet Options still ends up with
// the clamped defaults.
TEST_F(SettingsFileTest, UnwritableFolderStillGivesTheDefaults) {
    ws.Paths.IniFileName = (dir.path() / "missing" / "Vesk.INI").string();
    PrepareSettingsFile(ws, defaults);
    EXPECT_FALSE(fs::exists(ws.Paths.IniFileName));
    EXPECT_EQ(ws.Options.MaxDisplaySize, 4096);
    EXPECT_EQ(ws.Options.FileExtension, "VSK");
    EXPECT_EQ(ws.Options.GraphStyle, 3);
}

TEST_F(SettingsFileTest, NumbersUseADotUnderACommaLocale) {
    test::CommaLocale comma;
    // The number format must not follow the locale in either direction: 1.25 is read and 0.75 is
    // written with a dot.
    if (!comma.available()) GTEST_SKIP() << "no comma locale installed";
    WriteIni("[VeskOptions]\r\nCellSizeMetric=1.25\r\n");
    ReadSettingsFile(ws, defaults);
    EXPECT_FLOAT_EQ(ws.Options.CellSizeMetric, 1.25f);
    ws.Options.CellSizeMetric = 0.75f;
    WriteSettingsSection(ws, SettingsSection::VeskOptions);
    EXPECT_TRUE(Contains(IniText(), "CellSizeMetric=0.75\r\n"));
}

// Checking stops at the first bad field, which is returned as the focus together with exactly one
// error message; success returns None with no message.
TEST_F(SettingsFileTest, SettingsDialogChecksPathThenSizeThenExtension) {
    struct Case {
        SettingsDialogText text;
        SettingsDialogField focus;
        std::string message;
    };
    const std::string folder = dir.path().string();
    // "lots" is reported before the bad extension "V.K" because the size is checked first, and
    // "4,096" gets an extra hint about separators.
    const Case cases[] = {
        {{folder + "/nowhere", "4096", "VSK"}, SettingsDialogField::DataPath, "Invalid Path for Data Files"},
        {{folder, "  ", "VSK"},
         SettingsDialogField::MaxDisplaySize,
         "Size of Command History Window: Blank field not allowed"},
        {{folder, "4095", "VSK"},
         SettingsDialogField::MaxDisplaySize,
         "Size of Command History Window: Value '4095' is outside input range\r\nValid range is: 4096-16384"},
        {{folder, "lots", "V.K"},
         SettingsDialogField::MaxDisplaySize,
         "Size of Command History Window: Value 'lots' is outside input range\r\nValid range is: 4096-16384"},
        {{folder, "16384", "V.K"}, SettingsDialogField::FileExtension, "Invalid character in file extension"},
        {{folder, "4,096", "VSK"},
         SettingsDialogField::MaxDisplaySize,
         "Size of Command History Window: Value '4,096' is outside input range\r\nValid range is: 4096-16384"
         "\r\nValue '4,096': type numbers with a decimal point and no thousands separator"},
        {{folder, "8192", "vs1"}, SettingsDialogField::None, ""},
        {{folder + "/", "8192", ""}, SettingsDialogField::None, ""},
    };
    // Each case is taken by value because a successful check rewrites c.text, adding the trailing
    // slash to DataPath only once.
    for (Case c : cases) {
        ui.messages.clear();
        EXPECT_EQ(CheckSettingsDialog(ws, c.text), c.focus) << c.message;
        if (c.message.empty()) {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(c.text.DataPath, folder + "/");
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, c.message);
            EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
        }
    }
    // A successful check also upper-cases the extension, and an empty extension becomes VSK.
    SettingsDialogText lower{folder, "8192", "vs1"};
    CheckSettingsDialog(ws, lower);
    EXPECT_EQ(lower.FileExtension, "VS1");
    SettingsDialogText empty{folder, "8192", ""};
    CheckSettingsDialog(ws, empty);
    EXPECT_EQ(empty.FileExtension, "VSK");
}

}  // namespace
}  // namespace vesk
