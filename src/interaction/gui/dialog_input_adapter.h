#pragma once

#include <QList>

class QRadioButton;

namespace vesk {

// Option groups of radio buttons, as the geometry dialog holds them.

// The index of the checked button of an option group (-1 when none is).
int optionIndex(const QList<QRadioButton*>& group);

// Checks button n of an option group; false (and nothing checked) when n lies
// outside the group, which the caller reports as an internal error.
bool setOptionIndex(const QList<QRadioButton*>& group, int n);

// The message for an option value that has no button.
inline constexpr const char* OptionIndexError = "Internal Error: SetArrayIndex. Check input/form data.";

}  // namespace vesk
