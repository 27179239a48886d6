#include "analysis/gui/design_map_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/design_map_table.h"
#include "analysis/gui/design_map_view.h"
#include "analysis/workspace.h"
#include "base/error_handler.h"
#include "base/gui/export_file_dialog.h"
#include "base/gui/help_window.h"
#include "base/gui/input_helpers.h"
#include "base/gui/owned_window.h"
#include "base/gui/picture_output.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "graphs/table_export.h"

namespace vesk {
namespace {

// "2 min 05 s", "40 s".
QString Duration(qint64 milliseconds) {
    const qint64 seconds = (milliseconds + 500) / 1000;
    if (seconds < 60) return QString::number(seconds) + " s";
    return QString::number(seconds / 60) + " min " + QString::number(seconds % 60).rightJustified(2, '0') +
           " s";
}

// The colourings in the order of the window's list.
DesignMapColouring ColouringAt(int index) {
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

    auto* bottom = new QHBoxLayout;
    progress_ = new QProgressBar(body);
    progress_->setObjectName("progress");
    progress_->setRange(0, map_->cellCount());
    progress_->setValue(0);
    progress_->setFormat("%v of %m cells");
    bottom->addWidget(progress_, 1);
    timeLeft_ = new QLabel(body);
    timeLeft_->setObjectName("timeLeft");
    timeLeft_->setMinimumWidth(timeLeft_->fontMetrics().horizontalAdvance("Cancelled after 00 min 00 s"));
    bottom->addWidget(timeLeft_);
    cancel_ = new QPushButton("Cancel", body);
    cancel_->setEnabled(false);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        cancel();
        cancel_->setEnabled(false);
        updateProgress();
    });
    bottom->addWidget(cancel_);
    layout->addLayout(bottom);

    connect(this, &DesignMapWindow::cellCalculated, this, &DesignMapWindow::showCell, Qt::QueuedConnection);
    if (!map_->axisError().empty()) timeLeft_->setText(QString::fromStdString(map_->axisError()));
    ResizeWithinScreen(this, 1000, 800);
}

DesignMapWindow::~DesignMapWindow() {
    cancel();
    waitForWorker();
}

void DesignMapWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Print", this, &DesignMapWindow::printMap);
    file->addAction("Print Pre&view...", this, &DesignMapWindow::previewMap);
    file->addAction("&Save Picture...", this, &DesignMapWindow::savePicture);
    file->addAction("&Export...", this, &DesignMapWindow::exportMap);
    file->addSeparator();
    file->addAction("E&xit", this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->addAction("&Copy", QKeySequence("Ctrl+C"), this, &DesignMapWindow::copyMap);
    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("Design &Map", this, [this] { showHelpTopic(QStringLiteral("DesignMap.htm"), this); });
}

void DesignMapWindow::start(int workers) {
    if (running() || map_->cellCount() == 0 || map_->cellsDone() > 0) return;
    AddHistory(ws_.messenger(), "Design Map: " + std::to_string(map_->cellCount()) + " cells");
    clock_.start();
    cancel_->setEnabled(true);
    updateProgress();
    DesignMap* map = map_.get();
    worker_ = std::thread([this, map, workers] {
        map->run(workers, [this](const DesignMapCell& c) {
            emit cellCalculated(c.YIndex * static_cast<int>(map_->xValues().size()) + c.XIndex);
        });
        QMetaObject::invokeMethod(this, &DesignMapWindow::runEnded, Qt::QueuedConnection);
    });
}

void DesignMapWindow::cancel() {
    map_->cancel();
}

void DesignMapWindow::waitForWorker() {
    if (worker_.joinable()) worker_.join();
}

void DesignMapWindow::showCell(int index) {
    painter_.markDone(index);
    updateProgress();
    view_->update();
    if (hoverX_ >= 0) showHover(hoverX_, hoverY_);
}

void DesignMapWindow::runEnded() {
    waitForWorker();
    cancel_->setEnabled(false);
    updateProgress();
    view_->update();
    const int failed = map_->count(MapCellStatus::Refused) + map_->count(MapCellStatus::Failed);
    std::string line = "Design Map: " + std::to_string(map_->cellsDone()) + " of " +
                       std::to_string(map_->cellCount()) + " cells calculated";
    if (failed > 0) line += ", " + std::to_string(failed) + " refused or failed";
    AddHistory(ws_.messenger(), line);
    emit finished();
}

void DesignMapWindow::updateProgress() {
    const int done = map_->cellsDone();
    const int total = map_->cellCount();
    progress_->setValue(done);
    if (!running() && done > 0) {
        timeLeft_->setText((map_->cancelled() && done < total ? "Cancelled after " : "Done in ") +
                           Duration(clock_.elapsed()));
    } else if (map_->cancelled()) {
        timeLeft_->setText("Cancelling...");
    } else if (done == 0) {
        timeLeft_->setText("Calculating...");
    } else {
        // The cells so far set the pace of the rest.
        const qint64 left = clock_.elapsed() * (total - done) / done;
        timeLeft_->setText("About " + Duration(left) + " left");
    }
}

void DesignMapWindow::setColouring(const DesignMapColouring& colouring) {
    painter_.setColouring(colouring);
    view_->update();
}

void DesignMapWindow::showHover(int xIndex, int yIndex) {
    hoverX_ = xIndex;
    hoverY_ = yIndex;
    if (xIndex < 0) return;
    hover_->setText(painter_.cellText(painter_.cellShown(xIndex, yIndex)));
}

QString DesignMapWindow::hoverText() const {
    return hover_->text();
}

QImage DesignMapWindow::picture() const {
    const QSize size = DesignMapPainter::logicalSize();
    const qreal ratio = devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter_.paint(painter, QRectF(QPointF(), size));
    return image;
}

void DesignMapWindow::printMap() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    printOn(printer);
}

bool DesignMapWindow::drawPage(QPrinter& printer) {
    const auto paint = [this](QPainter& painter, const QRectF& target) { painter_.paint(painter, target); };
    return PrintPicture(printer, DesignMapPainter::logicalSize(), paint,
                        PrintFooter(ws_.Header.ProjectTitle, ws_.Header.ProjectFileName));
}

void DesignMapWindow::previewMap() {
    PreviewPicturePage(this, [this](QPrinter& page) { drawPage(page); });
}

void DesignMapWindow::printOn(QPrinter& printer) {
    AddHistory(ws_.messenger(), "Printing Design Map");
    while (!drawPage(printer)) {
        if (HandleError(ws_.messenger(), ErrorPrinter, ErrorDescription(ErrorPrinter)) != ErrorAction::Retry)
            return;
    }
}

bool DesignMapWindow::savePictureTo(const QString& path) {
    QString error;
    const auto paint = [this](QPainter& painter, const QRectF& target) { painter_.paint(painter, target); };
    if (!SavePicture(path, DesignMapPainter::logicalSize(), paint, error)) {
        ShowMessage(ws_.messenger(), error.toStdString(), MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    AddHistory(ws_.messenger(), "Saving: " + path.toStdString());
    return true;
}

void DesignMapWindow::savePicture() {
    const QString path =
        AskPictureFileName(this, ws_.messenger(), QString::fromStdString(ws_.Options.DataPath), "DesignMap");
    if (!path.isEmpty()) savePictureTo(path);
}

bool DesignMapWindow::exportTo(const QString& path) {
    // The batch program's table; written once the map has ended, when every
    // cell may be read.
    if (running()) {
        ShowMessage(ws_.messenger(),
                    "The map is still being calculated: export it when it is done or cancelled.",
                    MessageButtons::Ok, MessageIcon::Information, "Design Map");
        return false;
    }
    const ExportTable table = DesignMapTable(*map_);
    std::string error;
    const bool ok = QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) == 0
                        ? ExportTableCsv(table, path.toStdString(), error)
                        : ExportTableXlsx(table, path.toStdString(), "Design Map", error);
    if (!ok) {
        ShowMessage(ws_.messenger(), error, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    AddHistory(ws_.messenger(), "Saving: " + path.toStdString());
    return true;
}

void DesignMapWindow::exportMap() {
    const QString path =
        AskExportFileName(this, ws_.messenger(), QString::fromStdString(ws_.Options.DataPath));
    if (!path.isEmpty()) exportTo(path);
}

void DesignMapWindow::copyMap() {
    QApplication::clipboard()->setImage(picture());
}

void DesignMapWindow::closeEvent(QCloseEvent* event) {
    if (running()) {
        // The cells under way end first: their threads use the map.
        cancel();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitForWorker();
        QApplication::restoreOverrideCursor();
    }
    QMainWindow::closeEvent(event);
}

}  // namespace vesk
