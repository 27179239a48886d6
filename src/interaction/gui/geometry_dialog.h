#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>

#include "project/vesk_params.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QAbstractButton;

namespace vesk {

struct ProjectSession;
class LayoutSketchWidget;
enum class GeometryField;

// "Geometry and Previous Seam Parameters": the active seam's mining method
// and roof rating, the vertical arrangement, the previous seam's layout and
// dimensions, with the layout sketch of the chosen combination redrawn as
// the user types. Opens on the stored copy, stores into it only on OK; "Next
// Form" hands the values to the method dialog through the working copy.
class GeometryDialog : public QDialog {
    Q_OBJECT
public:
    explicit GeometryDialog(ProjectSession& session, QWidget* parent = nullptr);

    // The controls as a record; text that is not a number counts as 0.
    VeskParams currentValues() const;
    // True when a control differs from what the stored copy showed on load.
    bool controlsChanged() const;

    void done(int result) override;

signals:
    // "Next Form" passed its check and filled the working copy: the opener
    // shows the method dialog (0 longwall, 1 room and pillar) and enables this
    // dialog again when that one closes.
    void nextFormRequested(int activeMiningMode);
    // OK stored changed values: the opener refreshes its caption.
    void projectModified();

private:
    void buildControls();
    void loadStoredCopy();
    void updateLayout();
    bool checkFields();
    void nextForm();
    void showLargeView();
    QLineEdit* box(GeometryField field) const;
    QList<QLineEdit*> boxes() const;

    ProjectSession& session_;
    QList<QAbstractButton*> mining_, previous_, vertical_;
    QLineEdit* cmrr_ = nullptr;
    QLineEdit* interburden_ = nullptr;
    QLineEdit* seam_ = nullptr;
    QLineEdit* gobWidth_ = nullptr;
    QLineEdit* remnant_ = nullptr;
    QLineEdit* gobWidth1_ = nullptr;
    QLineEdit* gobWidth2_ = nullptr;
    QLineEdit* age_ = nullptr;
    QCheckBox* extraSupport_ = nullptr;
    QLabel* gobWidthLabel_ = nullptr;
    QLabel* remnantLabel_ = nullptr;
    QLabel* gobWidth1Label_ = nullptr;
    QLabel* gobWidth2Label_ = nullptr;
    LayoutSketchWidget* sketch_ = nullptr;
    QStringList loadedTexts_;
};

}  // namespace vesk
