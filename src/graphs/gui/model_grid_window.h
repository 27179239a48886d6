#pragma once
#include <QWidget>

#include "graphs/model_grid_layout.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableView;

namespace vesk {

struct Workspace;
class ModelGridTableModel;

// "Display Grid": the material codes of the two seam rows of the last run's
// stress model, one column per element, each cell in its code's colours, the
// critical pillar edge marked by a strip of cells above the critical seam.
// "Full Grid" shows every element, "Detail Grid" the elements around the
// critical one; the zoom bar sets the font size (1..36).
class ModelGridWindow : public QWidget {
    Q_OBJECT
public:
    // Marker strip colour of the critical pillar edge (0x00BBGGRR).
    static constexpr int32_t EdgeMarkerColour = 0;  // black: stands out in every colour set
    // The line below the controls that says what the letters stand for.
    static constexpr int LegendHeight = 26;

    explicit ModelGridWindow(Workspace& ws, QWidget* parent = nullptr);
    ~ModelGridWindow() override;

    void showFullGrid();
    void showDetailGrid();
    void setZoom(int fontSize);

    const GridElementRange& range() const { return range_; }
    int edgeColumn() const { return edgeColumn_; }
    const ModelGridTableModel& cells() const { return *model_; }
    QTableView* grid() const { return grid_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillGrid(const GridElementRange& range);
    void markCriticalEdge();
    void applyColumnWidths();
    void placeLabels();
    void buildLegend();
    int leftMostVisibleColumn() const;
    bool edgeColumnInViewport() const;

    Workspace& ws_;
    GridElementRange range_;
    int edgeColumn_ = -1;
    GridRowSpan markerRows_;
    int fontSize_ = 6;
    bool placingSuppressed_ = false;

    ModelGridTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* overburdenLabel_ = nullptr;
    QLabel* interburdenLabel_ = nullptr;
    QLabel* edgeLabel_ = nullptr;
    QRadioButton* fullOption_ = nullptr;
    QRadioButton* detailOption_ = nullptr;
    QScrollBar* zoom_ = nullptr;
    QLabel* zoomValue_ = nullptr;
    QLabel* zoomCaption_ = nullptr;
    QLabel* legend_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace vesk
