#pragma once
#include <QDialog>

class QPushButton;

namespace vesk {

class ProgressBox;

// "Progress": the window a dialog's Results run shows over the dialog while
// the run goes on, with the run's progress lines as they are written and a
// Cancel button that asks the run to stop at its next step (the solver call
// itself runs to its end).
class RunProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit RunProgressWindow(QWidget* owner);

    ProgressBox* box() const { return box_; }
    QPushButton* cancelButton() const { return cancel_; }

signals:
    void cancelRequested();

protected:
    // Closing the window is a cancel; the window goes when the run ends.
    void reject() override;

private:
    ProgressBox* box_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace vesk
