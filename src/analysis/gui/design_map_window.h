#pragma once
#include <QMainWindow>
#include <memory>

#include "analysis/design_map.h"
#include "analysis/gui/design_map_painter.h"

class QComboBox;
class QLabel;
class QPrinter;

namespace vesk {

struct Workspace;
class DesignMapView;
class StudyRunPanel;
class StudyWindowCommands;

// The design map window: the map of two inputs drawn cell by cell while its
// calculations run on worker threads, coloured by the predicted condition of
// a case or by a stability factor; hovering a cell shows its values. A
// progress bar counts the cells and estimates the time left; Cancel stops the
// map after the cells under way and keeps what is done. The rest of the
// program stays usable meanwhile. Closing the window cancels the map and
// waits for the cells under way. File: Print, Save Picture, Export (the batch
// program's columns); Edit: Copy.
class DesignMapWindow : public QMainWindow {
    Q_OBJECT
public:
    // Copies the project and its settings from `ws` (the map does not follow
    // later edits) and starts nothing yet.
    DesignMapWindow(Workspace& ws, const MapAxis& x, const MapAxis& y, QWidget* owner = nullptr);
    ~DesignMapWindow() override;

    // Starts the calculations on a thread of their own (`workers` threads;
    // 0: one per core). Cells arrive on the window's thread one by one.
    void start(int workers = 0);
    // Stops the map after the cells under way (kept). Safe from any thread.
    void cancel();
    bool running() const;

    const DesignMap& map() const { return *map_; }
    const DesignMapPainter& painter() const { return painter_; }
    void setColouring(const DesignMapColouring& colouring);
    QString hoverText() const;

    // The map as a picture of its usual size (Copy and Save Picture).
    QImage picture() const;
    bool savePictureTo(const QString& path);
    // Writes the table of cells: .csv or .xlsx by the suffix.
    bool exportTo(const QString& path);
    void printOn(QPrinter& printer);

signals:
    // From a worker thread, queued to this window: cell `index` is done.
    void cellCalculated(int index);
    // The worker thread has ended (all cells done or the map cancelled).
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void showCell(int index);
    void runEnded();
    void showHover(int xIndex, int yIndex);

    Workspace& ws_;
    std::unique_ptr<DesignMap> map_;
    DesignMapPainter painter_;
    std::unique_ptr<StudyWindowCommands> commands_;
    DesignMapView* view_ = nullptr;
    QComboBox* colourBy_ = nullptr;
    StudyRunPanel* run_ = nullptr;
    QLabel* hover_ = nullptr;
    int hoverX_ = -1, hoverY_ = -1;
};

}  // namespace vesk
