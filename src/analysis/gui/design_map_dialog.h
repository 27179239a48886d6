#pragma once
#include <QDialog>

#include "analysis/map_axis.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace vesk {

struct Workspace;

// The design map's dialog: the input of each axis (with the project's value
// beside it) and its FROM, TO and COUNT, starting from the design graphs'
// range around the project's value with 11 points. OK reads and checks the
// axes (ReadMapAxes) and keeps the dialog open with a message when they
// cannot be mapped.
class DesignMapDialog : public QDialog {
    Q_OBJECT
public:
    DesignMapDialog(Workspace& ws, QWidget* parent = nullptr);

    // The axes OK accepted.
    const MapAxis& xAxis() const { return x_; }
    const MapAxis& yAxis() const { return y_; }

    void accept() override;

private:
    struct AxisRow {
        QComboBox* input = nullptr;
        QLabel* projectValue = nullptr;
        QLineEdit* from = nullptr;
        QLineEdit* to = nullptr;
        QLineEdit* count = nullptr;
    };
    void addRow(QGridLayout* grid, int row, const QString& caption, AxisRow& axis, MapInput initial);
    // The project's value and the default range of the row's chosen input.
    void fillDefaults(AxisRow& axis);

    Workspace& ws_;
    AxisRow xRow_, yRow_;
    MapAxis x_, y_;
};

}  // namespace vesk
