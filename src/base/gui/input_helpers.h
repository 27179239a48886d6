#pragma once
#include <QList>
#include <string_view>

#include "base/messages.h"

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace vesk {

// The dialogs' shared input routines on their widgets; the checks and
// messages themselves are the core's (base/dialog_input.h).

// The range check of a box: true when its text is a number within min..max;
// otherwise the range message (title: `titlePrefix` + "Range Error") and the
// focus back on the box with its text selected.
bool RangeCheck(const Messenger& msg, QLineEdit* box, std::string_view label, double min, double max,
                std::string_view titlePrefix = "");

// Drops keystrokes that would make the box's text something other than a
// number (or the start of one).
void InstallNumericKeyFilter(QLineEdit* box);

// Selects the box's whole text whenever it gets the focus.
void SelectAllOnFocus(QLineEdit* box);

// The index of the checked button of an option group, -1 when none is.
int OptionIndex(const QList<QAbstractButton*>& group);

// Checks option `index` and clears the others; an index outside the group
// shows "Internal Error: SetArrayIndex. Check input/form data." and changes
// nothing.
bool SetOptionIndex(const Messenger& msg, const QList<QAbstractButton*>& group, int index);

// Places a window in the middle of its screen's available area.
void CenterWindow(QWidget* window);

// Gives a window its preferred size, or less where its screen (at a large
// scale factor) cannot hold that, and centres it.
void ResizeWithinScreen(QWidget* window, int preferredWidth, int preferredHeight);

}  // namespace vesk
