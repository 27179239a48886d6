#include "project/settings_check.h"

#include <filesystem>

#include "base/messages.h"
#include "base/text_format.h"
#include "project/project_session.h"

namespace vesk {
namespace {

void ShowError(ProjectSession& session, const std::string& prompt, const std::string& title = "") {
    ShowMessage(session.messenger(), prompt, MessageButtons::Ok, MessageIcon::Error, title);
}

}  // namespace

SettingsDialogField CheckSettingsDialog(ProjectSession& session, SettingsDialogText& text) {
    if (text.DataPath.empty() || text.DataPath.back() != '/') text.DataPath += '/';
    std::error_code error;
    if (!std::filesystem::is_directory(text.DataPath, error)) {
        ShowError(session, "Invalid Path for Data Files");
        return SettingsDialogField::DataPath;
    }

    const std::string label = "Size of Command History Window";
    const std::string size(TrimBlanks(text.MaxDisplaySize));
    double value = 0;
    if (size.empty()) {
        ShowError(session, label + ": Blank field not allowed", "Range Error");
        return SettingsDialogField::MaxDisplaySize;
    }
    if (!ParseNumber(size, value) || !(value >= 4096 && value <= 16384)) {
        ShowError(
            session,
            label + ": Value '" + size + "' is outside input range" + CrLf + "Valid range is: 4096-16384",
            "Range Error");
        return SettingsDialogField::MaxDisplaySize;
    }

    for (char& c : text.FileExtension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (char c : text.FileExtension) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            ShowError(session, "Invalid character in file extension");
            return SettingsDialogField::FileExtension;
        }
    }
    return SettingsDialogField::None;
}

}  // namespace vesk
