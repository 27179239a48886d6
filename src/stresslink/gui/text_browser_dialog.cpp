/*
 * Lets the user pick a folder and a file pattern, lists the matching files and shows the chosen
 * one either read-only in the dialog or, when the external-viewer box is ticked, as a temporary
 * copy handed to the configured editor. The drive box, the folder tree and the file list are kept
 * in step by setFolder, which every drive, tree and start-up choice passes through and which
 * refreshes the tree selection and the file list. The folder model loads in the background, so
 * revealFolder runs again whenever a level arrives. Settings are read in the constructor, and a
 * font choice writes them at once. The pattern, the viewer choice and the last folder are written
 * back only in done, followed by the write callback.
 */
#include "stresslink/gui/text_browser_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "base/error_handler.h"
#include "base/file_pattern.h"
#include "base/gui/desktop_open.h"
#include "base/gui/input_helpers.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "base/whole_file.h"
#include "project/data_paths.h"
#include "project/settings.h"

namespace vesk {
namespace {

// The desktop's counterparts of drives: the file-system root, the home
// folder and mounted removable or network volumes.
QStringList DesktopRoots() {
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives()) roots << drive.absoluteFilePath();
    roots << QDir::homePath();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Only ready volumes under the usual removable and network mount points are offered; other
        // mounts are left out.
        if (volume.isValid() && volume.isReady() &&
            (root.startsWith("/media/") || root.startsWith("/mnt/") || root.startsWith("/run/media/"))) {
            roots << root;
        }
    }
    // The same path can come from more than one source, so repeats are removed and each root
    // appears once in the drive box.
    roots.removeDuplicates();
    return roots;
}

// Strips every trailing '/' but keeps a lone "/", so "/home/a//" becomes "/home/a" while the root
// stays "/"; the drive matching in setFolder compares paths in this form.
QString WithoutTrailingSlash(QString folder) {
    while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
    return folder;
}

}  // namespace

std::string TextBrowserDialog::InitialPattern(const Settings& options) {
    // For example, an empty BrowseDefaultFilter with FileExtension "vsk" gives "*.vsk".
    return options.BrowseDefaultFilter.empty() ? "*." + options.FileExtension : options.BrowseDefaultFilter;
}

TextBrowserDialog::TextBrowserDialog(Settings& options, const DataPaths& paths, std::string& lastFolder,
                                     const Messenger& msg, std::function<void()> writeTextBrowse,
                                     QWidget* parent)
    : QDialog(parent),
      options_(options),
      paths_(paths),
      lastFolder_(lastFolder),
      msg_(msg),
      writeTextBrowse_(std::move(writeTextBrowse)) {
    setWindowTitle("View Source Files");
    WindowKeys::setHelpTopic(this, QStringLiteral("Resources.htm"));
    setModal(true);

    drives_ = new QComboBox(this);
    folderModel_ = new QFileSystemModel(this);
    // Only folders are listed, without "." and ".."; files are listed separately through the
    // pattern.
    folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // Watching from the file-system root lets a folder on any drive be indexed; the part the tree
    // shows is narrowed to one drive in setFolder.
    folderModel_->setRootPath(QDir::rootPath());
    folders_ = new QTreeView(this);
    folders_->setModel(folderModel_);
    // Only the name column is kept; the size, type and date columns are hidden.
    for (int column = 1; column < folderModel_->columnCount(); ++column) folders_->hideColumn(column);
    folders_->header()->hide();
    patternBox_ = new QLineEdit(this);
    files_ = new QListWidget(this);
    currentFileLabel_ = new QLabel(this);
    currentFileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    currentFileLabel_->setWordWrap(true);
    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    externalViewer_ = new QCheckBox("Use external viewer", this);
    setFont_ = new QPushButton("Set &Font", this);
    auto* ok = new QPushButton("OK", this);
    // Enter belongs to the pattern box and the file list, not to a button.
    ok->setAutoDefault(false);
    setFont_->setAutoDefault(false);

    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel("Drive:", this));
    lists->addWidget(drives_);
    lists->addWidget(new QLabel("Folder:", this));
    lists->addWidget(folders_, 3);
    lists->addWidget(new QLabel("File pattern:", this));
    lists->addWidget(patternBox_);
    lists->addWidget(new QLabel("Files:", this));
    lists->addWidget(files_, 2);

    auto* current = new QHBoxLayout;
    auto* currentCaption = new QLabel("Current file:", this);
    currentCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    current->addWidget(currentCaption);
    current->addWidget(currentFileLabel_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(externalViewer_);
    buttons->addStretch();
    buttons->addWidget(setFont_);
    buttons->addWidget(ok);
    auto* viewer = new QVBoxLayout;
    viewer->addLayout(current);
    viewer->addWidget(view_, 1);
    viewer->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(viewer, 3);

    // Any nonzero BrowseUseNotepad ticks the box; Set Font only affects the built-in view, so it
    // starts disabled when the external viewer is chosen.
    externalViewer_->setChecked(options_.BrowseUseNotepad != 0);
    setFont_->setEnabled(!externalViewer_->isChecked());
    applyBrowseFont();
    // The drives must be filled before the setFolder call below, which picks one of them.
    fillDrives();

    connect(externalViewer_, &QCheckBox::toggled, setFont_, [this](bool on) { setFont_->setEnabled(!on); });
    connect(setFont_, &QPushButton::clicked, this, &TextBrowserDialog::chooseFont);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(patternBox_, &QLineEdit::editingFinished, this, &TextBrowserDialog::applyPattern);
    // activated fires only on a user's choice, so the setCurrentIndex in setFolder does not loop
    // back here.
    connect(drives_, &QComboBox::activated, this, [this](int index) { setFolder(drives_->itemText(index)); });
    connect(folders_, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { setFolder(folderModel_->filePath(index)); });
    // A click opens the file; itemActivated below also covers Enter, which is why the buttons are
    // not auto-default.
    connect(files_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { openFile(item->text()); });
    connect(files_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openFile(item->text()); });

    pattern_ = QString::fromStdString(InitialPattern(options_));
    patternBox_->setText(pattern_);
    // Start folder: the last one shown, else the data path of the settings, else the user data
    // folder; setFolder falls back to the user data folder again if the path is not a directory.
    const std::string start = lastFolder_.empty() ? options_.DataPath : lastFolder_;
    setFolder(QString::fromStdString(start.empty() ? paths_.UserDataFolder : start));
    // When the loaded folder is the current one or one of its ancestors, the current index may now
    // be valid, so the reveal is retried. The '/' added to the prefix keeps "/home/ab" from
    // counting as inside "/home/a".
    connect(folderModel_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        const QString prefix = loaded.endsWith('/') ? loaded : loaded + "/";
        if (folder_ == loaded || folder_.startsWith(prefix)) revealFolder();
    });
    ResizeWithinScreen(this, 960, 640);
}

void TextBrowserDialog::fillDrives() {
    drives_->clear();
    drives_->addItems(DesktopRoots());
}

void TextBrowserDialog::setFolder(const QString& folder) {
    // cleanPath collapses ".", ".." and repeated separators; a path that is not an existing
    // directory is replaced by the user data folder.
    QString chosen = WithoutTrailingSlash(QDir::cleanPath(folder));
    if (!QFileInfo(chosen).isDir())
        chosen = WithoutTrailingSlash(QString::fromStdString(paths_.UserDataFolder));
    folder_ = chosen;
    // The drive that holds the folder: the longest root it begins with.
    int driveIndex = 0;
    qsizetype longest = -1;
    for (int i = 0; i < drives_->count(); ++i) {
        const QString root = WithoutTrailingSlash(drives_->itemText(i));
        // "/" contains every folder, and the "/" suffix stops "/mnt/a" from matching "/mnt/ab".
        // Example: with roots "/", "/home/u" and "/media/usb", the folder "/home/u/data" matches
        // "/" (length 1) and "/home/u" (length 7), so "/home/u" is chosen; with no match the first
        // drive stays selected.
        const bool inside = root == "/" || folder_ == root || folder_.startsWith(root + "/");
        if (inside && root.size() > longest) {
            longest = root.size();
            driveIndex = i;
        }
    }
    drives_->setCurrentIndex(driveIndex);
    // The tree shows only the chosen drive's subtree.
    folders_->setRootIndex(folderModel_->index(drives_->itemText(driveIndex)));
    revealFolder();
    fillFiles();
}

// The folder model reads folders in the background: the current folder is
// selected, and its parents opened, again as each level arrives.
void TextBrowserDialog::revealFolder() {
    // While the model has not yet loaded the levels of the path, the index is invalid and the
    // method returns early; the directoryLoaded handler calls it again later.
    const QModelIndex index = folderModel_->index(folder_);
    if (!index.isValid()) return;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        folders_->expand(parent);
    folders_->setCurrentIndex(index);
    folders_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TextBrowserDialog::applyPattern() {
    const QString typed = patternBox_->text().trimmed();
    // An invalid pattern is replaced by "*.*" both in the state and in the box, so the user sees
    // the pattern that is applied.
    if (!IsValidFilePattern(typed.toStdString())) {
        pattern_ = "*.*";
        patternBox_->setText(pattern_);
    } else {
        pattern_ = typed;
    }
    fillFiles();
}

void TextBrowserDialog::fillFiles() {
    files_->clear();
    // The list is rebuilt from scratch after each change of folder or pattern.
    for (const std::string& name : ListMatchingFiles(folder_.toStdString(), pattern_.toStdString())) {
        files_->addItem(QString::fromStdString(name));
    }
}

QStringList TextBrowserDialog::listedFiles() const {
    QStringList names;
    for (int i = 0; i < files_->count(); ++i) names << files_->item(i)->text();
    return names;
}

void TextBrowserDialog::openFile(const QString& name) {
    // The current file and its label are set before any check, so they name the file even when it
    // cannot be shown.
    const QString path = QDir(folder_).filePath(name);
    currentFile_ = path;
    currentFileLabel_->setText(QDir::toNativeSeparators(path));
    // A FIFO or device would block the window (and the copy for the viewer).
    if (QFileInfo::exists(path) && !IsRegularFile(path.toStdString())) {
        ShowMessage(msg_, "Not a regular file: " + path.toStdString(), MessageButtons::Ok,
                    MessageIcon::Error);
        return;
    }
    if (externalViewer_->isChecked()) {
        startExternalViewer(path);
        return;
    }
    // The open is repeated for as long as the error handler answers Retry; any other answer leaves
    // the view unchanged.
    while (true) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            // The text is read as UTF-8, and carriage returns are removed so that files with CRLF
            // line ends show no stray characters.
            view_->setPlainText(QString::fromUtf8(file.readAll()).remove('\r'));
            return;
        }
        // An existing file that cannot be opened is reported as permission denied, a missing one
        // as not found.
        const int32_t number = file.exists() ? ErrorPermissionDenied : ErrorFileNotFound;
        if (HandleError(msg_, number, ErrorDescription(number)) != ErrorAction::Retry) return;
    }
}

// The viewer gets a copy in the program's private temporary folder, so that
// it can neither lock nor change the solver's own file.
bool TextBrowserDialog::startExternalViewer(const QString& path) {
    // The copy has a fixed name, so each external view overwrites the previous one; it is removed
    // first because QFile::copy does not overwrite an existing file.
    const QString copy = QString::fromStdString(paths_.SystemTempFolder) + "~tmpbr.tmp";
    const QString editor = QString::fromStdString(options_.ExternalEditor);
    QFile::remove(copy);
    // A failed copy is reported as a permission error, whatever the cause.
    if (!QFile::copy(path, copy)) {
        HandleError(msg_, ErrorPermissionDenied, ErrorDescription(ErrorPermissionDenied));
        return false;
    }
    if (!OpenInTextViewer(editor, copy)) {
        ShowMessage(msg_,
                    "Shell operation failed. Check status of External Viewer: " + options_.ExternalEditor,
                    MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    return true;
}

void TextBrowserDialog::applyBrowseFont() {
    // The source files are laid out in columns: a font of even width keeps
    // them, so a proportional family from the settings gives way to the
    // desktop's fixed-pitch one, in the chosen size and style.
    QFont font(QString::fromStdString(options_.BrowseFontName));
    if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A size of zero or less keeps the size of the font found. Any nonzero bold or italic value
    // switches that style on.
    if (options_.BrowseFontSize > 0) font.setPointSize(options_.BrowseFontSize);
    font.setBold(options_.BrowseFontBold != 0);
    font.setItalic(options_.BrowseFontItalic != 0);
    view_->setFont(font);
}

void TextBrowserDialog::chooseFont() {
    bool chosen = false;
    const QFont font =
        QFontDialog::getFont(&chosen, view_->font(), this, "Set Font", QFontDialog::MonospacedFonts);
    // chosen stays false when the dialog is cancelled, and nothing changes then.
    if (!chosen) return;
    // A family the font database does not know is refused before it reaches the settings.
    if (!QFontDatabase::hasFamily(font.family())) {
        ShowMessage(msg_, "Invalid font selection", MessageButtons::Ok, MessageIcon::Error, "Error");
        return;
    }
    options_.BrowseFontName = font.family().toStdString();
    // The settings hold sizes of 7..24 points.
    if (font.pointSize() > 0)
        options_.BrowseFontSize = static_cast<int16_t>(std::clamp(font.pointSize(), 7, 24));
    // Stored as -1 for on and 0 for off; applyBrowseFont only tests for nonzero.
    options_.BrowseFontBold = font.bold() ? -1 : 0;
    options_.BrowseFontItalic = font.italic() ? -1 : 0;
    applyBrowseFont();
}

void TextBrowserDialog::done(int result) {
    // done is reached by OK, Escape and closing alike, so the settings are saved however the
    // dialog ends.
    options_.BrowseDefaultFilter = pattern_.toStdString();
    options_.BrowseUseNotepad = externalViewer_->isChecked() ? 1 : 0;
    // The stored folder ends in '/': "/home/u" becomes "/home/u/", while the root stays "/".
    lastFolder_ = folder_.toStdString() + (folder_.endsWith('/') ? "" : "/");
    // The callback runs after the options and the last folder are updated, so it writes the new
    // values.
    if (writeTextBrowse_) writeTextBrowse_();
    QDialog::done(result);
}

}  // namespace vesk
