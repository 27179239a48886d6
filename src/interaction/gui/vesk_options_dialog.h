#pragma once
#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QAbstractButton;
class QTabWidget;

namespace vesk {

struct ProjectSession;

// "Vesk Options": the program-wide options (input forms, printing, solver
// cell sizes and output viewing, solver file folder, graph options and the
// range of the parameter sweeps). OK checks the range, stores every control
// into the settings and writes the options section of the settings file.
class VeskOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit VeskOptionsDialog(ProjectSession& session, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

    // The tabs that hold the solver's cell sizes and the range of the
    // parameter sweeps.
    static constexpr int CellSizeTab = 1;
    static constexpr int RangeTab = 3;

signals:
    // "Create File Association": registering the project file type is the
    // desktop integration's job.
    void fileAssociationRequested();

private:
    QCheckBox* addCheck(QWidget* owner, const char* name, const char* caption, int16_t value);
    void store();

    ProjectSession& session_;
    QTabWidget* tabs_ = nullptr;
    QList<QCheckBox*> checks_;
    QList<int16_t*> checkSettings_;
    QLineEdit* cellSizeEnglish_ = nullptr;
    QLineEdit* cellSizeMetric_ = nullptr;
    QLineEdit* rangeMin_ = nullptr;
    QLineEdit* rangeMax_ = nullptr;
    QList<QAbstractButton*> tempFolder_;
    QList<QAbstractButton*> singleSeamPlot_;
};

}  // namespace vesk
