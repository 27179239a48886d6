#pragma once
#include <QDialog>
#include <QTimer>
#include <array>

#include "longwall/kavo_input_checks.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vesk {

struct Workspace;
class KavoLayoutSketch;

// Who opened the longwall input dialog. The geometry dialog hands over its
// fields in the working multiple-seam section; from the main window that
// section is refreshed from the stored one, so that a trial run uses the
// project's own geometry.
enum class KavoDialogOpener { MainWindow, GeometryDialog };

// "Kavo Parameters": the longwall section of the project. Reads the stored
// copy when it opens, checks the fields on OK, Results and View, stores them
// only on OK, and runs the longwall pipeline from its own fields (working
// copy only) with Results.
class KavoInputDialog : public QDialog {
    Q_OBJECT
public:
    KavoInputDialog(Workspace& ws, QWidget* parent, KavoDialogOpener opener = KavoDialogOpener::MainWindow);
    ~KavoInputDialog() override;

    // The texts of the fields as they stand.
    KavoDialogText fieldText() const;
    // Runs the dialog check (focus and tab to the first failing field).
    bool checkFields();

    QTabWidget* tabs() const { return tabs_; }
    QPlainTextEdit* progressBox() const { return txtProgress_; }

public slots:
    void accept() override;
    void reject() override;

signals:
    // The stored copy changed: the main window refreshes its caption.
    void projectModified();
    // "Jirn2D Output": the stress model's output window.
    void solverOutputRequested();
    // "&View" with the child-window setting on: the layout plot window.
    void layoutPlotRequested();
    // A Results run finished and its results window is open.
    void resultsShown(QWidget* resultsWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildStandardTab();
    QWidget* buildDefaultsTab();
    QWidget* buildCmrrTab();
    QWidget* buildAdvancedTab();
    QLineEdit* numberBox(QWidget* parent);
    QLineEdit* readOnlyBox(QWidget* parent, bool red);

    void loadFields();
    void setFieldText(const KavoDialogText& text);
    void applyEntryCount();
    void refreshComputedBoxes();
    void cmrrEdited();
    void configurationChosen(int index);
    void advancedDisabledClicked();
    void warnOnLeaving(QLineEdit* box);
    QLineEdit* boxOf(KavoField field, int pillar) const;
    void copyToWorking();
    void runResults();
    void view();
    void exportToStandAloneProgram();

    Workspace& ws_;
    KavoDialogOpener opener_;
    KavoDialogText shown_;  // the texts shown for the stored copy
    int16_t advancedGeometry_ = 0;
    bool loading_ = true;
    bool okPressed_ = false;
    // A range warning shown in the last 200 ms keeps the next OK from closing.
    QTimer timer1_;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* text1_ = nullptr;  // entry height
    QLineEdit* text2_ = nullptr;  // depth of cover
    QLineEdit* text3_ = nullptr;  // panel width
    QLineEdit* text4_ = nullptr;  // entry width
    QLineEdit* text5_ = nullptr;  // crosscut spacing
    QComboBox* combo1_ = nullptr;
    std::array<QLineEdit*, 5> text14_{};  // entry centres, pillars 1..4
    std::array<QLabel*, 5> pillarHead_{};
    QLineEdit* txtAvgRatio_ = nullptr;
    QLineEdit* txtAvgOutRatio_ = nullptr;
    QLineEdit* txtKavo_ = nullptr;
    QLineEdit* txtCoalStrength_ = nullptr;
    QLineEdit* txtAbutmentAngle_ = nullptr;
    QLineEdit* txtUnitWeight_ = nullptr;
    QButtonGroup* option1_ = nullptr;  // pillar configuration
    QLabel* yieldLabel_ = nullptr;
    QLineEdit* text16_ = nullptr;  // yield pillar width
    QLineEdit* text10_ = nullptr;  // headgate factor
    QLineEdit* text11_ = nullptr;  // bleeder factor
    QLineEdit* text12_ = nullptr;  // tailgate factor
    QLineEdit* text19_ = nullptr;  // suggested factors, classic
    QLineEdit* text33_ = nullptr;  // suggested factors, R
    QLineEdit* text13_ = nullptr;  // CMRR
    QCheckBox* check1_ = nullptr;
    QButtonGroup* option2_ = nullptr;     // advanced geometry
    std::array<QLineEdit*, 5> text23_{};  // crosscut spacing per pillar
    std::array<QLineEdit*, 5> text22_{};  // crosscut angle per pillar
    std::array<QLabel*, 5> advancedHead_{};
    KavoLayoutSketch* standardSketch_ = nullptr;
    KavoLayoutSketch* advancedSketch_ = nullptr;
    QPlainTextEdit* txtProgress_ = nullptr;
    QPushButton* cmdResults_ = nullptr;
    QPushButton* cmdView_ = nullptr;
    QPushButton* cmdJirn2DRes_ = nullptr;
    QPushButton* cmdKavo_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace vesk
