#pragma once
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "base/user_interface.h"

class QMessageBox;

namespace vesk {

// Room a window manager's title bar takes beside the title text: the window
// icon and the minimise, maximise and close buttons.
inline constexpr int TitleBarAllowance = 140;

// The window a message box belongs to: the one the user works in, so that
// it is back on top when the box closes; `fallback` when there is none.
QWidget* MessageOwner(QWidget* fallback);

// The program's message box for `request`, wide enough for its whole title
// in the window manager's title bar.
std::unique_ptr<QMessageBox> NewMessageBox(const MessageRequest& request, QWidget* parent);

// The desktop front end of the core: message boxes, the progress box and
// event processing between the steps of long runs.
class QtUserInterface : public UserInterface {
public:
    explicit QtUserInterface(QWidget* parent = nullptr) : parent_(parent) {}

    MessageAnswer showMessage(const MessageRequest& request) override;
    void appendProgress(std::string_view text) override;
    void processEvents() override;
    bool cancelRequested() override { return cancel_; }

    void setParent(QWidget* parent) { parent_ = parent; }
    void setProgressBox(QPlainTextEdit* box) { progress_ = box; }
    void requestCancel() { cancel_ = true; }
    void resetCancel() { cancel_ = false; }

private:
    QPointer<QWidget> parent_;
    QPointer<QPlainTextEdit> progress_;
    bool cancel_ = false;
};

}  // namespace vesk
