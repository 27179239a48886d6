#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

#include "longwall/gui/kavo_plot_painter.h"

class QAction;
class QMenuBar;
class QPrinter;

namespace vesk {

struct Workspace;

// Who opened the plot window: the input dialog's "&View" (pillar sizes only)
// or the results window's "&View Plots" (the run's strengths and capacities
// as well).
enum class KavoPlotOwner { InputDialog = 1, ResultsWindow = 2 };

// "View Plots": the longwall pillar system of the working copy in plan, to
// scale, with the dimension lines the longwall options ask for, a label in
// every pillar of the fourth row and a caption. From the results window the
// "&Settings" menu chooses what the labels show; from the input dialog only
// the pillar sizes are offered. The window keeps itself near square, prints,
// saves and copies its picture, and blocks its owner until it closes, when
// the owner gets the focus back. It deletes itself when closed.
class KavoPlotWindow : public QWidget {
    Q_OBJECT
public:
    // The height a window has over its width so that the drawing below the
    // menu bar stays about square (510 twips).
    static constexpr int SquareAllowance = 34;

    KavoPlotWindow(Workspace& ws, QWidget* owner, KavoPlotOwner openedBy);
    ~KavoPlotWindow() override;

    KavoPlotMode mode() const { return painter_.mode(); }
    // A "&Settings" entry: the labels and caption of `mode`, redrawn.
    void setMode(KavoPlotMode mode);
    // The five "&Settings" entries in mode order.
    const QList<QAction*>& modeActions() const { return modeActions_; }
    const KavoPlotPainter& plotPainter() const { return painter_; }

    // The window's drawing area, and the drawing itself into any area (the
    // printer, a saved picture, the clipboard use the same routine).
    QRectF plotArea() const;
    void paintPlot(QPainter& painter, const QRectF& area) const;
    // "&Print" once the printer is chosen: the drawing on one page at the
    // printer's resolution. False when the printer failed.
    bool printOn(QPrinter& printer) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus(bool fromResults);
    void keepNearSquare();
    void print();
    void savePicture();
    void copyPicture();

    Workspace& ws_;
    QPointer<QWidget> owner_;
    KavoPlotPainter painter_;
    QMenuBar* menuBar_ = nullptr;
    QList<QAction*> modeActions_;
};

}  // namespace vesk
