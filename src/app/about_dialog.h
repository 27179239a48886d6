#pragma once
#include <QDialog>

namespace vesk {

// "About Vesk": program name, version, what it does and the solver library.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // The program version as the main window shows it: major.minor.revision
    // with the revision in two digits ("1.0.03").
    static QString versionText();
};

}  // namespace vesk
