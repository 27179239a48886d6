/*
 * Shows one design graph in its own main window: the constructor builds the chart, the Point ID
 * strip and the menus, then runs graphInit and drawCurve for ws.Graph.GraphKind and widens the
 * window to fit the legend. The chart and the strip are placed by hand in layoutChart, which runs
 * on every resize and whenever Point ID is toggled. Changes made on the chart flow back into
 * ws.Options through captureChartState, on deactivation and before the options dialog opens, and
 * the dialog's result comes back to the chart through applySettings. Printing, preview, export,
 * picture and clipboard commands all draw from the chart widget.
 */
#include "graphs/gui/graph_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "analysis/workspace.h"
#include "base/error_handler.h"
#include "base/gui/desktop_open.h"
#include "base/gui/dialog_image.h"
#include "base/gui/export_file_dialog.h"
#include "base/gui/input_helpers.h"
#include "base/gui/owned_window.h"
#include "base/gui/picture_output.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "graphs/graph_export.h"
#include "graphs/graph_project_marks.h"
#include "graphs/graph_quantities.h"
#include "graphs/graph_settings.h"
#include "graphs/graph_window_layout.h"
#include "graphs/gui/graph_chart_widget.h"
#include "graphs/gui/graph_options_dialog.h"
#include "graphs/plotted_series.h"

namespace vesk {
namespace {

constexpr int FrameMargin = 6;  // logical pixels around the Point ID frame

// Integer division truncates, so any twips left over beyond a whole pixel are dropped.
int Pixels(int twips) {
    return twips / TwipsPerPixel;
}

}  // namespace

GraphWindow::GraphWindow(Workspace& ws, QWidget* owner)
    : QMainWindow(owner, OwnedWindowFlags()), ws_(ws), owner_(owner) {
    // The window deletes itself on close, so no raw pointer to it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmGraph");
    setWindowTitle("Graph");
    WindowKeys::setHelpTopic(this, QStringLiteral("Graphs.htm"));
    WindowKeys::closeOnEscape(this);
    // A graph from the main window's menu keeps the main window disabled while
    // it is open; the results windows stay usable beside their graphs.
    if (owner && ws.Graph.GraphOwner == "frmMain") setWindowModality(Qt::WindowModal);

    auto* body = new QWidget(this);
    setCentralWidget(body);
    chart_ = new GraphChartWidget(body);
    chart_->setObjectName("graph1");
    buildPointIdFrame();
    buildMenus();
    connect(chart_, &GraphChartWidget::mouseMoved, this, &GraphWindow::identifyPoint);

    // The same twips constant for both sides gives a square minimum size.
    setMinimumSize(Pixels(GraphWindowMinimumTwips), Pixels(GraphWindowMinimumTwips));

    // graphInit prepares ws.Options and the chart for the kind before drawCurve draws with those
    // settings.
    graphInit(ws.Graph.GraphKind);
    drawCurve(ws.Graph.GraphKind);
    // Long legend names (the four curves of the sweeps) would be cut short in
    // a window of the usual width: it opens wide enough to read them.
    const int legendWidth = Pixels(
        WindowWidthForChartTwips(chart_->legendWidthHint() * TwipsPerPixel, FrameMargin * TwipsPerPixel));
    // At least 760 by 580 pixels, wider only when the legend needs more.
    ResizeWithinScreen(this, std::max(760, legendWidth), 580);
}

void GraphWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Print", this, &GraphWindow::printGraph);
    file->addAction("Print Pre&view...", this, &GraphWindow::previewGraph);
    file->addAction("&Export", this, &GraphWindow::exportCurves);
    file->addAction("&Save Picture...", this, &GraphWindow::savePicture);
    file->addSeparator();
    file->addAction("E&xit", this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->addAction("&Copy ", QKeySequence("Ctrl+C"), this, &GraphWindow::copyChart);
    QMenu* options = menuBar()->addMenu("&Options");
    pointIdAction_ = options->addAction("&Point ID");
    pointIdAction_->setCheckable(true);
    pointIdAction_->setChecked(true);
    // Hiding the strip hands its height to the chart through layoutChart.
    connect(pointIdAction_, &QAction::toggled, this, [this](bool on) {
        frame1_->setVisible(on);
        layoutChart();
    });
    options->addAction("Basic &Options", this, &GraphWindow::openOptions);
}

void GraphWindow::buildPointIdFrame() {
    frame1_ = new QGroupBox("Point ID", centralWidget());
    frame1_->setObjectName("Frame1");
    auto* row = new QHBoxLayout(frame1_);
    // Adds a caption and a value label to the strip; the caption can be handed back so that
    // graphInit can rename it for each kind.
    auto addPair = [&](const char* caption, const char* name, int stretch, QLabel** captionLabel = nullptr) {
        auto* captionText = new QLabel(caption, frame1_);
        captionText->setObjectName(QString(name) + "Caption");
        if (captionLabel) *captionLabel = captionText;
        row->addWidget(captionText);
        auto* value = new QLabel(frame1_);
        value->setObjectName(name);
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance("00000.00"));
        row->addWidget(value, stretch);
        return value;
    };
    lblX_ = addPair("X-coord:", "lblX", 1, &xCaption_);
    lblSF_ = addPair("Stability Fact:", "lblSF", 1, &yCaption_);
    lblCurve_ = addPair("Curve:", "lblCurve", 3);
}

void GraphWindow::layoutChart() {
    QWidget* body = centralWidget();
    int top = FrameMargin;
    // isHidden rather than isVisible, so the check also holds before the window is shown, when no
    // child counts as visible yet.
    if (!frame1_->isHidden()) {
        frame1_->setGeometry(FrameMargin, FrameMargin, body->width() - 2 * FrameMargin,
                             frame1_->sizeHint().height());
        // QRect::bottom is the last row inside the rectangle, hence the + 1: a strip at y 6 that
        // is 40 high ends at 45, so the chart starts at 52.
        top = frame1_->geometry().bottom() + 1 + FrameMargin;
    }
    // The chart fills the window but for a strip at the right and the bottom,
    // measured on the whole window as the window's size is.
    const QRect outer = frameGeometry();
    // frameGeometry includes the window frame, so the chart's extent is computed on the outer
    // size, converted to twips and back to pixels.
    const ChartExtent extent = ChartExtentTwips(outer.width() * TwipsPerPixel, outer.height() * TwipsPerPixel,
                                                FrameMargin * TwipsPerPixel, top * TwipsPerPixel);
    chart_->setGeometry(FrameMargin, top, Pixels(extent.Width), Pixels(extent.Height));
}

void GraphWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutChart();
}

void GraphWindow::graphInit(int kind) {
    // Each setOverrideCursor here is paired with restoreOverrideCursor at the end; an early return
    // between them would leave the wait cursor showing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    kind_ = kind;
    PrepareGraphSettings(ws_.Options, ws_.Graph, ws_.Header.UnitSystem, kind);
    xCaption_->setText(QString::fromStdString(GraphXQuantity(kind, ws_.Header.UnitSystem) + ":"));
    yCaption_->setText(QString::fromStdString(GraphYQuantity(kind, ws_.Header.UnitSystem) + ":"));
    chart_->graphInit(ws_.Options, kind);
    QApplication::restoreOverrideCursor();
}

void GraphWindow::drawCurve(int kind) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    kind_ = kind;
    // Records the drawn kind in the graph data as well as in kind_, so both name the same kind
    // after each redraw.
    ws_.Graph.GraphKind = static_cast<int16_t>(kind);
    // The manual asks the user to compare the project with the curves.
    const GraphProjectMarks marks = ProjectMarksOf(ws_, kind);
    chart_->markProject(marks.X, marks.Y);
    chart_->drawCurve(PlotSeries(ws_.graphView()), ws_.Options);
    QApplication::restoreOverrideCursor();
}

void GraphWindow::clearGraph() {
    chart_->clearGraph();
    // Keeps the graph data's series count in step with the now empty chart.
    ws_.Graph.GraphSeriesCount = 0;
}

void GraphWindow::captureChartState() {
    StoreChartState(ws_.Options, kind_, chart_->chartState());
}

void GraphWindow::identifyPoint(QPointF viewPosition) {
    const PointHit hit = chart_->pointAt(viewPosition);
    // Away from every point, the labels keep the last identified values; only the cursor goes back
    // to normal.
    if (!hit.within(PointIdRadius)) {
        chart_->viewport()->unsetCursor();
        return;
    }
    // Within the radius, the hit's series and point indices index the chart's curves directly; y
    // goes to lblSF_, whose caption graphInit set to the kind's Y quantity.
    const PlottedSeries& curve = chart_->curves()[static_cast<size_t>(hit.Series)];
    const auto& [x, y] = curve.Points[static_cast<size_t>(hit.Point)];
    lblSF_->setText(QString::fromStdString(FormatNumber(y, "##0.00")));
    lblX_->setText(QString::fromStdString(FormatNumber(x, "##0.00")));
    lblCurve_->setText(QString::fromStdString(curve.Name));
    chart_->viewport()->setCursor(Qt::CrossCursor);
}

void GraphWindow::openOptions() {
    // The dialog copies ws.Options, so the chart's current state must be stored in them first.
    captureChartState();
    GraphOptionsDialog dialog(ws_, kind_, this);
    connect(&dialog, &GraphOptionsDialog::helpRequested, this, &GraphWindow::clearGraph);
    // The chart takes the stored choice in the same step as the settings: a
    // focus loss of this window, which stores the chart's state, may arrive
    // at any time around the dialog, even after OK, and must find the chart
    // already showing the new choice.
    connect(&dialog, &GraphOptionsDialog::stored, this,
            [this] { chart_->applySettings(ws_.Options, kind_); });
    dialog.exec();
    // Runs whether the dialog was accepted or cancelled, so the chart always ends on the settings
    // in ws.Options.
    chart_->applySettings(ws_.Options, kind_);
}

void GraphWindow::printGraph() {
    QPrinter printer(QPrinter::HighResolution);
    // A graph is wider than high: across the page, which it fills.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    // A cancelled printer dialog prints nothing and adds no history line.
    if (dialog.exec() != QDialog::Accepted) return;
    printOn(printer);
}

bool GraphWindow::drawPage(QPrinter& printer) {
    const auto paint = [this](QPainter& painter, const QRectF& target) {
        chart_->paintChartLaidOut(painter, target);
    };
    // Laid out anew to the page's shape, with what was printed when below.
    const QSize page = PageShapedSize(printer, std::max(chart_->width(), 900));
    return PrintPicture(printer, page, paint,
                        PrintFooter(ws_.Header.ProjectTitle, ws_.Header.ProjectFileName));
}

void GraphWindow::printOn(QPrinter& printer) {
    AddHistory(ws_.messenger(), "Printing Graph");
    // Retries the whole page for as long as the error handler answers Retry; any other answer
    // gives up with nothing more printed.
    while (!drawPage(printer)) {
        if (HandleError(ws_.messenger(), ErrorPrinter, ErrorDescription(ErrorPrinter)) != ErrorAction::Retry)
            return;
    }
}

void GraphWindow::previewGraph() {
    // The preview ignores drawPage's result, so a failed page is not reported here.
    PreviewPicturePage(this, [this](QPrinter& page) { drawPage(page); });
}

void GraphWindow::exportCurves() {
    // The export writes the workbook itself: no spreadsheet program needed.
    const QString path =
        AskExportFileName(this, ws_.messenger(), QString::fromStdString(ws_.Options.DataPath));
    // Nothing is exported for an empty path.
    if (!path.isEmpty()) exportTo(path);
}

bool GraphWindow::exportTo(const QString& path) {
    const std::vector<PlottedSeries>& curves = chart_->curves();
    std::string error;
    // Only a .csv suffix, in any letter case, writes CSV; every other suffix, or none, writes an
    // .xlsx workbook.
    const bool ok = QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) == 0
                        ? ExportGraphCsv(curves, path.toStdString(), error)
                        : ExportGraphXlsx(curves, path.toStdString(), error);
    if (!ok) {
        ShowMessage(ws_.messenger(), error, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    ShowMessage(ws_.messenger(), ExportedMessage(curves.size()));
    // The open offer defaults to No; a failed open still returns true, since the file was written.
    if (ShowMessage(ws_.messenger(), "Open the exported file?", MessageButtons::YesNo, MessageIcon::Question,
                    "", MessageAnswer::No) == MessageAnswer::Yes &&
        !OpenWithDesktop(path))
        ShowMessage(ws_.messenger(),
                    "This desktop has no program to open the file; it was written to " + path.toStdString(),
                    MessageButtons::Ok, MessageIcon::Information);
    return true;
}

void GraphWindow::savePicture() {
    const QString path =
        AskPictureFileName(this, ws_.messenger(), QString::fromStdString(ws_.Options.DataPath), "Graph");
    if (path.isEmpty()) return;
    QString error;
    const auto paint = [this](QPainter& painter, const QRectF& target) {
        chart_->paintChart(painter, target);
    };
    // Unlike printing, the picture uses paintChart at the chart's on-screen size rather than a
    // fresh layout.
    if (SavePicture(path, chart_->size(), paint, error))
        AddHistory(ws_.messenger(), "Saving: " + path.toStdString());
    else
        ShowMessage(ws_.messenger(), error.toStdString(), MessageButtons::Ok, MessageIcon::Error);
}

void GraphWindow::copyChart() {
    copyDialogImageToClipboard(chart_);
}

void GraphWindow::changeEvent(QEvent* event) {
    // Whatever the user changed on the chart survives into the next graph.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) captureChartState();
    QMainWindow::changeEvent(event);
}

void GraphWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // A refused close, or an owner already deleted (the QPointer is then null), leaves the owner
    // as it is.
    if (!event->isAccepted() || !owner_) return;
    owner_->setEnabled(true);
    owner_->activateWindow();
    owner_->setFocus();
}

}  // namespace vesk
