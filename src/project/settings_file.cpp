/*
 * Reads and writes the settings file as an INI profile. One key list per section, VisitKeys,
 * drives two visitors. KeyReader turns each key's text into a field, applying its range and "if
 * missing" value; KeyWriter writes fields back unchanged. [Version] and [FileMenu] are handled on
 * their own. At start-up, PrepareSettingsFile sets aside a file that is too large, unreadable or
 * of another INIFileVersion, writes the defaults when no usable file remains, and then reads.
 * WriteSettingsSection rewrites one section on disk, and WriteAllSettings replaces the whole file.
 */
#include "project/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>

#include "base/messages.h"
#include "base/text_format.h"
#include "project/ini_file.h"
#include "project/project_session.h"

namespace vesk {
namespace {

// Maps a section to its bracketed name in the file; the final "" is reached only for a value
// outside the enumeration.
const char* SectionName(SettingsSection section) {
    switch (section) {
        case SettingsSection::Version: return "Version";
        case SettingsSection::Settings: return "Settings";
        case SettingsSection::FileMenu: return "FileMenu";
        case SettingsSection::TextBrowse: return "TextBrowse";
        case SettingsSection::Graph: return "Graph";
        case SettingsSection::VeskOptions: return "VeskOptions";
        case SettingsSection::KavoOptions: return "KavoOptions";
        case SettingsSection::OndarOptions: return "OndarOptions";
        case SettingsSection::GridColors: return "GridColors";
    }
    return "";
}

// The order in which sections are read, and in which DefaultsProfile writes them, with Version
// first.
constexpr SettingsSection AllSections[] = {
    SettingsSection::Version,     SettingsSection::Settings,     SettingsSection::FileMenu,
    SettingsSection::TextBrowse,  SettingsSection::Graph,        SettingsSection::VeskOptions,
    SettingsSection::KavoOptions, SettingsSection::OndarOptions, SettingsSection::GridColors,
};

// Key of grid colour entry 1..28: the letters A..Z, then "0" and "1".
std::string ColourKey(const char* prefix, int entry) {
    // Entry 1 gives "A", 26 gives "Z", 27 gives "0" and 28 gives "1", so
    // ColourKey("GridForeColors", 27) is "GridForeColors0".
    std::string suffix = entry <= 26 ? std::string(1, static_cast<char>('A' + entry - 1))
                                     : std::string(1, static_cast<char>('0' + entry - 27));
    return prefix + suffix;
}

// A number as the settings have always been read: the text's leading number
// with "." as the decimal separator; text that does not start with a number
// reads as 0.
double LeadingNumber(const std::string& text) {
    double value = 0;
    // When ParseNumber succeeds, its value is used if finite; an infinite or NaN result reads as
    // 0.
    if (ParseNumber(text, value)) return std::isfinite(value) ? value : 0;
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return 0;
    // std::from_chars takes no leading '+', so one is skipped here; " +7.5kg" thus reads as 7.5.
    if (text[start] == '+') ++start;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    // from_chars stops at the first character that cannot continue the number, so "12abc" gives
    // 12. Text that is not a number, an out-of-range value, "inf" and "nan" all give 0.
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    (void)end;
    if (error != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

// The key list of every section, shared by the reader and the writer so that
// both always agree on names, types, ranges and "if missing" values.
template <class Visitor>
void VisitKeys(Settings& s, const Settings& defaults, SettingsSection section, Visitor& v) {
    // The reader receives the built-in defaults, used only for the two font names. The writer
    // receives `values` for both arguments and ignores the defaults.
    switch (section) {
        case SettingsSection::Version:
        case SettingsSection::FileMenu: break;  // handled on their own
        case SettingsSection::Settings:
            // A ranged key without an "if missing" value reads an absent key as 0. Any value
            // outside lowest..highest becomes lowest, not the nearer bound: a missing
            // MaxDisplaySize gives 0 and so 4096, and a GraphStyle of 7 gives 1.
            v.ranged("DefaultUnits", s.DefaultUnits, 0, 1);
            v.ranged("DisplayHistoryWin", s.DisplayHistoryWin, 0, 1);
            v.ranged("MaxDisplaySize", s.MaxDisplaySize, 4096, 16384);
            v.text("DisplayFontName", s.DisplayFontName, defaults.DisplayFontName);
            v.ranged("DisplayFontSize", s.DisplayFontSize, 7, 24);
            // The font styles use -1 for on and 0 for off, so a stored 1 lies outside -1..0 and
            // reads as -1.
            v.ranged("DisplayFontBold", s.DisplayFontBold, -1, 0);
            v.ranged("DisplayFontItalic", s.DisplayFontItalic, -1, 0);
            v.ranged("KeepFileNames", s.KeepFileNames, 0, 1);
            v.ranged("ShowDisclaim", s.ShowDisclaim, 0, 1);
            v.ranged("MaxMainMenu", s.MaxMainMenu, 0, 1);
            v.ranged("EnableMainMenuToolbar", s.EnableMainMenuToolbar, 0, 1);
            v.ranged("ShortRecentFiles", s.ShortRecentFiles, 0, 1);
            v.ranged("LoadLastInputFile", s.LoadLastInputFile, 0, 1);
            v.ranged("RemindAnnualUpdates", s.RemindAnnualUpdates, 0, 1);
            v.text("LastUpdateReminder", s.LastUpdateReminder);
            // An "if missing" value applies only to an absent key. A key present with non-numeric
            // text reads as 0, so "CopyExampleFiles=" gives 0 while no key at all gives 1.
            v.ranged("CopyExampleFiles", s.CopyExampleFiles, 0, 1, 1);
            v.text("ExternalEditor", s.ExternalEditor);
            // Text keys without a default read an absent key as empty; ApplyReadRules later gives
            // DataPath and FileExtension their meaning.
            v.text("DataPath", s.DataPath);
            v.text("FileExtension", s.FileExtension);
            break;
        case SettingsSection::TextBrowse:
            v.text("BrowseFontName", s.BrowseFontName, defaults.BrowseFontName);
            v.ranged("BrowseFontSize", s.BrowseFontSize, 7, 24);
            v.ranged("BrowseFontBold", s.BrowseFontBold, -1, 0);
            v.ranged("BrowseFontItalic", s.BrowseFontItalic, -1, 0);
            v.text("BrowseDefaultFilter", s.BrowseDefaultFilter);
            v.ranged("BrowseUseNotepad", s.BrowseUseNotepad, 0, 1);
            break;
        case SettingsSection::Graph:
            v.ranged("GraphSetParams", s.GraphSetParams, 0, 1);
            v.ranged("GridStyle", s.GridStyle, 0, 3);
            v.ranged("GraphStyle", s.GraphStyle, 1, 3);
            v.ranged("CurveLegend", s.CurveLegend, 0, 1);
            v.ranged("SymbolSize", s.SymbolSize, 3, 20);
            v.ranged("GraphUnits", s.GraphUnits, 0, 1);
            v.text("GraphTitle", s.GraphTitle);
            // Keys XAxisTitle0..XAxisTitle7 and YAxisTitle0..YAxisTitle7; a missing title reads as
            // empty, not as the built-in axis title.
            for (size_t i = 0; i < s.XAxisTitle.size(); ++i)
                v.text("XAxisTitle" + std::to_string(i), s.XAxisTitle[i]);
            for (size_t i = 0; i < s.YAxisTitle.size(); ++i)
                v.text("YAxisTitle" + std::to_string(i), s.YAxisTitle[i]);
            break;
        case SettingsSection::VeskOptions:
            v.ranged("ShowInputScreenOnLoad", s.ShowInputScreenOnLoad, 0, 1, 1);
            v.ranged("ViewChildWindow", s.ViewChildWindow, 0, 1, 1);
            v.ranged("PrintModuleHeader", s.PrintModuleHeader, 0, 1, 1);
            v.ranged("EnableDirectAccess", s.EnableDirectAccess, 0, 1, 1);
            v.ranged("IssueWarningCancel", s.IssueWarningCancel, 0, 1, 1);
            // The cell sizes have no range here; ApplyReadRules replaces values that are not above
            // 0.
            v.integer("CellSizeEnglish", s.CellSizeEnglish, 2);
            v.single("CellSizeMetric", s.CellSizeMetric, 0.5);
            v.ranged("Jirn2DViewProgress", s.Jirn2DViewProgress, 0, 1, 0);
            v.ranged("Jirn2DViewProgOutput", s.Jirn2DViewProgOutput, 0, 1, 0);
            v.ranged("Jirn2DViewOutput", s.Jirn2DViewOutput, 0, 1, 0);
            v.ranged("iOptDir", s.iOptDir, 0, 3, 1);
            v.ranged("PlotSSstress", s.PlotSSstress, 0, 1, 0);
            v.ranged("AskOfficeInstall", s.AskOfficeInstall, 0, 1, 1);
            // A PlotRangeMin of 151 reads as 0, the lowest bound, while a missing one reads as
            // 100.
            v.ranged("PlotRangeMin", s.PlotRangeMin, 0, 150, 100);
            v.ranged("PlotRangeMax", s.PlotRangeMax, 0, 150, 150);
            break;
        case SettingsSection::KavoOptions:
            v.ranged("KavoOutputStrUnits", s.KavoOutputStrUnits, 0, 1, 0);
            v.ranged("KavoOutputStrGradUnits", s.KavoOutputStrGradUnits, 0, 1, 0);
            v.ranged("KavoPlotEntryDims", s.KavoPlotEntryDims, 0, 1, 1);
            v.ranged("KavoPlotXcutDims", s.KavoPlotXcutDims, 0, 1, 1);
            v.ranged("KavoPrintPlotReminder", s.KavoPrintPlotReminder, 0, 1, 1);
            break;
        case SettingsSection::OndarOptions:
            v.ranged("OndarOutputStrUnits", s.OndarOutputStrUnits, 0, 1);
            v.ranged("OndarOutputStrGradUnits", s.OndarOutputStrGradUnits, 0, 1);
            v.ranged("OndarPlotEntryDims", s.OndarPlotEntryDims, 0, 1, 1);
            v.ranged("OndarPlotXcutDims", s.OndarPlotXcutDims, 0, 1, 1);
            v.ranged("OndarPlotSingleXcutDims", s.OndarPlotSingleXcutDims, 0, 1, 1);
            v.ranged("OndarPlotGobExtLoose", s.OndarPlotGobExtLoose, 0, 1, 1);
            v.ranged("OndarPlotGobDims", s.OndarPlotGobDims, 0, 1, 1);
            v.ranged("OndarPrintPlotReminder", s.OndarPrintPlotReminder, 0, 1, 1);
            break;
        case SettingsSection::GridColors:
            // A missing colour key reads as 0, black, not as the built-in grid colour. A file
            // written by DefaultsProfile holds every key, so it reads back the built-in colours.
            for (int entry = 1; entry <= 28; ++entry)
                v.colour(ColourKey("GridBackColors", entry), s.GridBackColors[entry]);
            for (int entry = 1; entry <= 28; ++entry)
                v.colour(ColourKey("GridForeColors", entry), s.GridForeColors[entry]);
            break;
    }
}

// Assigns every visited field whether its key is present or not, so a read leaves no earlier value
// behind.
class KeyReader {
public:
    KeyReader(const IniFile& ini, const char* section) : ini_(ini), section_(section) {}

    void ranged(const std::string& key, int16_t& field, int lowest, int highest,
                std::optional<double> ifMissing = std::nullopt) {
        // nearbyint rounds halves to even in the default rounding mode, so 2.5 gives 2 and 3.5
        // gives 4; the range test follows.
        double value = std::nearbyint(number(key, ifMissing));
        field = static_cast<int16_t>(value < lowest || value > highest ? lowest : value);
    }
    void integer(const std::string& key, int16_t& field, std::optional<double> ifMissing = std::nullopt) {
        // A value outside -32768..32767 reads as 0 rather than wrapping.
        double value = std::nearbyint(number(key, ifMissing));
        bool fits =
            value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
        field = static_cast<int16_t>(fits ? value : 0);
    }
    void single(const std::string& key, float& field, std::optional<double> ifMissing = std::nullopt) {
        double value = number(key, ifMissing);
        // A magnitude beyond the largest float reads as 0; other values are rounded to float
        // precision.
        bool fits = std::fabs(value) <= std::numeric_limits<float>::max();
        field = fits ? static_cast<float>(value) : 0.0f;
    }
    void colour(const std::string& key, int32_t& field) {
        // Missing colour keys, and values outside the int32 range, read as 0.
        double value = std::nearbyint(number(key, 0.0));
        bool fits =
            value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
        field = static_cast<int32_t>(fits ? value : 0);
    }
    // A key present with empty text stays empty; only an absent key takes ifMissing.
    void text(const std::string& key, std::string& field, const std::string& ifMissing = "") {
        std::optional<std::string> value = ini_.value(section_, key);
        field = value ? *value : ifMissing;
    }

private:
    // An absent key yields ifMissing, or 0 without one. A present key always goes through
    // LeadingNumber, whatever ifMissing says.
    double number(const std::string& key, std::optional<double> ifMissing) {
        std::optional<std::string> value = ini_.value(section_, key);
        if (!value) return ifMissing.value_or(0.0);
        return LeadingNumber(*value);
    }

    const IniFile& ini_;
    const char* section_;
};

// Shares KeyReader's signatures so that VisitKeys can drive either. Range and "if missing"
// arguments are ignored, and fields are written exactly as held.
class KeyWriter {
public:
    KeyWriter(IniFile& ini, const char* section) : ini_(ini), section_(section) {}

    void ranged(const std::string& key, int16_t& field, int, int, std::optional<double> = std::nullopt) {
        ini_.setValue(section_, key, std::to_string(field));
    }
    void integer(const std::string& key, int16_t& field, std::optional<double> = std::nullopt) {
        ini_.setValue(section_, key, std::to_string(field));
    }
    void single(const std::string& key, float& field, std::optional<double> = std::nullopt) {
        // Singles are written with FormatGeneral; integers and colours are written as decimal
        // text.
        ini_.setValue(section_, key, FormatGeneral(field));
    }
    void colour(const std::string& key, int32_t& field) {
        ini_.setValue(section_, key, std::to_string(field));
    }
    void text(const std::string& key, std::string& field, const std::string& = "") {
        ini_.setValue(section_, key, field);
    }

private:
    IniFile& ini_;
    const char* section_;
};

std::string WithTrailingSlash(std::string folder) {
    // An empty folder stays empty instead of becoming "/".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool FolderExists(const std::string& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

// The rules that give some settings a meaning beyond their text.
void ApplyReadRules(Settings& s, const DataPaths& paths) {
    // "0" counts as unset, like an empty path, and either becomes the user data folder. The slash
    // is added before the existence test, and a missing folder falls back to UserDataFolder as it
    // stands.
    if (s.DataPath.empty() || s.DataPath == "0") s.DataPath = paths.UserDataFolder;
    s.DataPath = WithTrailingSlash(s.DataPath);
    if (!FolderExists(s.DataPath)) s.DataPath = paths.UserDataFolder;
    s.FileExtension = ProjectFileExtension(s.FileExtension);
    // A cell size of 0 means the default; a negative one would make the model
    // grid meaningless, so it is treated the same way.
    if (s.CellSizeEnglish <= 0) s.CellSizeEnglish = 2;
    if (!(s.CellSizeMetric > 0)) s.CellSizeMetric = 0.5f;
}

void ReadFileMenu(const IniFile& ini, RecentFiles& recent) {
    KeyReader reader(ini, "FileMenu");
    // MaxLastFiles outside 0..MaxEntries, or missing, reads as 0, which empties the list.
    reader.ranged("MaxLastFiles", recent.Count, 0, RecentFiles::MaxEntries);
    // Keys are numbered from 1 (LastFile1, LastFileMode1, LastFileLong1 for entry 0), and every
    // slot is read, even beyond the count.
    for (int k = 1; k <= RecentFiles::MaxEntries; ++k) {
        RecentFileEntry& entry = recent.Entries[k - 1];
        const std::string n = std::to_string(k);
        reader.text("LastFile" + n, entry.ShortName);
        // A missing mode reads as 0.
        reader.integer("LastFileMode" + n, entry.Mode, 0);
        reader.text("LastFileLong" + n, entry.LongName);
    }
}

void WriteFileMenu(IniFile& ini, RecentFiles& recent) {
    KeyWriter writer(ini, "FileMenu");
    // All MaxEntries slots are written whatever the count, so entries beyond it stay in the file.
    writer.ranged("MaxLastFiles", recent.Count, 0, RecentFiles::MaxEntries);
    for (int k = 1; k <= RecentFiles::MaxEntries; ++k) {
        RecentFileEntry& entry = recent.Entries[k - 1];
        const std::string n = std::to_string(k);
        writer.text("LastFile" + n, entry.ShortName);
        writer.integer("LastFileMode" + n, entry.Mode);
        writer.text("LastFileLong" + n, entry.LongName);
    }
}

void WriteSection(IniFile& ini, Settings& values, RecentFiles& recent, SettingsSection section) {
    if (section == SettingsSection::Version) {
        // The [Version] section holds only INIFileVersion, which SettingsToReplace compares at
        // start-up.
        ini.setValue("Version", "INIFileVersion", IniFileVersion);
    } else if (section == SettingsSection::FileMenu) {
        WriteFileMenu(ini, recent);
    } else {
        KeyWriter writer(ini, SectionName(section));
        // The values serve as their own defaults, which KeyWriter ignores.
        VisitKeys(values, values, section, writer);
    }
}

void ReadAll(const IniFile& ini, ProjectSession& session, const Settings& defaults) {
    ReadSettingsProfile(ini, defaults, session.Paths, session.Options, session.Recent);
}

bool SaveSettings(ProjectSession& session, const IniFile& ini) {
    // The history line comes before the save, so it appears even if saving fails; the cause of a
    // failure is dropped and only false is returned.
    AddHistory(session.messenger(), "Saving default settings to file: " + session.Paths.IniFileName);
    FileError error;
    return ini.save(session.Paths.IniFileName, error);
}

}  // namespace

std::string ProjectFileExtension(const std::string& setting) {
    // Both "" and "0" mean the default: "0" gives "VSK", while "DAT" stays "DAT".
    return setting.empty() || setting == "0" ? std::string("VSK") : setting;
}

void ReadSettingsProfile(const IniFile& ini, const Settings& defaults, const DataPaths& paths,
                         Settings& options, RecentFiles& recent) {
    // The read rules run once, after all sections, because DataPath and the cell sizes need their
    // final values from the file.
    for (SettingsSection section : AllSections) {
        if (section == SettingsSection::Version) continue;
        if (section == SettingsSection::FileMenu) {
            ReadFileMenu(ini, recent);
            continue;
        }
        KeyReader reader(ini, SectionName(section));
        VisitKeys(options, defaults, section, reader);
    }
    ApplyReadRules(options, paths);
}

Settings BuiltInSettings(const DataPaths& paths, int16_t unitSystem, const std::string& fontName) {
    Settings s;
    // 2048 lies below the MaxDisplaySize range 4096..16384, so once written as defaults and read
    // back it becomes 4096.
    s.MaxDisplaySize = 2048;
    s.DataPath = paths.UserDataFolder;
    // The graph units and both font names come from the caller; everything else keeps the initial
    // values of Settings.
    s.GraphUnits = unitSystem;
    s.DisplayFontName = fontName;
    s.BrowseFontName = fontName;
    return s;
}

void ReadSettingsFile(ProjectSession& session, const Settings& defaults) {
    // Reads without the version check and set-aside that PrepareSettingsFile performs.
    ReadAll(IniFile::Load(session.Paths.IniFileName), session, defaults);
}

bool WriteSettingsSection(ProjectSession& session, SettingsSection section) {
    // Loading first keeps the text of every other section as it is on disk; only the keys of
    // `section` are replaced.
    IniFile ini = IniFile::Load(session.Paths.IniFileName);
    WriteSection(ini, session.Options, session.Recent, section);
    return SaveSettings(session, ini);
}

namespace {

IniFile DefaultsProfile(ProjectSession& session, const Settings& values) {
    IniFile ini;
    // A copy, because WriteSection takes non-const references for KeyWriter.
    Settings copy = values;
    // The profile starts empty, so no key outside the key lists is carried over; the recent files
    // written are the session's current ones.
    for (SettingsSection section : AllSections) WriteSection(ini, copy, session.Recent, section);
    return ini;
}

}  // namespace

bool WriteAllSettings(ProjectSession& session, const Settings& values) {
    // Replaces the whole file, so keys on disk that are not in the key lists are lost.
    return SaveSettings(session, DefaultsProfile(session, values));
}

namespace {

// Keeps the settings file under "Vesk.INI.bak-<date>-<time>" (local time)
// beside it, so that nothing of the user's is lost unseen; an earlier backup
// of the same second is never replaced (a number follows then). The history
// says why and where.
void SetAsideSettings(ProjectSession& session, const std::string& why) {
    const std::string& path = session.Paths.IniFileName;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32] = {};
    // The stamp is the local date and time to the second, in the form year month day, dash, hours
    // minutes seconds.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string backup;
    // Starting at EEXIST enters the loop, which goes on only while the chosen name is taken:
    // "<stamp>", then "<stamp>-2", and so on up to "-99".
    int err = EEXIST;
    for (int n = 1; n < 100 && err == EEXIST; ++n) {
        backup = path + ".bak-" + stamp + (n > 1 ? "-" + std::to_string(n) : "");
        err =
            ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, backup.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
        // EINVAL is taken to mean the file system lacks the flag. A hard link, which also fails
        // with EEXIST on a taken name, followed by an unlink of the original gives the same move.
        if (err == EINVAL) {
            // A file system without the flag: a new name never replaces a file.
            err = ::link(path.c_str(), backup.c_str()) == 0 ? 0 : errno;
            if (err == 0) ::unlink(path.c_str());
        }
    }
    // Any other error, or 99 taken names, ends the loop with err set; the history then reports
    // strerror and the path, and on success it names the backup.
    AddHistory(session.messenger(), err != 0 ? "Settings file " + why + " could not be set aside (" +
                                                   std::strerror(err) + "): " + path
                                             : "Settings file " + why +
                                                   " replaced by the defaults; the old one "
                                                   "is kept as " +
                                                   backup);
}

// Why the settings file at start-up must be replaced by the defaults, or ""
// when it is read as it stands (or does not exist).
std::string SettingsToReplace(const std::string& path, const IniFile& ini) {
    struct stat st {};
    // A missing path, or one that is not a regular file, is never replaced; PrepareSettingsFile
    // then writes the defaults only when nothing exists there.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
    // Size is tested before any open.
    if (static_cast<std::uintmax_t>(st.st_size) > MaxSettingsFileBytes) return "over 1 MiB";
    // The open only tests readability, and the descriptor is closed at once; the text was already
    // loaded into `ini`.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string("that cannot be read (") + std::strerror(errno) + ")";
    ::close(fd);
    const std::string version = ini.value("Version", "INIFileVersion").value_or("");
    // An absent key is reported as "missing", and an unequal value by its text.
    if (version != IniFileVersion)
        return "of another version (INIFileVersion " + (version.empty() ? std::string("missing") : version) +
               ")";
    return "";
}

}  // namespace

void PrepareSettingsFile(ProjectSession& session, const Settings& defaults) {
    IniFile ini = IniFile::Load(session.Paths.IniFileName);
    // The file is loaded first, so `ini` holds the old text; that text is discarded below whenever
    // the file is replaced.
    const std::string replace = SettingsToReplace(session.Paths.IniFileName, ini);
    if (!replace.empty()) SetAsideSettings(session, replace);
    std::error_code error;
    // Tested after the set-aside, because a file moved aside no longer exists.
    const bool exists = std::filesystem::exists(session.Paths.IniFileName, error);
    if (!exists || !replace.empty()) {
        // Read the defaults just written even when the file could not be
        // saved, so that an unwritable folder still gives sound settings.
        ini = DefaultsProfile(session, defaults);
        // The save result is ignored; ReadAll reads the in-memory profile either way.
        SaveSettings(session, ini);
    }
    // For an existing, accepted file this reads its loaded text; otherwise it reads the defaults
    // profile.
    ReadAll(ini, session, defaults);
}

}  // namespace vesk
