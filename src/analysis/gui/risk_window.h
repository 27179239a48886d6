#pragma once
#include <QMainWindow>
#include <memory>

#include "analysis/gui/risk_painter.h"
#include "analysis/risk_study.h"

class QLabel;
class QTableWidget;

namespace vesk {

struct Workspace;
class PictureView;
class StudyRunPanel;
class StudyWindowCommands;

// The uncertainty study's window: the probabilities, histograms, tornado and
// convergence of the study (RiskPainter) beside the summary table the batch
// program prints, filled in as the samples arrive from the worker threads.
// A progress line counts the calculations and estimates the time left;
// Cancel stops the study after the calculations under way and keeps what is
// done. Closing the window cancels the study and waits for the calculations
// under way. File: Print, Print Preview, Save Picture, Export (the batch
// program's tables); Edit: Copy.
class RiskWindow : public QMainWindow {
    Q_OBJECT
public:
    // Takes the study (made, and its error() checked, by the caller) and
    // starts nothing yet.
    RiskWindow(Workspace& ws, std::unique_ptr<RiskStudy> study, QWidget* owner = nullptr);
    ~RiskWindow() override;

    // Starts the calculations on a thread of their own (`workers` threads;
    // 0: one per core).
    void start(int workers = 0);
    // Stops the study after the calculations under way. Safe from any thread.
    void cancel();
    bool running() const;

    const RiskStudy& study() const { return *study_; }
    // The summary shown, as of the last sample that arrived.
    const RiskSummary& summary() const { return painter_.summary(); }
    const RiskPainter& painter() const { return painter_; }
    // The summary table as shown: the batch program's rows.
    const QTableWidget& summaryTable() const { return *table_; }

    // Print, Save Picture and the picture itself.
    StudyWindowCommands& commands() { return *commands_; }
    // Writes the samples (.csv) or the samples and the summary (.xlsx) by
    // the suffix, once the study has ended and a sample has completed.
    bool exportTo(const QString& path);

signals:
    // From a worker thread, queued to this window: a calculation has ended
    // (the sample's index, -1 for the tornado's).
    void jobCalculated(int sample);
    // The study's thread has ended (all done or cancelled).
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void jobArrived();
    void showSummary();
    void runEnded();
    // The picture, and the summary table as text for a spreadsheet.
    void copyStudy();

    Workspace& ws_;
    std::unique_ptr<RiskStudy> study_;
    RiskPainter painter_;
    std::unique_ptr<StudyWindowCommands> commands_;
    bool summaryDue_ = false;
    PictureView* view_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* messages_ = nullptr;
    StudyRunPanel* run_ = nullptr;
};

}  // namespace vesk
