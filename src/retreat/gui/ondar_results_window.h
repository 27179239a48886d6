#pragma once
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "project/ondar_params.h"
#include "retreat/ondar_model_state.h"

class QListWidget;
class QPushButton;

namespace vesk {

class ReportPagesPanel;
struct Workspace;

// "Calculation Results" of a retreat run: the report pages 0..6 with their
// paging, printing, PDF export and copying (ReportPagesPanel), opening on
// page 1, and the design-graph list. The window is modal to the window that started the
// run and hands focus back to it when it closes. The windows it leads on to
// (layout plots, model grid, results chart, solver output, graphs) belong to
// the main window, which listens to the signals.
class OndarResultsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int ResultPageCount = 6;
    static constexpr const char* GraphOwner = "frmResTxtPltOndar";

    OndarResultsWindow(Workspace& ws, QWidget* opener);

    int page() const;
    void showPage(int page);
    // Runs the design graph of that list index (0..7) from the run's working
    // copies; true when the graph data is ready (graphRequested was sent).
    bool runGraph(int kind);

    // The run this window shows, as it was when the window opened: a design
    // graph run from here overwrites the workspace's working copy and model
    // state with its last sweep point, so the layout plots read these.
    const OndarParams& runWork() const { return runWork_; }
    int16_t runUnitSystem() const { return runUnitSystem_; }
    const OndarModelState& runResults() const { return runResults_; }

signals:
    void graphRequested(int kind);
    void mapRequested();   // "Design Map..." in the graph list
    void riskRequested();  // "Uncertainty..." in the graph list
    void viewPlotsRequested();
    void viewGridRequested();
    void viewResultsRequested();
    void solverOutputRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString pageText(int page) const;

    Workspace& ws_;
    QPointer<QWidget> opener_;
    OndarParams runWork_;
    int16_t runUnitSystem_ = 0;
    OndarModelState runResults_;
    QWidget* body_ = nullptr;  // everything a graph run disables
    ReportPagesPanel* pages_ = nullptr;
    QListWidget* graphs_ = nullptr;
    QPushButton* cancelGraph_ = nullptr;
};

}  // namespace vesk
