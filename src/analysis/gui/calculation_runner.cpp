#include "analysis/gui/calculation_runner.h"

#include <QApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QThread>
#include <QWidget>
#include <exception>
#include <memory>
#include <string>

#include "analysis/gui/run_progress_window.h"
#include "analysis/workspace.h"
#include "base/gui/progress_box.h"
#include "base/messages.h"

namespace vesk {

// The front end the core sees while it runs on the worker thread. Every call
// comes from the worker; whatever touches a widget is sent to the UI thread.
class WorkerUserInterface : public UserInterface {
public:
    WorkerUserInterface(UserInterface& screen, QPlainTextEdit* progress, QPlainTextEdit* copy,
                        std::atomic<bool>& cancel)
        : screen_(screen), progress_(progress), copy_(copy), cancel_(cancel) {}

    MessageAnswer showMessage(const MessageRequest& request) override {
        MessageAnswer answer = request.defaultAnswer;
        // The worker waits for the user's answer: a question is a question.
        QMetaObject::invokeMethod(
            qApp, [&] { answer = screen_.showMessage(request); }, Qt::BlockingQueuedConnection);
        return answer;
    }

    void appendProgress(std::string_view text) override {
        const QString line = QString::fromUtf8(text.data(), static_cast<int>(text.size())).remove('\r');
        if (!copy_.isNull()) append(copy_, line);
        if (progress_.isNull()) {
            const std::string copy(text);
            QMetaObject::invokeMethod(
                qApp, [this, copy] { screen_.appendProgress(copy); }, Qt::QueuedConnection);
            return;
        }
        append(progress_, line);
    }

    // The UI thread's own event loop runs freely during the work.
    void processEvents() override {}

    bool cancelRequested() override { return cancel_ || screen_.cancelRequested(); }

private:
    static void append(QPointer<QPlainTextEdit> box, const QString& line) {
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

    UserInterface& screen_;
    QPointer<QPlainTextEdit> progress_;
    QPointer<QPlainTextEdit> copy_;  // the progress window's box, when shown
    std::atomic<bool>& cancel_;
};

CalculationRunner& CalculationRunner::instance() {
    static CalculationRunner runner;
    return runner;
}

bool CalculationRunner::run(Workspace& ws, QWidget* owner, QPlainTextEdit* progress, const Work& work) {
    return runOn(ws, owner, progress, false, work);
}

bool CalculationRunner::runWithProgressWindow(Workspace& ws, QWidget* owner, QPlainTextEdit* progress,
                                              const Work& work) {
    return runOn(ws, owner, progress, true, work);
}

bool CalculationRunner::runOn(Workspace& ws, QWidget* owner, QPlainTextEdit* progress, bool progressWindow,
                              const Work& work) {
    CalculationRunner& self = instance();
    if (self.running_) return false;
    self.running_ = true;
    self.cancel_ = false;
    emit self.busyChanged(true);

    QPointer<QWidget> disabled = owner;
    const bool wasEnabled = owner != nullptr && owner->isEnabled();
    if (owner != nullptr) owner->setEnabled(false);

    // The window is the owner's child, so that a modal owner does not block
    // it, and enabled on its own after the owner was disabled.
    std::unique_ptr<RunProgressWindow> window;
    if (progressWindow) {
        window = std::make_unique<RunProgressWindow>(owner);
        window->setEnabled(true);
        QObject::connect(window.get(), &RunProgressWindow::cancelRequested, &self,
                         [&self] { self.requestCancel(); });
        window->show();
    }

    UserInterface* screen = ws.Ui;
    WorkerUserInterface worker(*screen, progress, window ? window->box() : nullptr, self.cancel_);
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
    window.reset();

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
