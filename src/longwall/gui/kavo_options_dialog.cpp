/*
 * Edits the Kavo print, plot and output-unit settings held in the workspace Options. The
 * constructor copies each setting into a check box or into one of two radio pairs; accept writes
 * every control back as 0 or 1 and saves the KavoOptions section of the settings file, while
 * reject only adds a history line. Options changes only on OK, so Cancel leaves the stored
 * settings as they were.
 */
#include "longwall/gui/kavo_options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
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

// A tab page holding one framed group per entry.
QWidget* tabPage(QWidget* parent, std::initializer_list<QGroupBox*> groups) {
    // Each group is built without a parent, so it is reparented to the page here.
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    for (QGroupBox* g : groups) {
        g->setParent(page);
        layout->addWidget(g);
    }
    // The stretch keeps the groups at the top of the page.
    layout->addStretch();
    return page;
}

QGroupBox* group(const QString& title, std::initializer_list<QWidget*> members) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* w : members) layout->addWidget(w);
    return box;
}

}  // namespace

KavoOptionsDialog::KavoOptionsDialog(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
    setWindowTitle("Kavo Options");
    WindowKeys::setHelpTopic(this, QStringLiteral("Settings.htm#method-options"));
    AddHistory(ws_.messenger(), "Editing Kavo Options");

    check6_ = new QCheckBox("Print plot reminders in output");
    psi_ = new QRadioButton("psi");
    psf_ = new QRadioButton("psf");
    lbsPerFt_ = new QRadioButton("lbs/ft");
    tonPerFt_ = new QRadioButton("ton/ft");
    check4_ = new QCheckBox("Plot entry spacing dimensions");
    check5_ = new QCheckBox("Plot crosscut spacing dimensions");

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");
    tabs->setUsesScrollButtons(false);  // all three captions readable
    tabs->addTab(tabPage(tabs, {group("Print options", {check6_})}), "Edit / Print Options");
    tabs->addTab(tabPage(tabs, {group("Plot options", {check4_, check5_})}), "&View / Plot Options");
    // Each radio pair sits in its own group box, so psi/psf and lbs/ft/ton/ft are exclusive within
    // their pair but independent of each other.
    tabs->addTab(tabPage(tabs, {group("Output units (pressure/stress/strength)", {psi_, psf_}),
                                group("Output units (load gradient)", {lbsPerFt_, tonPerFt_})}),
                 "Output Options");

    const Settings& o = ws_.Options;
    // Any nonzero stored value shows as checked; accept later writes it back as exactly 1.
    check6_->setChecked(o.KavoPrintPlotReminder != 0);
    (o.KavoOutputStrUnits == 1 ? psf_ : psi_)->setChecked(true);
    (o.KavoOutputStrGradUnits == 1 ? tonPerFt_ : lbsPerFt_)->setChecked(true);
    check4_->setChecked(o.KavoPlotEntryDims != 0);
    check5_->setChecked(o.KavoPlotXcutDims != 0);

    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    auto* help = new QPushButton("Help", this);
    // The default button lets Enter accept the dialog.
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &KavoOptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &KavoOptionsDialog::reject);
    // Help only shows a message pointing to F1; the context help itself comes from the topic set
    // on the dialog.
    connect(help, &QPushButton::clicked, this, [this] {
        ShowMessage(ws_.messenger(),
                    "Position the cursor on any item on the form and press F1 for context-sensitive Help",
                    MessageButtons::Ok, MessageIcon::None, "Help");
    });
}

void KavoOptionsDialog::accept() {
    Settings& o = ws_.Options;
    // All five settings are written from the controls, whether or not the user changed them.
    o.KavoPrintPlotReminder = check6_->isChecked() ? 1 : 0;
    o.KavoOutputStrUnits = psf_->isChecked() ? 1 : 0;
    o.KavoOutputStrGradUnits = tonPerFt_->isChecked() ? 1 : 0;
    o.KavoPlotEntryDims = check4_->isChecked() ? 1 : 0;
    o.KavoPlotXcutDims = check5_->isChecked() ? 1 : 0;
    // The section is written to the settings file before the dialog closes.
    WriteSettingsSection(ws_, SettingsSection::KavoOptions);
    QDialog::accept();
}

void KavoOptionsDialog::reject() {
    // Reached by Cancel and by closing the dialog, so both leave Options untouched.
    AddHistory(ws_.messenger(), "Options Not Modified");
    QDialog::reject();
}

}  // namespace vesk
