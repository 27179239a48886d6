#include "interaction/gui/dialog_input_adapter.h"

#include <QRadioButton>

namespace vesk {

int optionIndex(const QList<QRadioButton*>& group) {
    for (int i = 0; i < group.size(); ++i)
        if (group[i]->isChecked()) return i;
    return -1;
}

bool setOptionIndex(const QList<QRadioButton*>& group, int n) {
    if (n < 0 || n >= group.size()) {
        // Radio buttons of one parent are exclusive: clear them all at once.
        for (QRadioButton* button : group) button->setAutoExclusive(false), button->setChecked(false);
        for (QRadioButton* button : group) button->setAutoExclusive(true);
        return false;
    }
    group[n]->setChecked(true);
    return true;
}

}  // namespace vesk
