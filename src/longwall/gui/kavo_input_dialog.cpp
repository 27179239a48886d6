/*
 * Edits the longwall pillar parameters in a four-tab dialog: the boxes are filled as text from the
 * workspace's input section, read back as a KavoDialogText, checked, and then written to the input
 * section on OK or to the working section for a trial run or a layout view. The text taken at load
 * (shown_) is compared with the boxes to decide whether anything changed, both on OK and on
 * Cancel. The computed boxes and both sketches are redrawn from the box text whenever the entry
 * width, the crosscut spacing or a pillar's values change. Leaving one of the three Defaults boxes
 * can raise a range warning, and while timer1_ runs OK does not close the dialog. Results runs the
 * calculation with a progress pane and then opens a results window.
 */
#include "longwall/gui/kavo_input_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "analysis/calculation_driver.h"
#include "analysis/gui/calculation_runner.h"
#include "analysis/workspace.h"
#include "base/gui/dialog_image.h"
#include "base/gui/help_window.h"
#include "base/gui/input_helpers.h"
#include "base/gui/report_printer.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "interaction/multi_seam_checks.h"
#include "longwall/gui/kavo_layout_sketch.h"
#include "longwall/gui/kavo_results_window.h"
#include "project/exchange_file.h"
#include "project/units.h"

namespace vesk {
namespace {

// Passed to TitlePrefix for the titles of the range warning and range error boxes.
constexpr int ParametersPrefix = 2;  // "Project Parameters: "
// These are used as QTabWidget indices, so they have to match the order in which the constructor
// adds the tabs.
constexpr int StandardTab = static_cast<int>(KavoTab::Standard);
constexpr int CmrrTab = static_cast<int>(KavoTab::CmrrSizing);
constexpr int AdvancedTab = static_cast<int>(KavoTab::Advanced);

// Where the stand-alone longwall program lives: beside the program's folder.
QString standAloneKavoProgram(const Workspace& ws) {
    // The folder text is joined directly to "../", so it has to end in a path separator for this
    // to name a folder beside the program's own.
    return QString::fromStdString(ws.Paths.AppFolder) + "../Kavo/Kavo.EXE";
}

// Both overloads bridge std::string and Qt text: the first for label and box text, the second for
// reading a box back as typed.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

std::string text(const QLineEdit* box) {
    return box->text().toStdString();
}

}  // namespace

// The tabs are built first because the object names, the connections and loadFields all use the
// boxes the build functions create.
KavoInputDialog::KavoInputDialog(Workspace& ws, QWidget* parent, KavoDialogOpener opener)
    : QDialog(parent), ws_(ws), opener_(opener) {
    setWindowTitle("Kavo Parameters");
    WindowKeys::setHelpTopic(this, QStringLiteral("KavoParameters.htm"));
    // timer1_ is the guard that warnOnLeaving starts; while it is active, accept returns without
    // closing.
    timer1_.setSingleShot(true);
    timer1_.setInterval(200);

    tabs_ = new QTabWidget(this);
    tabs_->addTab(buildStandardTab(), "Standard");
    tabs_->addTab(buildDefaultsTab(), "Defaults");
    tabs_->addTab(buildCmrrTab(), "CMRR/Sizing");
    tabs_->addTab(buildAdvancedTab(), "Advanced");
    // The controls keep the names users and the manual know them by.
    const std::pair<QWidget*, const char*> names[] = {{text1_, "Text1"},
                                                      {text2_, "Text2"},
                                                      {text3_, "Text3"},
                                                      {text4_, "Text4"},
                                                      {text5_, "Text5"},
                                                      {combo1_, "Combo1"},
                                                      {text10_, "Text10"},
                                                      {text11_, "Text11"},
                                                      {text12_, "Text12"},
                                                      {text13_, "Text13"},
                                                      {text16_, "Text16"},
                                                      {txtCoalStrength_, "txtCoalStrength"},
                                                      {txtAbutmentAngle_, "txtAbutmentAngle"},
                                                      {txtUnitWeight_, "txtUnitWeight"}};
    // This runs after every build function, since the array holds the pointers those functions
    // assigned.
    for (const auto& [widget, name] : names) widget->setObjectName(name);
    // Pillar boxes are indexed from 1 throughout the dialog, and slot 0 is never used.
    for (int i = 1; i <= KavoDialogMaxPillars; ++i) {
        text14_[i]->setObjectName(QString("Text14_%1").arg(i));
        text22_[i]->setObjectName(QString("Text22_%1").arg(i));
        text23_[i]->setObjectName(QString("Text23_%1").arg(i));
    }

    cmdResults_ = new QPushButton("Results", this);
    cmdResults_->setObjectName("cmdResults");
    cmdView_ = new QPushButton("&View", this);
    auto* copyImage = new QPushButton("Copy Dialog Image to Clipboard", this);
    cmdJirn2DRes_ = new QPushButton("Jirn2D Output", this);
    cmdKavo_ = new QPushButton("Kavo", this);
    auto* cancel = new QPushButton("Cancel", this);
    okButton_ = new QPushButton("OK", this);
    auto* help = new QPushButton("Help", this);
    okButton_->setDefault(true);
    // A button with auto-default on becomes the default while it has the focus, so only OK keeps
    // it, and Enter in a box presses OK whichever button was focused last.
    for (QPushButton* b :
         {cmdResults_, cmdView_, copyImage, cmdJirn2DRes_, cmdKavo_, cancel, okButton_, help})
        b->setAutoDefault(false);
    okButton_->setAutoDefault(true);

    // Two rows keep the dialog within a 2x screen: the run and export
    // buttons, then the closing ones.
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {cmdResults_, cmdView_, cmdJirn2DRes_, cmdKavo_}) actions->addWidget(b);
    actions->addStretch();
    actions->addWidget(copyImage);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    for (QPushButton* b : {okButton_, cancel, help}) closing->addWidget(b);

    txtProgress_ = new QPlainTextEdit(this);
    txtProgress_->setObjectName("txtProgress");
    txtProgress_->setReadOnly(true);
    txtProgress_->setPlainText("Progress...\n");
    txtProgress_->setMaximumHeight(110);
    txtProgress_->hide();  // until a run with the progress setting on

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(actions);
    layout->addLayout(closing);
    layout->addWidget(txtProgress_);

    connect(cmdResults_, &QPushButton::clicked, this, &KavoInputDialog::runResults);
    connect(cmdView_, &QPushButton::clicked, this, &KavoInputDialog::view);
    connect(copyImage, &QPushButton::clicked, this, [this] { copyDialogImageToClipboard(this); });
    connect(cmdJirn2DRes_, &QPushButton::clicked, this, &KavoInputDialog::solverOutputRequested);
    connect(cmdKavo_, &QPushButton::clicked, this, &KavoInputDialog::exportToStandAloneProgram);
    connect(cancel, &QPushButton::clicked, this, &KavoInputDialog::reject);
    connect(okButton_, &QPushButton::clicked, this, &KavoInputDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { showHelpTopic("KavoParameters.htm", this); });
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int tab) { cmdView_->setEnabled(tab == StandardTab || tab == AdvancedTab); });

    // This comes last, after the connections, so the text it loads also goes through the handlers
    // that hide pillar columns and refresh the sketches.
    loadFields();
}

KavoInputDialog::~KavoInputDialog() = default;

// Number boxes filter keystrokes to the beginning of a number and select their whole text when
// they get the focus.
QLineEdit* KavoInputDialog::numberBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMaximumWidth(110);
    InstallNumericKeyFilter(box);
    SelectAllOnFocus(box);
    return box;
}

QLineEdit* KavoInputDialog::readOnlyBox(QWidget* parent, bool red) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    // No focus keeps Tab from stopping at computed boxes; red marks the values the dialog works
    // out itself.
    box->setFocusPolicy(Qt::NoFocus);
    box->setMaximumWidth(110);
    if (red) box->setStyleSheet("color: red;");
    return box;
}

QWidget* KavoInputDialog::buildStandardTab() {
    // Row 1 of UnitLabel is metric and column 0 is length; the label is appended directly to the
    // caption, for example "Entry Height (ft)".
    const std::string& length = UnitLabel[ws_.Header.UnitSystem == Metric ? 1 : 0][0];
    auto* page = new QWidget(this);
    auto* fields = new QGridLayout;
    int row = 0;
    // Each call puts a caption and a box on the next row and advances row.
    auto addRow = [&](const QString& label, QWidget* box) {
        fields->addWidget(new QLabel(label, page), row, 0);
        fields->addWidget(box, row++, 1);
    };
    text1_ = numberBox(page);
    text2_ = numberBox(page);
    text3_ = numberBox(page);
    text4_ = numberBox(page);
    text5_ = numberBox(page);
    addRow("Entry Height" + text(length), text1_);
    addRow("Depth of Cover" + text(length), text2_);
    addRow("Panel Width" + text(length), text3_);
    addRow("Entry Width" + text(length), text4_);
    addRow("Crosscut Spacing" + text(length), text5_);
    fields->addWidget(new QLabel("(center-to-center)", page), row++, 0);
    combo1_ = new QComboBox(page);
    combo1_->addItems({"2", "3", "4", "5"});
    combo1_->setMaximumWidth(110);
    addRow("Number of Entries", combo1_);
    // An 8-pixel empty row separates the inputs from the three computed ratios.
    fields->setRowMinimumHeight(row++, 8);
    txtAvgRatio_ = readOnlyBox(page, true);
    txtAvgOutRatio_ = readOnlyBox(page, true);
    txtKavo_ = readOnlyBox(page, true);
    addRow("Average Extraction Ratio (%)", txtAvgRatio_);
    addRow("Out of Plane Extraction Ratio (%)", txtAvgOutRatio_);
    addRow("Suggested Kavo Factor", txtKavo_);
    fields->setRowStretch(row, 1);

    standardSketch_ = new KavoLayoutSketch(page);
    auto* spacing = new QGridLayout;
    spacing->addWidget(new QLabel("Center-to-center entry spacing" + text(length), page), 0, 0, 1, 5);
    spacing->addWidget(new QLabel("pillar", page), 1, 0);
    for (int i = 1; i <= KavoDialogMaxPillars; ++i) {
        pillarHead_[i] = new QLabel(QString::number(i), page);
        pillarHead_[i]->setAlignment(Qt::AlignCenter);
        text14_[i] = numberBox(page);
        text14_[i]->setMaximumWidth(80);
        spacing->addWidget(pillarHead_[i], 1, i);
        spacing->addWidget(text14_[i], 2, i);
    }
    auto* right = new QVBoxLayout;
    right->addWidget(standardSketch_, 1);
    right->addLayout(spacing);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(fields);
    layout->addLayout(right, 1);

    // activated fires only on a user's choice, not on setCurrentText, so setFieldText calls
    // applyEntryCount itself.
    connect(combo1_, &QComboBox::activated, this, [this] { applyEntryCount(); });
    // The entry width, the crosscut spacing and the entry centres feed the extraction ratios and
    // the sketches.
    for (QLineEdit* box : {text4_, text5_, text14_[1], text14_[2], text14_[3], text14_[4]})
        connect(box, &QLineEdit::textChanged, this, [this] { refreshComputedBoxes(); });
    return page;
}

QWidget* KavoInputDialog::buildDefaultsTab() {
    // Column 1 of the unit row is the stress label, and column 2 is the unit weight label.
    const auto& labels = UnitLabel[ws_.Header.UnitSystem == Metric ? 1 : 0];
    auto* page = new QWidget(this);
    auto* fields = new QGridLayout(page);
    txtCoalStrength_ = numberBox(page);
    txtAbutmentAngle_ = numberBox(page);
    txtUnitWeight_ = numberBox(page);
    fields->addWidget(new QLabel("In situ Coal Strength" + text(labels[1]), page), 0, 0);
    fields->addWidget(txtCoalStrength_, 0, 1);
    fields->addWidget(new QLabel("Abutment Angle (deg)", page), 1, 0);
    fields->addWidget(txtAbutmentAngle_, 1, 1);
    fields->addWidget(new QLabel("Overburden Unit Weight" + text(labels[2]), page), 2, 0);
    fields->addWidget(txtUnitWeight_, 2, 1);
    fields->setRowStretch(3, 1);
    fields->setColumnStretch(2, 1);
    // The dialog filters these three boxes so that leaving one can raise a range warning
    // (eventFilter).
    for (QLineEdit* box : {txtCoalStrength_, txtAbutmentAngle_, txtUnitWeight_})
        box->installEventFilter(this);
    return page;
}

QWidget* KavoInputDialog::buildCmrrTab() {
    const std::string& length = UnitLabel[ws_.Header.UnitSystem == Metric ? 1 : 0][0];
    auto* page = new QWidget(this);
    auto* configuration = new QGroupBox("Pillar configuration", page);
    auto* configurationLayout = new QVBoxLayout(configuration);
    option1_ = new QButtonGroup(this);
    const char* names[] = {"Equal sized pillars", "Yield abutment", "Yield abutment yield", "2 entry"};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(names[i], configuration);
        // The button ids 0 to 3 are the stored PillarConfiguration values, and fieldText reads
        // them back with checkedId.
        option1_->addButton(option, i);
        configurationLayout->addWidget(option);
    }
    auto* yield = new QHBoxLayout;
    yieldLabel_ = new QLabel("Width of Yield Pillar(s)" + text(length), configuration);
    text16_ = numberBox(configuration);
    yield->addWidget(yieldLabel_);
    yield->addWidget(text16_);
    configurationLayout->addLayout(yield);

    auto* factors = new QGroupBox("Stability factors", page);
    auto* grid = new QGridLayout(factors);
    grid->addWidget(new QLabel("User", factors), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel("Kavo", factors), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel("Kavo(R)", factors), 0, 3, Qt::AlignCenter);
    text10_ = numberBox(factors);
    text11_ = numberBox(factors);
    text12_ = numberBox(factors);
    // The two read-only factors are worked out from the CMRR text, both on load and whenever the
    // CMRR box is edited.
    text19_ = readOnlyBox(factors, false);
    text33_ = readOnlyBox(factors, false);
    const char* rows[] = {"Headgate", "Bleeder", "Tailgate"};
    QLineEdit* user[] = {text10_, text11_, text12_};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(rows[r], factors), r + 1, 0);
        grid->addWidget(user[r], r + 1, 1);
    }
    grid->addWidget(text19_, 1, 2);
    grid->addWidget(text33_, 1, 3);
    text13_ = numberBox(factors);
    grid->addWidget(new QLabel("Coal Mine Roof Rating (CMRR)", factors), 4, 0, 1, 2);
    grid->addWidget(text13_, 4, 2);
    check1_ = new QCheckBox("Use CMRR (Kavo) suggested factors", factors);
    grid->addWidget(check1_, 5, 0, 1, 4);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(configuration, 0, Qt::AlignTop);
    layout->addWidget(factors, 0, Qt::AlignTop);
    layout->addStretch();

    connect(option1_, &QButtonGroup::idClicked, this, &KavoInputDialog::configurationChosen);
    // textEdited fires on typing only, so filling the box from a project does not run the range
    // check.
    connect(text13_, &QLineEdit::textEdited, this, &KavoInputDialog::cmrrEdited);
    return page;
}

QWidget* KavoInputDialog::buildAdvancedTab() {
    const std::string& length = UnitLabel[ws_.Header.UnitSystem == Metric ? 1 : 0][0];
    auto* page = new QWidget(this);
    auto* status = new QGroupBox("Option Status", page);
    auto* statusLayout = new QVBoxLayout(status);
    option2_ = new QButtonGroup(this);
    auto* disabled = new QRadioButton("Advanced geometry disabled", status);
    auto* enabled = new QRadioButton("Advanced geometry enabled", status);
    // The ids 0 and 1 are the values of advancedGeometry_, which selects the button through
    // option2_->button().
    option2_->addButton(disabled, 0);
    option2_->addButton(enabled, 1);
    statusLayout->addWidget(disabled);
    statusLayout->addWidget(enabled);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Crosscut Spacing" + text(length), page), 1, 0);
    grid->addWidget(new QLabel("(center-to-center)", page), 2, 0);
    grid->addWidget(new QLabel("Crosscut Angle (deg)", page), 3, 0);
    grid->addWidget(new QLabel("perpendicular to entry = 90", page), 4, 0);
    for (int i = 1; i <= KavoDialogMaxPillars; ++i) {
        advancedHead_[i] = new QLabel(QString("Pillar %1").arg(i), page);
        advancedHead_[i]->setAlignment(Qt::AlignCenter);
        text23_[i] = numberBox(page);
        text22_[i] = numberBox(page);
        text23_[i]->setMaximumWidth(80);
        text22_[i]->setMaximumWidth(80);
        grid->addWidget(advancedHead_[i], 0, i);
        // Crosscut spacing boxes go on row 1 and angle boxes on row 3, each under its pillar
        // heading.
        grid->addWidget(text23_[i], 1, i);
        grid->addWidget(text22_[i], 3, i);
    }
    auto* left = new QVBoxLayout;
    left->addWidget(status);
    left->addLayout(grid);
    left->addStretch();
    advancedSketch_ = new KavoLayoutSketch(page);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addWidget(advancedSketch_, 1);

    // Only turning the option off is handled, because it may have to zero the advanced data.
    connect(disabled, &QRadioButton::clicked, this, &KavoInputDialog::advancedDisabledClicked);
    for (int i = 1; i <= KavoDialogMaxPillars; ++i) {
        for (QLineEdit* box : {text22_[i], text23_[i]})
            connect(box, &QLineEdit::textChanged, this, [this] { refreshComputedBoxes(); });
    }
    return page;
}

void KavoInputDialog::loadFields() {
    // While loading_ is set, the advanced-off handler and the leave-field warnings do nothing, so
    // filling the boxes raises no questions.
    loading_ = true;
    // Opened from the main window, the working multiple-seam section may
    // still hold an older project's values; the undermining test, the
    // suggested factor and a trial run read it.
    if (opener_ == KavoDialogOpener::MainWindow) ws_.VeskWork = ws_.VeskInput;
    // These two tabs open disabled; checkFields enables one only when a fault lies on it.
    tabs_->setTabEnabled(CmrrTab, false);
    tabs_->setTabEnabled(AdvancedTab, false);
    // shown_ is the text snapshot that accept and reject compare against to detect edits.
    shown_ = KavoDialogTextFrom(ws_.KavoInput);
    // Any stored value other than 1 shows as disabled.
    advancedGeometry_ = ws_.KavoInput.AdvancedGeometry == 1 ? 1 : 0;
    setFieldText(shown_);
    AddHistory(ws_.messenger(), "Editing Project Parameters");
    tabs_->setCurrentIndex(StandardTab);
    refreshComputedBoxes();

    // The solver output button stays disabled until a run in this dialog has read the solver's
    // stresses (runResults).
    const bool viewOutput = ws_.Options.Jirn2DViewOutput != 0;
    cmdJirn2DRes_->setEnabled(false);
    cmdJirn2DRes_->setVisible(viewOutput);
    cmdKavo_->setVisible(ws_.Options.EnableDirectAccess != 0);
    // This reads VeskWork after the copy above, so a dialog opened from the main window shows the
    // factor for the current project's CMRR.
    txtKavo_->setText(text(SuggestedKavoFactorText(ws_.VeskWork.ActiveSeamCMRR)));
    loading_ = false;
}

void KavoInputDialog::setFieldText(const KavoDialogText& t) {
    text1_->setText(text(t.EntryHeight));
    text2_->setText(text(t.DepthOfCover));
    text3_->setText(text(t.PanelWidth));
    text4_->setText(text(t.EntryWidth));
    text5_->setText(text(t.CrosscutSpacing));
    // A count outside 2 to 5 matches no item, and a non-editable combo then keeps its current
    // item.
    combo1_->setCurrentText(QString::number(t.NumberOfEntries));
    for (int i = 1; i <= KavoDialogMaxPillars; ++i) {
        text14_[i]->setText(text(t.EntryCenters[i]));
        text22_[i]->setText(text(t.PillarCrosscutAngle[i]));
        text23_[i]->setText(text(t.PillarCrosscutSpacing[i]));
    }
    txtCoalStrength_->setText(text(t.CoalStrength));
    txtAbutmentAngle_->setText(text(t.AbutmentAngle));
    txtUnitWeight_->setText(text(t.UnitWeight));
    text10_->setText(text(t.SFHeadgate));
    text11_->setText(text(t.SFBleeder));
    text12_->setText(text(t.SFTailgate));
    text13_->setText(text(t.CMRR));
    const KavoCmrrFactorText factors = KavoCmrrFactors(t.CMRR);
    text19_->setText(text(factors.Classic));
    text33_->setText(text(factors.R));
    check1_->setChecked(t.UseCMRRFactors != 0);
    text16_->setText(text(t.YieldPillarWidth));
    // An out-of-range configuration matches no button and leaves the group as it was, so fieldText
    // may read back -1, which it clamps to 0.
    if (QAbstractButton* b = option1_->button(t.PillarConfiguration)) b->setChecked(true);
    // setChecked does not emit idClicked, so the yield width boxes are enabled or disabled here
    // directly.
    configurationChosen(t.PillarConfiguration);
    option2_->button(advancedGeometry_)->setChecked(true);
    // This hides the pillar columns beyond the entry count and refreshes the computed boxes.
    applyEntryCount();
}

// Every value is read as typed, without parsing, except the entry count (the combo's number) and
// the configuration (checkedId, with -1 for none raised to 0).
KavoDialogText KavoInputDialog::fieldText() const {
    KavoDialogText t;
    t.EntryHeight = text(text1_);
    t.DepthOfCover = text(text2_);
    t.PanelWidth = text(text3_);
    t.EntryWidth = text(text4_);
    t.CrosscutSpacing = text(text5_);
    t.NumberOfEntries = static_cast<int16_t>(combo1_->currentText().toInt());
    for (int i = 1; i <= KavoDialogMaxPillars; ++i) {
        t.EntryCenters[i] = text(text14_[i]);
        t.PillarCrosscutAngle[i] = text(text22_[i]);
        t.PillarCrosscutSpacing[i] = text(text23_[i]);
    }
    t.CoalStrength = text(txtCoalStrength_);
    t.AbutmentAngle = text(txtAbutmentAngle_);
    t.UnitWeight = text(txtUnitWeight_);
    t.SFHeadgate = text(text10_);
    t.SFBleeder = text(text11_);
    t.SFTailgate = text(text12_);
    t.CMRR = text(text13_);
    t.UseCMRRFactors = check1_->isChecked() ? 1 : 0;
    t.PillarConfiguration = static_cast<int16_t>(std::max(0, option1_->checkedId()));
    t.YieldPillarWidth = text(text16_);
    return t;
}

void KavoInputDialog::applyEntryCount() {
    KavoDialogText t = fieldText();
    // The filling works on a copy; for entries in use, pillars 2 and up take the filled text back
    // into their boxes, while pillar 1 stays as typed.
    FillPillarsFromFirst(t);
    // Pillars are the gaps between entries: with 3 entries, columns 1 and 2 show and the rest
    // hide. Hidden boxes keep their text, and fieldText still reads it.
    const int pillars = t.NumberOfEntries - 1;
    for (int i = 1; i <= KavoDialogMaxPillars; ++i) {
        const bool used = i <= pillars;
        for (QWidget* w : std::initializer_list<QWidget*>{text14_[i], pillarHead_[i], text22_[i], text23_[i],
                                                          advancedHead_[i]})
            w->setVisible(used);
        if (used && i >= 2) {
            text14_[i]->setText(text(t.EntryCenters[i]));
            text22_[i]->setText(text(t.PillarCrosscutAngle[i]));
            text23_[i]->setText(text(t.PillarCrosscutSpacing[i]));
        }
    }
    refreshComputedBoxes();
}

void KavoInputDialog::refreshComputedBoxes() {
    // The ratios come from the text, while the sketches get toFloat values, where text that is not
    // a number becomes 0.
    const KavoDialogText t = fieldText();
    const KavoExtractionRatioText ratios = KavoExtractionRatios(t);
    txtAvgRatio_->setText(text(ratios.Average));
    txtAvgOutRatio_->setText(text(ratios.OutOfPlane));
    std::array<float, 6> centers{};
    for (int i = 1; i <= KavoDialogMaxPillars; ++i) centers[i] = text14_[i]->text().toFloat();
    std::array<float, 6> angles{}, spacings{};
    for (int i = 1; i <= KavoDialogMaxPillars; ++i) {
        angles[i] = text22_[i]->text().toFloat();
        spacings[i] = text23_[i]->text().toFloat();
    }
    // Both sketches take the same layout, and only the advanced one also gets angles and crosscut
    // spacings.
    for (KavoLayoutSketch* sketch : {standardSketch_, advancedSketch_})
        sketch->setLayoutValues(text4_->text().toFloat(), text5_->text().toFloat(), t.NumberOfEntries,
                                centers);
    advancedSketch_->setAdvancedValues(angles, spacings);
}

void KavoInputDialog::cmrrEdited() {
    // An out-of-range CMRR is cleared after the message, so the two factors below are then worked
    // out from empty text.
    if (KavoCmrrOutOfRange(text(text13_))) {
        ShowMessage(ws_.messenger(), "Invalid CMRR", MessageButtons::Ok, MessageIcon::Error);
        text13_->clear();
    }
    const KavoCmrrFactorText factors = KavoCmrrFactors(text(text13_));
    text19_->setText(text(factors.Classic));
    text33_->setText(text(factors.R));
}

void KavoInputDialog::configurationChosen(int index) {
    // "2 entry" leaves the yield width as it is.
    if (index == 3) return;
    // Configurations 1 and 2 have yield pillars; equal-sized pillars (0) disable the width box.
    const bool yield = index == 1 || index == 2;
    yieldLabel_->setEnabled(yield);
    text16_->setEnabled(yield);
}

void KavoInputDialog::advancedDisabledClicked() {
    // Filling the boxes checks this button without any question being asked.
    if (loading_) return;
    const KavoDialogText t = fieldText();
    // When the current text holds no advanced geometry, there is nothing to zero.
    if (KavoAdvancedGeometry(t) == 0) return;
    const MessageAnswer answer =
        ShowMessage(ws_.messenger(), "This action will zero all Advanced Geometry data. Continue?",
                    MessageButtons::YesNo, MessageIcon::Question, "", MessageAnswer::No);
    if (answer != MessageAnswer::Yes) {
        // On No the enabled button is checked again, since the click has already moved the
        // selection.
        option2_->button(1)->setChecked(true);
        return;
    }
    // Only pillars in use are zeroed; hidden columns keep their text.
    for (int i = 1; i <= t.NumberOfEntries - 1; ++i) {
        text22_[i]->setText("0");
        text23_[i]->setText("0");
    }
}

// Only the three Defaults boxes have this filter installed, which makes the cast to QLineEdit
// hold.
bool KavoInputDialog::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the box, not the window: another window coming to the front
    // (a message, the help) is no reason for a warning.
    if (event->type() == QEvent::FocusOut && !loading_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            warnOnLeaving(static_cast<QLineEdit*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

void KavoInputDialog::warnOnLeaving(QLineEdit* box) {
    // Any watched box other than the first two is the unit weight box, because only three are
    // watched.
    const KavoField field = box == txtCoalStrength_    ? KavoField::CoalStrength
                            : box == txtAbutmentAngle_ ? KavoField::AbutmentAngle
                                                       : KavoField::UnitWeight;
    const std::string warning = KavoLeaveFieldWarning(field, text(box), ws_.Header.UnitSystem);
    if (warning.empty()) return;
    // The box appears once the focus change is complete; until it has been
    // answered, and for 200 ms after, OK does not close the dialog.
    timer1_.start();
    QTimer::singleShot(0, this, [this, warning] {
        timer1_.start();
        ShowMessage(ws_.messenger(), warning, MessageButtons::Ok, MessageIcon::Warning,
                    TitlePrefix(ParametersPrefix) + "Range Warning");
        timer1_.start();
    });
}

// pillar is used only for the per-pillar fields; None gives null, and checkFields then focuses
// nothing.
QLineEdit* KavoInputDialog::boxOf(KavoField field, int pillar) const {
    switch (field) {
        case KavoField::EntryHeight: return text1_;
        case KavoField::DepthOfCover: return text2_;
        case KavoField::PanelWidth: return text3_;
        case KavoField::EntryWidth: return text4_;
        case KavoField::CrosscutSpacing: return text5_;
        case KavoField::CoalStrength: return txtCoalStrength_;
        case KavoField::AbutmentAngle: return txtAbutmentAngle_;
        case KavoField::UnitWeight: return txtUnitWeight_;
        case KavoField::SFHeadgate: return text10_;
        case KavoField::SFBleeder: return text11_;
        case KavoField::SFTailgate: return text12_;
        case KavoField::CMRR: return text13_;
        case KavoField::YieldPillarWidth: return text16_;
        case KavoField::EntryCenter: return text14_[pillar];
        case KavoField::PillarCrosscutSpacing: return text23_[pillar];
        case KavoField::PillarCrosscutAngle: return text22_[pillar];
        case KavoField::None: break;
    }
    return nullptr;
}

bool KavoInputDialog::checkFields() {
    const KavoDialogText t = fieldText();
    // Advanced geometry is worked out from the text on every check, the radio button is set to
    // match, and the check is given the same value.
    advancedGeometry_ = KavoAdvancedGeometry(t);
    option2_->button(advancedGeometry_)->setChecked(true);
    const KavoCheckFailure failure =
        CheckKavoDialog(t, ws_.Header.UnitSystem, ws_.VeskWork, advancedGeometry_);
    if (!failure.failed()) return true;
    ShowMessage(ws_.messenger(), KavoRefusalText(failure, ws_.Header.UnitSystem), MessageButtons::Ok,
                MessageIcon::Error, TitlePrefix(ParametersPrefix) + "Range Error");
    if (failure.Tab != KavoTab::None) {
        // The two tabs that open disabled are opened to let the value be put right.
        const int tab = static_cast<int>(failure.Tab);
        // Enabling a tab here lasts until the dialog next loads its fields.
        tabs_->setTabEnabled(tab, true);
        tabs_->setCurrentIndex(tab);
    }
    if (QLineEdit* box = boxOf(failure.Field, failure.Pillar)) {
        // The box may be disabled, such as the yield width under equal-sized pillars, so it is
        // enabled before it takes the focus.
        box->setEnabled(true);
        box->setFocus();
    }
    return false;
}

void KavoInputDialog::accept() {
    // Moving the focus to OK makes the box being edited lose it, so its leave warning starts
    // timer1_; processEvents then lets the deferred warning show before the checks below.
    okButton_->setFocus();
    QCoreApplication::processEvents();
    if (!checkFields()) return;
    // A warning raised by this OK press, or answered less than 200 ms ago, keeps the dialog open.
    if (timer1_.isActive()) return;
    // Once this is set, reject no longer asks about discarding changes.
    okPressed_ = true;
    const KavoDialogText t = fieldText();
    const bool changed = KavoDialogChanged(t, shown_, ws_.KavoInput);
    if (changed) {
        // The new parameters are built from the text on top of the stored ones, so values the
        // dialog does not show keep their stored contents.
        ws_.KavoInput = KavoParamsFromDialog(t, shown_, ws_.KavoInput, advancedGeometry_);
        ws_.State.ProjectSaved = 0;
        ws_.State.NoData = 0;
    }
    // Units are locked on every OK, whether or not anything changed.
    ws_.State.UnitsLocked = 255;
    AddHistory(ws_.messenger(), changed ? "Project Parameters Modified" : "Project Parameters Not Modified");
    if (changed) emit projectModified();
    QDialog::accept();
}

void KavoInputDialog::reject() {
    // The question is asked only when the cancel warning option is on and the text differs from
    // what was loaded; answering No keeps the dialog open.
    if (!okPressed_ && ws_.Options.IssueWarningCancel != 0 &&
        KavoDialogChanged(fieldText(), shown_, ws_.KavoInput)) {
        const MessageAnswer answer =
            ShowMessage(ws_.messenger(), "Changes in Input Data will be discarded. Proceed?",
                        MessageButtons::YesNo, MessageIcon::Question);
        if (answer != MessageAnswer::Yes) return;
    }
    QDialog::reject();
}

// Only the working section is written, so Results and View can run on edits that OK has not yet
// stored.
void KavoInputDialog::copyToWorking() {
    ws_.KavoWork = KavoParamsFromDialog(fieldText(), shown_, ws_.KavoInput, advancedGeometry_);
}

void KavoInputDialog::runResults() {
    if (ws_.Options.Jirn2DViewProgress != 0) txtProgress_->show();
    // The progress text is reset even when the pane stays hidden, because the marker test below
    // reads it.
    txtProgress_->setPlainText("\nChecking parameters ...");
    if (!checkFields()) return;
    copyToWorking();
    // The multiple-seam check runs on the working section after the dialog's own fields have
    // passed.
    if (!ValidateMultiSeamInputs(ws_.VeskWork, ws_.messenger())) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool done = CalculationRunner::runWithProgressWindow(ws_, this, txtProgress_,
                                                               [](Workspace& w) { return DialogRunKavo(w); });
    // The wait cursor is restored before any return that follows the run.
    QApplication::restoreOverrideCursor();
    // The solver's files can be viewed once its stresses were read.
    if (txtProgress_->toPlainText().contains("avgSingleSeamStress = ")) cmdJirn2DRes_->setEnabled(true);
    // Moving the cursor to the end keeps the last progress lines in view.
    txtProgress_->moveCursor(QTextCursor::End);
    if (!done) return;
    // The results window is parented to the dialog and announced through resultsShown.
    auto* results = new KavoResultsWindow(ws_, this);
    results->show();
    emit resultsShown(results);
}

void KavoInputDialog::view() {
    if (!checkFields()) return;
    copyToWorking();
    // With the child-window option on, the plot is left to whoever handles the signal, and the
    // inline sketch is not redrawn.
    if (ws_.Options.ViewChildWindow != 0) {
        emit layoutPlotRequested();
        return;
    }
    KavoLayoutSketch* sketch = tabs_->currentIndex() == AdvancedTab ? advancedSketch_ : standardSketch_;
    const KavoParams& k = ws_.KavoWork;
    // The sketch is redrawn from the parsed working values rather than the box text; only the
    // layout values are set, not the advanced angles or spacings.
    sketch->setLayoutValues(k.EntryWidth, k.CrosscutSpacing, k.NumberOfEntries, k.EntryCenters);
    if (!sketch->geometry().drawable()) ShowMessage(ws_.messenger(), "Invalid Pillar Dimensions");
}

void KavoInputDialog::exportToStandAloneProgram() {
    const std::string path = KavoExchangePath(ws_.Paths);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = FileSaveKavo(ws_, path);
    QApplication::restoreOverrideCursor();
    // When the exchange file cannot be written, the stand-alone program is not started.
    if (!saved) {
        ShowMessage(ws_.messenger(), "Saving of tmp Kavo file failed. Operation aborted!");
        return;
    }
    const QString program = standAloneKavoProgram(ws_);
    // The program is started only if its file exists, with the exchange file path as its single
    // argument; a successful start ends here without any message.
    if (QFileInfo(program).isFile() && QProcess::startDetached(program, {QString::fromStdString(path)}))
        return;
    // Without the program the file stays where it was written, for the user
    // to open in the stand-alone program by hand.
    ShowMessage(ws_.messenger(), "Module: " + program.toUpper().toStdString() + " not available" + CrLf +
                                     CrLf + "The Kavo input file was saved as: " + path);
}

}  // namespace vesk
