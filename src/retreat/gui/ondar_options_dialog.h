#pragma once
#include <QDialog>

class QCheckBox;
class QRadioButton;
class QTabWidget;

namespace vesk {

struct Workspace;

// "Ondar Options": the report units and plot settings of the retreat method.
// OK stores all eight settings and writes the retreat section of the
// settings file; Cancel leaves them as they were.
class OndarOptionsDialog : public QDialog {
    Q_OBJECT
public:
    OndarOptionsDialog(Workspace& ws, QWidget* parent);

    void accept() override;
    void reject() override;

private:
    Workspace& ws_;
    QTabWidget* tabs_ = nullptr;
    QCheckBox* printReminders_ = nullptr;
    QCheckBox* entryDims_ = nullptr;
    QCheckBox* crosscutDims_ = nullptr;
    QCheckBox* crosscutOnce_ = nullptr;
    QCheckBox* gobDims_ = nullptr;
    QRadioButton* gobToScale_ = nullptr;
    QRadioButton* gobSchematic_ = nullptr;
    QRadioButton* psi_ = nullptr;
    QRadioButton* psf_ = nullptr;
    QRadioButton* lbs_ = nullptr;
    QRadioButton* tons_ = nullptr;
};

}  // namespace vesk
