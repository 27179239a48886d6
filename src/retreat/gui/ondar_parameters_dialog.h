#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <cstdint>

#include "project/ondar_params.h"
#include "retreat/ondar_input_checks.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

namespace vesk {

struct Workspace;
struct VeskParams;
class OndarResultsWindow;
class OndarSketchWidget;
class OndarLayoutView;

// "Ondar Parameters": the retreat inputs of the project. The dialog edits a
// copy of the stored record in its fields and stores it only on OK; View and
// Results copy the fields into the working record for their runs. The
// automatic AMZ breadth, pressure arch factor and extraction ratios follow
// the fields as the user types, and the layout sketch follows the loading
// condition, the leave rows and the values.
class OndarParametersDialog : public QDialog {
    Q_OBJECT
public:
    // Where the multiple-seam geometry of the undermining check and of a
    // Results run comes from: the stored copy when the dialog is opened from
    // the main window, the working copy when the geometry dialog has just
    // put its fields there before opening this one.
    enum class GeometrySource { Stored, Working };

    OndarParametersDialog(Workspace& ws, QWidget* parent, GeometrySource geometry = GeometrySource::Stored);
    ~OndarParametersDialog() override;

    // The values the fields hold now. A field whose text is still the text
    // of its stored value keeps that value exactly.
    OndarParams dialogValues() const;
    // True when any field differs from the stored copy.
    bool dialogChanged() const;
    // The checks in their order; a failure shows its message, opens the tab
    // and focuses the field.
    bool checkDialog();

    int32_t calcAMZ(float depth) const;
    float calcArch() const;
    void calcExtRatio();

    int sketchIndex() const;
    // The in-dialog layout drawing (View with the option ViewChildWindow
    // off) takes the sketch's place until a field changes.
    OndarLayoutView* layoutPicture() const { return layoutPicture_; }
    bool layoutPictureShown() const;
    QTabWidget* tabs() const { return tabs_; }

    void done(int result) override;

signals:
    void solverOutputRequested();
    // View: the layout drawing of the working copy (the plot window, or the
    // in-dialog drawing when the option ViewChildWindow is off).
    void layoutViewRequested(bool inChildWindow);
    void resultsWindowOpened(vesk::OndarResultsWindow* window);
    // OK stored changed values: the main window refreshes its caption.
    void projectModified();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildStandardTab();
    QWidget* buildDefaultsTab();
    QWidget* buildRetreatTab();
    QLineEdit* numberBox(QWidget* parent);
    void loadFields();
    void showEntries();
    void applyEqualSpacing();
    void arrangeLoading();
    void chooseSketch();
    void refreshAutomaticValues(bool depthChanged);
    void warnOnLeaving(QLineEdit* box);
    void showWarning(int number);
    void rowToggled(QCheckBox* row, bool checked);
    void ok();
    void view();
    void results();
    void exportToOndar();
    bool fieldsToWork();
    const VeskParams& geometry() const;
    QLineEdit* faultField(const OndarDialogFault& fault) const;
    int loadingCondition() const;

    Workspace& ws_;
    GeometrySource geometrySource_;
    OndarParams stored_;  // the stored copy as the dialog opened
    OndarParams shown_;   // the values as the opened dialog shows them
    int16_t unitSystem_ = 0;
    int16_t entries_ = 0;

    bool loading_ = true;
    bool okPressed_ = false;
    bool warningShown_ = false;
    QElapsedTimer warningClosed_;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* entryHeight_ = nullptr;
    QLineEdit* depth_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QLineEdit* entryWidth_ = nullptr;
    QLineEdit* spacing_ = nullptr;
    QComboBox* entryCount_ = nullptr;
    std::array<QLineEdit*, 10> centres_{};  // [1..9]
    std::array<QLabel*, 10> heads_{};
    QCheckBox* equal_ = nullptr;
    QLineEdit* averageRatio_ = nullptr;
    QLineEdit* outOfPlaneRatio_ = nullptr;
    QLineEdit* coalStrength_ = nullptr;
    QLineEdit* unitWeight_ = nullptr;
    QCheckBox* amzAuto_ = nullptr;
    QLineEdit* amzBreadth_ = nullptr;
    QCheckBox* archAuto_ = nullptr;
    QLineEdit* archFactor_ = nullptr;
    std::array<QRadioButton*, 4> loadingOptions_{};
    QGroupBox* activeGobFrame_ = nullptr;
    QGroupBox* firstGobFrame_ = nullptr;
    QGroupBox* secondGobFrame_ = nullptr;
    QGroupBox* bleederFrame_ = nullptr;
    QLineEdit* activeExtent_ = nullptr;
    QLineEdit* activeAngle_ = nullptr;
    QLineEdit* firstExtent_ = nullptr;
    QLineEdit* firstAngle_ = nullptr;
    QLineEdit* firstBarrier_ = nullptr;
    QLineEdit* firstSlabCut_ = nullptr;
    QLineEdit* secondExtent_ = nullptr;
    QLineEdit* secondAngle_ = nullptr;
    QLineEdit* secondBarrier_ = nullptr;
    QLineEdit* secondSlabCut_ = nullptr;
    QCheckBox* rowA_ = nullptr;
    QCheckBox* rowB_ = nullptr;
    QCheckBox* rowC_ = nullptr;
    QCheckBox* rowD_ = nullptr;
    QLabel* widthCLabel_ = nullptr;
    QLabel* widthDLabel_ = nullptr;
    QLineEdit* widthC_ = nullptr;
    QLineEdit* widthD_ = nullptr;
    OndarSketchWidget* sketch_ = nullptr;
    OndarLayoutView* layoutPicture_ = nullptr;
    QStackedWidget* pictures_ = nullptr;  // the sketch or the layout drawing
    QPlainTextEdit* progress_ = nullptr;
    QPushButton* jirn_ = nullptr;
    QPushButton* ondar_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace vesk
