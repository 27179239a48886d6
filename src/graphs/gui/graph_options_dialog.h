#pragma once
#include <QDialog>
#include <array>

#include "project/settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace vesk {

struct Workspace;

// "Graph Parameters and Options": the graph settings. The dialog edits a copy
// of the settings, so Cancel leaves them exactly as they were (the default
// format choice resets only the copy); OK stores them and writes the "Graph"
// section of the settings file. Only the titles of the graph now shown can be
// edited. "Help" asks the graph window to clear its chart (helpRequested).
class GraphOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // `kind`: the graph shown, whose titles alone can be edited.
    GraphOptionsDialog(Workspace& ws, int kind, QWidget* parent);

    // The settings as the dialog now shows them.
    const Settings& edited() const { return edited_; }

signals:
    void helpRequested();
    // OK has put the edited settings into the workspace (sent before the
    // dialog closes, so the chart can show them before any other event).
    void stored();

private:
    void buildControls();
    void initForm();
    void useDefaultFormat();
    void useLastFormat();
    void enableEditing(bool on);
    void showSymbolSize();
    void checkListEntry(QComboBox* list);
    void readControls();
    void store();

    Workspace& ws_;
    Settings edited_;
    int kind_ = 0;
    QLineEdit* text1_ = nullptr;
    std::array<QLineEdit*, 8> text2_{};
    std::array<QLineEdit*, 8> text3_{};
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QLabel* symbolSizeLabel_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QLineEdit* txtSS_ = nullptr;
    QRadioButton* option1Default_ = nullptr;
    QRadioButton* option1Last_ = nullptr;
};

}  // namespace vesk
