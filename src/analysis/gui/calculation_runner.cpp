#include "analysis/gui/calculation_runner.h"

#include <QApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QThread>
#include <QWidget>
#include <exception>
#include <string>

#include "analysis/workspace.h"
#include "base/messages.h"

namespace vesk {

// The front end the core sees while it runs on the worker thread. Every call
// comes from the worker; whatever touches a widget is sent to the UI thread.
class WorkerUserInterface : public UserInterface {
public:
    WorkerUserInterface(UserInterface& screen, QPlainTextEdit* progress, std::atomic<bool>& cancel)
        : screen_(screen), progress_(progress), cancel_(cancel) {}

    MessageAnswer showMessage(const MessageRequest& request) override {
        MessageAnswer answer = request.defaultAnswer;
        // The worker waits for the user's answer: a question is a question.
        QMetaObject::invokeMethod(
            qApp, [&] { answer = screen_.showMessage(request); }, Qt::BlockingQueuedConnection);
        return answer;
    }

    void appendProgress(std::string_view text) override {
        const QString line = QString::fromUtf8(text.data(), static_cast<int>(text.size())).remove('\r');
        if (progress_.isNull()) {
            const std::string copy(text);
            QMetaObject::invokeMethod(
                qApp, [this, copy] { screen_.appendProgress(copy); }, Qt::QueuedConnection);
            return;
        }
        QPointer<QPlainTextEdit> box = progress_;
        QMetaObject::invokeMethod(
            qApp,
            [box, line] {
                if (box.isNull()) return;
                box->moveCursor(QTextCursor::End);
                box->insertPlainText(line);
                box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
            },
            Qt::QueuedConnection);
    }

    // The UI thread's own event loop runs freely during the work.
    void processEvents() override {}

    bool cancelRequested() override { return cancel_ || screen_.cancelRequested(); }

private:
    UserInterface& screen_;
    QPointer<QPlainTextEdit> progress_;
    std::atomic<bool>& cancel_;
};

CalculationRunner& CalculationRunner::instance() {
    static CalculationRunner runner;
    return runner;
}

bool CalculationRunner::run(Workspace& ws, QWidget* owner, QPlainTextEdit* progress, const Work& work) {
    CalculationRunner& self = instance();
    if (self.running_) return false;
    self.running_ = true;
    self.cancel_ = false;
    emit self.busyChanged(true);

    QPointer<QWidget> disabled = owner;
    const bool wasEnabled = owner != nullptr && owner->isEnabled();
    if (owner != nullptr) owner->setEnabled(false);

    UserInterface* screen = ws.Ui;
    WorkerUserInterface worker(*screen, progress, self.cancel_);
    ws.Ui = &worker;

    bool result = false;
    std::string failure;
    QEventLoop loop;
    QThread* thread = QThread::create([&] {
        // The driver traps the core's run-time errors itself; anything else
        // must not take the program down with the worker, nor pass unseen.
        try {
            result = work(ws);
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown error";
        }
    });
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    delete thread;
    // Progress lines queued by the worker are shown before the caller goes on.
    QCoreApplication::sendPostedEvents();

    ws.Ui = screen;
    if (!failure.empty()) {
        ShowMessage(ws.messenger(), "Error occurred: " + failure + ". Procedure Terminated",
                    MessageButtons::Ok, MessageIcon::Error);
    }
    if (!disabled.isNull() && wasEnabled) disabled->setEnabled(true);
    self.running_ = false;
    emit self.busyChanged(false);
    return result;
}

}  // namespace vesk
