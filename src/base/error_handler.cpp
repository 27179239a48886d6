/*
 * Sorts numeric error codes into recoverable, cancelled and fatal, and names the known ones. It
 * turns an error into an action for the caller after logging it to the history and asking or
 * telling the user through the messenger.
 */
#include "base/error_handler.h"

#include <algorithm>
#include <array>

namespace vesk {

ErrorClass ClassifyError(int32_t number) {
    // File and device codes. These and the printer codes 482–484 are the ones a retry may cure.
    constexpr std::array<int32_t, 10> fileAndDevice = {24, 25, 27, 53, 57, 61, 62, 70, 71, 72};
    if (std::find(fileAndDevice.begin(), fileAndDevice.end(), number) != fileAndDevice.end()) {
        return ErrorClass::Recoverable;
    }
    if (number >= 482 && number <= 484) return ErrorClass::Recoverable;
    if (number == ErrorDialogCancelled) return ErrorClass::Cancelled;
    return ErrorClass::Fatal;
}

std::string ErrorDescription(int32_t number) {
    switch (number) {
        case 24: return "Device timeout";
        case 25: return "Device fault";
        case 27: return "Out of paper";
        case 53: return "File not found";
        case 57: return "Device I/O error";
        case 61: return "Disk full";
        case 62: return "Input past end of file";
        case 70: return "Permission denied";
        case 71: return "Disk not ready";
        case 72: return "Disk-media error";
        case 482: return "Printer error";
        case 483: return "Printer driver does not support specified property";
        case 484: return "Problem getting printer information. Make sure the printer is set up correctly";
        case 32755: return "Cancel was selected";
        // Unknown codes get an empty description.
        default: return "";
    }
}

ErrorAction HandleError(const Messenger& msg, int32_t number, const std::string& description) {
    const std::string numberText = std::to_string(number);
    // Every error reaches the history first, whatever follows.
    AddHistory(msg, "Error " + numberText + ":" + description);
    const std::string prompt = "Error occurred: " + description + " (" + numberText + ")";
    switch (ClassifyError(number)) {
        case ErrorClass::Recoverable: {
            // Cancel by default: a front end without a user never retries forever.
            const MessageAnswer answer = ShowMessage(msg, prompt, MessageButtons::RetryCancel,
                                                     MessageIcon::Error, "", MessageAnswer::Cancel);
            // Any answer but Retry, including the default Cancel, returns Skip.
            return answer == MessageAnswer::Retry ? ErrorAction::Retry : ErrorAction::Skip;
        }
        // A cancellation ends the procedure without a message.
        case ErrorClass::Cancelled: return ErrorAction::End;
        case ErrorClass::Fatal: break;
    }
    // Fatal means every code not classed above; it is reported with "Procedure Terminated" and
    // ends.
    ShowMessage(msg, prompt + ". Procedure Terminated", MessageButtons::Ok, MessageIcon::Error);
    return ErrorAction::End;
}

}  // namespace vesk
