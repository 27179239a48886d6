#pragma once

namespace vesk {

struct Messenger;

inline constexpr const char* GeneralHelpHint =
    "Position the cursor on any item on the form and press F1 for context-sensitive Help";

// The Help button of the dialogs without a help page of their own: the hint
// above, titled "Help", with the warning icon.
void ShowGeneralHelpHint(const Messenger& msg);

}  // namespace vesk
