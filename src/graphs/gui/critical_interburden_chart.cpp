/*
 * Opens a fixed-size chart window that builds one InterburdenChartPainter from the workspace when
 * it is constructed and shows it in a white child picture box. The screen, the saved files, the
 * printer and the clipboard all draw through that same painter, so the picture does not change
 * after the window opens. The retreat case is built only when the run's interaction results flag
 * one. Saves report their outcome through the workspace messenger. PlaceBelow stacks this chart
 * under a results window on that window's screen.
 */
#include "graphs/gui/critical_interburden_chart.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "analysis/workspace.h"
#include "base/dialog_input.h"
#include "base/gui/owned_window.h"
#include "base/gui/picture_output.h"
#include "base/gui/save_file_dialog.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"

namespace vesk {
namespace {

// Each case pairs a stage's critical interburden and allowable stress with that stage's total
// stress.
InterburdenChartInputs DevelopmentInputs(const Workspace& ws) {
    return {ws.Interaction.CriticalInterburdenDev, ws.Interaction.AllowableStressDev,
            ws.Stress.DevTotalStress};
}

InterburdenChartInputs RetreatInputs(const Workspace& ws) {
    return {ws.Interaction.CriticalInterburdenRet, ws.Interaction.AllowableStressRet,
            ws.Stress.RetreatTotalStress};
}

// Both cases use the run's saved unit system and the painter's fixed zone width; the retreat case
// stays empty when HasRetreatChart is zero.
InterburdenChartPainter MakePainter(const Workspace& ws) {
    const int16_t units = ws.Run.SavedUnitSystem;
    const double q = InterburdenChartPainter::ZoneWidth;
    std::optional<InterburdenChartCase> retreat;
    if (ws.Interaction.HasRetreatChart != 0) retreat = MakeInterburdenChartCase(RetreatInputs(ws), units, q);
    return InterburdenChartPainter(MakeInterburdenChartCase(DevelopmentInputs(ws), units, q), retreat);
}

// The window's white picture box.
class ChartPictureBox : public QWidget {
public:
    // Sized once to the painter's logical size, which is the same size used for saving and
    // copying.
    ChartPictureBox(const InterburdenChartPainter& painter, QWidget* parent)
        : QWidget(parent), painter_(painter) {
        setObjectName("picMain");
        setFixedSize(painter.logicalSize());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter_.paint(painter, QRectF(rect()));
    }

private:
    const InterburdenChartPainter& painter_;
};

}  // namespace

// MakePainter reads the constructor's ws argument, and painter_ is ready before the picture box
// takes a reference to it.
CriticalInterburdenChart::CriticalInterburdenChart(Workspace& ws, QWidget* parent)
    : QMainWindow(parent, OwnedWindowFlags()), ws_(ws), painter_(MakePainter(ws)) {
    setWindowTitle(QStringLiteral("Vesk"));
    WindowKeys::setHelpTopic(this, QStringLiteral("Results.htm#critical-interburden"));
    WindowKeys::closeOnEscape(this);
    // Qt deletes the window once it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(new ChartPictureBox(painter_, this));
    buildMenus();
    // Together with the picture box's fixed size, this stops the window from being resized away
    // from the chart.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

CriticalInterburdenChart::~CriticalInterburdenChart() = default;

void CriticalInterburdenChart::buildMenus() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    // The lambda drops the path that savePlot returns.
    options->addAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                       [this] { savePlot(); });
    options->addAction(QStringLiteral("Save &As..."), this, &CriticalInterburdenChart::askAndSave);
    options->addAction(QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), this,
                       &CriticalInterburdenChart::askAndPrint);
    options->addSeparator();
    options->addAction(QStringLiteral("&Close"), this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), this,
                    &CriticalInterburdenChart::copyToClipboard);
}

// Builds "plot.bmp" beside the settings file. It returns an empty string when the replace question
// is declined or the save fails, and the path when the save works.
QString CriticalInterburdenChart::savePlot() {
    const QString folder = QFileInfo(QString::fromStdString(ws_.Paths.IniFileName)).absolutePath();
    const QString path = QDir::cleanPath(folder + QStringLiteral("/plot.bmp"));
    // The name is fixed: the picture of an earlier project may stand there.
    if (!MayReplaceFile(ws_.messenger(), path, QStringLiteral("Save"))) return {};
    QString error;
    if (!saveAs(path, error)) {
        ShowMessage(ws_.messenger(), "Error occurred: " + error.toStdString(), MessageButtons::Ok,
                    MessageIcon::Error);
        return {};
    }
    ShowMessage(ws_.messenger(), "File saved to " + path.toStdString());
    return path;
}

bool CriticalInterburdenChart::saveAs(const QString& path, QString& error) const {
    const InterburdenChartPainter& picture = painter_;
    // The painter is passed as a drawing callback, together with the device pixel ratio (at least
    // 1).
    return SavePicture(
        path, picture.logicalSize(),
        [&picture](QPainter& painter, const QRectF& target) { picture.paint(painter, target); }, error,
        std::max<qreal>(1.0, devicePixelRatioF()));
}

void CriticalInterburdenChart::askAndSave() {
    const QString folder = QFileInfo(QString::fromStdString(ws_.Paths.IniFileName)).absolutePath();
    const QString path = AskPictureFileName(this, ws_.messenger(), folder, QStringLiteral("plot"));
    // An empty path from the dialog stops here with no message.
    if (path.isEmpty()) return;
    QString error;
    if (saveAs(path, error))
        ShowMessage(ws_.messenger(), "File saved to " + path.toStdString());
    else
        ShowMessage(ws_.messenger(), "Error occurred: " + error.toStdString(), MessageButtons::Ok,
                    MessageIcon::Error);
}

void CriticalInterburdenChart::print(QPrinter& printer) const {
    const InterburdenChartPainter& picture = painter_;
    PrintPicture(printer, picture.logicalSize(),
                 [&picture](QPainter& painter, const QRectF& target) { picture.paint(painter, target); });
}

void CriticalInterburdenChart::askAndPrint() {
    // HighResolution makes the printer use the device's own resolution rather than the screen's.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Vesk critical interburden"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    print(printer);
}

void CriticalInterburdenChart::copyToClipboard() const {
    // Example: with a ratio of 2, a 600x400 logical chart gives a 1200x800 image, and
    // setDevicePixelRatio lets the painter keep working in logical units.
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatioF());
    QImage image(painter_.logicalSize() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // Format_RGB32 has no alpha, so the image is filled white first to give the chart its
    // background.
    image.fill(Qt::white);
    {
        // The inner scope ends the QPainter before the image goes to the clipboard.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter_.paint(painter, QRectF(QPointF(0, 0), painter_.logicalSize()));
    }
    QApplication::clipboard()->setImage(image);
}

void CriticalInterburdenChart::PlaceBelow(QWidget& resultsWindow, QWidget& chart) {
    QScreen* screen = resultsWindow.screen();
    // With no screen, neither window is moved.
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QRect resultsFrame = resultsWindow.frameGeometry();
    // The chart may not have its frame yet: it gets the one the window
    // manager gave the results window.
    const int decoration = resultsFrame.height() - resultsWindow.height();
    const StackedPlacement placed =
        StackBelow(available.height(), resultsFrame.height(), resultsWindow.height(),
                   chart.height() + decoration, MinResultsHeight);
    // Keeps the frame's left edge on the screen: with an available width of 0..1919 and an
    // 800-wide frame, left is clamped to 0..1120.
    const int left = std::clamp(resultsFrame.left(), available.left(),
                                std::max(available.left(), available.right() + 1 - resultsFrame.width()));
    // resize sets the client height, which StackBelow gave without the frame.
    resultsWindow.resize(resultsWindow.width(), placed.ResultsHeight);
    // Frame positions, as the window manager places them. The results window
    // may keep more height than asked (its least size): the chart goes below
    // what it really has, as far as the screen allows.
    const int resultsTop = available.top() + placed.ResultsTop;
    resultsWindow.move(left, resultsTop);
    // The frame's top plus the client height the window really kept, plus the decoration, is the
    // bottom of the results frame.
    const int below = resultsTop + resultsWindow.height() + decoration;
    const int lowest = available.bottom() + 1 - (chart.height() + decoration);
    // Limited to lowest so the chart's frame ends on the screen, and to the available top so a
    // tall chart never starts above the screen.
    chart.move(left, std::max(available.top(), std::min(below, lowest)));
}

}  // namespace vesk
