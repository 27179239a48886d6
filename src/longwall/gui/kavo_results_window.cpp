/*
 * Builds the longwall results window: a ReportPagesPanel that reads its pages from ws_.OutBuf, a
 * column of side buttons beside it, and a graph-run strip that stays hidden until a design graph
 * runs. Most buttons only emit signals for the main window to act on; the graph list runs a design
 * graph itself through CalculationRunner. "View Plots" copies the working KavoParams first, and
 * changeEvent writes the layout fields back the next time this window becomes active. Closing is
 * refused while a calculation runs; otherwise the starting form is re-enabled and focused before
 * closed() is emitted.
 */
#include "longwall/gui/kavo_results_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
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

KavoResultsWindow::KavoResultsWindow(Workspace& ws, QWidget* startingForm, const QString& caption)
    : QWidget(startingForm, OwnedWindowFlags()), ws_(ws), startingForm_(startingForm) {
    // The window deletes itself once closed, so any pointer kept to it is stale after closed().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    WindowKeys::setHelpTopic(this, QStringLiteral("Results.htm"));
    WindowKeys::closeOnEscape(this);

    body_ = new QWidget(this);
    // The panel asks for pages by number up to LastPage, and each page is read from ws_.OutBuf at
    // that index without a bounds check, so the buffer is expected to hold pages 0..4 when the
    // window opens.
    pages_ = new ReportPagesPanel(
        ws_.messenger(), [this](int p) { return QString::fromStdString(ws_.OutBuf[static_cast<size_t>(p)]); },
        LastPage, body_);
    pages_->setSuggestedPdfPath(
        ReportPrinter::SuggestedPdfPath(ws_.Header.ProjectFileName, ws_.Options.DataPath));
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(pages_);

    auto button = [this](const QString& caption) {
        auto* b = new QPushButton(caption, body_);
        b->setAutoDefault(false);
        return b;
    };
    auto* jirn2D = button("&Jirn2D Output");
    auto* viewPlots = button("&View Plots");
    auto* viewGrid = button("View Gr&id");
    auto* generateGraphs = button("&Generate Graphs");
    auto* viewResults = button("View R&esults");
    // The Jirn2D button is created in every case but only shown when that option is non-zero.
    jirn2D->setVisible(ws_.Options.Jirn2DViewOutput != 0);

    lstGraphs_ = NewGraphKindList(body_);
    // Side widgets are added in this order, not in creation order, so the graph list sits directly
    // below "Generate Graphs".
    for (QWidget* w : std::initializer_list<QWidget*>{viewPlots, viewGrid, viewResults, generateGraphs,
                                                      lstGraphs_, jirn2D})
        pages_->addSideWidget(w);

    // Shown while a design graph runs; it stays usable while the rest of the
    // window is disabled.
    graphRun_ = new QWidget(this);
    auto* runLayout = new QHBoxLayout(graphRun_);
    runLayout->setContentsMargins(0, 0, 0, 0);
    runLayout->addWidget(new QLabel("Generating graph ...", graphRun_));
    auto* cancel = new QPushButton("Cancel", graphRun_);
    runLayout->addWidget(cancel);
    runLayout->addStretch();
    graphRun_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body_, 1);
    layout->addWidget(graphRun_);

    connect(jirn2D, &QPushButton::clicked, this, &KavoResultsWindow::solverOutputRequested);
    // The whole working copy is saved before the signal goes out, and restoreDue_ makes the next
    // activation of this window write its layout fields back.
    connect(viewPlots, &QPushButton::clicked, this, [this] {
        savedLayout_ = ws_.KavoWork;
        restoreDue_ = true;
        emit plotsRequested();
    });
    connect(viewGrid, &QPushButton::clicked, this, &KavoResultsWindow::gridRequested);
    connect(viewResults, &QPushButton::clicked, this, &KavoResultsWindow::resultsChartRequested);
    // "Generate Graphs" only toggles the list; a graph runs when a row of the list is clicked.
    connect(generateGraphs, &QPushButton::clicked, this,
            [this] { lstGraphs_->setVisible(!lstGraphs_->isVisible()); });
    connect(lstGraphs_, &QListWidget::itemClicked, this, &KavoResultsWindow::graphClicked);
    // Cancel lives in graphRun_, outside body_, so it can still be clicked while the runner has
    // body_ disabled.
    connect(cancel, &QPushButton::clicked, this, [] { CalculationRunner::instance().requestCancel(); });

    // The starting form stays blocked while this window is open; a window
    // disabled outright would disable this one too, its child.
    setWindowModality(Qt::WindowModal);
    // Page 0, then one step on, so the window opens on page 1.
    showPage(0);
    pages_->nextButton()->click();
    AddHistory(ws_.messenger(), "Results displayed");
    ResizeWithinScreen(this, 900, 640);
}

KavoResultsWindow::~KavoResultsWindow() = default;

int KavoResultsWindow::page() const {
    return pages_->page();
}

QString KavoResultsWindow::pageText() const {
    return pages_->pageText();
}

void KavoResultsWindow::showPage(int page) {
    pages_->showPage(page);
}

// The strip is hidden again whether or not the run succeeded; graphReady is emitted only when the
// runner returns true, and that result is returned to the caller.
bool KavoResultsWindow::runGraph(int kind) {
    graphRun_->show();
    const bool done = CalculationRunner::run(ws_, body_, nullptr, [kind](Workspace& w) {
        return RunGraphFromResults(w, kind, GraphOwnerName).ok();
    });
    graphRun_->hide();
    if (done) emit graphReady(kind);
    return done;
}

// A row's index is the graph kind; the design-map and uncertainty rows open other windows through
// signals instead of running a graph. The list is hidden on every path.
void KavoResultsWindow::graphClicked(QListWidgetItem* item) {
    if (item == nullptr) return;
    const int kind = lstGraphs_->row(item);
    lstGraphs_->hide();
    if (kind == DesignMapListRow)
        emit mapRequested();
    else if (kind == UncertaintyListRow)
        emit riskRequested();
    else
        runGraph(kind);
}

void KavoResultsWindow::changeEvent(QEvent* event) {
    // ActivationChange fires both when the window gains and when it loses activation;
    // isActiveWindow() limits this to gaining it. Only the seven layout fields are copied back, so
    // any other field of KavoWork keeps its current value, and clearing restoreDue_ stops later
    // activations from overwriting the layout again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (restoreDue_) {
            KavoParams& work = ws_.KavoWork;
            work.EntryHeight = savedLayout_.EntryHeight;
            work.PanelWidth = savedLayout_.PanelWidth;
            work.DepthOfCover = savedLayout_.DepthOfCover;
            work.EntryWidth = savedLayout_.EntryWidth;
            work.CrosscutSpacing = savedLayout_.CrosscutSpacing;
            work.NumberOfEntries = savedLayout_.NumberOfEntries;
            work.EntryCenters = savedLayout_.EntryCenters;
            restoreDue_ = false;
        }
        if (pages_->nextButton()->isEnabled()) pages_->nextButton()->setFocus();
    }
    QWidget::changeEvent(event);
}

void KavoResultsWindow::closeEvent(QCloseEvent* event) {
    // Closing while the runner is busy is ignored, so the window and its working copies outlive
    // the run.
    if (CalculationRunner::instance().isRunning()) {
        // A graph is still running on this window's working copies.
        event->ignore();
        return;
    }
    // startingForm_ is a QPointer and is null once that form is deleted; re-enabling it undoes any
    // disable applied while this window was open.
    if (startingForm_) {
        startingForm_->setEnabled(true);
        startingForm_->unsetCursor();
        startingForm_->activateWindow();
        startingForm_->setFocus();
    }
    // closed() is emitted before the base handler runs, while the window is still whole.
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace vesk
