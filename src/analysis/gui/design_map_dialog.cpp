/*
 * Builds the design map dialog, one grid row per axis: a combo box of map inputs, the project's
 * current value of that input, and FROM, TO and COUNT boxes. Choosing an input refills its row
 * with the project's value and a default 11-point range; for the interburden that range is asked
 * to reach the last calculation's critical interburden. OK turns both rows into text entries and
 * hands them to ReadMapAxes. An error shows a warning and keeps the dialog open; otherwise the
 * parsed axes stay in x_ and y_ for the caller to read.
 */
#include "analysis/gui/design_map_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "analysis/map_axis_entry.h"
#include "analysis/workspace.h"
#include "base/gui/input_helpers.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "project/units.h"

namespace vesk {

DesignMapDialog::DesignMapDialog(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
    setObjectName("frmDesignMap");
    setWindowTitle("Design Map");
    WindowKeys::setHelpTopic(this, QStringLiteral("DesignMap.htm"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        "Every cell of the map is a complete calculation of the project with the two values set.", this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* grid = new QGridLayout;
    const char* headers[] = {"", "Input", "Project", "FROM", "TO", "COUNT"};
    for (int c = 0; c < 6; ++c) grid->addWidget(new QLabel(headers[c], this), 0, c);
    // The rows start on different inputs: depth across and interburden up.
    addRow(grid, 1, "X axis", xRow_, MapInput::Depth);
    addRow(grid, 2, "Y axis", yRow_, MapInput::Interburden);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DesignMapDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DesignMapDialog::reject);
    layout->addWidget(buttons);
}

void DesignMapDialog::addRow(QGridLayout* grid, int row, const QString& caption, AxisRow& axis,
                             MapInput initial) {
    grid->addWidget(new QLabel(caption, this), row, 0);
    axis.input = new QComboBox(this);
    // Combo index i is MapInput i, so currentIndex() can be cast straight back to the input in
    // fillDefaults and accept.
    for (int i = 0; i < MapInputCount; ++i) {
        const std::string_view name = MapInputCaption(static_cast<MapInput>(i));
        axis.input->addItem(QString::fromLatin1(name.data(), int(name.size())));
    }
    axis.input->setCurrentIndex(static_cast<int>(initial));
    axis.projectValue = new QLabel(this);
    // Wide enough for a value such as "00000.000 (ft)", so the column does not jump when a longer
    // value is shown.
    axis.projectValue->setMinimumWidth(axis.projectValue->fontMetrics().horizontalAdvance("00000.000 (ft)"));
    axis.from = new QLineEdit(this);
    axis.to = new QLineEdit(this);
    axis.count = new QLineEdit(this);
    // Row 1 gives names such as "xFrom" and "xCount"; any other row gets the "y" prefix.
    const QString prefix = row == 1 ? "x" : "y";
    axis.input->setObjectName(prefix + "Input");
    axis.projectValue->setObjectName(prefix + "Project");
    axis.from->setObjectName(prefix + "From");
    axis.to->setObjectName(prefix + "To");
    axis.count->setObjectName(prefix + "Count");
    for (QLineEdit* box : {axis.from, axis.to, axis.count}) {
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance("0000000000"));
        InstallNumericKeyFilter(box);
        SelectAllOnFocus(box);
    }
    grid->addWidget(axis.input, row, 1);
    grid->addWidget(axis.projectValue, row, 2);
    grid->addWidget(axis.from, row, 3);
    grid->addWidget(axis.to, row, 4);
    grid->addWidget(axis.count, row, 5);
    // Filled once before the signal is connected, so the row has values without a change of index.
    fillDefaults(axis);
    // The row is captured by reference; it is the member xRow_ or yRow_, which lives as long as
    // the dialog.
    connect(axis.input, &QComboBox::currentIndexChanged, this, [this, &axis] { fillDefaults(axis); });
}

void DesignMapDialog::fillDefaults(AxisRow& axis) {
    const auto input = static_cast<MapInput>(axis.input->currentIndex());
    // An interburden range reaches the critical interburden of the last
    // calculation, so that the map shows where the verdict changes.
    const std::optional<double> critical =
        input == MapInput::Interburden ? LastCriticalInterburden(ws_.Interaction, ws_.Header.UnitSystem)
                                       : std::nullopt;
    const MapAxis range = DefaultMapAxis(ws_, ws_.Options, input, 11, critical);
    // A UnitSystem of 1 selects the second unit label set; every other value falls back to the
    // first.
    const int system = ws_.Header.UnitSystem == 1 ? 1 : 0;
    // Only length inputs carry a unit label; a ratio such as the CMRR is shown bare.
    const QString unit = MapInputIsLength(input) ? QString::fromStdString(UnitLabel[size_t(system)][0]) : "";
    // Shown at the field's own precision, as the project file keeps it.
    auto text = [](double v) { return QString::fromStdString(FormatGeneral(static_cast<float>(v))); };
    axis.projectValue->setText(text(MapInputValue(ws_, input)) + unit);
    axis.from->setText(text(range.From));
    axis.to->setText(text(range.To));
    axis.count->setText(QString::number(range.Count));
}

void DesignMapDialog::accept() {
    auto entry = [](const AxisRow& row) {
        return MapAxisEntry{static_cast<MapInput>(row.input->currentIndex()), row.from->text().toStdString(),
                            row.to->text().toStdString(), row.count->text().toStdString()};
    };
    // Both axes are read and checked together, and x_ and y_ are written by ReadMapAxes; a
    // non-empty string is the reason the axes cannot be mapped.
    const std::string error = ReadMapAxes(entry(xRow_), entry(yRow_), x_, y_);
    if (!error.empty()) {
        ShowMessage(ws_.messenger(), error, MessageButtons::Ok, MessageIcon::Warning,
                    "Design Map: Range Error");
        return;
    }
    // Reached only when both axes were read, so xAxis() and yAxis() hold valid ranges once the
    // dialog has closed.
    QDialog::accept();
}

}  // namespace vesk
