#pragma once
#include <cstdint>
#include <string>

#include "base/messages.h"

namespace vesk {

// How the common error handler treats an error number.
enum class ErrorClass {
    Recoverable,  // file, device and printer errors: Retry or Cancel
    Cancelled,    // a cancelled common dialog: the command ends quietly
    Fatal,        // anything else: "Procedure Terminated"
};

// What the command that trapped the error does next.
enum class ErrorAction {
    Retry,  // repeat the failing step
    Skip,   // leave the failing step out and go on
    End,    // end the command
};

// Error numbers the program raises itself where a library reports a failure
// without one.
inline constexpr int32_t ErrorFileNotFound = 53;
inline constexpr int32_t ErrorDeviceIo = 57;
inline constexpr int32_t ErrorPermissionDenied = 70;
inline constexpr int32_t ErrorPrinter = 482;
inline constexpr int32_t ErrorDialogCancelled = 32755;

ErrorClass ClassifyError(int32_t number);

// The usual description of an error number ("Printer error" for 482), or an
// empty text for numbers the program does not raise itself.
std::string ErrorDescription(int32_t number);

// The common error handler of the program's commands: writes
// "Error " + number + ":" + description to the history, then
// - file, device and printer errors (24, 25, 27, 53, 57, 61, 62, 70, 71, 72,
//   482..484) ask "Error occurred: " + description + " (" + number + ")" with
//   Retry and Cancel (Cancel by default): Retry gives Retry, Cancel gives
//   Skip;
// - 32755 (a cancelled common dialog) ends the command without a message;
// - any other error shows "Error occurred: " + description + " (" + number +
//   "). Procedure Terminated" and ends the command.
ErrorAction HandleError(const Messenger& msg, int32_t number, const std::string& description);

}  // namespace vesk
