/*
 * The Settings dialog fills its widgets from session_.Options in the constructor. accept() checks
 * the data path, the history size and the extension with CheckSettingsDialog. If a field fails, it
 * gets the focus and the dialog stays open. Otherwise storeFields copies every widget into
 * Options, settingsApplied is emitted, and the Settings section is written. The history font is
 * stored into Options as soon as it is chosen, apart from OK and Cancel. The data path and editor
 * choosers only change their text fields.
 */
#include "project/gui/settings_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "project/general_help_hint.h"
#include "project/gui/select_path_dialog.h"
#include "project/history_font_setting.h"
#include "project/project_session.h"
#include "project/settings_check.h"
#include "project/settings_file.h"
#include "project/units.h"

namespace vesk {

namespace {

// Any non-zero value shows checked. The object name lets the box be found by name.
QCheckBox* MakeCheckBox(const QString& caption, int16_t value, const char* objectName) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(objectName));
    box->setChecked(value != 0);
    return box;
}

int16_t CheckedValue(const QCheckBox* box) {
    // A checked box is stored as 1 and an unchecked one as 0.
    return box->isChecked() ? 1 : 0;
}

void FocusField(QLineEdit* field) {
    // Selecting the text lets the user retype the rejected value at once.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

}  // namespace

SettingsDialog::SettingsDialog(ProjectSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(tr("Settings"));
    WindowKeys::setHelpTopic(this, QStringLiteral("Settings.htm#utilities-gt-settings"));
    setModal(true);
    const Settings& options = session_.Options;

    english_ = new QRadioButton(QString::fromStdString(UnitSystemNames[English]));
    english_->setObjectName(QStringLiteral("englishUnits"));
    metric_ = new QRadioButton(QString::fromStdString(UnitSystemNames[Metric]));
    metric_->setObjectName(QStringLiteral("metricUnits"));
    (options.DefaultUnits == Metric ? metric_ : english_)->setChecked(true);
    auto* units = new QGroupBox(tr("Default units"));
    auto* unitsLayout = new QVBoxLayout(units);
    unitsLayout->addWidget(english_);
    unitsLayout->addWidget(metric_);

    // The extension is shown upper-case; at most 3 characters fit.
    extension_ = new QLineEdit(QString::fromStdString(options.FileExtension).toUpper());
    extension_->setObjectName(QStringLiteral("fileExtension"));
    extension_->setMaxLength(3);
    // Wide enough for four 'W' characters plus 12 pixels.
    extension_->setFixedWidth(extension_->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 12);
    // textEdited fires only for user edits, so the setText below does not call this again. The
    // cursor is restored because setText moves it to the end.
    connect(extension_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int cursor = extension_->cursorPosition();
        extension_->setText(text.toUpper());
        extension_->setCursorPosition(cursor);
    });
    dataPath_ = new QLineEdit(QString::fromStdString(options.DataPath));
    dataPath_->setObjectName(QStringLiteral("dataPath"));
    dataPath_->setMinimumWidth(dataPath_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    auto* changePath = new QPushButton(tr("Set / Change Path"));
    connect(changePath, &QPushButton::clicked, this, &SettingsDialog::chooseDataPath);
    auto* files = new QGroupBox(tr("Data files"));
    auto* filesLayout = new QGridLayout(files);
    auto* extensionLabel = new QLabel(tr("Default extension for data files"));
    extensionLabel->setBuddy(extension_);
    filesLayout->addWidget(extensionLabel, 0, 0);
    filesLayout->addWidget(extension_, 0, 1, Qt::AlignLeft);
    auto* pathLabel = new QLabel(tr("Path"));
    pathLabel->setBuddy(dataPath_);
    filesLayout->addWidget(pathLabel, 1, 0);
    filesLayout->addWidget(dataPath_, 2, 0, 1, 2);
    filesLayout->addWidget(changePath, 3, 1, Qt::AlignRight);
    filesLayout->setColumnStretch(1, 1);

    showDisclaimer_ = MakeCheckBox(tr("Show disclaimer at start-up"), options.ShowDisclaim, "showDisclaimer");
    maximize_ = MakeCheckBox(tr("Maximize main menu at start-up"), options.MaxMainMenu, "maximize");
    remindUpdates_ =
        MakeCheckBox(tr("Reminder of annual updates"), options.RemindAnnualUpdates, "remindUpdates");
    enableToolbar_ = MakeCheckBox(tr("Enable toolbar"), options.EnableMainMenuToolbar, "enableToolbar");
    loadLastFile_ = MakeCheckBox(tr("Load last input file"), options.LoadLastInputFile, "loadLastFile");
    copyExamples_ = MakeCheckBox(tr("Copy example files"), options.CopyExampleFiles, "copyExamples");
    auto* startup = new QGroupBox(tr("Program start"));
    auto* startupLayout = new QVBoxLayout(startup);
    for (QCheckBox* box :
         {showDisclaimer_, maximize_, remindUpdates_, enableToolbar_, loadLastFile_, copyExamples_})
        startupLayout->addWidget(box);

    keepFileNames_ = MakeCheckBox(tr("Keep recent filelist"), options.KeepFileNames, "keepFileNames");
    shortNames_ = MakeCheckBox(tr("Short names in  file list"), options.ShortRecentFiles, "shortNames");
    auto* recent = new QGroupBox(tr("Recent files"));
    auto* recentLayout = new QVBoxLayout(recent);
    recentLayout->addWidget(keepFileNames_);
    recentLayout->addWidget(shortNames_);

    displayHistory_ =
        MakeCheckBox(tr("Display command history window"), options.DisplayHistoryWin, "displayHistory");
    // The stored size is shown as a plain integer.
    historySize_ = new QLineEdit(QString::number(options.MaxDisplaySize));
    historySize_->setObjectName(QStringLiteral("historySize"));
    historySize_->setFixedWidth(historySize_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) +
                                12);
    historySizeLabel_ = new QLabel(tr("Size of command history window (chars)"));
    historySizeLabel_->setBuddy(historySize_);
    historyFont_ = new QPushButton(tr("&History Font"));
    historyFont_->setObjectName(QStringLiteral("historyFont"));
    connect(historyFont_, &QPushButton::clicked, this, &SettingsDialog::chooseHistoryFont);
    auto* history = new QGroupBox(tr("Command history"));
    auto* historyLayout = new QGridLayout(history);
    historyLayout->addWidget(displayHistory_, 0, 0, 1, 2);
    historyLayout->addWidget(historySizeLabel_, 1, 0);
    historyLayout->addWidget(historySize_, 1, 1);
    historyLayout->addWidget(historyFont_, 2, 0, Qt::AlignLeft);

    externalEditor_ = new QLineEdit(QString::fromStdString(options.ExternalEditor));
    externalEditor_->setObjectName(QStringLiteral("externalEditor"));
    auto* setDefault = new QPushButton(tr("Set Default"));
    // No name: the desktop's default application for text files.
    externalEditor_->setPlaceholderText(tr("The desktop's default text viewer"));
    connect(setDefault, &QPushButton::clicked, this, [this] { externalEditor_->clear(); });
    auto* selectEditor = new QPushButton(tr("&Select"));
    connect(selectEditor, &QPushButton::clicked, this, &SettingsDialog::chooseExternalEditor);
    auto* viewer = new QGroupBox(tr("External text (ASCII) viewer"));
    auto* viewerLayout = new QGridLayout(viewer);
    auto* viewerLabel = new QLabel(tr("Viewer program"));
    viewerLabel->setBuddy(externalEditor_);
    viewerLayout->addWidget(viewerLabel, 0, 0);
    viewerLayout->addWidget(externalEditor_, 0, 1, 1, 2);
    auto* viewerButtons = new QHBoxLayout;
    viewerButtons->addStretch();
    viewerButtons->addWidget(setDefault);
    viewerButtons->addWidget(selectEditor);
    viewerLayout->addLayout(viewerButtons, 1, 0, 1, 3);
    viewerLayout->setColumnStretch(1, 1);

    // The two notes belong to the user's click only, not to the values shown.
    connect(shortNames_, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            ShowMessage(session_.messenger(), "Option will take effect upon restarting this program",
                        MessageButtons::Ok, MessageIcon::Information);
    });
    connect(copyExamples_, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            ShowMessage(session_.messenger(),
                        "When this option is enabled, every time the program runs, it will try to copy the "
                        "example files from the install directory to the " +
                            session_.Paths.UserDataFolder +
                            " directory. The modified files will not be overridden, but missing files will "
                            "be replaced. ",
                        MessageButtons::Ok, MessageIcon::Information);
    });
    // toggled also follows programmatic changes, so the enabled state always matches the boxes;
    // the call below sets the initial state.
    connect(keepFileNames_, &QCheckBox::toggled, this, &SettingsDialog::updateEnabledFields);
    connect(displayHistory_, &QCheckBox::toggled, this, &SettingsDialog::updateEnabledFields);
    updateEnabledFields();

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { ShowGeneralHelpHint(session_.messenger()); });

    auto* left = new QVBoxLayout;
    left->addWidget(units);
    left->addWidget(files);
    left->addWidget(viewer);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(startup);
    right->addWidget(recent);
    right->addWidget(history);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    AddHistory(session_.messenger(), "Editing Settings");
}

void SettingsDialog::updateEnabledFields() {
    // Short names depend on keeping the list, and the size, label and font button depend on
    // showing the history window.
    shortNames_->setEnabled(keepFileNames_->isChecked());
    const bool history = displayHistory_->isChecked();
    historySizeLabel_->setEnabled(history);
    historySize_->setEnabled(history);
    historyFont_->setEnabled(history);
}

void SettingsDialog::accept() {
    // The same texts go to the check and then to storeFields, so what is stored is what passed.
    SettingsDialogText text{dataPath_->text().toStdString(), historySize_->text().toStdString(),
                            extension_->text().toStdString()};
    // The first failing field reported gets the focus and the dialog stays open; None goes on to
    // store.
    switch (CheckSettingsDialog(session_, text)) {
        case SettingsDialogField::DataPath: FocusField(dataPath_); return;
        case SettingsDialogField::MaxDisplaySize: FocusField(historySize_); return;
        case SettingsDialogField::FileExtension: FocusField(extension_); return;
        case SettingsDialogField::None: break;
    }
    // Options are updated before settingsApplied, so its receivers see the new values. Only the
    // Settings section is written.
    storeFields(text);
    emit settingsApplied();
    AddHistory(session_.messenger(), "Settings Modified");
    WriteSettingsSection(session_, SettingsSection::Settings);
    QDialog::accept();
}

void SettingsDialog::reject() {
    // Cancel leaves the other fields unstored, but a history font chosen earlier has already been
    // stored.
    AddHistory(session_.messenger(), "Settings Not Modified");
    QDialog::reject();
}

void SettingsDialog::storeFields(const SettingsDialogText& checked) {
    Settings& options = session_.Options;
    // Any state other than Metric checked stores English.
    options.DefaultUnits = metric_->isChecked() ? int16_t{Metric} : int16_t{English};
    options.FileExtension = checked.FileExtension;
    options.DataPath = checked.DataPath;
    options.ShowDisclaim = CheckedValue(showDisclaimer_);
    options.MaxMainMenu = CheckedValue(maximize_);
    options.KeepFileNames = CheckedValue(keepFileNames_);
    options.RemindAnnualUpdates = CheckedValue(remindUpdates_);
    options.DisplayHistoryWin = CheckedValue(displayHistory_);
    double size = 0;
    // The size is taken from the text that passed the check. lround rounds "8192.4" to 8192, and
    // the checked range 4096..16384 fits int16_t.
    ParseNumber(TrimBlanks(checked.MaxDisplaySize), size);  // the check has passed: 4096..16384
    options.MaxDisplaySize = static_cast<int16_t>(std::lround(size));
    options.EnableMainMenuToolbar = CheckedValue(enableToolbar_);
    options.ShortRecentFiles = CheckedValue(shortNames_);
    options.LoadLastInputFile = CheckedValue(loadLastFile_);
    options.CopyExampleFiles = CheckedValue(copyExamples_);
    options.ExternalEditor = externalEditor_->text().toStdString();
}

void SettingsDialog::chooseDataPath() {
    // The chooser opens at the field's text as its "Current" choice. On OK the field takes the
    // chosen folder, ending in '/'.
    SelectPathDialog dialog(session_, dataPath_->text(), this);
    if (dialog.exec() == QDialog::Accepted) dataPath_->setText(dialog.selectedFolder());
}

void SettingsDialog::chooseHistoryFont() {
    const Settings& options = session_.Options;
    // The current font is built from the stored name, size, bold and italic settings.
    QFont current(QString::fromStdString(options.DisplayFontName), options.DisplayFontSize);
    current.setBold(options.DisplayFontBold != 0);
    current.setItalic(options.DisplayFontItalic != 0);
    bool chosen = false;
    // chosen stays false when the font dialog is cancelled, and nothing changes.
    const QFont font = QFontDialog::getFont(&chosen, current, this, tr("History Font"));
    if (!chosen) return;
    // The font is written straight into session_.Options, independently of this dialog's OK or
    // Cancel.
    StoreHistoryFont(session_.Options, font.family().toStdString(), font.pointSizeF(), font.bold(),
                     font.italic());
    emit historyFontChanged();
}

// Programs on this desktop carry no ".EXE"; the second filter lists the files
// the user may run instead.
void SettingsDialog::chooseExternalEditor() {
    QFileDialog dialog(this, tr("Select External Editor"));
    // Qt's own dialog is used, so the QDir filters set through applyFilter shape the listing.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString allFiles = tr("All Files (*)");
    // Both filters match every name and differ only in the QDir::Executable flag added by
    // applyFilter.
    const QString programs = tr("Editor Programs (*)");
    dialog.setNameFilters({allFiles, programs});
    const auto applyFilter = [&dialog, programs](const QString& filter) {
        // AllDirs keeps folders listed under either filter, so the user can still navigate.
        QDir::Filters filters = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;
        if (filter == programs) filters |= QDir::Executable;
        dialog.setFilter(filters);
    };
    connect(&dialog, &QFileDialog::filterSelected, &dialog, applyFilter);
    // The filter is also applied directly, so the Executable listing holds from the start.
    dialog.selectNameFilter(programs);
    applyFilter(programs);
    const QFileInfo editor(externalEditor_->text());
    // An absolute path in an existing folder opens there with the file preselected. A bare name
    // such as "editor", or an empty field, opens /usr/bin.
    if (editor.isAbsolute() && editor.dir().exists()) {
        dialog.setDirectory(editor.dir());
        dialog.selectFile(editor.fileName());
    } else {
        dialog.setDirectory(QStringLiteral("/usr/bin"));
    }
    // ExistingFile mode allows one file; the first selected path replaces the field.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        externalEditor_->setText(dialog.selectedFiles().constFirst());
}

}  // namespace vesk
