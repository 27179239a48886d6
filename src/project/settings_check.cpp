/*
 * Checks the typed boxes of the Settings dialog in order and shows an error for the first bad one.
 * The path and extension are brought into their stored form in place.
 */
#include "project/settings_check.h"

#include <filesystem>

#include "base/dialog_input.h"
#include "base/messages.h"
#include "project/project_session.h"
#include "project/settings_file.h"

namespace vesk {
namespace {

void ShowError(ProjectSession& session, const std::string& prompt, const std::string& title = "") {
    ShowMessage(session.messenger(), prompt, MessageButtons::Ok, MessageIcon::Error, title);
}

}  // namespace

SettingsDialogField CheckSettingsDialog(ProjectSession& session, SettingsDialogText& text) {
    // The slash is appended before the folder test, so `text` comes back with it even when the
    // test fails.
    if (text.DataPath.empty() || text.DataPath.back() != '/') text.DataPath += '/';
    std::error_code error;
    if (!std::filesystem::is_directory(text.DataPath, error)) {
        ShowError(session, "Invalid Path for Data Files");
        return SettingsDialogField::DataPath;
    }

    // RangeCheckMessage yields a message only on failure; an empty optional means the box passed.
    if (const std::optional<std::string> message =
            RangeCheckMessage(text.MaxDisplaySize, "Size of Command History Window", 4096, 16384)) {
        ShowError(session, *message, "Range Error");
        return SettingsDialogField::MaxDisplaySize;
    }

    // Upper-cased before the test, so lower-case letters pass: "vsk" is stored as "VSK".
    for (char& c : text.FileExtension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (char c : text.FileExtension) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            ShowError(session, "Invalid character in file extension");
            return SettingsDialogField::FileExtension;
        }
    }
    // An empty extension, or one of "0", becomes "VSK" here.
    text.FileExtension = ProjectFileExtension(text.FileExtension);
    return SettingsDialogField::None;
}

}  // namespace vesk
