#pragma once
#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vesk {

// The bottom line of a window whose study (a design map, an uncertainty
// study) calculates on worker threads: it runs the study on a thread of its
// own, so the rest of the program stays usable, and shows a bar counting the
// calculations, the time left at the pace so far, and Cancel (the
// calculations under way finish and are kept).
class StudyRunPanel : public QWidget {
    Q_OBJECT
public:
    // What the panel runs and reads; every routine but `run` is called on
    // the window's thread while `run` works on the panel's.
    struct Study {
        std::function<void()> run;
        std::function<void()> cancel;
        std::function<int()> done;
        std::function<bool()> cancelled;
        int total = 0;
    };

    // `unit` names what the bar counts: "cells", "calculations".
    StudyRunPanel(const QString& unit, QWidget* parent);
    // The owning window stops the study before what it reads goes away.
    ~StudyRunPanel() override;

    // The number of calculations the bar counts up to, before start().
    void setTotal(int total);
    void start(const Study& study);
    bool running() const { return worker_.joinable(); }
    // Asks the study to stop after the calculations under way.
    void cancel();
    // Cancels and waits for the calculations under way (a closing window).
    void stop();
    // The bar and the time left as the study stands.
    void refresh();
    // A line in place of the time left (a study that cannot run).
    void setNote(const QString& text);

signals:
    // On the window's thread, once the study's thread has ended.
    void ended();

private:
    void join();

    Study study_;
    std::thread worker_;
    QElapsedTimer clock_;
    QProgressBar* progress_ = nullptr;
    QLabel* timeLeft_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace vesk
