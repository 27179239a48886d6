#pragma once

class QLineEdit;

namespace vesk {

// Input behaviour of the retreat dialogs' number boxes, until the shared
// input routines of the dialogs take over: the whole text is selected when
// the box gets the focus, and only characters of a number can be typed.
void selectAllOnFocus(QLineEdit* box);
void acceptNumbersOnly(QLineEdit* box);

}  // namespace vesk
