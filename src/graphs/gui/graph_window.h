#pragma once
#include <QMainWindow>
#include <QPointer>

class QAction;
class QGroupBox;
class QLabel;
class QPrinter;

namespace vesk {

struct Workspace;
class GraphChartWidget;

// The "Graph" window of the design graphs: draws ws.Graph with the graph
// settings, identifies the point under the mouse, prints, exports, saves and
// copies the chart and opens the graph options. Opened by
// `new GraphWindow(ws, owner)` and show() once the graph data are filled;
// `owner` (the window that asked for the graph) is enabled and focused again
// when the graph closes. The window deletes itself on close.
class GraphWindow : public QMainWindow {
    Q_OBJECT
public:
    GraphWindow(Workspace& ws, QWidget* owner);

    GraphChartWidget* chart() const { return chart_; }

    // Prepares the chart for a graph kind (settings renewed where the titles
    // are missing or were made in the other unit system) and draws its curves.
    void graphInit(int kind);
    void drawCurve(int kind);
    // Removes every curve; the graph data say there are none.
    void clearGraph();
    // Takes the chart's state (symbol size, legend, header, the titles of
    // the current kind, grid lines) into the graph settings.
    void captureChartState();

    // "&Print" without the printer dialog: history line and the chart on one
    // page at the printer's resolution.
    void printOn(QPrinter& printer);
    // "Export" once the file is chosen: the curves as .csv or .xlsx (by the
    // suffix), the count message and the offer to open the file.
    bool exportTo(const QString& path);
    // "Basic &Options": the options dialog, then the settings on the chart.
    void openOptions();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildPointIdFrame();
    void layoutChart();
    void printGraph();
    void previewGraph();
    // The graph on one landscape page of `printer`, laid out to the page,
    // with the project, file and date below.
    bool drawPage(QPrinter& printer);
    void exportCurves();
    void savePicture();
    void copyChart();
    void identifyPoint(QPointF viewPosition);

    Workspace& ws_;
    QPointer<QWidget> owner_;
    GraphChartWidget* chart_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    // The captions name the kind's plotted quantities with their units.
    QLabel* xCaption_ = nullptr;
    QLabel* yCaption_ = nullptr;
    QLabel* lblX_ = nullptr;
    QLabel* lblSF_ = nullptr;
    QLabel* lblCurve_ = nullptr;
    QAction* pointIdAction_ = nullptr;
    // The kind this window shows: later graphs may refill the graph data.
    int kind_ = 0;
};

}  // namespace vesk
