#pragma once
#include <cstdint>
#include <string>

#include "project/data_paths.h"
#include "project/settings.h"

namespace vesk {

struct ProjectSession;
class IniFile;
struct RecentFiles;

// The project file extension a FileExtension setting stands for: an empty
// setting (a missing key, an older or hand-edited file, a box left blank) and
// "0" both mean "VSK", so that Save As always adds an extension Open lists.
std::string ProjectFileExtension(const std::string& setting);

// Version of the settings layout; a file with any other version is deleted
// and written anew from the defaults.
inline constexpr const char* IniFileVersion = "060326";

// The sections of the settings file; each dialog writes its own.
enum class SettingsSection {
    Version,
    Settings,
    FileMenu,
    TextBrowse,
    Graph,
    VeskOptions,
    KavoOptions,
    OndarOptions,
    GridColors,
};

// The built-in settings as the first start writes them to the file: the
// defaults of Settings, except that the history size is written as 2048 (and
// reads back as 4096), the data path is the user data folder, the graph units
// are the unit system at start and the two font names are `fontName` (the
// first available of "Arial", "Courier New", "System", "Terminal").
Settings BuiltInSettings(const DataPaths& paths, int16_t unitSystem, const std::string& fontName = "Arial");

// Start-up: writes the settings file from `defaults` when it is missing,
// holds another INIFileVersion, cannot be read or is over 1 MiB (such a file
// is first kept as "Vesk.INI.bak-<date>-<time>", never over an earlier
// backup, and the history says so), then reads every section into session.Options and session.Recent. `defaults` also
// supplies the values of missing font-name keys.
void PrepareSettingsFile(ProjectSession& session, const Settings& defaults);

// Reads every section of a settings profile into `options` and `recent`, with
// the clamping and path rules of ReadSettingsFile; `paths` supplies the user
// data folder that replaces a missing or unusable data path.
void ReadSettingsProfile(const IniFile& ini, const Settings& defaults, const DataPaths& paths,
                         Settings& options, RecentFiles& recent);

// Reads every section of session.Paths.IniFileName into session.Options and session.Recent.
// Numbers are read with "." and clamped: a value outside its range becomes the
// range's lowest value; a missing key takes its "if missing" value, a missing
// number without one reads as 0 before the clamp.
void ReadSettingsFile(ProjectSession& session, const Settings& defaults);

// Writes the keys of one section from session.Options (and session.Recent for
// [FileMenu]); every other key and section of the file stays as it is. Adds
// the history line "Saving default settings to file: " + path. Returns false
// when the file cannot be written.
bool WriteSettingsSection(ProjectSession& session, SettingsSection section);

// Writes [Version] and every section from `values` into a new file that
// replaces the old one, with one history line.
bool WriteAllSettings(ProjectSession& session, const Settings& values);

}  // namespace vesk
