#include "project/startup.h"

#include "project/data_folders.h"
#include "project/project_session.h"
#include "project/settings_file.h"

namespace vesk {

void StartUpSettings(ProjectSession& session, const std::string& fontName) {
    const Settings defaults = BuiltInSettings(session.Paths, session.Header.UnitSystem, fontName);
    PrepareSettingsFile(session, defaults);
    if (session.Options.CopyExampleFiles != 0) {
        CopyExampleFiles(session.Paths, ProjectFileExtension(session.Options.FileExtension));
    }
}

std::string CommandLineProjectPath(std::string_view commandLine) {
    std::string path;
    for (char c : commandLine)
        if (c != '"') path += c;
    return path;
}

void StartUpProjects(ProjectSession& session, const std::string& commandLine, const FileCommandHooks& hooks) {
    FileNew(session, true, true);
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

bool AnnualUpdateReminderDue(const Settings& settings, std::chrono::sys_days today) {
    using namespace std::chrono;
    constexpr sys_days release = year{2013} / August / 20;
    return settings.RemindAnnualUpdates != 0 && (today - release).count() > 360;
}

}  // namespace vesk
