/*
 * Edits a copy of the retreat-method parameters (OndarParams) taken from the workspace when the
 * dialog opens. The constructor builds three tabs of fields, a stacked sketch/layout picture and
 * the action buttons. loadFields fills the boxes from that copy and only then connects the change
 * handlers; the loading_ flag silences handlers, warnings and sketch updates while it runs.
 * dialogValues reads every box back into an OndarParams, and checkDialog validates it through the
 * rule functions before OK, View or Results act. OK writes ws_.OndarInput only when the values
 * differ from the copy, while View, Results and the Ondar export work through ws_.OndarWork and
 * the exchange file.
 */
#include "retreat/gui/ondar_parameters_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <chrono>
#include <utility>

#include "analysis/calculation_driver.h"
#include "analysis/gui/calculation_runner.h"
#include "analysis/workspace.h"
#include "base/gui/dialog_image.h"
#include "base/gui/help_window.h"
#include "base/gui/input_helpers.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "interaction/multi_seam_checks.h"
#include "project/exchange_file.h"
#include "project/units.h"
#include "retreat/gui/ondar_layout_view.h"
#include "retreat/gui/ondar_results_window.h"
#include "retreat/gui/ondar_sketch_widget.h"
#include "retreat/ondar_dialog_rules.h"
#include "retreat/ondar_model.h"
#include "retreat/ondar_report.h"

namespace vesk {

namespace {

// Passed to TitlePrefix for the title of each error and warning box this dialog raises.
constexpr int kTitlePrefix = 2;  // "Project Parameters: "

// The raw box text in the form DialogNumber and the Ondar rule checks take.
std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

QString General(double value) {
    return QString::fromStdString(FormatGeneral(value));
}

// A separate float overload, so ReadSingle compares a float field's box with the same text
// loadFields wrote for it.
QString General(float value) {
    return QString::fromStdString(FormatGeneral(value));
}

// Coal strength and unit weight are shown this way; dialogValues must compare against the same
// format, or an untouched box would be re-parsed and its stored digits rounded.
QString TwoDecimals(double value) {
    return QString::fromStdString(FormatNumber(value, "#.##"));
}

// A box still showing its stored value gives that value exactly, so that
// opening and closing the dialog never rounds a stored number.
double Read(const QLineEdit* box, double stored, const QString& storedText) {
    if (box->text() == storedText) return stored;
    return DialogNumber(Text(box));
}

// Read for float fields: an untouched box gives the stored float; edited text is parsed as a
// double and narrowed.
float ReadSingle(const QLineEdit* box, float stored) {
    if (box->text() == General(stored)) return stored;
    return static_cast<float>(DialogNumber(Text(box)));
}

// Hidden frames keep their space, so switching the loading condition in arrangeLoading does not
// shift the rest of the Retreat page.
QGroupBox* Frame(const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    QSizePolicy policy = frame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
    return frame;
}

}  // namespace

// stored_ is the copy of ws.OndarInput that every Read compares against; unitSystem_ is fixed for
// the dialog's whole life, so labels and automatic values never change units.
OndarParametersDialog::OndarParametersDialog(Workspace& ws, QWidget* parent, GeometrySource geometry)
    : QDialog(parent),
      ws_(ws),
      geometrySource_(geometry),
      stored_(ws.OndarInput),
      unitSystem_(ws.Header.UnitSystem) {
    setWindowTitle("Ondar Parameters");
    WindowKeys::setHelpTopic(this, QStringLiteral("OndarParameters.htm"));

    // Used when no primary screen is reported; it caps both the scroll areas and the initial size.
    QSize room(1600, 1200);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) room = screen->availableGeometry().size();
    tabs_ = new QTabWidget(this);
    // Each page scrolls when the screen is too small for the dialog (a large
    // scale factor on a small screen).
    auto scrolling = [this, room](QWidget* page) {
        auto* area = new QScrollArea(tabs_);
        area->setWidget(page);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        // The whole page where the screen has room for it, beside the sketch.
        const QSize whole = page->sizeHint() + QSize(4, 4);
        // The minimum is the page's own size, capped at 55% of the screen width and three quarters
        // of its height. Example: a 1920x1080 screen caps at 1056x810, so a page hinting 700x900
        // gets a 704x810 minimum and scrolls vertically.
        area->setMinimumSize(whole.boundedTo(QSize(room.width() * 55 / 100, room.height() * 3 / 4)));
        return area;
    };
    tabs_->addTab(scrolling(buildStandardTab()), "Standard");
    tabs_->addTab(scrolling(buildDefaultsTab()), "Defaults");
    tabs_->addTab(scrolling(buildRetreatTab()), "Retreat");
    // All three tabs stay visible as tabs instead of behind scroll arrows.
    tabs_->setUsesScrollButtons(false);

    sketch_ = new OndarSketchWidget(this);
    layoutPicture_ = new OndarLayoutView(this);
    layoutPicture_->setObjectName("Picture1");
    layoutPicture_->setToolTip("The layout as drawn by View; changing a value brings back the sketch");
    // Index 0 holds the sketch of the current fields and index 1 the drawing made by View;
    // chooseSketch and view switch between them.
    pictures_ = new QStackedWidget(this);
    pictures_->addWidget(sketch_);
    pictures_->addWidget(layoutPicture_);
    progress_ = new QPlainTextEdit(this);
    progress_->setReadOnly(true);
    progress_->setPlainText("Progress...\n");
    // Shown only by results() when progress display is enabled in the options.
    progress_->setVisible(false);
    progress_->setMinimumHeight(progress_->fontMetrics().height() * 6);

    auto* results = new QPushButton("&Results", this);
    auto* view = new QPushButton("&View", this);
    auto* copyImage = new QPushButton("Copy Dialog Image to Clipboard", this);
    jirn_ = new QPushButton("Jirn2D Output", this);
    ondar_ = new QPushButton("Ondar", this);
    auto* cancel = new QPushButton("Cancel", this);
    ok_ = new QPushButton("OK", this);
    auto* help = new QPushButton("Help", this);
    // Enter goes to ok(), so the same checks run as for a click.
    ok_->setDefault(true);

    // Tabs with the run and export buttons on the left; the sketch, the
    // progress box and the closing buttons on the right.
    auto* actions = new QGridLayout;
    actions->addWidget(results, 0, 0);
    actions->addWidget(view, 0, 1);
    actions->addWidget(ondar_, 0, 2);
    actions->addWidget(copyImage, 1, 0, 1, 2);
    actions->addWidget(jirn_, 1, 2);
    // The empty fourth column takes the spare width, keeping the buttons packed to the left.
    actions->setColumnStretch(3, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(tabs_, 1);
    left->addLayout(actions);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    for (QPushButton* b : {ok_, cancel, help}) closing->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addWidget(pictures_, 1);
    right->addWidget(progress_);
    right->addLayout(closing);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    // The picture side takes all spare width; the tabs stay at their minimum.
    layout->addLayout(right, 1);

    // The controls carry the names the manual and the tests use.
    const std::pair<QObject*, const char*> names[] = {
        {entryHeight_, "Text1"},
        {depth_, "txtDepthCover"},
        {angle_, "txtXcutAngle"},
        {entryWidth_, "txtEntryWidth"},
        {spacing_, "txtXcutSpacing"},
        {entryCount_, "Combo1"},
        {equal_, "chkEqual"},
        {averageRatio_, "Text10"},
        {outOfPlaneRatio_, "txtAvgOutRatio"},
        {coalStrength_, "txtCoalStrength"},
        {unitWeight_, "txtUnitWeight"},
        {amzAuto_, "chkAMZ"},
        {amzBreadth_, "txtBreadthAMZ"},
        {archAuto_, "chkArch"},
        {archFactor_, "txtArchFactor"},
        {activeExtent_, "txtExtentActiveGob"},
        {activeAngle_, "txtAbutmentAngleActiveGob"},
        {firstExtent_, "txtExtentFirstGob"},
        {firstAngle_, "txtAbutmentAngleFirstGob"},
        {firstBarrier_, "txtBarrierFirstGob"},
        {firstSlabCut_, "txtSlabcutFirstGob"},
        {secondExtent_, "txtExtentSecondGob"},
        {secondAngle_, "txtAbutmentAngleSecondGob"},
        {secondBarrier_, "txtBarrierSecondGob"},
        {secondSlabCut_, "txtSlabcutSecondGob"},
        {rowA_, "chkRowA"},
        {rowB_, "chkRowB"},
        {rowC_, "chkRowC"},
        {rowD_, "chkRowD"},
        {widthC_, "txtWidthC"},
        {widthD_, "txtWidthD"},
        {progress_, "txtProgress"},
        {results, "cmdResults"},
        {view, "cmdView"},
        {copyImage, "Command5"},
        {jirn_, "cmdJirn2DRes"},
        {ondar_, "cmdOndar"},
        {cancel, "cmdCancel"},
        {ok_, "cmdOK"},
        {help, "cmdHelp"},
    };
    // The controls in this table are created by the tab builders, so naming must come after them
    // or it would run on null pointers.
    for (const auto& [control, name] : names) control->setObjectName(name);
    // The spacing boxes and heads run from 1 to MaxEntries - 1, one per gap between entries; slot
    // 0 is never given a widget.
    for (int i = 1; i <= OndarParams::MaxEntries - 1; ++i)
        centres_[static_cast<size_t>(i)]->setObjectName(QString("txtXcutCenters%1").arg(i));
    for (int i = 0; i < 4; ++i)
        loadingOptions_[static_cast<size_t>(i)]->setObjectName(QString("optAnal%1").arg(i));

    // Every button except Cancel goes to a dialog method; Cancel uses reject, which ends in done
    // with Rejected.
    connect(results, &QPushButton::clicked, this, &OndarParametersDialog::results);
    connect(view, &QPushButton::clicked, this, &OndarParametersDialog::view);
    connect(copyImage, &QPushButton::clicked, this, [this] { copyDialogImageToClipboard(this); });
    connect(jirn_, &QPushButton::clicked, this, &OndarParametersDialog::solverOutputRequested);
    connect(ondar_, &QPushButton::clicked, this, &OndarParametersDialog::exportToOndar);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // OK goes to ok(), not straight to accept, so validation and the warning guard run first.
    connect(ok_, &QPushButton::clicked, this, &OndarParametersDialog::ok);
    connect(help, &QPushButton::clicked, this, [this] { showHelpTopic("OndarParameters.htm", this); });

    loadFields();
    // Taken after loadFields, so the automatic breadth and arch factor it fills in count as the
    // starting point for the Cancel question in done.
    shown_ = dialogValues();

    // The initial size is capped at 95% of the screen room found above.
    resize(sizeHint().boundedTo(room * 0.95));
}

OndarParametersDialog::~OndarParametersDialog() = default;

// Every numeric input goes through here; the event filter is what makes eventFilter raise range
// warnings when the user leaves a box.
QLineEdit* OndarParametersDialog::numberBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    // Wide enough for about eleven digits; the spacing boxes are narrowed again after creation.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance("0000000.000") + 12);
    SelectAllOnFocus(box);
    InstallNumericKeyFilter(box);
    box->installEventFilter(this);
    return box;
}

QWidget* OndarParametersDialog::buildStandardTab() {
    auto* page = new QWidget(tabs_);
    // Row 1 of UnitLabel is metric and row 0 otherwise; in this file element 0 is the length
    // suffix, 1 the strength and 2 the unit weight.
    const auto& units = UnitLabel[static_cast<size_t>(unitSystem_ == Metric ? 1 : 0)];
    entryHeight_ = numberBox(page);
    depth_ = numberBox(page);
    angle_ = numberBox(page);
    entryWidth_ = numberBox(page);
    spacing_ = numberBox(page);
    entryCount_ = new QComboBox(page);
    // Item i - 1 is i entries; loadFields and the activated handler both rely on index + 1 being
    // the count.
    for (int i = 1; i <= OndarParams::MaxEntries; ++i) entryCount_->addItem(QString::number(i));

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(QString::fromStdString("Entry Height" + units[0]), entryHeight_);
    form->addRow(QString::fromStdString("Depth of Cover" + units[0]), depth_);
    form->addRow("Crosscut Angle (deg)", angle_);
    form->addRow(QString::fromStdString("Entry Width" + units[0]), entryWidth_);
    form->addRow(QString::fromStdString("Crosscut Spacing" + units[0] + "\n(center-to-center)"), spacing_);
    form->addRow("Number of Entries", entryCount_);

    auto* centresFrame = new QGroupBox("Center-to-center entry spacing", page);
    auto* grid = new QGridLayout(centresFrame);
    for (int i = 1; i <= OndarParams::MaxEntries - 1; ++i) {
        heads_[static_cast<size_t>(i)] = new QLabel(QString("P %1").arg(i), centresFrame);
        heads_[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
        QLineEdit* box = numberBox(centresFrame);
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance("00000.0") + 12);
        centres_[static_cast<size_t>(i)] = box;
        grid->addWidget(heads_[static_cast<size_t>(i)], 0, i - 1);
        grid->addWidget(box, 1, i - 1);
        // Hidden spacing boxes keep their grid column, so changing the entry count does not resize
        // the remaining columns.
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
        heads_[static_cast<size_t>(i)]->setSizePolicy(policy);
    }
    equal_ = new QCheckBox("Equal Center to Center spacing for all entries", centresFrame);
    grid->addWidget(equal_, 2, 0, 1, OndarParams::MaxEntries - 1);

    auto* ratiosFrame = new QGroupBox("Extraction ratios", page);
    auto* ratios = new QFormLayout(ratiosFrame);
    // The ratio boxes are plain read-only line edits with no focus and no event filter, written
    // only by calcExtRatio.
    averageRatio_ = new QLineEdit(ratiosFrame);
    outOfPlaneRatio_ = new QLineEdit(ratiosFrame);
    for (QLineEdit* box : {averageRatio_, outOfPlaneRatio_}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet("color: red");
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance("000000.0") + 12);
    }
    ratios->addRow("Average Extraction Ratio (%)", averageRatio_);
    ratios->addRow("Out of Plane Extraction Ratio (%)", outOfPlaneRatio_);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(centresFrame);
    layout->addWidget(ratiosFrame);
    layout->addStretch();
    return page;
}

QWidget* OndarParametersDialog::buildDefaultsTab() {
    auto* page = new QWidget(tabs_);
    const auto& units = UnitLabel[static_cast<size_t>(unitSystem_ == Metric ? 1 : 0)];
    coalStrength_ = numberBox(page);
    unitWeight_ = numberBox(page);
    auto* form = new QFormLayout;
    form->addRow(QString::fromStdString("In situ Coal Strength" + units[1]), coalStrength_);
    form->addRow(QString::fromStdString("Overburden Unit Weight" + units[2]), unitWeight_);

    auto* amzFrame = new QGroupBox("Active mining zone", page);
    amzAuto_ = new QCheckBox("Set AMZ automatically", amzFrame);
    amzBreadth_ = numberBox(amzFrame);
    auto* amz = new QFormLayout(amzFrame);
    amz->addRow(amzAuto_);
    amz->addRow(QString::fromStdString("Breadth of AMZ" + units[0]), amzBreadth_);

    auto* archFrame = new QGroupBox("Pressure arch factor", page);
    archAuto_ = new QCheckBox("Set Arch Factor automatically", archFrame);
    archFactor_ = numberBox(archFrame);
    auto* arch = new QFormLayout(archFrame);
    arch->addRow(archAuto_);
    arch->addRow("Arch Factor", archFactor_);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(amzFrame);
    layout->addWidget(archFrame);
    layout->addStretch();
    return page;
}

QWidget* OndarParametersDialog::buildRetreatTab() {
    auto* page = new QWidget(tabs_);
    // Only the length suffix is needed on this page.
    const std::string length = UnitLabel[static_cast<size_t>(unitSystem_ == Metric ? 1 : 0)][0];
    auto label = [&](const std::string& text) { return QString::fromStdString(text); };

    auto* loadingFrame = new QGroupBox("Loading condition", page);
    auto* loadingLayout = new QVBoxLayout(loadingFrame);
    const char* names[] = {"Development Load (no nearby gob)", "One Active Retreat Section",
                           "One Active Section && One Side Gob", "One Active Section && Two Side Gobs"};
    // Button i is loading condition i, which loadingCondition() returns and arrangeLoading uses to
    // decide what is shown.
    for (int i = 0; i < 4; ++i) {
        // "&&" shows one ampersand and makes no shortcut.
        loadingOptions_[static_cast<size_t>(i)] = new QRadioButton(names[i], loadingFrame);
        loadingLayout->addWidget(loadingOptions_[static_cast<size_t>(i)]);
    }

    activeGobFrame_ = Frame("Active gob parameters", page);
    activeExtent_ = numberBox(activeGobFrame_);
    activeAngle_ = numberBox(activeGobFrame_);
    auto* active = new QFormLayout(activeGobFrame_);
    active->addRow(label("Extent of Active Gob" + length), activeExtent_);
    active->addRow("Abutment Angle for Active Gob (deg)", activeAngle_);

    firstGobFrame_ = Frame("First side gob parameters", page);
    firstExtent_ = numberBox(firstGobFrame_);
    firstAngle_ = numberBox(firstGobFrame_);
    firstBarrier_ = numberBox(firstGobFrame_);
    firstSlabCut_ = numberBox(firstGobFrame_);
    auto* first = new QFormLayout(firstGobFrame_);
    first->addRow(label("Extent of First Side Gob" + length), firstExtent_);
    first->addRow("Abutment Angle for First Side Gob (deg)", firstAngle_);
    first->addRow(label("Barrier Pillar Width for First Side Gob" + length), firstBarrier_);
    first->addRow(label("Depth of Slab Cut in Barrier Pillar" + length), firstSlabCut_);

    secondGobFrame_ = Frame("Second side gob parameters", page);
    secondExtent_ = numberBox(secondGobFrame_);
    secondAngle_ = numberBox(secondGobFrame_);
    secondBarrier_ = numberBox(secondGobFrame_);
    secondSlabCut_ = numberBox(secondGobFrame_);
    auto* second = new QFormLayout(secondGobFrame_);
    second->addRow(label("Extent of Second Side Gob" + length), secondExtent_);
    second->addRow("Abutment Angle For Second Side Gob (deg)", secondAngle_);
    second->addRow(label("Barrier Pillar Width for Second Side Gob" + length), secondBarrier_);
    second->addRow(label("Depth of Slab Cut in Barrier Pillar" + length), secondSlabCut_);

    bleederFrame_ = Frame("Bleeder pillars", page);
    rowA_ = new QCheckBox("Row A", bleederFrame_);
    rowB_ = new QCheckBox("Row B", bleederFrame_);
    rowC_ = new QCheckBox("Row C", bleederFrame_);
    rowD_ = new QCheckBox("Row D", bleederFrame_);
    widthC_ = numberBox(bleederFrame_);
    widthD_ = numberBox(bleederFrame_);
    widthCLabel_ = new QLabel(label("Width of row C" + length), bleederFrame_);
    widthDLabel_ = new QLabel(label("Width of row D" + length), bleederFrame_);
    auto* bleeder = new QGridLayout(bleederFrame_);
    bleeder->addWidget(rowA_, 0, 0);
    bleeder->addWidget(rowB_, 1, 0);
    bleeder->addWidget(rowC_, 2, 0);
    bleeder->addWidget(widthCLabel_, 2, 1);
    bleeder->addWidget(widthC_, 2, 2);
    bleeder->addWidget(rowD_, 3, 0);
    bleeder->addWidget(widthDLabel_, 3, 1);
    bleeder->addWidget(widthD_, 3, 2);
    // Rows C and D and their width fields keep their grid cells when hidden.
    for (QWidget* w :
         std::initializer_list<QWidget*>{rowC_, rowD_, widthC_, widthD_, widthCLabel_, widthDLabel_}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }

    auto* layout = new QGridLayout(page);
    layout->addWidget(loadingFrame, 0, 0);
    layout->addWidget(activeGobFrame_, 1, 0);
    layout->addWidget(bleederFrame_, 2, 0);
    layout->addWidget(firstGobFrame_, 0, 1);
    // The second gob frame spans the bleeder row too and sits at the top of its cells.
    layout->addWidget(secondGobFrame_, 1, 1, 2, 1, Qt::AlignTop);
    // The empty fourth row takes the spare height, keeping the frames at the top.
    layout->setRowStretch(3, 1);
    return page;
}

void OndarParametersDialog::loadFields() {
    // Set while boxes are filled so refreshAutomaticValues, chooseSketch, showWarning, the row
    // checks and the focus-out warnings all do nothing until the fields are complete.
    loading_ = true;
    const OndarParams& p = stored_;
    entryHeight_->setText(General(p.EntryHeight));
    depth_->setText(General(p.DepthOfCover));
    angle_->setText(General(p.CrosscutAngle));
    entryWidth_->setText(General(p.EntryWidth));
    spacing_->setText(General(p.CrosscutSpacing));
    entries_ = p.NumberOfEntries;
    // A stored count outside 1..MaxEntries shows no selection, while entries_ keeps the raw value
    // that dialogValues writes back.
    entryCount_->setCurrentIndex(entries_ >= 1 && entries_ <= OndarParams::MaxEntries ? entries_ - 1 : -1);
    for (int i = 1; i <= OndarParams::MaxEntries - 1; ++i)
        centres_[static_cast<size_t>(i)]->setText(General(p.EntryCenters[static_cast<size_t>(i)]));
    coalStrength_->setText(TwoDecimals(p.CoalStrength));
    unitWeight_->setText(TwoDecimals(p.UnitWeight));
    // The automatic flags count only when exactly 1, while the leave-row flags count for any
    // nonzero value.
    amzAuto_->setChecked(p.AMZAuto == 1);
    amzBreadth_->setText(General(p.AMZBreadth));
    archAuto_->setChecked(p.ArchFactorAuto == 1);
    archFactor_->setText(General(p.ArchFactor));
    activeExtent_->setText(General(p.ActiveGobExtent));
    activeAngle_->setText(General(p.ActiveGobAbutmentAngle));
    firstExtent_->setText(General(p.FirstGobExtent));
    firstAngle_->setText(General(p.FirstGobAbutmentAngle));
    firstBarrier_->setText(General(p.FirstGobBarrierWidth));
    firstSlabCut_->setText(General(p.FirstGobSlabCut));
    secondExtent_->setText(General(p.SecondGobExtent));
    secondAngle_->setText(General(p.SecondGobAbutmentAngle));
    secondBarrier_->setText(General(p.SecondGobBarrierWidth));
    secondSlabCut_->setText(General(p.SecondGobSlabCut));
    rowA_->setChecked(p.LeaveRowA != 0);
    rowB_->setChecked(p.LeaveRowB != 0);
    rowC_->setChecked(p.LeaveRowC != 0);
    rowD_->setChecked(p.LeaveRowD != 0);
    widthC_->setText(General(p.RowCPillarWidth));
    widthD_->setText(General(p.RowDPillarWidth));
    // Hides the unused spacing columns and fills the visible zero ones from the first spacing.
    showEntries();
    // Any stored condition outside 0..3 falls back to 0, so a stored 7 opens as development load.
    const int option = p.LoadingCondition >= 0 && p.LoadingCondition <= 3 ? p.LoadingCondition : 0;
    loadingOptions_[static_cast<size_t>(option)]->setChecked(true);
    arrangeLoading();
    AddHistory(ws_.messenger(), "Editing Project Parameters");
    tabs_->setCurrentIndex(0);
    // Computed from the filled fields before any handler is connected; later updates come from
    // refreshAutomaticValues.
    calcExtRatio();
    amzBreadth_->setEnabled(!amzAuto_->isChecked());
    archFactor_->setEnabled(!archAuto_->isChecked());
    // The automatic values overwrite whatever was stored, which is why shown_ rather than stored_
    // is the baseline for the Cancel question.
    if (archAuto_->isChecked()) archFactor_->setText(General(calcArch()));
    if (amzAuto_->isChecked())
        amzBreadth_->setText(QString::number(calcAMZ(static_cast<float>(DialogNumber(Text(depth_))))));
    // Jirn2D output stays disabled until Results completes a run in this dialog.
    jirn_->setEnabled(false);
    jirn_->setVisible(ws_.Options.Jirn2DViewOutput != 0);
    ondar_->setVisible(ws_.Options.EnableDirectAccess != 0);
    // A leave row beside a side gob needs that gob's barrier.
    for (auto [row, barrier] : {std::pair{rowC_, firstBarrier_}, std::pair{rowD_, secondBarrier_}}) {
        const bool hasBarrier = DialogNumber(Text(barrier)) != 0;
        if (!hasBarrier) row->setChecked(false);
        row->setEnabled(hasBarrier);
    }
    // Run again because the barrier rule above may have unchecked row C or D, whose width fields
    // must then hide.
    arrangeLoading();

    // Change handlers, from here on.
    connect(depth_, &QLineEdit::textChanged, this, [this] { refreshAutomaticValues(true); });
    for (QLineEdit* box : {angle_, entryWidth_, spacing_})
        connect(box, &QLineEdit::textChanged, this, [this] { refreshAutomaticValues(false); });
    for (int i = 1; i <= OndarParams::MaxEntries - 1; ++i) {
        connect(centres_[static_cast<size_t>(i)], &QLineEdit::textChanged, this, [this, i] {
            // Box 1 is the source for equal spacing, so its edits are copied to the other visible
            // boxes.
            if (i == 1) applyEqualSpacing();
            refreshAutomaticValues(false);
        });
    }
    // activated fires only for a user choice, not for setCurrentIndex in loadFields.
    connect(entryCount_, &QComboBox::activated, this, [this](int index) {
        entries_ = static_cast<int16_t>(index + 1);
        showEntries();
        applyEqualSpacing();
        refreshAutomaticValues(false);
    });
    connect(equal_, &QCheckBox::toggled, this, [this] {
        applyEqualSpacing();
        refreshAutomaticValues(false);
    });
    // Checking fills the breadth from the current depth and locks the box; unchecking unlocks it
    // and raises warning 8.
    connect(amzAuto_, &QCheckBox::toggled, this, [this](bool checked) {
        amzBreadth_->setEnabled(!checked);
        if (checked)
            amzBreadth_->setText(QString::number(calcAMZ(static_cast<float>(DialogNumber(Text(depth_))))));
        else
            showWarning(8);
    });
    connect(archAuto_, &QCheckBox::toggled, this, [this](bool checked) {
        archFactor_->setEnabled(!checked);
        if (checked)
            archFactor_->setText(General(calcArch()));
        else
            showWarning(13);
    });
    for (int i = 0; i < 4; ++i) {
        // toggled fires for the button losing the check as well; only the newly checked button
        // rearranges the page.
        connect(loadingOptions_[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool checked) {
                    if (!checked) return;
                    arrangeLoading();
                    if (i == 3) showWarning(11);
                });
    }
    for (QCheckBox* row : {rowA_, rowB_, rowC_, rowD_})
        connect(row, &QCheckBox::toggled, this, [this, row](bool checked) { rowToggled(row, checked); });
    for (auto [row, barrier] : {std::pair{rowC_, firstBarrier_}, std::pair{rowD_, secondBarrier_}}) {
        // Checked when editing ends rather than on each keystroke, so partial text while typing
        // does not clear the row.
        connect(barrier, &QLineEdit::editingFinished, this, [row, barrier] {
            const bool hasBarrier = DialogNumber(Text(barrier)) != 0;
            if (!hasBarrier) row->setChecked(false);
            row->setEnabled(hasBarrier);
        });
    }
    // Connected last, so for a box that also has a handler above, that handler runs first; text
    // written by calcExtRatio or the automatic values also returns the picture to the sketch.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textChanged, this, &OndarParametersDialog::chooseSketch);
    loading_ = false;
    // The first sketch is drawn once every field holds its opening value.
    chooseSketch();
}

// Returns 0 when no option is checked.
int OndarParametersDialog::loadingCondition() const {
    for (int i = 0; i < 4; ++i)
        if (loadingOptions_[static_cast<size_t>(i)]->isChecked()) return i;
    return 0;
}

// Starts from the stored copy, so any field the dialog has no box for keeps its stored value.
OndarParams OndarParametersDialog::dialogValues() const {
    const OndarParams& s = stored_;
    OndarParams v = s;
    v.EntryHeight = Read(entryHeight_, s.EntryHeight, General(s.EntryHeight));
    v.DepthOfCover = Read(depth_, s.DepthOfCover, General(s.DepthOfCover));
    v.CrosscutAngle = Read(angle_, s.CrosscutAngle, General(s.CrosscutAngle));
    v.EntryWidth = Read(entryWidth_, s.EntryWidth, General(s.EntryWidth));
    v.CrosscutSpacing = Read(spacing_, s.CrosscutSpacing, General(s.CrosscutSpacing));
    // Taken from entries_, not the combo, so a stored count the combo could not show survives
    // unchanged.
    v.NumberOfEntries = entries_;
    for (size_t i = 1; i <= OndarParams::MaxEntries - 1; ++i)
        v.EntryCenters[i] = Read(centres_[i], s.EntryCenters[i], General(s.EntryCenters[i]));
    v.CoalStrength = Read(coalStrength_, s.CoalStrength, TwoDecimals(s.CoalStrength));
    v.UnitWeight = Read(unitWeight_, s.UnitWeight, TwoDecimals(s.UnitWeight));
    v.AMZAuto = amzAuto_->isChecked() ? 1 : 0;
    v.AMZBreadth = Read(amzBreadth_, s.AMZBreadth, General(s.AMZBreadth));
    v.ArchFactorAuto = archAuto_->isChecked() ? 1 : 0;
    // The arch factor and both row widths are float fields read through ReadSingle.
    v.ArchFactor = ReadSingle(archFactor_, s.ArchFactor);
    v.LoadingCondition = static_cast<int16_t>(loadingCondition());
    v.ActiveGobExtent = Read(activeExtent_, s.ActiveGobExtent, General(s.ActiveGobExtent));
    v.ActiveGobAbutmentAngle =
        Read(activeAngle_, s.ActiveGobAbutmentAngle, General(s.ActiveGobAbutmentAngle));
    v.FirstGobExtent = Read(firstExtent_, s.FirstGobExtent, General(s.FirstGobExtent));
    v.FirstGobAbutmentAngle = Read(firstAngle_, s.FirstGobAbutmentAngle, General(s.FirstGobAbutmentAngle));
    v.FirstGobBarrierWidth = Read(firstBarrier_, s.FirstGobBarrierWidth, General(s.FirstGobBarrierWidth));
    v.FirstGobSlabCut = Read(firstSlabCut_, s.FirstGobSlabCut, General(s.FirstGobSlabCut));
    v.SecondGobExtent = Read(secondExtent_, s.SecondGobExtent, General(s.SecondGobExtent));
    v.SecondGobAbutmentAngle =
        Read(secondAngle_, s.SecondGobAbutmentAngle, General(s.SecondGobAbutmentAngle));
    v.SecondGobBarrierWidth = Read(secondBarrier_, s.SecondGobBarrierWidth, General(s.SecondGobBarrierWidth));
    v.SecondGobSlabCut = Read(secondSlabCut_, s.SecondGobSlabCut, General(s.SecondGobSlabCut));
    v.LeaveRowA = rowA_->isChecked() ? 1 : 0;
    v.LeaveRowB = rowB_->isChecked() ? 1 : 0;
    v.LeaveRowC = rowC_->isChecked() ? 1 : 0;
    v.LeaveRowD = rowD_->isChecked() ? 1 : 0;
    v.RowCPillarWidth = ReadSingle(widthC_, s.RowCPillarWidth);
    v.RowDPillarWidth = ReadSingle(widthD_, s.RowDPillarWidth);
    return v;
}

bool OndarParametersDialog::dialogChanged() const {
    // Compared with the stored copy, not shown_, so an OK after automatic values changed the
    // fields stores them.
    return !(dialogValues() == stored_);
}

const VeskParams& OndarParametersDialog::geometry() const {
    // Working checks against the workspace's working geometry, otherwise against the stored input.
    return geometrySource_ == GeometrySource::Working ? ws_.VeskWork : ws_.VeskInput;
}

int32_t OndarParametersDialog::calcAMZ(float depth) const {
    return AutoAMZBreadth(depth, unitSystem_);
}

float OndarParametersDialog::calcArch() const {
    // Derived from all current field values, not just the depth.
    return AutoArchFactor(dialogValues(), unitSystem_);
}

void OndarParametersDialog::calcExtRatio() {
    const OndarExtractionRatioText ratios = OndarExtractionRatios(dialogValues());
    averageRatio_->setText(QString::fromStdString(ratios.Average));
    outOfPlaneRatio_->setText(QString::fromStdString(ratios.OutOfPlane));
}

int OndarParametersDialog::sketchIndex() const {
    return sketch_->sketchIndex();
}

// Example: with 4 entries boxes 1 to 3 show and the rest hide; if box 1 reads 60 and box 3 reads
// 0, box 3 becomes 60. With box 1 at 0 nothing is copied.
void OndarParametersDialog::showEntries() {
    const double first = DialogNumber(Text(centres_[1]));
    for (int i = 1; i <= OndarParams::MaxEntries - 1; ++i) {
        const bool shown = i <= entries_ - 1;
        QLineEdit* box = centres_[static_cast<size_t>(i)];
        box->setVisible(shown);
        heads_[static_cast<size_t>(i)]->setVisible(shown);
        // A new column starts with the first spacing rather than 0.
        if (shown && i >= 2 && first != 0 && DialogNumber(Text(box)) == 0) box->setText(centres_[1]->text());
    }
}

// Boxes 2 onward are disabled whenever equal spacing is on, hidden ones included, but only the
// visible ones are overwritten; box 1 turns red as the one to edit.
void OndarParametersDialog::applyEqualSpacing() {
    const bool equal = equal_->isChecked();
    for (int i = 2; i <= OndarParams::MaxEntries - 1; ++i) {
        QLineEdit* box = centres_[static_cast<size_t>(i)];
        if (equal && i <= entries_ - 1) box->setText(centres_[1]->text());
        box->setEnabled(!equal);
    }
    centres_[1]->setStyleSheet(equal ? "color: red" : "");
}

void OndarParametersDialog::refreshAutomaticValues(bool depthChanged) {
    if (loading_) return;
    if (depthChanged && amzAuto_->isChecked())
        amzBreadth_->setText(QString::number(calcAMZ(static_cast<float>(DialogNumber(Text(depth_))))));
    calcExtRatio();
    if (archAuto_->isChecked()) archFactor_->setText(General(calcArch()));
}

// Condition 0 hides every gob frame and the bleeder rows; 1 adds the active gob and rows A and B;
// 2 adds the first side gob and row C; 3 adds the second side gob and row D. A width box shows
// only when its row is also checked.
void OndarParametersDialog::arrangeLoading() {
    const int a = loadingCondition();
    bleederFrame_->setVisible(a >= 1);
    activeGobFrame_->setVisible(a >= 1);
    firstGobFrame_->setVisible(a >= 2);
    secondGobFrame_->setVisible(a >= 3);
    rowC_->setVisible(a >= 2);
    rowD_->setVisible(a >= 3);
    const bool widthC = a >= 2 && rowC_->isChecked();
    const bool widthD = a >= 3 && rowD_->isChecked();
    widthC_->setVisible(widthC);
    widthCLabel_->setVisible(widthC);
    widthD_->setVisible(widthD);
    widthDLabel_->setVisible(widthD);
    chooseSketch();
}

bool OndarParametersDialog::layoutPictureShown() const {
    return pictures_->currentWidget() == layoutPicture_;
}

// Any field change returns the picture to the sketch, since a View drawing would no longer match
// the fields.
void OndarParametersDialog::chooseSketch() {
    if (loading_) return;
    // The drawing showed the values View was given; the sketch follows
    // the ones now in the fields.
    pictures_->setCurrentWidget(sketch_);
    sketch_->setValues(dialogValues(), unitSystem_);
}

// Rows A and B are refused when the first or second side gob slab cut is above 0. Example: slab
// cut 5 and Row A ticked shows the error and unticks it; that untick re-enters here with checked
// false and rearranges the page.
void OndarParametersDialog::rowToggled(QCheckBox* row, bool checked) {
    if (!loading_ && checked) {
        const bool rowA = row == rowA_;
        if ((rowA || row == rowB_) && DialogNumber(Text(rowA ? firstSlabCut_ : secondSlabCut_)) > 0) {
            ShowMessage(
                ws_.messenger(),
                rowA ? "Cannot leave Row A pillars when a slab cut is taken from the first side barrier"
                     : "Cannot leave Row B pillars when a slab cut is taken from the second side barrier",
                MessageButtons::Ok, MessageIcon::Error, TitlePrefix(kTitlePrefix) + "Logic Error");
            row->setChecked(false);
            return;
        }
    }
    arrangeLoading();
}

// Warnings raised while fields are being filled are dropped.
void OndarParametersDialog::showWarning(int number) {
    if (loading_) return;
    ShowMessage(ws_.messenger(), "Warning: " + OndarWarningText(number, unitSystem_), MessageButtons::Ok,
                MessageIcon::Warning, TitlePrefix(kTitlePrefix) + "Range Warning");
}

// Only the three abutment angle boxes, coal strength and unit weight produce warnings; a number of
// 0 from the rule functions means no warning.
void OndarParametersDialog::warnOnLeaving(QLineEdit* box) {
    const double value = DialogNumber(Text(box));
    int number = 0;
    if (box == activeAngle_ || box == firstAngle_ || box == secondAngle_)
        number = AbutmentAngleWarning(value);
    else if (box == coalStrength_)
        number = CoalStrengthWarning(value, unitSystem_);
    else if (box == unitWeight_)
        number = UnitWeightWarning(value, unitSystem_);
    if (number == 0) return;
    showWarning(number);
    // An OK click that arrives with this warning must not close the dialog
    // over it: the user has not seen the dialog since.
    warningShown_ = true;
    // The timer starts once showWarning has returned; ok() reads it to spot a warning raised by
    // its own focus change.
    warningClosed_.start();
}

bool OndarParametersDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only numeric boxes carry this filter; the ratio boxes never reach it.
    if (box != nullptr && !loading_ && event->type() == QEvent::FocusOut) {
        // Only when the user leaves the box, not when a message box or
        // another window takes the focus for a while.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) warnOnLeaving(box);
    }
    // The event is always passed on, so the box still loses focus normally.
    return QDialog::eventFilter(watched, event);
}

// Maps a fault's field to its box; an entry centre outside 1..9 and any field not listed give
// nullptr.
QLineEdit* OndarParametersDialog::faultField(const OndarDialogFault& fault) const {
    using F = OndarDialogField;
    switch (fault.Field) {
        case F::EntryHeight: return entryHeight_;
        case F::DepthOfCover: return depth_;
        case F::CrosscutAngle: return angle_;
        case F::EntryWidth: return entryWidth_;
        case F::CrosscutSpacing: return spacing_;
        case F::CoalStrength: return coalStrength_;
        case F::UnitWeight: return unitWeight_;
        case F::AMZBreadth: return amzBreadth_;
        case F::ArchFactor: return archFactor_;
        case F::RowCPillarWidth: return widthC_;
        case F::RowDPillarWidth: return widthD_;
        case F::FirstGobSlabCut: return firstSlabCut_;
        case F::SecondGobSlabCut: return secondSlabCut_;
        case F::ActiveGobExtent: return activeExtent_;
        case F::ActiveGobAbutmentAngle: return activeAngle_;
        case F::FirstGobExtent: return firstExtent_;
        case F::FirstGobAbutmentAngle: return firstAngle_;
        case F::FirstGobBarrierWidth: return firstBarrier_;
        case F::SecondGobExtent: return secondExtent_;
        case F::SecondGobAbutmentAngle: return secondAngle_;
        case F::SecondGobBarrierWidth: return secondBarrier_;
        case F::EntryCenter:
            return fault.CenterIndex >= 1 && fault.CenterIndex <= 9
                       ? centres_[static_cast<size_t>(fault.CenterIndex)]
                       : nullptr;
    }
    return nullptr;
}

bool OndarParametersDialog::checkDialog() {
    // Every box is stored on OK, so a comma is refused in any of them before
    // a value is read.
    std::optional<OndarDialogFault> fault;
    // Walks every field value up to EntryCenter; for EntryCenter each spacing box from 1 to
    // MaxEntries - 1 is checked, and the first fault found stops both loops.
    for (int f = 0; !fault && f <= static_cast<int>(OndarDialogField::EntryCenter); ++f) {
        const auto field = static_cast<OndarDialogField>(f);
        const int centres =
            field == OndarDialogField::EntryCenter ? static_cast<int>(OndarParams::MaxEntries) - 1 : 1;
        for (int i = 1; !fault && i <= centres; ++i) {
            OndarDialogFault at;
            at.Field = field;
            at.CenterIndex = i;
            // Fields without a box are skipped, since faultField returns nullptr for them.
            if (const QLineEdit* box = faultField(at)) fault = OndarCheckBoxText(field, i, Text(box));
        }
    }
    const OndarParams values = dialogValues();
    // Value checks run only once all text is accepted, then the model limits; the angle is also
    // passed as raw text, with the geometry chosen by geometrySource_.
    if (!fault) fault = OndarCheckDialogValues(values, Text(angle_), geometry());
    if (!fault) fault = OndarCheckModelLimits(values, unitSystem_);
    if (!fault) return true;
    ShowMessage(ws_.messenger(), OndarRefusalText(*fault, unitSystem_), MessageButtons::Ok,
                MessageIcon::Error, TitlePrefix(kTitlePrefix) + fault->TitleSuffix);
    // The fault names the tab holding its field, so the page with the bad value is brought
    // forward.
    tabs_->setCurrentIndex(static_cast<int>(fault->Tab));
    // A disabled box, such as an automatic AMZ breadth, is not given focus.
    if (QLineEdit* box = faultField(*fault); box != nullptr && box->isEnabled())
        box->setFocus(Qt::OtherFocusReason);
    return false;
}

void OndarParametersDialog::ok() {
    // Moving focus to OK makes the edited box lose focus, which can raise its range warning
    // through eventFilter.
    ok_->setFocus(Qt::OtherFocusReason);
    // Delivers that focus change and any warning before the checks run.
    QApplication::processEvents();
    const bool passed = checkDialog();
    // If a warning was raised by this very click, the timer reads close to 0 and the dialog stays
    // open; a warning from an earlier box, timed 200 or more, does not block it.
    const bool warnedJustNow = warningShown_ && warningClosed_.isValid() && warningClosed_.elapsed() < 200;
    // Cleared every time, so only the click that raised a warning is held back.
    warningShown_ = false;
    if (!passed || warnedJustNow) return;
    // Marks that accept came through the checks; done treats any other acceptance as a Cancel.
    okPressed_ = true;
    accept();
}

void OndarParametersDialog::done(int result) {
    bool stored = false;
    // Stored only when OK passed the checks and the values differ; an unchanged OK closes without
    // touching the project.
    if (result == QDialog::Accepted && okPressed_) {
        if (dialogChanged()) {
            ws_.OndarInput = dialogValues();
            // Once parameters are stored the units are locked and the project counts as unsaved.
            ws_.State.UnitsLocked = ByteTrue;
            ws_.State.ProjectSaved = ByteFalse;
            stored = true;
        }
    } else {
        result = QDialog::Rejected;
        // Only the user's edits are worth the question: the values the
        // dialog fills in itself as it opens (the automatic breadth and arch
        // factor, the depth of the geometry) differ from the stored copy
        // without anyone having typed anything.
        if (!(dialogValues() == shown_) && ws_.Options.IssueWarningCancel != 0 &&
            ShowMessage(ws_.messenger(), "Changes in Input Data will be discarded. Proceed?",
                        MessageButtons::YesNo, MessageIcon::Question, "",
                        MessageAnswer::No) != MessageAnswer::Yes)
            return;
    }
    // The line tells what happened to the project: a Cancel after edits, or
    // an OK that changed nothing, leaves it not modified.
    AddHistory(ws_.messenger(), stored ? "Project Parameters Modified" : "Project Parameters Not Modified");
    // Emitted only when ws_.OndarInput was actually replaced.
    if (stored) emit projectModified();
    QDialog::done(result);
}

void OndarParametersDialog::view() {
    if (!checkDialog()) return;
    // View works on ws_.OndarWork, never on the stored input.
    ws_.OndarWork = dialogValues();
    const bool inChildWindow = ws_.Options.ViewChildWindow != 0;
    // In child-window mode nothing is drawn here; the signal alone asks for the view.
    if (!inChildWindow) {
        // The dimension plot, drawn in place of the sketch.
        OndarLayoutPainter drawing = OndarLayoutPainter::forPlot(ws_.OndarWork, unitSystem_, ws_.Options,
                                                                 ws_.Ondar, OndarPlotType::PillarDimensions);
        // An invalid layout stops View before the signal, and the sketch stays shown.
        if (!drawing.layout().valid()) {
            ShowMessage(ws_.messenger(), "Invalid Pillar Dimensions");
            return;
        }
        layoutPicture_->setDrawing(std::move(drawing));
        // Stays shown until the next field change, when chooseSketch returns to the sketch.
        pictures_->setCurrentWidget(layoutPicture_);
    }
    emit layoutViewRequested(inChildWindow);
}

// With Stored geometry the working geometry is first reset from the input, so the multi-seam check
// sees the stored geometry rather than earlier working edits.
bool OndarParametersDialog::fieldsToWork() {
    ws_.OndarWork = dialogValues();
    if (geometrySource_ == GeometrySource::Stored) ws_.VeskWork = ws_.VeskInput;
    return ValidateMultiSeamInputs(ws_.VeskWork, ws_.messenger());
}

void OndarParametersDialog::results() {
    // The progress text is appended even while the box is hidden; only a visible box is handed to
    // the runner.
    if (ws_.Options.Jirn2DViewProgress != 0) progress_->setVisible(true);
    progress_->moveCursor(QTextCursor::End);
    progress_->insertPlainText("\nChecking parameters ...");
    if (!checkDialog()) return;
    if (!fieldsToWork()) return;
    QPlainTextEdit* box = progress_->isVisible() ? progress_ : nullptr;
    if (!CalculationRunner::runWithProgressWindow(ws_, this, box,
                                                  [](Workspace& w) { return DialogRunOndar(w); }))
        return;
    // From here Jirn2D output refers to the results of this run.
    jirn_->setEnabled(true);
    // Parented to the dialog, so it is destroyed with it.
    auto* window = new OndarResultsWindow(ws_, this);
    emit resultsWindowOpened(window);
    window->show();
}

void OndarParametersDialog::exportToOndar() {
    // The exchange file is written first; without it the program is not looked for.
    const std::string path = OndarExchangePath(ws_.Paths);
    if (!FileSaveOndar(ws_, path, ShortDateText(std::chrono::system_clock::now()))) {
        ShowMessage(ws_.messenger(), "Saving of tmp Ondar file failed. Operation aborted");
        return;
    }
    // AppFolder is joined without a separator, so it must already end with one for this to name
    // the sibling Ondar folder.
    const QDir folder(QString::fromStdString(ws_.Paths.AppFolder) + "../Ondar");
    QString program = folder.absoluteFilePath("Ondar");
    // The first executable found is started with the exchange file path; if it fails to start, its
    // path is the one named in the message below.
    for (const QString& name : {QString("Ondar"), QString("Ondar.exe")}) {
        const QFileInfo candidate(folder.absoluteFilePath(name));
        if (candidate.isFile() && candidate.isExecutable()) {
            if (QProcess::startDetached(candidate.absoluteFilePath(), {QString::fromStdString(path)})) return;
            program = candidate.absoluteFilePath();
            break;
        }
    }
    // Reached when no executable was found or it failed to start; the exchange file stays on disk
    // and its path is shown.
    ShowMessage(ws_.messenger(), "Module: " + program.toUpper().toStdString() + " not available" + CrLf +
                                     "The Ondar input file was kept: " + path);
}

}  // namespace vesk
