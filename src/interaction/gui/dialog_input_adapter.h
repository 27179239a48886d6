#pragma once

#include <QList>

class QLineEdit;
class QRadioButton;

namespace vesk {

// Stand-ins for the dialogs' shared input routines, used by the dialogs of
// this folder only; each is a thin call that can be pointed at the shared
// routine.

// The box selects its whole text whenever it gets the focus.
void selectAllOnFocus(QLineEdit* box);

// The box takes a typed character only when its text stays a number (or the
// beginning of one, such as "-" or "1e"); editing keys pass.
void numericKeyFilter(QLineEdit* box);

// The index of the checked button of an option group (-1 when none is).
int optionIndex(const QList<QRadioButton*>& group);

// Checks button n of an option group; false (and nothing checked) when n lies
// outside the group, which the caller reports as an internal error.
bool setOptionIndex(const QList<QRadioButton*>& group, int n);

// The message for an option value that has no button.
inline constexpr const char* OptionIndexError = "Internal Error: SetArrayIndex. Check input/form data.";

}  // namespace vesk
