/*
 * Builds the options dialog's four tabs from the session's Settings and writes the edited values
 * back when the user presses OK. Each check box is paired with the address of its int16_t setting
 * in two parallel lists, so store() can write every box back by index. Each radio group is kept as
 * a button list and read back with OptionIndex. accept first has CheckVeskOptions validate the
 * four number texts. A fault shows an error, turns to the right tab and selects the failing field;
 * otherwise the controls, then the numbers, are stored and the options section of the settings
 * file is written.
 */
#include "interaction/gui/vesk_options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/gui/help_window.h"
#include "base/gui/input_helpers.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "interaction/vesk_options_checks.h"
#include "project/project_session.h"
#include "project/settings_file.h"

namespace vesk {
namespace {

// The dialog's message-title prefix number ("Program Options: ").
constexpr int TitlePrefixNumber = 7;

// Converts the std::string text of FormatGeneral into the QString that QLineEdit takes.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Any nonzero setting shows as checked, so store() writes it back as 1 even if it was stored as
// another nonzero value.
QCheckBox* VeskOptionsDialog::addCheck(QWidget* owner, const char* name, const char* caption, int16_t value) {
    auto* check = new QCheckBox(QString::fromUtf8(caption), owner);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(value != 0);
    return check;
}

// The history entry is logged when the dialog opens; reject adds the closing "not modified" entry,
// and accept adds nothing more.
VeskOptionsDialog::VeskOptionsDialog(ProjectSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(QStringLiteral("Vesk Options"));
    AddHistory(session_.messenger(), "Editing Vesk Options");
    Settings& s = session_.Options;
    tabs_ = new QTabWidget(this);

    // The checks in the order of their settings; store() walks both lists.
    auto check = [this](QWidget* owner, const char* name, const char* caption, int16_t& setting) {
        QCheckBox* box = addCheck(owner, name, caption, setting);
        // checks_ and checkSettings_ grow together, so entry i of one always belongs to entry i of
        // the other. Only addresses into session_.Options are kept, and store() writes through
        // them.
        checks_.append(box);
        checkSettings_.append(&setting);
        return box;
    };
    auto frame = [](QWidget* owner, const char* caption) {
        return new QGroupBox(QString::fromUtf8(caption), owner);
    };
    auto numberBox = [this](const char* name, const QString& text) {
        auto* box = new QLineEdit(text, this);
        box->setObjectName(QString::fromLatin1(name));
        // The box is just wide enough for nine digits plus a 12-pixel margin; it never grows wider
        // in the grid.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 12);
        box->setAlignment(Qt::AlignRight);
        SelectAllOnFocus(box);
        return box;
    };
    // Adds one radio button per caption to the layout and to `group`, in caption order, so a
    // button's position in the list is the setting's value.
    auto options = [this](QWidget* owner, QList<QAbstractButton*>& group, const char* name,
                          std::initializer_list<const char*> captions, int16_t value, QVBoxLayout* layout) {
        int i = 0;
        for (const char* caption : captions) {
            auto* option = new QRadioButton(QString::fromUtf8(caption), owner);
            // Object names are numbered from 0, e.g. optTmpDir_0 to optTmpDir_3 for the four
            // folder choices.
            option->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i++));
            group.append(option);
            layout->addWidget(option);
        }
        // Checks the button whose index equals `value`; the messenger is passed so SetOptionIndex
        // can report a value it cannot place.
        SetOptionIndex(session_.messenger(), group, value);
    };

    // Tab 0: what the input forms and the printout do.
    auto* general = new QWidget(tabs_);
    auto* generalLayout = new QVBoxLayout(general);
    auto* editFrame = frame(general, "Edit menu options");
    auto* editLayout = new QVBoxLayout(editFrame);
    editLayout->addWidget(
        check(editFrame, "Check1", "Load the input form on file open / file new", s.ShowInputScreenOnLoad));
    editLayout->addWidget(check(editFrame, "chkInputCancel",
                                "Issue warning when discarding changes in input form(s) ",
                                s.IssueWarningCancel));
    editLayout->addWidget(check(editFrame, "chkDirect", "Enable direct access to original Kavo/Ondar module",
                                s.EnableDirectAccess));
    auto* printFrame = frame(general, "Print Options");
    auto* printLayout = new QVBoxLayout(printFrame);
    printLayout->addWidget(
        check(printFrame, "Check3", "Print Module Version Information", s.PrintModuleHeader));
    generalLayout->addWidget(editFrame);
    generalLayout->addWidget(printFrame);
    generalLayout->addStretch();
    tabs_->addTab(general, QStringLiteral("General"));

    // Tab 1: the solver's cell sizes and what it shows.
    auto* solver = new QWidget(tabs_);
    auto* solverLayout = new QVBoxLayout(solver);
    auto* outputFrame = frame(solver, "Output Options");
    auto* outputLayout = new QVBoxLayout(outputFrame);
    outputLayout->addWidget(
        check(outputFrame, "Check2", "View project file in child window", s.ViewChildWindow));
    outputLayout->addWidget(check(outputFrame, "chkJirn2DProgress",
                                  "Enable viewing of Jirn2D progress information (parameter forms)",
                                  s.Jirn2DViewProgress));
    outputLayout->addWidget(check(outputFrame, "chkJirn2DProgOutput",
                                  "Enable viewing of Jirn2D progress information (output menu)",
                                  s.Jirn2DViewProgOutput));
    outputLayout->addWidget(
        check(outputFrame, "chkJirn2DOut", "Enable viewing of JIRN2D output file(s)", s.Jirn2DViewOutput));
    auto* cellFrame = frame(solver, "Jirn2D cell size");
    auto* cellLayout = new QGridLayout(cellFrame);
    // The boxes open with the stored cell sizes as general-format text; accept converts them back
    // only after CheckVeskOptions passes.
    cellSizeEnglish_ = numberBox("txtCellSizeEng", Text(FormatGeneral(s.CellSizeEnglish)));
    cellSizeMetric_ = numberBox("txtCellSizeMet", Text(FormatGeneral(s.CellSizeMetric)));
    cellLayout->addWidget(new QLabel(QStringLiteral("English Units (ft)"), cellFrame), 0, 0);
    cellLayout->addWidget(cellSizeEnglish_, 0, 1);
    cellLayout->addWidget(new QLabel(QStringLiteral("Metric Units (m)"), cellFrame), 1, 0);
    cellLayout->addWidget(cellSizeMetric_, 1, 1);
    cellLayout->setColumnStretch(2, 1);
    solverLayout->addWidget(outputFrame);
    solverLayout->addWidget(cellFrame);
    solverLayout->addStretch();
    tabs_->addTab(solver, QStringLiteral("Jirn2D"));

    // Tab 2: where the solver files go.
    auto* files = new QWidget(tabs_);
    auto* filesLayout = new QVBoxLayout(files);
    auto* folderFrame = frame(files, "Temporary File Location");
    auto* folderLayout = new QVBoxLayout(folderFrame);
    // The caption order fixes the numbers stored in iOptDir: 0 is the application directory and 1
    // is the user temporary directory.
    options(folderFrame, tempFolder_, "optTmpDir",
            {"Application directory (may not be allowed)", "User temporary directory (hidden) [default]",
             "Root directory (may not be allowed)", "MyPavex temporary directory (not hidden)"},
            s.iOptDir, folderLayout);
    auto* association = new QPushButton(QStringLiteral("Create File Association"), files);
    association->setObjectName(QStringLiteral("cmdFileAssoc"));
    // Without autoDefault off, Enter pressed while this button has focus would trigger it instead
    // of OK.
    association->setAutoDefault(false);
    // The dialog only emits the signal; what happens next is up to whoever is connected.
    connect(association, &QPushButton::clicked, this, &VeskOptionsDialog::fileAssociationRequested);
    auto* associationRow = new QHBoxLayout;
    associationRow->addWidget(association);
    associationRow->addStretch();
    filesLayout->addWidget(folderFrame);
    filesLayout->addLayout(associationRow);
    filesLayout->addStretch();
    tabs_->addTab(files, QStringLiteral("Files"));

    // Tab 3: graphs.
    auto* graphs = new QWidget(tabs_);
    auto* graphsLayout = new QVBoxLayout(graphs);
    auto* plotFrame = frame(graphs, "Single seam stress plot options");
    auto* plotLayout = new QVBoxLayout(plotFrame);
    options(plotFrame, singleSeamPlot_, "optPlotSSstress",
            {"Average single seam stress per pillar (Kavo/Ondar)",
             "Average single seam stress per pillar including stress shedding (Jirn 2D) "},
            s.PlotSSstress, plotLayout);
    auto* exportFrame = frame(graphs, "Graph export options");
    auto* exportLayout = new QVBoxLayout(exportFrame);
    exportLayout->addWidget(
        check(exportFrame, "chkOffice", "Do not ask if MS-Office is installed", s.AskOfficeInstall));
    auto* rangeFrame = frame(graphs, "Range of parametric analysis");
    auto* rangeLayout = new QGridLayout(rangeFrame);
    rangeMin_ = numberBox("Text1", Text(FormatGeneral(s.PlotRangeMin)));
    rangeMax_ = numberBox("Text2", Text(FormatGeneral(s.PlotRangeMax)));
    // Only the range boxes filter keystrokes; the cell-size boxes accept any text until accept
    // checks it.
    InstallNumericKeyFilter(rangeMin_);
    InstallNumericKeyFilter(rangeMax_);
    rangeLayout->addWidget(new QLabel(QStringLiteral("Minimum Value (%)"), rangeFrame), 0, 0);
    rangeLayout->addWidget(rangeMin_, 0, 1);
    rangeLayout->addWidget(new QLabel(QStringLiteral("Maximum Value (%)"), rangeFrame), 1, 0);
    rangeLayout->addWidget(rangeMax_, 1, 1);
    rangeLayout->setColumnStretch(2, 1);
    graphsLayout->addWidget(plotFrame);
    graphsLayout->addWidget(exportFrame);
    // The graph export writes its workbook itself and asks nothing first:
    // the setting is kept in the file but has nothing left to choose.
    exportFrame->hide();
    graphsLayout->addWidget(rangeFrame);
    graphsLayout->addStretch();
    tabs_->addTab(graphs, QStringLiteral("Graphs"));

    auto* buttons = new QDialogButtonBox(this);
    // Making OK the default lets Enter in a line edit accept the dialog.
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    auto* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &VeskOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &VeskOptionsDialog::reject);
    // Help opens its topic without closing or changing the dialog.
    connect(help, &QPushButton::clicked, this, [] { showHelpTopic(QStringLiteral("Settings.htm")); });

    auto* layout = new QVBoxLayout(this);
    // The stretch factor gives the tabs all extra height; the button row keeps its natural size.
    layout->addWidget(tabs_, 1);
    layout->addWidget(buttons);
}

void VeskOptionsDialog::accept() {
    // The four texts are read once, so the check and the store see the same strings.
    const VeskOptionsText text{cellSizeEnglish_->text().toStdString(), cellSizeMetric_->text().toStdString(),
                               rangeMin_->text().toStdString(), rangeMax_->text().toStdString()};
    const VeskOptionsCheckResult fault = CheckVeskOptions(text);
    // A field of None means all four texts passed; any other field names the first one to fix.
    if (fault.field != VeskOptionsField::None) {
        ShowMessage(session_.messenger(), fault.message, MessageButtons::Ok, MessageIcon::Error,
                    TitlePrefix(TitlePrefixNumber) + "Range Error");
        using F = VeskOptionsField;
        const bool cellSize = fault.field == F::CellSizeEnglish || fault.field == F::CellSizeMetric;
        // Both cell sizes are on tab 1; the two range boxes are on tab 3.
        tabs_->setCurrentIndex(cellSize ? CellSizeTab : RangeTab);
        // Any field other than the three named ones falls through to rangeMin_.
        QLineEdit* failing = fault.field == F::CellSizeEnglish  ? cellSizeEnglish_
                             : fault.field == F::CellSizeMetric ? cellSizeMetric_
                             : fault.field == F::PlotRangeMax   ? rangeMax_
                                                                : rangeMin_;
        failing->setFocus(Qt::OtherFocusReason);
        failing->selectAll();
        // Returning without calling QDialog::accept keeps the dialog open with all edits intact.
        return;
    }
    // Checks and radio groups are stored before the numbers, and all of them go into
    // session_.Options before WriteSettingsSection reads that section back out to the file.
    store();
    StoreVeskOptionNumbers(session_.Options, text);
    WriteSettingsSection(session_, SettingsSection::VeskOptions);
    QDialog::accept();
}

void VeskOptionsDialog::store() {
    // Each box writes 1 or 0 into the setting at the same index.
    for (int i = 0; i < checks_.size(); ++i) *checkSettings_[i] = checks_[i]->isChecked() ? 1 : 0;
    Settings& s = session_.Options;
    // A group with no button checked gives a negative index, and the setting keeps its old value.
    if (const int folder = OptionIndex(tempFolder_); folder >= 0) s.iOptDir = static_cast<int16_t>(folder);
    if (const int plot = OptionIndex(singleSeamPlot_); plot >= 0) s.PlotSSstress = static_cast<int16_t>(plot);
}

// Cancel changes no setting: nothing was stored, because store() runs only from accept.
void VeskOptionsDialog::reject() {
    AddHistory(session_.messenger(), "Options Not Modified");
    QDialog::reject();
}

}  // namespace vesk
