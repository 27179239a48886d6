#pragma once
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <functional>

namespace vesk::test {

// While it lives, runs `answer` on the next window of type T once it is
// shown. The answer waits for the window's show event, not for time to pass.
// By default it is posted, so it runs from the event loop that shows the
// window (a modal dialog's own loop) after the code that opened the window
// has entered that loop; `AtShow` runs it during the show itself, before the
// code that showed the window goes on. A window that never opens leaves
// nothing behind for the next one.
enum class AnswerWhen { InItsLoop, AtShow };

template <class T>
class AnswerNextWindow : public QObject {
public:
    explicit AnswerNextWindow(std::function<void(T*)> answer, AnswerWhen when = AnswerWhen::InItsLoop)
        : answer_(std::move(answer)), when_(when) {
        qApp->installEventFilter(this);
    }
    ~AnswerNextWindow() override { qApp->removeEventFilter(this); }

    bool answered() const { return answered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!answered_ && event->type() == QEvent::Show) {
            auto* window = qobject_cast<T*>(watched);
            if (window != nullptr && window->isWindow()) {
                answered_ = true;
                if (when_ == AnswerWhen::AtShow) {
                    answer_(window);
                    return QObject::eventFilter(watched, event);
                }
                QPointer<T> shown = window;
                QMetaObject::invokeMethod(
                    window,
                    [shown, answer = answer_] {
                        if (!shown.isNull()) answer(shown.data());
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(T*)> answer_;
    AnswerWhen when_;
    bool answered_ = false;
};

// Makes `window` the active window at once, as the window system does when
// the user clicks it: the activation change reaches the windows before this
// returns, whenever the window system's own events come.
inline void Activate(QWidget* window) {
    QApplication::setActiveWindow(window);
}

}  // namespace vesk::test
