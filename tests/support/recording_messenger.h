#pragma once
#include <cstdint>

#include "base/messages.h"
#include "base/recording_user_interface.h"

namespace vesk::test {

// A messenger whose messages are recorded (answered from a script or with
// their default answer) and whose history is switched on.
struct RecordingMessenger {
    RecordingUserInterface ui;
    HistoryLog history;
    int16_t displayHistory = 1;
    int16_t maxSize = 16384;
    Messenger msg{ui, history, displayHistory, maxSize};
};

}  // namespace vesk::test
