#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

struct ProjectSession;
struct SettingsDialogText;

// "Settings": the [Settings] section of the settings file. OK checks the path,
// the history size and the extension (in that order, keeping the dialog open
// on the first failure), then stores every field and writes [Settings].
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(ProjectSession& session, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

signals:
    // OK stored the settings: the main window re-applies the history window,
    // its maximised state and the toolbar. Also readable as exec() == Accepted.
    void settingsApplied();
    // The history font was chosen; it applies at once, even if the dialog is
    // then cancelled.
    void historyFontChanged();

private:
    void updateEnabledFields();
    void chooseDataPath();
    void chooseHistoryFont();
    void chooseExternalEditor();
    void storeFields(const SettingsDialogText& checked);

    ProjectSession& session_;
    QRadioButton* english_ = nullptr;
    QRadioButton* metric_ = nullptr;
    QLineEdit* extension_ = nullptr;
    QLineEdit* dataPath_ = nullptr;
    QCheckBox* showDisclaimer_ = nullptr;
    QCheckBox* maximize_ = nullptr;
    QCheckBox* keepFileNames_ = nullptr;
    QCheckBox* remindUpdates_ = nullptr;
    QCheckBox* displayHistory_ = nullptr;
    QLabel* historySizeLabel_ = nullptr;
    QLineEdit* historySize_ = nullptr;
    QCheckBox* enableToolbar_ = nullptr;
    QCheckBox* shortNames_ = nullptr;
    QCheckBox* loadLastFile_ = nullptr;
    QCheckBox* copyExamples_ = nullptr;
    QPushButton* historyFont_ = nullptr;
    QLineEdit* externalEditor_ = nullptr;
};

}  // namespace vesk
