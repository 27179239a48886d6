#pragma once
#include <QDialog>

namespace vesk {

struct Settings;

// The disclaimer shown modally at start-up while ShowDisclaim is on.
class DisclaimerDialog : public QDialog {
    Q_OBJECT
public:
    explicit DisclaimerDialog(QWidget* parent = nullptr);

    // Shows the disclaimer modally when the setting asks for it.
    static void showIfEnabled(const Settings& settings, QWidget* parent);
};

}  // namespace vesk
