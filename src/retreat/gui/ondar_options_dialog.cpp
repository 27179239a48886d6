/*
 * Edits the Ondar print, plot and output settings in the workspace's Options. The constructor
 * builds three tabs and loads each control from the current values. accept stores every control
 * back as 0 or 1, writes the Ondar options section and closes. reject only records that nothing
 * changed.
 */
#include "retreat/gui/ondar_options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "analysis/workspace.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "project/settings_file.h"

namespace vesk {

namespace {

// The layout takes the widgets into the frame and stacks them top to bottom in the given order.
QGroupBox* Frame(const QString& title, QWidget* parent, std::initializer_list<QWidget*> items) {
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(frame);
    for (QWidget* item : items) layout->addWidget(item);
    return frame;
}

// Two option buttons of one setting (0 or 1).
void Pair(QRadioButton* zero, QRadioButton* one, int16_t value) {
    // The group makes the two buttons exclusive and is deleted with their page. A value of 1
    // checks `one`; any other value checks `zero`.
    auto* group = new QButtonGroup(zero->parent());
    group->addButton(zero);
    group->addButton(one);
    (value == 1 ? one : zero)->setChecked(true);
}

}  // namespace

OndarOptionsDialog::OndarOptionsDialog(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
    setWindowTitle("Ondar Options");
    WindowKeys::setHelpTopic(this, QStringLiteral("Settings.htm#method-options"));
    const Settings& o = ws_.Options;
    tabs_ = new QTabWidget(this);

    auto* printPage = new QWidget(tabs_);
    printReminders_ = new QCheckBox("Print plot reminders in output", printPage);
    auto* printLayout = new QVBoxLayout(printPage);
    printLayout->addWidget(Frame("Print options", printPage, {printReminders_}));
    printLayout->addStretch();

    auto* plotPage = new QWidget(tabs_);
    entryDims_ = new QCheckBox("Plot entry spacing dimensions", plotPage);
    crosscutDims_ = new QCheckBox("Plot crosscut spacing dimensions", plotPage);
    crosscutOnce_ = new QCheckBox("Dimension crosscut spacing ONCE", plotPage);
    gobDims_ = new QCheckBox("Dimension barriers and gobs", plotPage);
    gobToScale_ = new QRadioButton("Plot gob width to scale", plotPage);
    gobSchematic_ = new QRadioButton("Plot gob width schematically", plotPage);
    auto* plotLayout = new QVBoxLayout(plotPage);
    plotLayout->addWidget(
        Frame("Plot options", plotPage, {entryDims_, crosscutDims_, crosscutOnce_, gobDims_}));
    plotLayout->addWidget(Frame("Plot gob width options", plotPage, {gobToScale_, gobSchematic_}));
    plotLayout->addStretch();

    auto* outputPage = new QWidget(tabs_);
    psi_ = new QRadioButton("psi", outputPage);
    psf_ = new QRadioButton("psf", outputPage);
    lbs_ = new QRadioButton("lbs,  lbs/ft", outputPage);
    tons_ = new QRadioButton("tons, tons/ft", outputPage);
    auto* outputLayout = new QVBoxLayout(outputPage);
    outputLayout->addWidget(Frame("Output units (pressure/stress/strength)", outputPage, {psi_, psf_}));
    outputLayout->addWidget(Frame("Output units (load, load gradient)", outputPage, {lbs_, tons_}));
    outputLayout->addStretch();

    tabs_->addTab(printPage, "Edit / Print Options");
    tabs_->addTab(plotPage, "&View / Plot Options");
    tabs_->addTab(outputPage, "Output Options");
    tabs_->setUsesScrollButtons(false);

    printReminders_->setChecked(o.OndarPrintPlotReminder != 0);
    entryDims_->setChecked(o.OndarPlotEntryDims != 0);
    crosscutDims_->setChecked(o.OndarPlotXcutDims != 0);
    crosscutOnce_->setChecked(o.OndarPlotSingleXcutDims != 0);
    // "Once" matters only while crosscut dimensions are plotted; the connection below keeps it
    // enabled in step with that box.
    crosscutOnce_->setEnabled(crosscutDims_->isChecked());
    gobDims_->setChecked(o.OndarPlotGobDims != 0);
    Pair(gobToScale_, gobSchematic_, o.OndarPlotGobExtLoose);
    Pair(psi_, psf_, o.OndarOutputStrUnits);
    Pair(lbs_, tons_, o.OndarOutputStrGradUnits);
    connect(crosscutDims_, &QCheckBox::toggled, crosscutOnce_, &QWidget::setEnabled);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Context help comes from F1 through the help topic set above; this button only tells the user
    // so.
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
        ShowMessage(ws_.messenger(),
                    "Position the cursor on any item on the form and press F1 for context-sensitive Help",
                    MessageButtons::Ok, MessageIcon::Information, "Help");
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    // Opening is recorded in the history; a cancel adds "Options Not Modified".
    AddHistory(ws_.messenger(), "Editing Ondar Options");
}

void OndarOptionsDialog::accept() {
    Settings& o = ws_.Options;
    o.OndarPrintPlotReminder = printReminders_->isChecked() ? 1 : 0;
    o.OndarPlotEntryDims = entryDims_->isChecked() ? 1 : 0;
    o.OndarPlotXcutDims = crosscutDims_->isChecked() ? 1 : 0;
    // Stored from its checked state even when the box is disabled.
    o.OndarPlotSingleXcutDims = crosscutOnce_->isChecked() ? 1 : 0;
    o.OndarPlotGobDims = gobDims_->isChecked() ? 1 : 0;
    // The second button of each pair means 1, matching the order given to Pair in the constructor.
    o.OndarPlotGobExtLoose = gobSchematic_->isChecked() ? 1 : 0;
    o.OndarOutputStrUnits = psf_->isChecked() ? 1 : 0;
    o.OndarOutputStrGradUnits = tons_->isChecked() ? 1 : 0;
    // The section is written to the settings file before the dialog closes, so the values persist
    // even if nothing else saves.
    WriteSettingsSection(ws_, SettingsSection::OndarOptions);
    QDialog::accept();
}

void OndarOptionsDialog::reject() {
    AddHistory(ws_.messenger(), "Options Not Modified");
    QDialog::reject();
}

}  // namespace vesk
