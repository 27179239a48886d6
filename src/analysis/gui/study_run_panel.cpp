/*
 * Runs a study on one std::thread and shows its progress. start copies the routines, starts the
 * clock and the thread. The thread calls run, then queues join, refresh and ended back to the
 * panel's thread. refresh reads done and cancelled to set the bar and the time-left text. cancel
 * only asks the study to stop, while stop asks and then blocks until the thread has ended.
 */
#include "analysis/gui/study_run_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace vesk {
namespace {

// "2 min 05 s", "40 s".
QString Duration(qint64 milliseconds) {
    // Rounds to the nearest second: 1499 ms gives "1 s", 1500 ms gives "2 s", and 125000 ms gives
    // "2 min 05 s".
    const qint64 seconds = (milliseconds + 500) / 1000;
    if (seconds < 60) return QString::number(seconds) + " s";
    return QString::number(seconds / 60) + " min " + QString::number(seconds % 60).rightJustified(2, '0') +
           " s";
}

}  // namespace

StudyRunPanel::StudyRunPanel(const QString& unit, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");
    // A range of 0 to 0 shows a busy bar until setTotal or start gives it a count.
    progress_->setRange(0, 0);
    progress_->setValue(0);
    progress_->setFormat("%v of %m " + unit);
    layout->addWidget(progress_, 1);
    timeLeft_ = new QLabel(this);
    timeLeft_->setObjectName("timeLeft");
    // The label is kept wide enough for the "Cancelled after" text with two-digit minutes, so the
    // layout does not shift as the text changes.
    timeLeft_->setMinimumWidth(timeLeft_->fontMetrics().horizontalAdvance("Cancelled after 00 min 00 s"));
    layout->addWidget(timeLeft_);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("cmdCancelStudy");
    cancel_->setEnabled(false);
    connect(cancel_, &QPushButton::clicked, this, &StudyRunPanel::cancel);
    layout->addWidget(cancel_);
}

StudyRunPanel::~StudyRunPanel() {
    stop();
}

void StudyRunPanel::setTotal(int total) {
    progress_->setRange(0, total);
}

void StudyRunPanel::start(const Study& study) {
    if (running()) return;
    study_ = study;
    progress_->setRange(0, study_.total);
    clock_.start();
    cancel_->setEnabled(true);
    refresh();
    // The thread captures this; the destructor's stop joins it before the panel goes.
    worker_ = std::thread([this] {
        study_.run();
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The thread is joined first, so running() is already false when refresh chooses
                // its final text and when receivers of ended look.
                join();
                cancel_->setEnabled(false);
                refresh();
                emit ended();
            },
            Qt::QueuedConnection);
    });
}

void StudyRunPanel::cancel() {
    if (study_.cancel) study_.cancel();
    cancel_->setEnabled(false);
    refresh();
}

void StudyRunPanel::stop() {
    if (!running()) return;
    // The calculations under way end first: their threads use the study.
    if (study_.cancel) study_.cancel();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    join();
    QApplication::restoreOverrideCursor();
}

void StudyRunPanel::join() {
    if (worker_.joinable()) worker_.join();
}

void StudyRunPanel::setNote(const QString& text) {
    timeLeft_->setText(text);
}

void StudyRunPanel::refresh() {
    if (!study_.done) return;
    const int done = study_.done();
    const int total = study_.total;
    const bool cancelled = study_.cancelled();
    progress_->setValue(done);
    // Once the thread has ended, "Cancelled after" appears only for a cancel that left
    // calculations undone; a cancel after the last one still reads "Done in".
    if (!running() && done > 0) {
        timeLeft_->setText((cancelled && done < total ? "Cancelled after " : "Done in ") +
                           Duration(clock_.elapsed()));
    } else if (cancelled) {
        timeLeft_->setText("Cancelling...");
    } else if (done == 0) {
        timeLeft_->setText("Calculating...");
    } else {
        // The calculations so far set the pace of the rest.
        const qint64 left = clock_.elapsed() * (total - done) / done;
        timeLeft_->setText("About " + Duration(left) + " left");
    }
}

}  // namespace vesk
