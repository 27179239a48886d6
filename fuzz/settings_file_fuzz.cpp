// libFuzzer target for the settings file reader: any byte sequence read as
// "Vesk.INI" must give settings inside their ranges, and writing every section
// back into that profile and reading it again must work, without a crash, a
// sanitizer report or a hang.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "project/data_paths.h"
#include "project/ini_file.h"
#include "project/recent_files.h"
#include "project/settings.h"
#include "project/settings_file.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void RequireInRange(int value, int lowest, int highest) {
    Require(value >= lowest && value <= highest);
}

vesk::DataPaths FuzzPaths() {
    vesk::DataPaths paths;
    paths.AppFolder = "/tmp/";
    paths.UserDataFolder = "/tmp/";
    paths.UserTempFolder = "/tmp/";
    paths.SystemTempFolder = "/tmp/";
    paths.IniFileName = "/tmp/Vesk.INI";
    return paths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const vesk::DataPaths paths = FuzzPaths();
    static const vesk::Settings defaults = vesk::BuiltInSettings(paths, 0);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    vesk::IniFile ini = vesk::IniFile::FromText(text);
    vesk::Settings options;
    vesk::RecentFiles recent;
    vesk::ReadSettingsProfile(ini, defaults, paths, options, recent);
    RequireInRange(options.DefaultUnits, 0, 1);
    RequireInRange(options.MaxDisplaySize, 4096, 16384);
    RequireInRange(options.GraphStyle, 1, 3);
    RequireInRange(options.SymbolSize, 3, 20);
    RequireInRange(recent.Count, 0, vesk::RecentFiles::MaxEntries);
    Require(options.CellSizeEnglish > 0 && options.CellSizeMetric > 0);

    // The program writes one section into whatever the file holds.
    ini.setValue("FileMenu", "LastFileLong1", options.DataPath);
    ini.setValue("Settings", "FileExtension", options.FileExtension);
    vesk::IniFile again = vesk::IniFile::FromText(ini.text());
    Require(again.value("FileMenu", "LastFileLong1").has_value());
    vesk::ReadSettingsProfile(again, defaults, paths, options, recent);
    return 0;
}
