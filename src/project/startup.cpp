/*
 * Drives the program's start and close around the settings file. StartUpSettings builds the
 * built-in defaults, lets PrepareSettingsFile create or read the file into session.Options and
 * session.Recent, then may copy the example projects. StartUpProjects reads those options and the
 * recent list, so StartUpSettings must run first. The update reminder keeps its last date in
 * LastUpdateReminder as "yyyy-mm-dd" text, which NoteUpdateReminderShown writes and ReminderDate
 * parses back.
 */
#include "project/startup.h"

#include <cstdio>
#include <optional>

#include "project/data_folders.h"
#include "project/project_session.h"
#include "project/settings_file.h"

namespace vesk {

void StartUpSettings(ProjectSession& session, const std::string& fontName) {
    const Settings defaults = BuiltInSettings(session.Paths, session.Header.UnitSystem, fontName);
    PrepareSettingsFile(session, defaults);
    // Tested after the file is read, so CopyExampleFiles and the extension are the file's values;
    // an empty or "0" extension copies as VSK.
    if (session.Options.CopyExampleFiles != 0) {
        CopyExampleFiles(session.Paths, ProjectFileExtension(session.Options.FileExtension));
    }
}

// Only '"' is dropped and spaces stay, so "C:\My Data\a.vsk" in quotes gives C:\My Data\a.vsk, and
// a line of nothing but quotes gives "".
std::string CommandLineProjectPath(std::string_view commandLine) {
    std::string path;
    for (char c : commandLine)
        if (c != '"') path += c;
    return path;
}

void StartUpProjects(ProjectSession& session, const std::string& commandLine, const FileCommandHooks& hooks) {
    FileNew(session, true, true);
    // Count > 0 guards Entries[0]; a first entry with an empty LongName is not opened.
    if (session.Options.LoadLastInputFile != 0 && session.Recent.Count > 0 &&
        !session.Recent.Entries[0].LongName.empty())
        OpenRecentFileCommand(session, 0, hooks);
    const std::string path = CommandLineProjectPath(commandLine);
    if (!path.empty()) OpenProjectCommand(session, path, hooks);
    RestoreTempWorkFile(session);
}

void ShutDown(ProjectSession& session) {
    WriteSettingsSection(session, SettingsSection::FileMenu);
}

FileCommandHooks SettingsFileHooks() {
    FileCommandHooks hooks;
    hooks.WriteRecentFileKeys = [](ProjectSession& session) {
        WriteSettingsSection(session, SettingsSection::FileMenu);
    };
    return hooks;
}

namespace {

// The reminder's date as "yyyy-mm-dd".
std::optional<std::chrono::sys_days> ReminderDate(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    char tail = 0;
    // The %c catches any text after the day: "yyyy-mm-ddx" or a trailing space yields 4 fields and
    // counts as no date, as does an empty string.
    if (std::sscanf(text.c_str(), "%d-%u-%u%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    const year_month_day date{year{y}, month{m}, day{d}};
    if (!date.ok()) return std::nullopt;
    return sys_days{date};
}

}  // namespace

bool AnnualUpdateReminderDue(const Settings& settings, std::chrono::sys_days today, bool updateAddressKnown) {
    using namespace std::chrono;
    constexpr sys_days release = year{2013} / August / 20;
    if (!updateAddressKnown || settings.RemindAnnualUpdates == 0 || (today - release).count() <= 360)
        return false;
    const std::optional<sys_days> last = ReminderDate(settings.LastUpdateReminder);
    // A missing or unparsable date, or one after today (a clock set back), makes the reminder due;
    // otherwise 364 days after the last showing it is not yet due and at 365 it is.
    return !last || *last > today || (today - *last).count() >= 365;
}

void NoteUpdateReminderShown(Settings& settings, std::chrono::sys_days today) {
    const std::chrono::year_month_day date{today};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    settings.LastUpdateReminder = text;
}

}  // namespace vesk
