#pragma once
#include <QPixmap>
#include <QString>

class QDialog;
class QLabel;

namespace vesk {

// The layout the about box, the disclaimer and the update reminder share: a
// picture at the top left, a word-wrapped rich-text label beside it and an OK
// button below. Returns the label.
QLabel* layOutNotice(QDialog* dialog, const QPixmap& picture, const QString& richText);

}  // namespace vesk
