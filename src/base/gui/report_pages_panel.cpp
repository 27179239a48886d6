/*
 * Builds the shared results-window body and connects its buttons. Page text comes only from the
 * `pageText_` callback. `showPage` clamps the page number and refreshes the text view, the label
 * and the paging buttons. The print, PDF and copy commands take either the current page or all
 * pages joined, and report to the history through the Messenger. The constructor never calls
 * `showPage`, so the text view and the label stay empty until the owning window calls it once.
 */
#include "base/gui/report_pages_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/gui/help_window.h"
#include "base/gui/print_preview_window.h"
#include "base/gui/report_printer.h"
#include "base/gui/save_file_dialog.h"

namespace vesk {

ReportPagesPanel::ReportPagesPanel(const Messenger& msg, std::function<QString(int)> pageText, int lastPage,
                                   QWidget* parent)
    : QWidget(parent), msg_(msg), pageText_(std::move(pageText)), lastPage_(lastPage) {
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("RichTextBox1");
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    // No panel button becomes an auto-default button, so in a dialog Enter does not press
    // whichever of them has focus.
    auto button = [this](const QString& caption, QWidget* parent) {
        auto* b = new QPushButton(caption, parent);
        b->setAutoDefault(false);
        return b;
    };
    previous_ = button("P&revious Page", this);
    next_ = button("&Next Page", this);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName("Label1");
    QPushButton* help = button("&Help", this);
    QPushButton* ok = button("OK", this);
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(previous_);
    pageRow->addWidget(pageLabel_);
    pageRow->addWidget(next_);
    pageRow->addStretch();
    pageRow->addWidget(help);
    pageRow->addWidget(ok);

    // The side column stacks the window's own widgets, then a stretch, then the six action
    // buttons, so the actions stay at the bottom however many widgets the window adds.
    side_ = new QWidget(this);
    side_->setObjectName("buttonColumn");
    auto* sideLayout = new QVBoxLayout(side_);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    // A nested layout placed before the stretch, so `addSideWidget` adds each widget below the
    // earlier ones and above the stretch.
    windowButtons_ = new QVBoxLayout;
    sideLayout->addLayout(windowButtons_);
    sideLayout->addStretch();
    QPushButton* printPage = button("&Print Page", side_);
    QPushButton* printAll = button("Print &All", side_);
    QPushButton* preview = button("Previe&w Pages...", side_);
    QPushButton* pdf = button("E&xport PDF...", side_);
    QPushButton* copyPage = button("&Copy Page", side_);
    QPushButton* copyAll = button("Cop&y All", side_);
    for (QPushButton* b : {printPage, printAll, preview, pdf, copyPage, copyAll}) sideLayout->addWidget(b);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_, 0, 0);
    layout->addWidget(side_, 0, 1);
    layout->addLayout(pageRow, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);  // the page takes the room, the column its own width

    // Paging only passes page_ ± 1; `showPage` clamps it, so with lastPage_ 3 a Next from page 3
    // asks for 4 and stays on 3.
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(printPage, &QPushButton::clicked, this, [this] { print(false); });
    connect(printAll, &QPushButton::clicked, this, [this] { print(true); });
    connect(pdf, &QPushButton::clicked, this, [this] {
        const QString path =
            AskSaveFileName(this, msg_, "Export PDF", suggestedPdfPath_, {{"PDF Files (*.pdf)", "pdf"}});
        // An empty path means the save dialog was cancelled or the replace question was answered
        // No.
        if (!path.isEmpty()) exportPdfTo(path);
    });
    connect(preview, &QPushButton::clicked, this, [this] {
        // Every page, laid out as Print All prints them.
        ReportPrinter printer(msg_);
        PrintPreviewWindow(allPagesText().toStdString(), printer, msg_, suggestedPdfPath_, this).exec();
    });
    connect(copyPage, &QPushButton::clicked, this, &ReportPagesPanel::copyPage);
    connect(copyAll, &QPushButton::clicked, this, &ReportPagesPanel::copyAll);
    connect(help, &QPushButton::clicked, this, [this] { showHelpTopic("Results.htm", this); });
    // Closes the top-level window holding the panel, not only the panel.
    connect(ok, &QPushButton::clicked, this, [this] { window()->close(); });
    // Runs after all six action buttons exist, so their widths already count toward the column
    // width.
    fitSideColumn();
}

void ReportPagesPanel::showPage(int page) {
    page_ = std::clamp(page, 0, lastPage_);
    // Stored lines end in CR LF; removing the CR leaves one line break per line in the view.
    text_->setPlainText(pageText().remove('\r'));
    // Numbers are zero-based, so the first of four pages reads "Page 0 of 3".
    pageLabel_->setText(QString("Page %1 of %2").arg(page_).arg(lastPage_));
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ < lastPage_);
}

QString ReportPagesPanel::allPagesText() const {
    QString text;
    // Pages are joined with no separator; each page's own line endings separate the last line of
    // one page from the next.
    for (int p = 0; p <= lastPage_; ++p) text += pageText_(p);
    return text;
}

void ReportPagesPanel::addSideWidget(QWidget* widget) {
    // A widget the window has hidden stays hidden in its new place.
    const bool hidden = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    widget->setParent(side_);
    // `setParent` hides the widget, so hiding it again keeps the hide explicit and showing the
    // column does not bring it back.
    if (hidden) widget->hide();
    windowButtons_->addWidget(widget);
    fitSideColumn();
}

void ReportPagesPanel::fitSideColumn() {
    // The widest of the column's widgets, shown or not: a list that opens
    // later then fits without moving the buttons or the page.
    int width = 0;
    // Only direct children are counted: the window's widgets and the buttons, not their inner
    // parts. A minimum width wins over the size hint, so buttons hinting 110 and a list with
    // minimum 180 give a column of 180.
    for (QWidget* w : side_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        width = std::max(width, w->minimumWidth() > 0 ? w->minimumWidth() : w->sizeHint().width());
    side_->setFixedWidth(width);
}

void ReportPagesPanel::print(bool allPages) {
    // A cancelled printer dialog and a failed job both return false and are both logged as
    // "Printing aborted".
    if (!PrintReportText(msg_, this, allPages ? allPagesText() : pageText())) {
        AddHistory(msg_, "Printing aborted");
        return;
    }
    AddHistory(msg_, allPages ? "All pages printed" : "Current page printed");
}

void ReportPagesPanel::exportPdfTo(const QString& path) {
    // The failure path goes through `ShowMessage`, which logs the message as well as showing it.
    if (ExportReportPdf(msg_, path, allPagesText()))
        AddHistory(msg_, "Saving: " + path.toStdString());
    else
        ShowMessage(msg_, "Could not write the PDF file: " + path.toStdString(), MessageButtons::Ok,
                    MessageIcon::Error);
}

void ReportPagesPanel::copyPage() {
    // Removing CR leaves the clipboard text with LF-only lines.
    QApplication::clipboard()->setText(pageText().remove('\r'));
    // The page number as the runtime's number-to-text, with its leading blank.
    AddHistory(msg_, "Output page # " + std::to_string(page_) + "copied to clipboard");
}

void ReportPagesPanel::copyAll() {
    QApplication::clipboard()->setText(allPagesText().remove('\r'));
    AddHistory(msg_, "Output copied to clipboard");
}

}  // namespace vesk
