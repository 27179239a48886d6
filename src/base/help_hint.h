#pragma once
#include "base/messages.h"

namespace vesk {

inline constexpr const char* GeneralHelpHint =
    "Position the cursor on any item on the form and press F1 for context-sensitive Help";

// The Help button of dialogs without a topic of their own: the general hint,
// titled "Help", with the warning icon.
inline void ShowGeneralHelpHint(const Messenger& msg) {
    ShowMessage(msg, GeneralHelpHint, MessageButtons::Ok, MessageIcon::Warning, "Help");
}

}  // namespace vesk
