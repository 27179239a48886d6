/*
 * Builds and drives the uncertainty study window. The constructor lays out the picture view, which
 * paints through RiskPainter, the summary table, a hidden line for refused and failed samples, and
 * the run panel, then shows the summary of what is already done. start hands the study's run,
 * cancel and count routines to StudyRunPanel, and the study then runs on the panel's own thread.
 * Each finished calculation emits jobCalculated from a worker thread; the signal is queued to
 * jobArrived, which merges a burst of arrivals into one showSummary. runEnded makes a last
 * summary, writes the counts to the history and reports a study of which nothing completed.
 */
#include "analysis/gui/risk_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <variant>

#include "analysis/gui/study_run_panel.h"
#include "analysis/gui/study_window_commands.h"
#include "analysis/risk_json.h"
#include "analysis/workspace.h"
#include "base/gui/input_helpers.h"
#include "base/gui/owned_window.h"
#include "base/gui/picture_view.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "graphs/table_export.h"

namespace vesk {
namespace {

// Serves as the window title, the title of its messages and the study's name in the commands'
// history lines.
constexpr const char* Title = "Uncertainty";

// A number of the summary table: five significant digits, "." always.
QString CellText(const TableCell& cell) {
    if (const double* value = std::get_if<double>(&cell)) return QString::number(*value, 'g', 5);
    if (const std::string* text = std::get_if<std::string>(&cell)) return QString::fromStdString(*text);
    // A cell holding neither a number nor a string shows as empty text.
    return QString();
}

}  // namespace

// painter_ is built from *study_ in the initialiser list, so study_ must be declared before
// painter_ to be filled by then; the header keeps that order.
RiskWindow::RiskWindow(Workspace& ws, std::unique_ptr<RiskStudy> study, QWidget* owner)
    : QMainWindow(owner, OwnedWindowFlags()), ws_(ws), study_(std::move(study)), painter_(*study_) {
    // The window deletes itself once closed, so closeEvent stops the run before the study and its
    // readers go.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmRiskWindow");
    setWindowTitle(Title);
    WindowKeys::setHelpTopic(this, QStringLiteral("Uncertainty.htm#reading-the-results"));
    WindowKeys::closeOnEscape(this);
    // buildMenus creates commands_, which copyStudy and exportTo use, so it runs before any of
    // them can be called.
    buildMenus();

    auto* body = new QWidget(this);
    setCentralWidget(body);
    auto* layout = new QVBoxLayout(body);
    auto* top = new QHBoxLayout;
    // The view repaints through the same routine as printing and the picture files; the lambda
    // borrows painter_, which lives as long as the window.
    view_ = new PictureView([this](QPainter& p, const QRectF& target) { painter_.paint(p, target); },
                            RiskPainter::logicalSize(), body);
    view_->setObjectName("riskView");
    view_->setMinimumSize(640, 460);
    top->addWidget(view_, 1);
    // The table starts with no rows; showSummary sets the rows and the header labels on each
    // refresh.
    table_ = new QTableWidget(0, 6, body);
    table_->setObjectName("summaryTable");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // The quantities' long names wrap in a column of their own width.
    table_->setWordWrap(true);
    table_->setTextElideMode(Qt::ElideNone);
    top->addWidget(table_);
    layout->addLayout(top, 1);

    messages_ = new QLabel(body);
    messages_->setObjectName("sampleMessages");
    messages_->setWordWrap(true);
    messages_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    messages_->hide();
    layout->addWidget(messages_);

    run_ = new StudyRunPanel("calculations", body);
    // The total is set before start so that the bar shows its full count while the study waits.
    run_->setTotal(study_->jobCount());
    connect(run_, &StudyRunPanel::ended, this, &RiskWindow::runEnded);
    layout->addWidget(run_);

    // jobCalculated is emitted on worker threads. The queued connection delivers jobArrived on the
    // window's thread, where widgets may be touched, and the sample index is dropped.
    connect(this, &RiskWindow::jobCalculated, this, &RiskWindow::jobArrived, Qt::QueuedConnection);
    // A study with an error shows it in place of the time left, and start then refuses to run.
    if (!study_->error().empty()) run_->setNote(QString::fromStdString(study_->error()));
    // Shows the summary of what is done so far, so the table and the picture are filled before any
    // calculation runs.
    showSummary();
    ResizeWithinScreen(this, 1500, 820);
}

RiskWindow::~RiskWindow() {
    // The calculations under way end before the study goes.
    run_->stop();
}

void RiskWindow::buildMenus() {
    const auto paint = [this](QPainter& painter, const QRectF& target) { painter_.paint(painter, target); };
    commands_ = std::make_unique<StudyWindowCommands>(ws_, *this, paint, RiskPainter::logicalSize(), Title,
                                                      "Uncertainty");
    commands_->addMenus([this](const QString& path) { exportTo(path); }, [this] { copyStudy(); },
                        "&Uncertainty", QStringLiteral("Uncertainty.htm"));
}

void RiskWindow::start(int workers) {
    // The study runs at most once after any calculation has finished. start does nothing while
    // running, when the study has an error, or once jobsDone is above zero, so a cancelled study
    // keeps its results rather than mixing two runs.
    if (running() || !study_->error().empty() || study_->jobsDone() > 0) return;
    AddHistory(ws_.messenger(), "Uncertainty: " + std::to_string(study_->samples().size()) + " samples");
    // The lambdas capture a raw pointer because they run on the panel's thread while the window
    // keeps ownership; the panel is stopped before the window drops the study.
    RiskStudy* study = study_.get();
    StudyRunPanel::Study run;
    run.run = [this, study, workers] {
        // The callback runs on the study's worker threads and only emits the signal; all widget
        // work waits for the queued jobArrived.
        study->run(workers, [this](int sample) { emit jobCalculated(sample); });
    };
    run.cancel = [study] { study->cancel(); };
    run.done = [study] { return study->jobsDone(); };
    run.cancelled = [study] { return study->cancelled(); };
    run.total = study->jobCount();
    run_->start(run);
}

bool RiskWindow::running() const {
    return run_->running();
}

void RiskWindow::cancel() {
    // This goes straight to the study and touches no widget. The panel's button and text catch up
    // at its next refresh or when it emits ended.
    study_->cancel();
}

void RiskWindow::jobArrived() {
    // Calculations that end together are summarised once: the first of them
    // asks for the summary behind the others already queued.
    run_->refresh();
    // For example, five calculations that end together queue five jobArrived calls. The first one
    // queues showSummary behind the other four, and those only update the bar. showSummary clears
    // the flag, so the next arrival asks for a new summary.
    if (summaryDue_) return;
    summaryDue_ = true;
    QMetaObject::invokeMethod(this, &RiskWindow::showSummary, Qt::QueuedConnection);
}

void RiskWindow::showSummary() {
    // The flag is cleared first, so an arrival handled after this call queues a fresh summary
    // instead of being dropped.
    summaryDue_ = false;
    painter_.setSummary(SummarizeRisk(*study_));
    const RiskSummary& summary = painter_.summary();
    const ExportTable rows = RiskSummaryTable(*study_, summary);
    table_->setRowCount(static_cast<int>(rows.Rows.size()));
    QStringList headers;
    for (const std::string& name : rows.Columns) headers << QString::fromStdString(name);
    table_->setHorizontalHeaderLabels(headers);
    for (size_t r = 0; r < rows.Rows.size(); ++r) {
        for (size_t c = 0; c < rows.Rows[r].size(); ++c) {
            // Each refresh makes new items, and setItem lets the table own them and delete the
            // ones they replace.
            auto* item = new QTableWidgetItem(CellText(rows.Rows[r][c]));
            // Numbers align right and text aligns left, as in a spreadsheet.
            if (std::holds_alternative<double>(rows.Rows[r][c]))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    table_->resizeColumnsToContents();
    // The quantity column is capped at 30 average characters, for example 210 px at 7 px a
    // character. Because rows are resized afterwards, long names wrap into taller rows instead of
    // widening the table.
    const int quantityWidth = table_->fontMetrics().averageCharWidth() * 30;
    if (table_->columnWidth(1) > quantityWidth) table_->setColumnWidth(1, quantityWidth);
    table_->resizeRowsToContents();
    // The minimum width covers both frames, a vertical scroll bar and every column, so the layout
    // gives the table all its columns and the picture, which has stretch 1, takes the rest.
    int width = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < table_->columnCount(); ++c) width += table_->columnWidth(c);
    table_->setMinimumWidth(width);
    QStringList lines;
    if (!summary.RefusedMessage.empty())
        lines << QString("%1 refused; the first: %2")
                     .arg(summary.Refused)
                     .arg(QString::fromStdString(summary.RefusedMessage).simplified());
    if (!summary.FailedMessage.empty())
        lines << QString("%1 failed; the first: %2")
                     .arg(summary.Failed)
                     .arg(QString::fromStdString(summary.FailedMessage).simplified());
    messages_->setText(lines.join('\n'));
    // The label is hidden when neither message exists, so it takes no space.
    messages_->setVisible(!lines.isEmpty());
    view_->update();
}

void RiskWindow::runEnded() {
    // This is connected to the panel's ended signal, so it runs on the window's thread after the
    // study's thread has been joined, when every finished sample can be read.
    showSummary();
    const RiskSummary& summary = painter_.summary();
    const int samples = static_cast<int>(study_->samples().size());
    // For example, 1000 samples with 250 not run after a cancel give "750 of 1000 samples
    // calculated".
    std::string line = "Uncertainty: " + std::to_string(samples - summary.NotRun) + " of " +
                       std::to_string(samples) + " samples calculated";
    if (summary.Refused + summary.Failed > 0)
        line += ", " + std::to_string(summary.Refused + summary.Failed) + " refused or failed";
    AddHistory(ws_.messenger(), line);
    // As the batch program: a study of which no sample could be calculated
    // says why.
    if (summary.Refused == samples)
        ShowMessage(ws_.messenger(), "The input checks refuse every sample: " + summary.RefusedMessage,
                    MessageButtons::Ok, MessageIcon::Error, Title);
    else if (summary.Ok == 0 && summary.NotRun < samples)
        ShowMessage(ws_.messenger(), "No sample completed: " + summary.FailedMessage, MessageButtons::Ok,
                    MessageIcon::Error, Title);
    // Emitted only after the last summary and any message, so listeners see the final state.
    emit finished();
}

bool RiskWindow::exportTo(const QString& path) {
    // The batch program's tables, written once the study has ended, when
    // every sample may be read, and only with a sample to show.
    std::string refusal;
    // A running study is refused first; otherwise a study with no completed sample is refused. The
    // refusal goes to the commands, which show it instead of writing.
    if (running())
        refusal = "The study is still being calculated: export it when it is done or cancelled.";
    else if (painter_.summary().Ok == 0)
        refusal = "No sample of the study has completed: there is nothing to export.";
    return commands_->exportTo(path, refusal, [this](bool csv, const std::string& file, std::string& error) {
        // A .csv file gets only the sample table, and any other suffix gets the workbook with the
        // samples and the last summary.
        return csv ? ExportTableCsv(RiskSampleTable(*study_), file, error)
                   : ExportRiskWorkbook(*study_, painter_.summary(), file, error);
    });
}

void RiskWindow::copyStudy() {
    // The picture, and the summary table as tab-separated text for a
    // spreadsheet.
    QString text;
    // The header row is joined with tabs and ends with a newline, and each body row below follows
    // the same pattern.
    for (int c = 0; c < table_->columnCount(); ++c)
        text += table_->horizontalHeaderItem(c)->text() + (c + 1 < table_->columnCount() ? "\t" : "\n");
    for (int r = 0; r < table_->rowCount(); ++r)
        for (int c = 0; c < table_->columnCount(); ++c)
            text += (table_->item(r, c) ? table_->item(r, c)->text() : QString()) +
                    (c + 1 < table_->columnCount() ? "\t" : "\n");
    // setMimeData hands the QMimeData to the clipboard, which owns it from then on.
    auto* data = new QMimeData;
    // The picture is drawn afresh at the window's pixel ratio, not taken from the view on screen.
    data->setImageData(commands_->picture());
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}

void RiskWindow::closeEvent(QCloseEvent* event) {
    // This cancels and waits for the calculations under way before the base handler closes the
    // window. The destructor's stop then finds nothing running.
    run_->stop();
    QMainWindow::closeEvent(event);
}

}  // namespace vesk
