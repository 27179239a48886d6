#pragma once
#include <QMainWindow>
#include <QString>
#include <memory>

#include "graphs/gui/interburden_chart_painter.h"

class QPrinter;

namespace vesk {

struct Workspace;

// The critical-interburden chart window (caption "Vesk"): the development
// chart of the last run and, when the run had one, the retreat (or tailgate)
// chart, drawn once when the window opens. Fixed size. Menus "Options" (Save,
// Save As, Print, Close) and "Edit" (Copy).
class CriticalInterburdenChart : public QMainWindow {
    Q_OBJECT
public:
    CriticalInterburdenChart(Workspace& ws, QWidget* parent = nullptr);
    ~CriticalInterburdenChart() override;

    // Places the shown chart right below the shown results window, both with
    // the results window's left edge, the pair centred vertically on the
    // screen; on a screen too low for both the results window gives up
    // height (StackBelow), so that both stay wholly on the screen.
    static constexpr int MinResultsHeight = 320;
    static void PlaceBelow(QWidget& resultsWindow, QWidget& chart);

    const InterburdenChartPainter& picture() const { return painter_; }

    // "Save": "plot.bmp" in the settings file's folder, then the message
    // "File saved to " + path. Returns the path ("" when the save failed).
    QString savePlot();
    // Any of .png, .bmp, .svg, .pdf.
    bool saveAs(const QString& path, QString& error) const;
    void print(QPrinter& printer) const;
    void copyToClipboard() const;

private:
    void askAndSave();
    void askAndPrint();
    void buildMenus();

    Workspace& ws_;
    InterburdenChartPainter painter_;
};

}  // namespace vesk
