#pragma once
#include <cstdint>
#include <string>

#include "base/history_log.h"
#include "base/user_interface.h"

namespace vesk {

inline constexpr const char* ProgramTitle = "Vesk";
inline constexpr const char* CrLf = "\r\n";

// Where a routine may speak: the front end's message boxes and progress box,
// and the history window. The two history settings are read at every line, so
// a routine that switches the history on sees its next line recorded.
struct Messenger {
    UserInterface& Ui;
    HistoryLog& History;
    const int16_t& DisplayHistoryWin;
    const int16_t& MaxDisplaySize;
};

// Appends one numbered line to the history window (when it is enabled).
void AddHistory(const Messenger& msg, const std::string& text);

// The program's message box: records the message in the history, then shows
// it through the front end and returns the button pressed.
MessageAnswer ShowMessage(const Messenger& msg, const std::string& prompt,
                          MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None,
                          const std::string& title = "", MessageAnswer defaultAnswer = MessageAnswer::Ok);

// Message-title prefixes of the dialogs (1, 2, 7, 8; any other number none).
std::string TitlePrefix(int prefixNumber);

}  // namespace vesk
