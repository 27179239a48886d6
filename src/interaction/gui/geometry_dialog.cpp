/*
 * A Qt dialog that edits the session's geometry and previous-seam parameters. The constructor
 * builds the controls, logs the edit and loads the stored copy from session_.VeskInput, keeping
 * each box's text so controlsChanged can tell edits from the loaded state. Every text change, and
 * every option that turns on, calls updateLayout. That call enables the boxes of the chosen
 * previous-seam layout and redraws the sketch from currentValues. OK and Next Form both pass
 * through checkFields: OK stores the values in done, while Next Form copies them to
 * session_.VeskWork and signals a listener.
 */
#include "interaction/gui/geometry_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/gui/dialog_image.h"
#include "base/gui/help_window.h"
#include "base/gui/input_helpers.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "interaction/geometry_input_checks.h"
#include "interaction/gui/layout_large_view.h"
#include "interaction/gui/layout_sketch_widget.h"
#include "project/project_session.h"
#include "project/units.h"

namespace vesk {
namespace {

// The dialog's message-title prefix number.
constexpr int TitlePrefixNumber = 1;
// The longest text a box accepts, set as each box's maximum length.
constexpr int BoxLength = 7;

// These texts become the loaded baseline, so a box counts as edited only when its text differs
// from this formatting.
QString Text(float value) {
    return QString::fromStdString(FormatGeneral(value));
}

// Reads a box as the checks do: text that is not a number, blank included, is 0.
float Value(const QLineEdit* box) {
    return GeometryBoxValue(box->text().toStdString());
}

}  // namespace

GeometryDialog::GeometryDialog(ProjectSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(QStringLiteral("Geometry and Previous Seam Parameters"));
    WindowKeys::setHelpTopic(this, QStringLiteral("VeskParameters.htm"));
    buildControls();
    AddHistory(session_.messenger(), "Editing Vesk Parameters");
    // The load needs the widgets made by buildControls, and the textChanged connections made there
    // run updateLayout while the texts are being set.
    loadStoredCopy();
}

void GeometryDialog::buildControls() {
    const QString lengthUnit = QString::fromStdString(UnitLabel[session_.Header.UnitSystem == Metric][0]);
    auto makeBox = [this](const char* name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(BoxLength);
        // The width fits ten zeros plus a margin, a little wider than the seven characters a box
        // accepts.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
        box->setAlignment(Qt::AlignRight);
        SelectAllOnFocus(box);
        connect(box, &QLineEdit::textChanged, this, &GeometryDialog::updateLayout);
        return box;
    };
    auto makeOption = [this](QList<QAbstractButton*>& group, const char* name,
                             std::initializer_list<const char*> captions, QWidget* owner) {
        // The button group keeps the options exclusive; the list follows the caption order, so
        // option index i is caption i, which is what the stored option values index.
        auto* exclusive = new QButtonGroup(owner);
        int i = 0;
        for (const char* caption : captions) {
            auto* option = new QRadioButton(QString::fromUtf8(caption), owner);
            option->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i++));
            exclusive->addButton(option);
            group.append(option);
            // Only the button that turns on triggers a redraw, so one switch redraws once rather
            // than once per button.
            connect(option, &QRadioButton::toggled, this, [this](bool on) {
                if (on) updateLayout();
            });
        }
    };

    auto* miningFrame = new QGroupBox(QStringLiteral("Active seam mining"), this);
    makeOption(mining_, "optActMining",
               {"&Longwall mining", "&Room and Pillar mining (development and retreat)"}, miningFrame);
    cmrr_ = makeBox("txtCMRR");
    extraSupport_ = new QCheckBox(QStringLiteral("Extra support"), miningFrame);
    extraSupport_->setObjectName(QStringLiteral("chkExtra"));
    extraSupport_->setVisible(false);  // kept and saved; no calculation reads it
    auto* miningLayout = new QVBoxLayout(miningFrame);
    for (QAbstractButton* option : mining_) miningLayout->addWidget(option);
    auto* cmrrRow = new QHBoxLayout;
    auto* cmrrLabel = new QLabel(QStringLiteral("C&MRR"), miningFrame);
    cmrrLabel->setBuddy(cmrr_);
    cmrrRow->addWidget(cmrrLabel);
    cmrrRow->addWidget(cmrr_);
    cmrrRow->addStretch();
    miningLayout->addLayout(cmrrRow);
    miningLayout->addWidget(extraSupport_);

    auto* previousFrame = new QGroupBox(QStringLiteral("Remnant structure in previous seam"), this);
    makeOption(previous_, "optPrevMining", {"&Gob Solid Layout", "Remnant &Pillar"}, previousFrame);
    auto* previousLayout = new QHBoxLayout(previousFrame);
    for (QAbstractButton* option : previous_) previousLayout->addWidget(option);
    previousLayout->addStretch();

    auto* verticalFrame = new QGroupBox(QStringLiteral("Vertical position"), this);
    makeOption(vertical_, "optVertical", {"Active &OVER previous", "Active &UNDER previous"}, verticalFrame);
    auto* verticalLayout = new QHBoxLayout(verticalFrame);
    for (QAbstractButton* option : vertical_) verticalLayout->addWidget(option);
    verticalLayout->addStretch();

    auto* inputFrame = new QGroupBox(QStringLiteral("Input parameters for previous seam mining"), this);
    auto* grid = new QGridLayout(inputFrame);
    int row = 0;
    auto addRow = [&](const QString& caption, QLineEdit* box) {
        auto* label = new QLabel(caption, inputFrame);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
        return label;
    };
    interburden_ = makeBox("txtInter");
    seam_ = makeBox("txtSeam");
    gobWidth_ = makeBox("txtGobWidth");
    remnant_ = makeBox("txtRemnant");
    gobWidth1_ = makeBox("txtGobWidth1");
    gobWidth2_ = makeBox("txtGobWidth2");
    age_ = makeBox("txtAge");
    // Only these three boxes get the numeric key filter; the others accept any key and rely on
    // checkFields.
    for (QLineEdit* box : {interburden_, seam_, gobWidth_}) InstallNumericKeyFilter(box);
    addRow(QStringLiteral("&Interburden Thickness") + lengthUnit, interburden_);
    addRow(QStringLiteral("&Seam Thickness") + lengthUnit, seam_);
    // The labels are kept so that updateLayout can enable or disable them together with their
    // boxes.
    gobWidthLabel_ = addRow(QStringLiteral("Width of Go&b") + lengthUnit, gobWidth_);
    remnantLabel_ = addRow(QStringLiteral("Wid&th of Remnant") + lengthUnit, remnant_);
    gobWidth1Label_ = addRow(QStringLiteral("Width of Gob &1") + lengthUnit, gobWidth1_);
    gobWidth2Label_ = addRow(QStringLiteral("Width of Gob &2") + lengthUnit, gobWidth2_);
    addRow(QStringLiteral("&Age of the Older Workings (y)"), age_);
    grid->setColumnStretch(2, 1);

    auto* fields = new QVBoxLayout;
    fields->addWidget(miningFrame);
    fields->addWidget(verticalFrame);
    fields->addWidget(previousFrame);
    fields->addWidget(inputFrame);
    fields->addStretch();

    sketch_ = new LayoutSketchWidget(this);
    sketch_->setObjectName(QStringLiteral("Picture1"));
    auto* largeView = new QPushButton(QStringLiteral("Large &View"), this);
    // The sketch keeps about its drawing's proportions; the column's spare
    // height goes below the button.
    sketch_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* sketchColumn = new QVBoxLayout;
    sketchColumn->addWidget(sketch_);
    auto* largeRow = new QHBoxLayout;
    largeRow->addStretch();
    largeRow->addWidget(largeView);
    sketchColumn->addLayout(largeRow);
    sketchColumn->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(sketchColumn, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* next = new QPushButton(QStringLiteral("&Next Form"), this);
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    auto* copy = new QPushButton(QStringLiteral("&Copy Dialog Image to Clipboard"), this);
    // With auto-default off for the other buttons, Next Form stays the default, so Enter moves to
    // the next form and does not press OK.
    for (QPushButton* button : {ok, cancel, help, copy, largeView}) button->setAutoDefault(false);
    next->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addStretch();
    for (QPushButton* button : {ok, cancel, next, help}) buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] {
        // OK accepts only after checkFields passes; done then decides whether anything is stored.
        if (checkFields()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(next, &QPushButton::clicked, this, &GeometryDialog::nextForm);
    connect(help, &QPushButton::clicked, this,
            [this] { showHelpTopic(QStringLiteral("VeskParameters.htm"), this); });
    connect(copy, &QPushButton::clicked, this, [this] { copyDialogImageToClipboard(this); });
    connect(largeView, &QPushButton::clicked, this, &GeometryDialog::showLargeView);
}

QList<QLineEdit*> GeometryDialog::boxes() const {
    // loadedTexts_ is filled and compared in this order, so the list and those uses must change
    // together.
    return {cmrr_, interburden_, seam_, gobWidth_, remnant_, gobWidth1_, gobWidth2_, age_};
}

void GeometryDialog::loadStoredCopy() {
    const VeskParams& v = session_.VeskInput;
    const std::pair<const QList<QAbstractButton*>*, int16_t> groups[] = {
        {&mining_, v.ActiveMiningMode}, {&previous_, v.PreviousMining}, {&vertical_, v.VerticalPosition}};
    // Each option group is set from its stored index before any text, so previous_ has its layout
    // when the textChanged calls run updateLayout.
    for (const auto& [group, index] : groups) SetOptionIndex(session_.messenger(), *group, index);
    cmrr_->setText(Text(v.ActiveSeamCMRR));
    interburden_->setText(Text(v.InterburdenThickness));
    seam_->setText(Text(v.SeamThickness));
    gobWidth_->setText(Text(v.GobWidth));
    remnant_->setText(Text(v.RemnantWidth));
    gobWidth1_->setText(Text(v.GobWidth1));
    gobWidth2_->setText(Text(v.GobWidth2));
    age_->setText(Text(v.AgeOfWorkings));
    extraSupport_->setChecked(v.ExtraSupport != 0);
    // The baseline is taken after every text is set, so the load itself never counts as an edit.
    loadedTexts_.clear();
    for (const QLineEdit* box : boxes()) loadedTexts_ << box->text();
    // A last call draws the sketch from the full set of loaded values; the calls made while the
    // texts were being set saw boxes that were not filled yet.
    updateLayout();
}

VeskParams GeometryDialog::currentValues() const {
    VeskParams v;
    v.ActiveMiningMode = static_cast<int16_t>(OptionIndex(mining_));
    v.PreviousMining = static_cast<int16_t>(OptionIndex(previous_));
    v.VerticalPosition = static_cast<int16_t>(OptionIndex(vertical_));
    v.InterburdenThickness = Value(interburden_);
    v.SeamThickness = Value(seam_);
    v.GobWidth = Value(gobWidth_);
    v.RemnantWidth = Value(remnant_);
    v.GobWidth1 = Value(gobWidth1_);
    v.GobWidth2 = Value(gobWidth2_);
    v.ExtraSupport = extraSupport_->isChecked() ? 1 : 0;
    v.ActiveSeamCMRR = Value(cmrr_);
    v.AgeOfWorkings = Value(age_);
    return v;
}

bool GeometryDialog::controlsChanged() const {
    const VeskParams& stored = session_.VeskInput;
    // Options and the check box are compared with the stored values, but boxes with their loaded
    // texts, so retyping a number in another form, such as 5.0 for 5, counts as a change.
    if (OptionIndex(mining_) != stored.ActiveMiningMode || OptionIndex(previous_) != stored.PreviousMining ||
        OptionIndex(vertical_) != stored.VerticalPosition ||
        extraSupport_->isChecked() != (stored.ExtraSupport != 0))
        return true;
    QStringList texts;
    for (const QLineEdit* box : boxes()) texts << box->text();
    return texts != loadedTexts_;
}

void GeometryDialog::updateLayout() {
    // Until every group has its button checked (during the load) there is no layout.
    if (OptionIndex(previous_) < 0) return;
    // Option 1 is Remnant Pillar: it enables the remnant and the two gob widths, and disables the
    // single gob width.
    const bool remnant = OptionIndex(previous_) == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{remnant_, remnantLabel_, gobWidth1_, gobWidth1Label_,
                                                      gobWidth2_, gobWidth2Label_})
        w->setEnabled(remnant);
    gobWidth_->setEnabled(!remnant);
    gobWidthLabel_->setEnabled(!remnant);
    // The sketch gets unchecked values, so it redraws on every keystroke, even while a box holds
    // invalid text.
    sketch_->setSketch(currentValues(), session_.Header.UnitSystem);
}

QLineEdit* GeometryDialog::box(GeometryField field) const {
    switch (field) {
        case GeometryField::Interburden: return interburden_;
        case GeometryField::SeamThickness: return seam_;
        case GeometryField::CMRR: return cmrr_;
        case GeometryField::Age: return age_;
        case GeometryField::RemnantWidth: return remnant_;
        case GeometryField::GobWidth1: return gobWidth1_;
        case GeometryField::GobWidth2: return gobWidth2_;
        case GeometryField::GobWidth: return gobWidth_;
        case GeometryField::None: break;
    }
    // None gives null, which checkFields tests before it moves the focus.
    return nullptr;
}

bool GeometryDialog::checkFields() {
    // Every box is stored on OK, so a comma is refused in any of them, the
    // boxes of the other layout included, before a value is read.
    GeometryCheckResult fault;
    using F = GeometryField;
    // The first box with a comma stops the scan; the boxes are taken in the same order as the
    // value checks.
    for (F field : {F::Interburden, F::SeamThickness, F::CMRR, F::Age, F::RemnantWidth, F::GobWidth1,
                    F::GobWidth2, F::GobWidth}) {
        fault = CheckGeometryBoxText(field, box(field)->text().toStdString());
        if (fault.field != F::None) break;
    }
    // Values are read only once no box has a comma.
    if (fault.field == F::None) fault = CheckGeometryDialog(currentValues(), session_.Header.UnitSystem);
    if (fault.field == F::None) return true;
    ShowMessage(session_.messenger(), fault.message, MessageButtons::Ok, MessageIcon::Error,
                TitlePrefix(TitlePrefixNumber) + "Range Error");
    // The failing box gets the focus with its text selected, ready to be retyped.
    if (QLineEdit* failing = box(fault.field)) {
        failing->setFocus(Qt::OtherFocusReason);
        failing->selectAll();
    }
    return false;
}

void GeometryDialog::nextForm() {
    if (!checkFields()) return;
    // The values go to VeskWork; VeskInput changes only when the dialog is accepted with changes.
    session_.VeskWork = currentValues();
    // Disabled until the method dialog closes; with no one to open it, the
    // dialog would stay locked, so it only disables itself for a listener.
    if (!isSignalConnected(QMetaMethod::fromSignal(&GeometryDialog::nextFormRequested))) return;
    // The dialog is disabled before the signal is emitted, so it is already locked while the
    // listener runs.
    setEnabled(false);
    // The signal carries the active mining mode of the work copy just stored.
    emit nextFormRequested(session_.VeskWork.ActiveMiningMode);
}

void GeometryDialog::showLargeView() {
    // The large view runs modally and shows the current, unchecked values.
    LayoutLargeView view(currentValues(), session_.Header.UnitSystem, this);
    view.exec();
}

void GeometryDialog::done(int result) {
    const Messenger msg = session_.messenger();
    if (result == QDialog::Accepted) {
        if (controlsChanged()) {
            // Accepted with changes: the values are stored and the project is marked unsaved and
            // holding data.
            session_.VeskInput = currentValues();
            session_.State.ProjectSaved = ByteFalse;
            session_.State.NoData = ByteFalse;
            AddHistory(msg, "Vesk Parameters Modified");
            emit projectModified();
        } else {
            AddHistory(msg, "Vesk Parameters Not Modified");
        }
    } else if (controlsChanged() && session_.Options.IssueWarningCancel != 0) {
        const MessageAnswer answer =
            ShowMessage(msg, "Changes in Input Data will be discarded. Proceed?", MessageButtons::YesNo,
                        MessageIcon::Question, "", MessageAnswer::Yes);
        // Any answer other than Yes returns without calling QDialog::done, so the dialog stays
        // open with its edits.
        if (answer != MessageAnswer::Yes) return;
    }
    // Reached for an accept, for a cancel without changes or warning, and for a confirmed discard.
    QDialog::done(result);
}

}  // namespace vesk
