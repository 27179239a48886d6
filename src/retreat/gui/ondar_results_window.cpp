/*
 * Shows the report pages of a retreat run in a modal window that deletes itself on closing. Its
 * buttons emit signals for plots, the grid, results and solver output; the graph list emits map
 * and risk requests. Graphs are the one thing the window runs itself. The run's working copy, unit
 * system and results are taken from the workspace as the window opens, while the page text is read
 * from ws_.OutBuf each time a page is asked for. A graph run goes through CalculationRunner over
 * the body, with a cancel button left outside it, and closing is refused while a run is in
 * progress.
 */
#include "retreat/gui/ondar_results_window.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/gui/calculation_runner.h"
#include "analysis/parameter_sweep.h"
#include "analysis/workspace.h"
#include "base/gui/input_helpers.h"
#include "base/gui/owned_window.h"
#include "base/gui/report_pages_panel.h"
#include "base/gui/report_printer.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "graphs/gui/graph_kind_list.h"

namespace vesk {

OndarResultsWindow::OndarResultsWindow(Workspace& ws, QWidget* opener)
    : QWidget(opener, OwnedWindowFlags()),
      ws_(ws),
      opener_(opener),
      runWork_(ws.OndarWork),
      runUnitSystem_(ws.Header.UnitSystem),
      runResults_(ws.Ondar) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle("Calculation Results");
    WindowKeys::setHelpTopic(this, QStringLiteral("Results.htm"));
    WindowKeys::closeOnEscape(this);

    auto* outer = new QVBoxLayout(this);
    body_ = new QWidget(this);
    outer->addWidget(body_, 1);
    pages_ = new ReportPagesPanel(
        ws_.messenger(), [this](int p) { return pageText(p); }, ResultPageCount, body_);
    pages_->setSuggestedPdfPath(
        ReportPrinter::SuggestedPdfPath(ws_.Header.ProjectFileName, ws_.Options.DataPath));
    auto* layout = new QVBoxLayout(body_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);

    auto addButton = [this](const QString& caption) {
        auto* button = new QPushButton(caption, body_);
        button->setAutoDefault(false);
        pages_->addSideWidget(button);
        return button;
    };
    QPushButton* viewPlots = addButton("&View Plots");
    QPushButton* viewGrid = addButton("View Gr&id");
    QPushButton* viewResults = addButton("View R&esults");
    QPushButton* graph = addButton("&Generate Graphs");
    graphs_ = NewGraphKindList(body_);
    pages_->addSideWidget(graphs_);
    QPushButton* jirn = addButton("&Jirn2D Output");

    // Outside the part a graph run disables, so that the run can be stopped.
    cancelGraph_ = new QPushButton("Cance&l Graph", this);
    cancelGraph_->setVisible(false);
    outer->addWidget(cancelGraph_, 0, Qt::AlignRight);

    // Shown only when the Jirn2DViewOutput option is non-zero.
    jirn->setVisible(ws_.Options.Jirn2DViewOutput != 0);

    connect(viewPlots, &QPushButton::clicked, this, &OndarResultsWindow::viewPlotsRequested);
    connect(viewGrid, &QPushButton::clicked, this, &OndarResultsWindow::viewGridRequested);
    connect(viewResults, &QPushButton::clicked, this, &OndarResultsWindow::viewResultsRequested);
    connect(jirn, &QPushButton::clicked, this, &OndarResultsWindow::solverOutputRequested);
    connect(graph, &QPushButton::clicked, this, [this] { graphs_->setVisible(!graphs_->isVisible()); });
    // The list hides once an item is chosen. The map and uncertainty rows emit their signals, and
    // any other row runs a graph with the row number as its kind.
    connect(graphs_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        graphs_->setVisible(false);
        if (graphs_->row(item) == DesignMapListRow)
            emit mapRequested();
        else if (graphs_->row(item) == UncertaintyListRow)
            emit riskRequested();
        else
            runGraph(graphs_->row(item));
    });
    connect(cancelGraph_, &QPushButton::clicked, this, [] { CalculationRunner::instance().requestCancel(); });

    // The window opens on page 1, as one step forward from page 0.
    showPage(0);
    pages_->nextButton()->click();
    AddHistory(ws_.messenger(), "Results displayed");
    // Large enough for a report page, small enough for the screen.
    ResizeWithinScreen(this, 900, 640);
}

QString OndarResultsWindow::pageText(int page) const {
    // A page outside OutBuf gives empty text instead of an index out of range.
    if (page < 0 || page >= static_cast<int>(ws_.OutBuf.size())) return {};
    return QString::fromStdString(ws_.OutBuf[static_cast<size_t>(page)]);
}

int OndarResultsWindow::page() const {
    return pages_->page();
}

void OndarResultsWindow::showPage(int page) {
    pages_->showPage(page);
}

bool OndarResultsWindow::runGraph(int kind) {
    cancelGraph_->setVisible(true);
    GraphRunResult result;
    // The result is captured by reference and read once run returns. The lambda's return value
    // tells the runner whether the run succeeded.
    CalculationRunner::run(ws_, body_, nullptr, [kind, &result](Workspace& w) {
        result = RunGraphFromResults(w, kind, GraphOwner);
        return result.ok();
    });
    cancelGraph_->setVisible(false);
    // graphRequested is emitted only for a run that reported ok.
    if (!result.ok()) return false;
    emit graphRequested(kind);
    return true;
}

void OndarResultsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Next takes the focus only while it is enabled, i.e. while there is a later page.
    if (pages_->nextButton()->isEnabled()) pages_->nextButton()->setFocus();
}

void OndarResultsWindow::closeEvent(QCloseEvent* event) {
    if (CalculationRunner::instance().isRunning()) {
        // A graph run still uses the workspace; stop it first.
        event->ignore();
        return;
    }
    // The QPointer skips an opener that has been deleted; otherwise the opener is re-enabled and
    // gets the focus back.
    if (!opener_.isNull()) {
        opener_->setEnabled(true);
        opener_->activateWindow();
        opener_->setFocus();
    }
    QWidget::closeEvent(event);
}

}  // namespace vesk
