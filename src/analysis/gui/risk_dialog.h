#pragma once
#include <QDialog>
#include <memory>
#include <vector>

#include "analysis/risk_request_entry.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace vesk {

struct Workspace;

// The uncertainty study's dialog: each input a study of the project can
// vary, with the project's value and unit, a tick, a distribution and its
// parameters (DefaultRiskEntry: off, normal about the project's value with a
// tenth of it as SD); the number of samples (1000), the seed and Latin
// hypercube sampling (on). OK reads the dialog (ReadRiskRequest) and makes
// the study on the project; it keeps the dialog open with a message when
// either refuses.
class RiskDialog : public QDialog {
    Q_OBJECT
public:
    RiskDialog(Workspace& ws, QWidget* parent = nullptr);
    ~RiskDialog() override;

    // The dialog as it stands.
    RiskRequestEntry entry() const;
    // The study OK made; the caller takes it once.
    std::unique_ptr<RiskStudy> takeStudy();

    void accept() override;

private:
    struct InputRow {
        MapInput Input = MapInput::Depth;
        double ProjectValue = 0;
        QCheckBox* varied = nullptr;
        QLabel* projectValue = nullptr;
        QComboBox* kind = nullptr;
        QLabel* captions[3] = {};
        QLineEdit* parameters[3] = {};
    };
    void addRow(QGridLayout* grid, int row, const RiskInputEntry& entry);
    // The parameters' captions and starting values for the row's distribution.
    void showKind(InputRow& row, bool refill);

    Workspace& ws_;
    std::vector<InputRow> rows_;
    QLineEdit* samples_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QCheckBox* latinHypercube_ = nullptr;
    std::unique_ptr<RiskStudy> study_;
};

}  // namespace vesk
