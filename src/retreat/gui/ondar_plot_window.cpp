/*
 * Shows the retreat layout of one OndarPlotData snapshot in a modal main window that deletes
 * itself on closing. The two public constructors build that snapshot: the input dialog's from the
 * workspace's working copy, the results window's from the run it holds. Both hand it to the third
 * constructor, which builds the picture and menus, sets the first size and draws. Every draw
 * rebuilds the painter from the snapshot, the workspace options and the current plot type, and
 * printing, saving and copying paint that same drawing at pictureSize(). resizeEvent and
 * changeEvent hold the window to its proportions, and closeEvent gives the opener back its focus.
 */
#include "retreat/gui/ondar_plot_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "analysis/workspace.h"
#include "base/gui/owned_window.h"
#include "base/gui/picture_output.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "retreat/gui/ondar_layout_view.h"
#include "retreat/gui/ondar_parameters_dialog.h"
#include "retreat/gui/ondar_results_window.h"

namespace vesk {

namespace {

// 510 twips at 15 twips per logical pixel.
constexpr int kHeightOverWidth = 34;

// The working copy, the project unit system and the stored retreat results, in the member order of
// OndarPlotData.
OndarPlotData FromWorkspace(const Workspace& ws) {
    return {ws.OndarWork, ws.Header.UnitSystem, ws.Ondar};
}

// Falls back to 900 pixels when there is no primary screen, so the sizes below stay defined.
int ScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().height() : 900;
}

}  // namespace

OndarPlotWindow::OndarPlotWindow(Workspace& ws, OndarParametersDialog* dialog)
    : OndarPlotWindow(ws, dialog, OndarPlotOrigin::InputDialog, FromWorkspace(ws)) {}

// A null results window falls back to the workspace's copies while the origin stays ResultsWindow;
// otherwise the plot data is taken from the run that window shows.
OndarPlotWindow::OndarPlotWindow(Workspace& ws, OndarResultsWindow* results)
    : OndarPlotWindow(ws, results, OndarPlotOrigin::ResultsWindow,
                      results != nullptr
                          ? OndarPlotData{results->runWork(), results->runUnitSystem(), results->runResults()}
                          : FromWorkspace(ws)) {}

OndarPlotWindow::OndarPlotWindow(Workspace& ws, QWidget* opener, OndarPlotOrigin origin, OndarPlotData data)
    : QMainWindow(opener, OwnedWindowFlags()),
      ws_(ws),
      opener_(opener),
      origin_(origin),
      data_(std::move(data)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The opener cannot be used while this window is open; closeEvent re-enables it and gives it
    // the focus.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle("View Plots");
    WindowKeys::closeOnEscape(this);
    WindowKeys::setHelpTopic(this, QStringLiteral("Results.htm"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    picture_ = new OndarLayoutView(this);
    picture_->setObjectName("picture");
    setCentralWidget(picture_);
    buildMenus();

    // Height is 85% of the available screen height, capped at 820, and the width is 34 less. A
    // 900-pixel screen gives 765 and so 731×765; a 1080-pixel screen gives 918, capped to 820×786.
    const int height = std::min(ScreenHeight() * 85 / 100, 820);
    resize(height - kHeightOverWidth, height);
    draw();
    // Checked after draw(), because the layout's validity is only known once the painter has been
    // built.
    if (!picture_->drawing().layout().valid()) ShowMessage(ws_.messenger(), "Invalid Pillar Dimensions");
}

OndarPlotWindow::~OndarPlotWindow() = default;

void OndarPlotWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    QAction* print = file->addAction("&Print");
    QAction* save = file->addAction("&Save Picture...");
    file->addSeparator();
    QAction* exit = file->addAction("E&xit");
    QMenu* edit = menuBar()->addMenu("&Edit");
    QAction* copy = edit->addAction("&Copy");
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(print, &QAction::triggered, this, &OndarPlotWindow::print);
    connect(save, &QAction::triggered, this, &OndarPlotWindow::askAndSavePicture);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(copy, &QAction::triggered, this, &OndarPlotWindow::copyPicture);

    QMenu* settings = menuBar()->addMenu("&Settings");
    settings->setToolTipsVisible(true);
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const bool fromResults = origin_ == OndarPlotOrigin::ResultsWindow;
    for (int t = 1; t <= OndarPlotTypeCount; ++t) {
        const auto type = static_cast<OndarPlotType>(t);
        QString caption = OndarPlotName(type);
        // Each item its letter: the first letter of a word no other item starts with.
        constexpr char letters[] = {' ', 'P', 'U', 'L', 'A', 'T'};
        caption.insert(caption.indexOf(QLatin1Char(letters[t])), QLatin1Char('&'));
        QAction* action = settings->addAction(caption);
        action->setCheckable(true);
        group->addAction(action);
        // The retreat model gives the average stresses of the whole active
        // mining zone only; a value per pillar would have to be invented, so
        // the two per-pillar stress plots stay off.
        action->setEnabled(fromResults && OndarPlotHasValues(type));
        if (!OndarPlotHasValues(type))
            action->setToolTip(
                "The retreat method computes the average stresses of the active mining zone "
                "(see the report), not the stress of each pillar");
        connect(action, &QAction::triggered, this, [this, type] { setPlotType(type); });
        // typeActions_ is zero-based, while types start at 1.
        typeActions_[static_cast<size_t>(t - 1)] = action;
    }
    // Only the results window's menu starts with the first type checked; from the input dialog
    // nothing is checked.
    if (fromResults) typeActions_[0]->setChecked(true);
}

QAction* OndarPlotWindow::plotTypeAction(OndarPlotType type) const {
    const int t = static_cast<int>(type);
    return t >= 1 && t <= OndarPlotTypeCount ? typeActions_[static_cast<size_t>(t - 1)] : nullptr;
}

void OndarPlotWindow::setPlotType(OndarPlotType type) {
    // A type without values leaves both the plot type and the checked item unchanged.
    if (!OndarPlotHasValues(type)) return;
    plotType_ = type;
    // A disabled item is not checked, so a call made when the window came from the input dialog
    // redraws without checking anything.
    if (QAction* action = plotTypeAction(type); action != nullptr && action->isEnabled())
        action->setChecked(true);
    draw();
}

void OndarPlotWindow::draw() {
    // ws_.Options is read on every draw, so option changes show at the next draw, while the data
    // stays the snapshot.
    picture_->setDrawing(
        OndarLayoutPainter::forPlot(data_.Work, data_.UnitSystem, ws_.Options, data_.Results, plotType_));
}

QSize OndarPlotWindow::proportioned(QSize size) {
    // Width decides here: 700×600 gives 700 + 34 = 734 > 600, so the result is 700×734. For
    // 600×700, 634 is not more than 700, so the height decides and the result is 666×700.
    if (size.width() + kHeightOverWidth > size.height())
        return {size.width(), size.width() + kHeightOverWidth};
    return {size.height() - kHeightOverWidth, size.height()};
}

void OndarPlotWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Maximised and full-screen states are left alone here; changeEvent turns a maximise back into
    // a normal window.
    if (isMaximized() || isFullScreen()) return;
    QSize wanted = proportioned(size());
    // Taller than the screen: the screen's height decides.
    if (wanted.height() > ScreenHeight()) wanted = proportioned({0, ScreenHeight()});
    // Asked once; a size the window system keeps instead is accepted, so
    // that the two never take turns.
    if (wanted == size() || wanted == lastRequested_) return;
    // Remembered so that a refused request is not sent again on the next resize.
    lastRequested_ = wanted;
    resize(wanted);
}

void OndarPlotWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMaximized()) return;
    // A maximised window comes back as a tall window of the proportions.
    QTimer::singleShot(0, this, [this] {
        showNormal();
        const int height = ScreenHeight() * 9 / 10;
        resize(height - kHeightOverWidth, height);
    });
}

void OndarPlotWindow::closeEvent(QCloseEvent* event) {
    // The QPointer is null once the opener has been deleted, and then nothing is handed back.
    if (!opener_.isNull()) {
        opener_->setEnabled(true);
        opener_->activateWindow();
        opener_->setFocus();
    }
    QMainWindow::closeEvent(event);
}

QSize OndarPlotWindow::pictureSize() const {
    // A window not shown yet has not laid out its picture: the room below
    // the menu bar.
    if (picture_->isVisible()) return picture_->size();
    return {width(), height() - menuBar()->sizeHint().height()};
}

bool OndarPlotWindow::printOn(QPrinter& printer) const {
    const OndarLayoutPainter& drawing = picture_->drawing();
    return PrintPicture(printer, pictureSize(), [&drawing](QPainter& painter, const QRectF& target) {
        drawing.paint(painter, target);
    });
}

void OndarPlotWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Vesk layout plot");
    QPrintDialog dialog(&printer, this);
    // A cancelled dialog and a failed print both log "Printing aborted".
    if (dialog.exec() != QDialog::Accepted || !printOn(printer)) {
        AddHistory(ws_.messenger(), "Printing aborted");
        return;
    }
    AddHistory(ws_.messenger(), "Plot printed");
}

bool OndarPlotWindow::savePicture(const QString& path, QString& error) const {
    const OndarLayoutPainter& drawing = picture_->drawing();
    return SavePicture(
        path, pictureSize(),
        [&drawing](QPainter& painter, const QRectF& target) { drawing.paint(painter, target); }, error);
}

void OndarPlotWindow::askAndSavePicture() {
    const QString path = AskPictureFileName(this, ws_.messenger(),
                                            QString::fromStdString(ws_.Paths.UserDataFolder), "OndarLayout");
    // An empty path means the user cancelled the file choice.
    if (path.isEmpty()) return;
    QString error;
    if (!savePicture(path, error)) {
        ShowMessage(ws_.messenger(), error.toStdString(), MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    AddHistory(ws_.messenger(), "Saving: " + path.toStdString());
}

void OndarPlotWindow::copyPicture() const {
    // Drawn afresh at the screen's pixel ratio rather than grabbed.
    const qreal ratio = devicePixelRatioF();
    const QSize size = pictureSize();
    // The image is sized in device pixels: a 500×400 picture at ratio 2 gives 1000×800.
    // setDevicePixelRatio lets the painting below still use 500×400 logical coordinates. The white
    // fill gives the image a defined background.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        // The painter is scoped so that it has finished with the image before the image goes to
        // the clipboard.
        QPainter painter(&image);
        picture_->drawing().paint(painter, QRectF(QPointF(0, 0), size));
    }
    QApplication::clipboard()->setImage(image);
}

}  // namespace vesk
