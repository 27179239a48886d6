#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include "project/kavo_params.h"

class QListWidget;
class QListWidgetItem;

namespace vesk {

class ReportPagesPanel;
struct Workspace;

// The longwall results window: the report pages 0..4 with their paging,
// printing, PDF export and copying (ReportPagesPanel), and the way on to the
// plots, the model grid, the critical-interburden chart and the design
// graphs. The window that started the run stays blocked while it is open
// (the window is modal to it) and gets the focus back when it closes.
class KavoResultsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int LastPage = 4;
    // The window's name as the owner of the graphs it runs.
    static constexpr const char* GraphOwnerName = "frmResTxtPltKavo";

    // `caption`: "Calculate stability factors", followed by ": Standard
    // Geometry" after the main window's calculation.
    KavoResultsWindow(Workspace& ws, QWidget* startingForm,
                      const QString& caption = "Calculate stability factors");
    ~KavoResultsWindow() override;

    int page() const;
    QString pageText() const;
    void showPage(int page);
    // Runs design graph `kind` (the graph list's index) from this run's
    // working copies; true when the graph data is complete.
    bool runGraph(int kind);

signals:
    // The windows this one leads on to; the main window opens them.
    void plotsRequested();         // "&View Plots": the layout plots
    void gridRequested();          // "View Grid": the model grid
    void resultsChartRequested();  // "View Results": the critical-interburden chart
    void solverOutputRequested();  // "Jirn2D Output"
    void graphReady(int kind);     // a design graph has been computed
    void mapRequested();           // "Design Map..." in the graph list
    void riskRequested();          // "Uncertainty..." in the graph list
    void closed();

protected:
    void closeEvent(class QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void graphClicked(QListWidgetItem* item);

    Workspace& ws_;
    QPointer<QWidget> startingForm_;
    // The layout fields of the working copy as they were when the plots
    // opened; put back when this window is active again.
    KavoParams savedLayout_;
    bool restoreDue_ = false;
    QWidget* body_ = nullptr;  // everything the runner disables during a graph run
    ReportPagesPanel* pages_ = nullptr;
    QListWidget* lstGraphs_ = nullptr;
    QWidget* graphRun_ = nullptr;  // the running graph's note and its Cancel
};

}  // namespace vesk
