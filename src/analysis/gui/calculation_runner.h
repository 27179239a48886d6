#pragma once
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>

#include "base/user_interface.h"

class QPlainTextEdit;
class QWidget;

namespace vesk {

struct Workspace;

// Runs a long core routine (a calculation, a design-graph sweep) on a worker
// thread while the windows keep repainting.
//
// During the run the workspace speaks through a front end of the runner's
// own: progress text is appended to the given progress box as it is written,
// and messages and questions are shown on the UI thread by the front end the
// workspace had before (its message boxes), the worker waiting for the
// answer. The owner window is disabled and the `busyChanged` signal of
// `instance()` tells the main window to disable the commands that would
// re-enter. Only one run at a time: a second `run` while one is going
// returns false at once.
class CalculationRunner : public QObject {
    Q_OBJECT
public:
    using Work = std::function<bool(Workspace&)>;

    // Runs `work` and returns its result; the caller waits in a local event
    // loop, so the code after the call sees the finished run. `progress` may
    // be null (then progress goes to the workspace's own front end).
    static bool run(Workspace& ws, QWidget* owner, QPlainTextEdit* progress, const Work& work);
    // The same for a dialog's Results run: while it goes on, a "Progress"
    // window over the (disabled) owner shows the progress lines, which also
    // go to `progress` when given, and its Cancel asks the work to stop.
    static bool runWithProgressWindow(Workspace& ws, QWidget* owner, QPlainTextEdit* progress,
                                      const Work& work);

    static CalculationRunner& instance();
    bool isRunning() const { return running_; }
    // Asks the running work to stop at its next check (the sweeps check
    // between points); the core decides what "stop" means.
    void requestCancel() { cancel_ = true; }

signals:
    void busyChanged(bool busy);

private:
    CalculationRunner() = default;
    static bool runOn(Workspace& ws, QWidget* owner, QPlainTextEdit* progress, bool progressWindow,
                      const Work& work);
    bool running_ = false;
    std::atomic<bool> cancel_{false};
    friend class WorkerUserInterface;
};

}  // namespace vesk
