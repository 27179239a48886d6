#include "longwall/gui/kavo_results_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "analysis/gui/calculation_runner.h"
#include "analysis/parameter_sweep.h"
#include "analysis/workspace.h"
#include "base/gui/help_window.h"
#include "base/gui/input_helpers.h"
#include "base/gui/report_printer.h"
#include "base/messages.h"
#include "graphs/graph_kinds.h"

namespace vesk {

KavoResultsWindow::KavoResultsWindow(Workspace& ws, QWidget* startingForm, const QString& caption)
    : QWidget(startingForm, Qt::Window), ws_(ws), startingForm_(startingForm) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);

    body_ = new QWidget(this);
    richTextBox1_ = new QPlainTextEdit(body_);
    richTextBox1_->setReadOnly(true);
    richTextBox1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    richTextBox1_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    label1_ = new QLabel(body_);
    label1_->setObjectName("Label1");

    auto button = [this](const QString& caption) { return new QPushButton(caption, body_); };
    command5_ = button("P&revious Page");
    command4_ = button("&Next Page");
    auto* printPage = button("&Print Page");
    auto* printAll = button("Print &All");
    auto* pdf = button("E&xport PDF");
    auto* copyPage = button("&Copy Page");
    auto* copyAll = button("Cop&y All");
    auto* help = button("Help");
    auto* ok = button("OK");
    auto* jirn2D = button("Jirn2D Output");
    auto* viewPlots = button("&View Plots");
    auto* viewGrid = button("View Grid");
    auto* generateGraphs = button("Generate Graphs");
    auto* viewResults = button("View Results");
    jirn2D->setVisible(ws_.Options.Jirn2DViewOutput != 0);

    lstGraphs_ = new QListWidget(body_);
    for (const std::string& name : GraphKindNames) lstGraphs_->addItem(QString::fromStdString(name));
    lstGraphs_->addItem("Design Map...");
    lstGraphs_->setMaximumHeight(lstGraphs_->sizeHintForRow(0) * lstGraphs_->count() +
                                 2 * lstGraphs_->frameWidth() + 4);
    lstGraphs_->setFixedWidth(lstGraphs_->sizeHintForColumn(0) + 2 * lstGraphs_->frameWidth() + 8);
    lstGraphs_->hide();

    auto* side = new QVBoxLayout;
    for (QPushButton* b : {viewPlots, viewGrid, viewResults, generateGraphs}) side->addWidget(b);
    side->addWidget(lstGraphs_);
    side->addStretch();
    for (QPushButton* b : {printPage, printAll, pdf, copyPage, copyAll, jirn2D}) side->addWidget(b);

    auto* pageRow = new QHBoxLayout;
    for (QPushButton* b : {command5_, command4_}) pageRow->addWidget(b);
    pageRow->addWidget(label1_);
    pageRow->addStretch();
    for (QPushButton* b : {help, ok}) pageRow->addWidget(b);

    auto* bodyLayout = new QGridLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(richTextBox1_, 0, 0);
    bodyLayout->addLayout(side, 0, 1);
    bodyLayout->addLayout(pageRow, 1, 0, 1, 2);
    bodyLayout->setColumnStretch(0, 1);  // the page takes the room; the side column its own width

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

    connect(command5_, &QPushButton::clicked, this, [this] {
        if (page_ > 0) showPage(page_ - 1);
    });
    connect(command4_, &QPushButton::clicked, this, [this] {
        if (page_ < LastPage) showPage(page_ + 1);
    });
    connect(printPage, &QPushButton::clicked, this, [this] { print(false); });
    connect(printAll, &QPushButton::clicked, this, [this] { print(true); });
    connect(pdf, &QPushButton::clicked, this, &KavoResultsWindow::exportPdf);
    connect(copyPage, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(pageText());
        // The page number as the runtime's number-to-text, with its leading blank.
        AddHistory(ws_.messenger(), "Output page # " + std::to_string(page_) + "copied to clipboard");
    });
    connect(copyAll, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(pagesText(0, LastPage));
        AddHistory(ws_.messenger(), "Output copied to clipboard");
    });
    connect(help, &QPushButton::clicked, this, [] { showHelpTopic("Results.htm"); });
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(jirn2D, &QPushButton::clicked, this, &KavoResultsWindow::solverOutputRequested);
    connect(viewPlots, &QPushButton::clicked, this, [this] {
        savedLayout_ = ws_.KavoWork;
        restoreDue_ = true;
        emit plotsRequested();
    });
    connect(viewGrid, &QPushButton::clicked, this, &KavoResultsWindow::gridRequested);
    connect(viewResults, &QPushButton::clicked, this, &KavoResultsWindow::resultsChartRequested);
    connect(generateGraphs, &QPushButton::clicked, this,
            [this] { lstGraphs_->setVisible(!lstGraphs_->isVisible()); });
    connect(lstGraphs_, &QListWidget::itemClicked, this, &KavoResultsWindow::graphClicked);
    connect(cancel, &QPushButton::clicked, this, [] { CalculationRunner::instance().requestCancel(); });

    // The starting form stays blocked while this window is open; a window
    // disabled outright would disable this one too, its child.
    setWindowModality(Qt::WindowModal);
    // Page 0, then one step on, so the window opens on page 1.
    showPage(0);
    command4_->click();
    AddHistory(ws_.messenger(), "Results displayed");
    resize(QSize(900, 640).boundedTo(screen()->availableSize() * 0.9));
}

KavoResultsWindow::~KavoResultsWindow() = default;

QString KavoResultsWindow::pageText() const {
    return QString::fromStdString(ws_.OutBuf[static_cast<size_t>(page_)]);
}

QString KavoResultsWindow::pagesText(int first, int last) const {
    QString text;
    for (int p = first; p <= last; ++p) text += QString::fromStdString(ws_.OutBuf[static_cast<size_t>(p)]);
    return text;
}

void KavoResultsWindow::showPage(int page) {
    page_ = std::clamp(page, 0, LastPage);
    richTextBox1_->setPlainText(pageText().remove('\r'));
    label1_->setText(QString::number(page_));
    command5_->setEnabled(page_ > 0);
    command4_->setEnabled(page_ < LastPage);
}

void KavoResultsWindow::print(bool allPages) {
    const QString text = allPages ? pagesText(0, LastPage) : pageText();
    if (!PrintReportText(ws_.messenger(), this, text)) {
        AddHistory(ws_.messenger(), "Printing aborted");
        return;
    }
    AddHistory(ws_.messenger(), allPages ? "All pages printed" : "Current page printed");
}

void KavoResultsWindow::exportPdf() {
    const QString path = QFileDialog::getSaveFileName(this, "Export PDF", QString(), "PDF files (*.pdf)");
    if (path.isEmpty()) return;
    if (ExportReportPdf(ws_.messenger(), path, pagesText(0, LastPage)))
        AddHistory(ws_.messenger(), "Saving: " + path.toStdString());
    else
        ShowMessage(ws_.messenger(), "Could not write the file: " + path.toStdString(), MessageButtons::Ok,
                    MessageIcon::Error);
}

bool KavoResultsWindow::runGraph(int kind) {
    graphRun_->show();
    const bool done = CalculationRunner::run(ws_, body_, nullptr, [kind](Workspace& w) {
        return RunGraphFromResults(w, kind, GraphOwnerName).ok();
    });
    graphRun_->hide();
    if (done) emit graphReady(kind);
    return done;
}

void KavoResultsWindow::graphClicked(QListWidgetItem* item) {
    if (item == nullptr) return;
    const int kind = lstGraphs_->row(item);
    lstGraphs_->hide();
    if (kind == GraphKindCount)
        emit mapRequested();
    else
        runGraph(kind);
}

void KavoResultsWindow::changeEvent(QEvent* event) {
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
        if (command4_->isEnabled()) command4_->setFocus();
    }
    QWidget::changeEvent(event);
}

void KavoResultsWindow::closeEvent(QCloseEvent* event) {
    if (CalculationRunner::instance().isRunning()) {
        // A graph is still running on this window's working copies.
        event->ignore();
        return;
    }
    if (startingForm_) {
        startingForm_->setEnabled(true);
        startingForm_->unsetCursor();
        startingForm_->activateWindow();
        startingForm_->setFocus();
    }
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace vesk
