/*
 * Runs a DesignMap through a StudyRunPanel and redraws the map as its cells finish. A worker's
 * callback emits cellCalculated with the cell's row-major index. The queued connection delivers it
 * to showCell on the window's thread, which marks the cell done in the painter before repainting,
 * so drawing and the hover line read only finished cells. The view, prints and pictures all go
 * through the one painter_. The run is stopped in closeEvent and again in the destructor before
 * the map goes.
 */
#include "analysis/gui/design_map_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/design_map_table.h"
#include "analysis/gui/design_map_view.h"
#include "analysis/gui/study_run_panel.h"
#include "analysis/gui/study_window_commands.h"
#include "analysis/workspace.h"
#include "base/gui/input_helpers.h"
#include "base/gui/owned_window.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "graphs/table_export.h"

namespace vesk {
namespace {

// The colourings in the order of the window's list.
DesignMapColouring ColouringAt(int index) {
    // Items 0 to 3 are conditions, alternating without and with supplemental support, and items 4
    // and 5 are the stability factors. For example, index 3 gives the second case with support and
    // index 4 gives Development by factor. This must follow the order of the list filled in the
    // constructor.
    const MapCase which = index == 0 || index == 1 || index == 4 ? MapCase::Development : MapCase::SecondCase;
    return {which, index == 1 || index == 3, index >= 4};
}

}  // namespace

DesignMapWindow::DesignMapWindow(Workspace& ws, const MapAxis& x, const MapAxis& y, QWidget* owner)
    : QMainWindow(owner, OwnedWindowFlags()),
      ws_(ws),
      map_(std::make_unique<DesignMap>(ws, x, y)),
      painter_(*map_) {
    map_->includeProjectCell();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmDesignMapWindow");
    setWindowTitle("Design Map");
    WindowKeys::setHelpTopic(this, QStringLiteral("DesignMap.htm#the-map-window"));
    WindowKeys::closeOnEscape(this);
    buildMenus();

    auto* body = new QWidget(this);
    setCentralWidget(body);
    auto* layout = new QVBoxLayout(body);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Colour by:", body));
    colourBy_ = new QComboBox(body);
    colourBy_->setObjectName("colourBy");
    const QString second = painter_.caseName(MapCase::SecondCase);
    colourBy_->addItems({"Development condition", "Development condition with supplemental support",
                         second + " condition", second + " condition with supplemental support",
                         "Development stability factor", second + " stability factor"});
    connect(colourBy_, &QComboBox::currentIndexChanged, this,
            [this](int index) { setColouring(ColouringAt(index)); });
    top->addWidget(colourBy_);
    top->addStretch(1);
    layout->addLayout(top);

    view_ = new DesignMapView(painter_, body);
    connect(view_, &DesignMapView::cellHovered, this, &DesignMapWindow::showHover);
    layout->addWidget(view_, 1);

    hover_ = new QLabel(body);
    hover_->setObjectName("hoverText");
    hover_->setWordWrap(true);
    hover_->setMinimumHeight(2 * hover_->fontMetrics().lineSpacing() + 4);
    hover_->setText("Point at a cell to see its values.");
    layout->addWidget(hover_);

    run_ = new StudyRunPanel("cells", body);
    run_->setTotal(map_->cellCount());
    connect(run_, &StudyRunPanel::ended, this, &DesignMapWindow::runEnded);
    layout->addWidget(run_);

    // Queued so that a cellCalculated emitted on a worker thread runs showCell on the window's
    // thread, where the painter and widgets may be touched.
    connect(this, &DesignMapWindow::cellCalculated, this, &DesignMapWindow::showCell, Qt::QueuedConnection);
    if (!map_->axisError().empty()) run_->setNote(QString::fromStdString(map_->axisError()));
    ResizeWithinScreen(this, 1000, 800);
}

DesignMapWindow::~DesignMapWindow() {
    // The cells under way end before the map goes.
    run_->stop();
}

void DesignMapWindow::buildMenus() {
    const auto paint = [this](QPainter& painter, const QRectF& target) { painter_.paint(painter, target); };
    // Prints and pictures go through the same painter, so they show the window's current
    // colouring.
    commands_ = std::make_unique<StudyWindowCommands>(ws_, *this, paint, DesignMapPainter::logicalSize(),
                                                      "Design Map", "DesignMap");
    commands_->addMenus([this](const QString& path) { exportTo(path); },
                        [this] { QApplication::clipboard()->setImage(picture()); }, "Design &Map",
                        QStringLiteral("DesignMap.htm"));
}

void DesignMapWindow::start(int workers) {
    // Starts at most once: it returns when a run is on, when the map has no cells, or once any
    // cell is done.
    if (running() || map_->cellCount() == 0 || map_->cellsDone() > 0) return;
    AddHistory(ws_.messenger(), "Design Map: " + std::to_string(map_->cellCount()) + " cells");
    DesignMap* map = map_.get();
    StudyRunPanel::Study study;
    study.run = [this, map, workers] {
        map->run(workers, [this](const DesignMapCell& c) {
            // Row-major, as markDone expects: with 20 x values, cell (3, 2) becomes 2 * 20 + 3 =
            // 43. Only the index crosses threads; the cell is read later through the painter.
            emit cellCalculated(c.YIndex * static_cast<int>(map_->xValues().size()) + c.XIndex);
        });
    };
    study.cancel = [map] { map->cancel(); };
    study.done = [map] { return map->cellsDone(); };
    study.cancelled = [map] { return map->cancelled(); };
    study.total = map->cellCount();
    run_->start(study);
}

bool DesignMapWindow::running() const {
    return run_->running();
}

void DesignMapWindow::cancel() {
    map_->cancel();
}

void DesignMapWindow::showCell(int index) {
    // Marked done first so the repaint and hover text below read the finished cell instead of its
    // copy from before the calculation.
    painter_.markDone(index);
    run_->refresh();
    view_->update();
    if (hoverX_ >= 0) showHover(hoverX_, hoverY_);
}

void DesignMapWindow::runEnded() {
    view_->update();
    // Refused and failed cells are counted together, e.g. "Design Map: 380 of 400 cells
    // calculated, 3 refused or failed".
    const int failed = map_->count(MapCellStatus::Refused) + map_->count(MapCellStatus::Failed);
    std::string line = "Design Map: " + std::to_string(map_->cellsDone()) + " of " +
                       std::to_string(map_->cellCount()) + " cells calculated";
    if (failed > 0) line += ", " + std::to_string(failed) + " refused or failed";
    AddHistory(ws_.messenger(), line);
    emit finished();
}

void DesignMapWindow::setColouring(const DesignMapColouring& colouring) {
    painter_.setColouring(colouring);
    view_->update();
}

void DesignMapWindow::showHover(int xIndex, int yIndex) {
    hoverX_ = xIndex;
    hoverY_ = yIndex;
    // Off the map the last text stays, and the stored -1 stops showCell from refreshing the hover.
    if (xIndex < 0) return;
    hover_->setText(painter_.cellText(painter_.cellShown(xIndex, yIndex)));
}

QString DesignMapWindow::hoverText() const {
    return hover_->text();
}

QImage DesignMapWindow::picture() const {
    return commands_->picture();
}

void DesignMapWindow::printOn(QPrinter& printer) {
    commands_->printOn(printer);
}

bool DesignMapWindow::savePictureTo(const QString& path) {
    return commands_->savePictureTo(path);
}

bool DesignMapWindow::exportTo(const QString& path) {
    // The batch program's table; written once the map has ended, when every
    // cell may be read.
    const std::string refusal =
        running() ? "The map is still being calculated: export it when it is done or cancelled." : "";
    return commands_->exportTo(path, refusal, [this](bool csv, const std::string& file, std::string& error) {
        const ExportTable table = DesignMapTable(*map_);
        return csv ? ExportTableCsv(table, file, error) : ExportTableXlsx(table, file, "Design Map", error);
    });
}

void DesignMapWindow::closeEvent(QCloseEvent* event) {
    // Stopped here as well, since the window is deleted on close and the workers must not outlive
    // it.
    run_->stop();
    QMainWindow::closeEvent(event);
}

}  // namespace vesk
