/*
 * Holds the history and message helpers behind Messenger. `AddHistory` copies the two history
 * settings into the log on every call, trims the log to its last two lines once it reaches the
 * size limit, and then appends one numbered line. `ShowMessage` logs the message first and then
 * hands it to the front end.
 */
#include "base/messages.h"

namespace vesk {

void AddHistory(const Messenger& msg, const std::string& text) {
    HistoryLog& log = msg.History;
    log.Enabled = msg.DisplayHistoryWin != 0;
    log.MaxDisplaySize = msg.MaxDisplaySize;
    if (!log.Enabled) return;
    // At the limit, count the CR LF-closed lines and drop them from the front until two remain;
    // five lines lose the first three.
    if (static_cast<int>(log.Text.size()) >= log.MaxDisplaySize) {
        // Keep only the last two lines once the window has reached its size.
        int pairs = 0;
        for (size_t p = log.Text.find(CrLf); p != std::string::npos; p = log.Text.find(CrLf, p + 2)) ++pairs;
        while (pairs > 2) {
            size_t end = log.Text.find(CrLf);
            log.Text.erase(0, end + 2);
            --pairs;
        }
    }
    // The counter wraps from 16384 back to 1, staying within int16_t.
    log.Counter = static_cast<int16_t>(log.Counter >= 16384 ? 1 : log.Counter + 1);
    log.Text += std::to_string(log.Counter) + ". " + text + CrLf;
}

MessageAnswer ShowMessage(const Messenger& msg, const std::string& prompt, MessageButtons buttons,
                          MessageIcon icon, const std::string& title, MessageAnswer defaultAnswer) {
    AddHistory(msg, title.empty() ? "Message: " + prompt : title + ": " + prompt);
    MessageRequest request{prompt, title, buttons, icon, defaultAnswer};
    return msg.Ui.showMessage(request);
}

std::string TitlePrefix(int prefixNumber) {
    switch (prefixNumber) {
        case 1: return "Project Description: ";
        case 2: return "Project Parameters: ";
        case 7: return "Program Options: ";
        case 8: return "Settings: ";
        // Any number other than 1, 2, 7 and 8 gives no prefix.
        default: return "";
    }
}

}  // namespace vesk
