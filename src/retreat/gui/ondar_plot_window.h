#pragma once
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>

#include "project/ondar_params.h"
#include "retreat/ondar_model_state.h"
#include "retreat/ondar_plot_text.h"

class QAction;
class QPrinter;

namespace vesk {

struct Workspace;
class OndarLayoutView;
class OndarParametersDialog;
class OndarResultsWindow;

// Who opened the plot window; it hands the focus back there on closing.
enum class OndarPlotOrigin { InputDialog = 1, ResultsWindow = 2 };

// What the plots show: the working copy in project units and, for the
// strength and capacity plots, the run's results in the report's units.
struct OndarPlotData {
    OndarParams Work;
    int16_t UnitSystem = 0;
    OndarModelState Results;
};

// "View Plots": the retreat layout drawn to scale with a value on the pillars
// of selected rows. Opened from the input dialog it shows the pillar
// dimensions only (the plot types are disabled); from the results window the
// plot type is chosen in "&Settings". The window is modal to its opener and
// deletes itself on closing.
class OndarPlotWindow : public QMainWindow {
    Q_OBJECT
public:
    // From the input dialog's View: the working copy the dialog just filled.
    OndarPlotWindow(Workspace& ws, OndarParametersDialog* dialog);
    // From the results window's View Plots: the run that window shows.
    OndarPlotWindow(Workspace& ws, OndarResultsWindow* results);
    OndarPlotWindow(Workspace& ws, QWidget* opener, OndarPlotOrigin origin, OndarPlotData data);
    ~OndarPlotWindow() override;

    OndarPlotOrigin origin() const { return origin_; }
    OndarPlotType plotType() const { return plotType_; }
    // Checks the type alone and draws it (types without values are refused).
    void setPlotType(OndarPlotType type);
    QAction* plotTypeAction(OndarPlotType type) const;
    OndarLayoutView* picture() const { return picture_; }

    // The window keeps its height 510 twips (34 logical pixels) above its
    // width; the larger of width + 34 and height decides.
    static QSize proportioned(QSize size);

    bool savePicture(const QString& path, QString& error) const;
    void copyPicture() const;
    bool printOn(QPrinter& printer) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QSize pictureSize() const;
    void draw();
    void print();
    void askAndSavePicture();

    Workspace& ws_;
    QPointer<QWidget> opener_;
    OndarPlotOrigin origin_;
    OndarPlotData data_;
    OndarPlotType plotType_ = OndarPlotType::PillarDimensions;
    OndarLayoutView* picture_ = nullptr;
    std::array<QAction*, OndarPlotTypeCount> typeActions_{};
    QSize lastRequested_;
};

}  // namespace vesk
