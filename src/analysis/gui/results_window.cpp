/*
 * Shows the workspace's report pages one at a time and prints or exports them. lastPage_ is the
 * highest page in OutBuf with text, found once at construction. Paging clamps to the range 0 to
 * lastPage_. Print All and Export PDF join pages 0 through lastPage_ into one text. The graph list
 * only emits graphRequested with the chosen index.
 */
#include "analysis/gui/results_window.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/workspace.h"
#include "base/gui/report_printer.h"
#include "graphs/graph_kinds.h"

namespace vesk {

ResultsWindow::ResultsWindow(Workspace& ws, const QString& caption, QWidget* owner)
    : QWidget(owner, Qt::Window), ws_(ws) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    // Empty pages after the last filled one are left out of paging, while empty pages before it
    // stay reachable. If every page is empty, lastPage_ keeps its initial 1.
    for (size_t i = 0; i < ws.OutBuf.size(); ++i) {
        if (!ws.OutBuf[i].empty()) lastPage_ = static_cast<int>(i);
    }

    auto* layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("reportPage");
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(text_, 1);

    auto* paging = new QHBoxLayout;
    previous_ = new QPushButton("< &Previous Page", this);
    next_ = new QPushButton("&Next Page >", this);
    pageLabel_ = new QLabel(this);
    auto* printPage = new QPushButton("Print P&age", this);
    auto* printAll = new QPushButton("Print A&ll", this);
    auto* pdf = new QPushButton("Export P&DF...", this);
    paging->addWidget(previous_);
    paging->addWidget(pageLabel_);
    paging->addWidget(next_);
    paging->addStretch();
    paging->addWidget(printPage);
    paging->addWidget(printAll);
    paging->addWidget(pdf);
    layout->addLayout(paging);

    auto* buttons = new QHBoxLayout;
    graphs_ = new QComboBox(this);
    for (const std::string& name : GraphKindNames) graphs_->addItem(QString::fromStdString(name));
    auto* graph = new QPushButton("&Graph", this);
    auto* close = new QPushButton("&Close", this);
    buttons->addWidget(graphs_, 1);
    buttons->addWidget(graph);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(printPage, &QPushButton::clicked, this, [this] {
        // Prints only the page shown, with the printer dialog, through a printer made for this
        // click.
        ReportPrinter(ws_.messenger()).print(ws_.OutBuf[static_cast<size_t>(page_)], this, true);
    });
    connect(printAll, &QPushButton::clicked, this, [this] { print(false); });
    connect(pdf, &QPushButton::clicked, this, [this] { print(true); });
    connect(graph, &QPushButton::clicked, this, [this] { emit graphRequested(graphs_->currentIndex()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Opens on page 1 unless only page 0 has text, in which case it opens on page 0.
    showPage(std::min(1, lastPage_));
    // Wide enough for 84 characters, since every character of the fixed-pitch font has the same
    // width.
    resize(QFontMetrics(text_->font()).horizontalAdvance(QString(84, 'M')), 640);
}

QString ResultsWindow::pageText(int page) const {
    if (page < 0 || page >= static_cast<int>(ws_.OutBuf.size())) return QString();
    // Carriage returns are removed so CRLF line ends in the report show as single line breaks.
    return QString::fromStdString(ws_.OutBuf[static_cast<size_t>(page)]).remove('\r');
}

void ResultsWindow::showPage(int page) {
    // Clamping lets Previous and Next pass page_ plus or minus 1 unchecked. For example, with
    // lastPage_ 5, showPage(7) shows page 5 and disables Next.
    page_ = std::clamp(page, 0, lastPage_);
    text_->setPlainText(pageText(page_));
    pageLabel_->setText(QString("Page %1 of %2").arg(page_).arg(lastPage_));
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ < lastPage_);
}

void ResultsWindow::print(bool toPdf) {
    std::string all;
    for (int page = 0; page <= lastPage_; ++page) all += ws_.OutBuf[static_cast<size_t>(page)];
    ReportPrinter printer(ws_.messenger());
    if (toPdf) {
        printer.exportPdfWithDialog(
            all, this, ReportPrinter::SuggestedPdfPath(ws_.Header.ProjectFileName, ws_.Options.DataPath));
    } else {
        printer.print(all, this, true);
    }
}

}  // namespace vesk
