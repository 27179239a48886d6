/*
 * Records what the front end is asked to show: each message is stored (and optionally echoed to
 * stderr) before it is answered, and questions take the scripted answers in order.
 */
#include "base/recording_user_interface.h"

#include <iostream>

namespace vesk {

MessageAnswer RecordingUserInterface::showMessage(const MessageRequest& request) {
    messages.push_back(request);
    if (echoToStderr) {
        std::cerr << (request.title.empty() ? std::string("Vesk") : request.title) << ": " << request.prompt
                  << '\n';
    }
    // Once the script runs out, each later question gets its own default answer.
    if (!scriptedAnswers.empty()) {
        MessageAnswer answer = scriptedAnswers.front();
        scriptedAnswers.pop_front();
        return answer;
    }
    return request.defaultAnswer;
}

void RecordingUserInterface::appendProgress(std::string_view text) {
    progress.append(text);
}

std::string RecordingUserInterface::messageText() const {
    std::string text;
    for (const MessageRequest& m : messages) {
        if (!text.empty()) text += '\n';
        text += m.prompt;
    }
    return text;
}

}  // namespace vesk
