/*
 * Shows the Kavo pillar layout plot, with menus to print it, save or copy it as a picture, and
 * switch among the five plot modes. One KavoPlotPainter is built from the workspace's KavoWork
 * when the window is made. The screen, the printer and the saved picture all draw through
 * paintPlot, at the size of plotArea. The last window's geometry is kept in a function-local
 * static, so the next window this session opens in the same place. Resizing and maximising are
 * pushed back towards a near-square window by deferred single-shot calls. Closing the window
 * re-enables its owner and gives it back the focus.
 */
#include "longwall/gui/kavo_plot_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "analysis/workspace.h"
#include "base/error_handler.h"
#include "base/gui/owned_window.h"
#include "base/gui/picture_output.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"

namespace vesk {
namespace {

// Where the last plot window stood, for the next one in this session.
std::optional<QRect>& LastGeometry() {
    // Empty until the first plot window closes; from then on it keeps the geometry for the rest of
    // the program's run.
    static std::optional<QRect> geometry;
    return geometry;
}

KavoPlotPainter PainterFor(const KavoParams& work) {
    KavoPlotPainter painter(work.EntryWidth, work.CrosscutSpacing, work.NumberOfEntries, work.EntryCenters);
    // Only a value of 1 sets angled crosscuts; any other value leaves every column with square
    // crosscuts at the standard spacing.
    if (work.AdvancedGeometry == 1)
        painter.setAngledCrosscuts(work.PillarCrosscutAngle, work.PillarCrosscutSpacing);
    return painter;
}

}  // namespace

KavoPlotWindow::KavoPlotWindow(Workspace& ws, QWidget* owner, KavoPlotOwner openedBy)
    : QWidget(owner, OwnedWindowFlags()), ws_(ws), owner_(owner), painter_(PainterFor(ws.KavoWork)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("View Plots");
    WindowKeys::closeOnEscape(this);
    WindowKeys::setHelpTopic(this, QStringLiteral("Results.htm"));
    setWindowModality(Qt::WindowModal);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // Starts in pillar-dimensions mode, which needs no run values; this matches the first Settings
    // action, which is checked only when the window is opened from the results window.
    painter_.setPlotContent(KavoPlotMode::PillarDimensions, ws_.Options, ws_.Header.UnitSystem, ws_.Kavo);
    buildMenus(openedBy == KavoPlotOwner::ResultsWindow);

    // With no earlier window, the height is the smaller of 640 and nine tenths of the screen. For
    // example, a 1000-pixel screen gives min(640, 900) = 640 high and 640 - SquareAllowance wide,
    // centred on the screen.
    if (LastGeometry()) {
        setGeometry(*LastGeometry());
    } else {
        const QRect screen = (owner ? owner->screen() : QApplication::primaryScreen())->availableGeometry();
        const int height = std::min(640, screen.height() * 9 / 10);
        resize(height - SquareAllowance, height);
        move(screen.center() - rect().center());
    }
    // The window still opens; paint draws nothing when the layout is not drawable, because
    // pillarOutlines comes back empty.
    if (!painter_.geometry().drawable()) ShowMessage(ws_.messenger(), "Invalid Pillar Dimensions");
}

KavoPlotWindow::~KavoPlotWindow() = default;

void KavoPlotWindow::buildMenus(bool fromResults) {
    menuBar_ = new QMenuBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar_);
    // The stretch holds the menu bar at the top; the space below it is painted directly, not laid
    // out with widgets.
    layout->addStretch();

    QMenu* file = menuBar_->addMenu("&File");
    connect(file->addAction("&Print"), &QAction::triggered, this, &KavoPlotWindow::print);
    connect(file->addAction("&Save Picture..."), &QAction::triggered, this, &KavoPlotWindow::savePicture);
    file->addSeparator();
    connect(file->addAction("E&xit"), &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar_->addMenu("&Edit");
    QAction* copy = edit->addAction("&Copy");
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &KavoPlotWindow::copyPicture);

    QMenu* settings = menuBar_->addMenu("&Settings");
    auto* group = new QActionGroup(this);
    const char* const names[] = {"&Pillar Dimensions", "&Unit Pillar Strength", "Unit Pillar Strength (&R)",
                                 "Pillar Load Bearing &Cap", "Pillar &Load Bearing Cap (R)"};
    // Action index 0..4 becomes KavoPlotMode 1..5, so the names must stay in enum order; setMode
    // finds its action at mode - 1.
    for (int index = 0; index < 5; ++index) {
        QAction* action = settings->addAction(names[index]);
        action->setCheckable(true);
        action->setActionGroup(group);
        // The run's values exist only when the results window opened the plot.
        action->setEnabled(fromResults);
        action->setChecked(fromResults && index == 0);
        const auto mode = static_cast<KavoPlotMode>(index + 1);
        connect(action, &QAction::triggered, this, [this, mode] { setMode(mode); });
        modeActions_.append(action);
    }
}

void KavoPlotWindow::setMode(KavoPlotMode mode) {
    painter_.setPlotContent(mode, ws_.Options, ws_.Header.UnitSystem, ws_.Kavo);
    // Keeps the checked menu item in step when setMode is reached other than through its own
    // action.
    modeActions_[static_cast<int>(mode) - 1]->setChecked(true);
    update();
}

QRectF KavoPlotWindow::plotArea() const {
    // The area begins just below the menu bar and is inset 4 pixels on each side; print and save
    // use its size, so their copies keep the window's proportions.
    const int top = menuBar_->geometry().bottom() + 1;
    return QRectF(0, top, width(), height() - top).adjusted(4, 4, -4, -4);
}

void KavoPlotWindow::paintPlot(QPainter& painter, const QRectF& area) const {
    painter_.paint(painter, area);
}

void KavoPlotWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPlot(painter, plotArea());
}

void KavoPlotWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resizing from inside the event would fight the window system's own
    // resize; the correction follows once this one is through.
    QTimer::singleShot(0, this, &KavoPlotWindow::keepNearSquare);
}

void KavoPlotWindow::keepNearSquare() {
    if (isMaximized() || isFullScreen()) return;
    const QSize now = size();
    // The larger side wins. For example, 500x640 becomes (640 - SquareAllowance)x640. The resize
    // raises another resizeEvent, whose deferred pass then finds the size as wanted and leaves it.
    const QSize wanted = now.height() > now.width() ? QSize(now.height() - SquareAllowance, now.height())
                                                    : QSize(now.width(), now.width() + SquareAllowance);
    if (wanted != now) resize(wanted);
}

void KavoPlotWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMaximized()) {
        // A maximised plot would not be square: back to a normal window
        // nine tenths of the screen high.
        QTimer::singleShot(0, this, [this] {
            showNormal();
            const int height = screen()->availableGeometry().height() * 9 / 10;
            resize(height - SquareAllowance, height);
        });
    }
}

void KavoPlotWindow::closeEvent(QCloseEvent* event) {
    // Saved before closing, so the next plot window this session opens where this one was.
    LastGeometry() = geometry();
    if (owner_) {
        owner_->setEnabled(true);
        owner_->activateWindow();
        owner_->setFocus();
    }
    QWidget::closeEvent(event);
}

void KavoPlotWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Vesk layout plot");
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Tries the print again each time the error handler answers Retry; any other answer gives up
    // without printing.
    while (!printOn(printer)) {
        if (HandleError(ws_.messenger(), ErrorPrinter, ErrorDescription(ErrorPrinter)) != ErrorAction::Retry)
            return;
    }
}

bool KavoPlotWindow::printOn(QPrinter& printer) const {
    const PicturePainter paint = [this](QPainter& p, const QRectF& area) { paintPlot(p, area); };
    return PrintPicture(printer, plotArea().size().toSize(), paint);
}

void KavoPlotWindow::savePicture() {
    const QString path = AskPictureFileName(this, ws_.messenger(),
                                            QString::fromStdString(ws_.Paths.UserDataFolder), "KavoPlot");
    if (path.isEmpty()) return;
    QString error;
    const PicturePainter paint = [this](QPainter& p, const QRectF& area) { paintPlot(p, area); };
    if (!SavePicture(path, plotArea().size().toSize(), paint, error, devicePixelRatioF()))
        ShowMessage(ws_.messenger(), error.toStdString());
}

void KavoPlotWindow::copyPicture() {
    // grab copies the widget as it shows on the screen, at screen resolution, whereas print and
    // save repaint the plot through paintPlot.
    QApplication::clipboard()->setPixmap(grab(plotArea().toAlignedRect()));
}

}  // namespace vesk
