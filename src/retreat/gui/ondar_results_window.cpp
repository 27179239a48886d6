#include "retreat/gui/ondar_results_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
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
#include "base/gui/report_printer.h"
#include "base/messages.h"
#include "graphs/graph_kinds.h"

namespace vesk {

OndarResultsWindow::OndarResultsWindow(Workspace& ws, QWidget* opener)
    : QWidget(opener, Qt::Window),
      ws_(ws),
      opener_(opener),
      runWork_(ws.OndarWork),
      runUnitSystem_(ws.Header.UnitSystem),
      runResults_(ws.Ondar) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle("Calculation Results");

    auto* outer = new QVBoxLayout(this);
    body_ = new QWidget(this);
    outer->addWidget(body_, 1);
    auto* layout = new QHBoxLayout(body_);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* left = new QVBoxLayout;
    text_ = new QPlainTextEdit(body_);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    left->addWidget(text_, 1);
    auto* paging = new QHBoxLayout;
    previous_ = new QPushButton("P&revious Page", body_);
    next_ = new QPushButton("&Next Page", body_);
    pageLabel_ = new QLabel(body_);
    paging->addWidget(previous_);
    paging->addWidget(pageLabel_);
    paging->addWidget(next_);
    paging->addStretch();
    left->addLayout(paging);
    layout->addLayout(left, 1);

    auto* side = new QVBoxLayout;
    auto addButton = [&](const QString& caption) {
        auto* button = new QPushButton(caption, body_);
        side->addWidget(button);
        return button;
    };
    QPushButton* printPage = addButton("&Print Page");
    QPushButton* printAll = addButton("Print &All");
    QPushButton* pdf = addButton("Export PD&F...");
    QPushButton* copyPage = addButton("&Copy Page");
    QPushButton* copyAll = addButton("Cop&y All");
    side->addSpacing(8);
    QPushButton* viewPlots = addButton("&View Plots");
    QPushButton* viewGrid = addButton("View Grid");
    QPushButton* viewResults = addButton("View Results");
    QPushButton* jirn = addButton("Jirn2D Output");
    QPushButton* graph = addButton("Generate Graphs");
    graphs_ = new QListWidget(body_);
    for (const std::string& name : GraphKindNames) graphs_->addItem(QString::fromStdString(name));
    graphs_->addItem("Design Map...");
    graphs_->setVisible(false);
    graphs_->setMinimumWidth(graphs_->sizeHintForColumn(0) + 8);
    side->addWidget(graphs_);
    side->addStretch();
    QPushButton* help = addButton("Help");
    QPushButton* ok = addButton("OK");
    layout->addLayout(side);

    // Outside the part a graph run disables, so that the run can be stopped.
    cancelGraph_ = new QPushButton("Cancel Graph", this);
    cancelGraph_->setVisible(false);
    outer->addWidget(cancelGraph_, 0, Qt::AlignRight);

    jirn->setVisible(ws_.Options.Jirn2DViewOutput != 0);

    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(printPage, &QPushButton::clicked, this, &OndarResultsWindow::printPage);
    connect(printAll, &QPushButton::clicked, this, &OndarResultsWindow::printAll);
    connect(pdf, &QPushButton::clicked, this, &OndarResultsWindow::exportPdf);
    connect(copyPage, &QPushButton::clicked, this, &OndarResultsWindow::copyPage);
    connect(copyAll, &QPushButton::clicked, this, &OndarResultsWindow::copyAll);
    connect(viewPlots, &QPushButton::clicked, this, &OndarResultsWindow::viewPlotsRequested);
    connect(viewGrid, &QPushButton::clicked, this, &OndarResultsWindow::viewGridRequested);
    connect(viewResults, &QPushButton::clicked, this, &OndarResultsWindow::viewResultsRequested);
    connect(jirn, &QPushButton::clicked, this, &OndarResultsWindow::solverOutputRequested);
    connect(graph, &QPushButton::clicked, this, [this] { graphs_->setVisible(!graphs_->isVisible()); });
    connect(graphs_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        graphs_->setVisible(false);
        if (graphs_->row(item) == GraphKindCount)
            emit mapRequested();
        else
            runGraph(graphs_->row(item));
    });
    connect(cancelGraph_, &QPushButton::clicked, this, [] { CalculationRunner::instance().requestCancel(); });
    connect(help, &QPushButton::clicked, this, [] { showHelpTopic("Results.htm"); });
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    // The window opens on page 1, as one step forward from page 0.
    showPage(0);
    next_->click();
    AddHistory(ws_.messenger(), "Results displayed");
    // Large enough for a report page, small enough for the screen.
    QSize size(900, 640);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
}

QString OndarResultsWindow::pageText(int page) const {
    if (page < 0 || page >= static_cast<int>(ws_.OutBuf.size())) return {};
    return QString::fromStdString(ws_.OutBuf[static_cast<size_t>(page)]);
}

void OndarResultsWindow::showPage(int page) {
    if (page < 0 || page > ResultPageCount) return;
    page_ = page;
    text_->setPlainText(pageText(page).remove('\r'));
    pageLabel_->setText(QString("Page %1").arg(page));
    previous_->setEnabled(page > 0);
    next_->setEnabled(page < ResultPageCount);
}

bool OndarResultsWindow::runGraph(int kind) {
    cancelGraph_->setVisible(true);
    GraphRunResult result;
    CalculationRunner::run(ws_, body_, nullptr, [kind, &result](Workspace& w) {
        result = RunGraphFromResults(w, kind, GraphOwner);
        return result.ok();
    });
    cancelGraph_->setVisible(false);
    if (!result.ok()) return false;
    emit graphRequested(kind);
    return true;
}

void OndarResultsWindow::copyPage() {
    QApplication::clipboard()->setText(pageText(page_).remove('\r'));
    AddHistory(ws_.messenger(), "Output page #" + std::to_string(page_) + " copied to clipboard");
}

void OndarResultsWindow::copyAll() {
    QString all;
    for (int page = 0; page <= ResultPageCount; ++page) all += pageText(page);
    QApplication::clipboard()->setText(all.remove('\r'));
    AddHistory(ws_.messenger(), "Output copied to clipboard");
}

void OndarResultsWindow::printPage() {
    const bool printed = PrintReportText(ws_.messenger(), this, pageText(page_));
    AddHistory(ws_.messenger(), printed ? "Current page printed" : "Printing aborted");
}

void OndarResultsWindow::printAll() {
    QString all;
    for (int page = 0; page <= ResultPageCount; ++page) all += pageText(page);
    const bool printed = PrintReportText(ws_.messenger(), this, all);
    AddHistory(ws_.messenger(), printed ? "All pages printed" : "Printing aborted");
}

void OndarResultsWindow::exportPdf() {
    const QString path = QFileDialog::getSaveFileName(this, "Export PDF", QString(), "PDF files (*.pdf)");
    if (path.isEmpty()) return;
    QString all;
    for (int page = 0; page <= ResultPageCount; ++page) all += pageText(page);
    if (!ExportReportPdf(ws_.messenger(), path, all)) {
        ShowMessage(ws_.messenger(), "Could not write the PDF file: " + path.toStdString(),
                    MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    AddHistory(ws_.messenger(), "Saving: " + path.toStdString());
}

void OndarResultsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (next_->isEnabled()) next_->setFocus();
}

void OndarResultsWindow::closeEvent(QCloseEvent* event) {
    if (CalculationRunner::instance().isRunning()) {
        // A graph run still uses the workspace; stop it first.
        event->ignore();
        return;
    }
    if (!opener_.isNull()) {
        opener_->setEnabled(true);
        opener_->activateWindow();
        opener_->setFocus();
    }
    QWidget::closeEvent(event);
}

}  // namespace vesk
