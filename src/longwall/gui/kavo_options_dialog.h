#pragma once
#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace vesk {

struct Workspace;

// "Kavo Options": the longwall report units and plot options. OK stores the
// five options and writes them to the settings file.
class KavoOptionsDialog : public QDialog {
    Q_OBJECT
public:
    KavoOptionsDialog(Workspace& ws, QWidget* parent);

public slots:
    void accept() override;
    void reject() override;

private:
    Workspace& ws_;
    QCheckBox* check6_ = nullptr;  // print plot reminders
    QRadioButton* psi_ = nullptr;
    QRadioButton* psf_ = nullptr;
    QRadioButton* lbsPerFt_ = nullptr;
    QRadioButton* tonPerFt_ = nullptr;
    QCheckBox* check4_ = nullptr;  // entry spacing dimensions
    QCheckBox* check5_ = nullptr;  // crosscut spacing dimensions
};

}  // namespace vesk
