/*
 * Shows the shared F1 hint as a warning box titled Help.
 */
#include "project/general_help_hint.h"

#include "base/messages.h"

namespace vesk {

void ShowGeneralHelpHint(const Messenger& msg) {
    ShowMessage(msg, GeneralHelpHint, MessageButtons::Ok, MessageIcon::Warning, "Help");
}

}  // namespace vesk
