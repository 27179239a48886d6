/*
 * A folder chooser over the roots found by desktopDrives. The tree shows one root at a time from a
 * QFileSystemModel. showFolder is the one path that moves the drive list, the tree root and the
 * current folder together. folder_ holds the chosen path, always ending in '/'; it is set by
 * showFolder, by tree selection (folderChosen) and by the quick choices, and markQuickChoice keeps
 * the radio buttons matching it. pendingScroll_ keeps the current folder centred while the model
 * is still filling, until the event filter sees the user touch the list.
 */
#include "project/gui/select_path_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "project/data_folders.h"
#include "project/project_session.h"

namespace vesk {

namespace {

QString WithTrailingSlash(const QString& path) {
    // cleanPath drops a trailing slash except on "/", so "/" stays as it is and "/home/a/" becomes
    // "/home/a" then "/home/a/".
    const QString clean = QDir::cleanPath(path);
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

// The folder itself when it exists, else its nearest existing parent.
QString ExistingFolder(const QString& path) {
    // An empty path starts at the file system root.
    QString folder = QDir::cleanPath(path.isEmpty() ? QStringLiteral("/") : path);
    // Climbs one level at a time: "/home/a/gone/x" tries "/home/a/gone" and then "/home/a".
    // "/home" has its slash at 0 and a relative "abc" has none, so both end at "/".
    while (!QFileInfo(folder).isDir() && folder != QLatin1String("/")) {
        const int slash = folder.lastIndexOf(QLatin1Char('/'));
        folder = slash <= 0 ? QStringLiteral("/") : folder.left(slash);
    }
    return WithTrailingSlash(folder);
}

}  // namespace

QVector<DesktopDrive> desktopDrives() {
    QVector<DesktopDrive> drives;
    // Skips empty or missing paths and any root already listed; this drops Documents when it is
    // the home folder. A caption reads like "Home  (/home/u/)".
    const auto add = [&drives](const QString& caption, const QString& path) {
        if (path.isEmpty() || !QFileInfo(path).isDir()) return;
        const QString root = WithTrailingSlash(path);
        for (const DesktopDrive& drive : drives)
            if (drive.Root == root) return;
        drives.push_back({caption + QStringLiteral("  (") + root + QLatin1Char(')'), root});
    };
    add(QObject::tr("File system"), QStringLiteral("/"));
    add(QObject::tr("Home"), QDir::homePath());
    add(QObject::tr("Documents"), QString::fromStdString(DesktopDocumentsFolder()));
    // Desktops mount removable media as /media/<user>/<label> (older ones as
    // /media/<label>) or /run/media/<user>/<label>.
    const QString user = QDir::home().dirName();
    for (const QString& base : {QStringLiteral("/media"), QStringLiteral("/run/media")}) {
        const QDir baseDir(base);
        for (const QFileInfo& entry : baseDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            // A folder named after the user is opened one level down, and its subfolders are the
            // media. Other folders count as media only directly under /media; under /run/media
            // only the user's folder is read.
            if (entry.fileName() == user) {
                for (const QFileInfo& medium :
                     QDir(entry.filePath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
                    add(medium.fileName(), medium.filePath());
            } else if (base == QLatin1String("/media")) {
                add(entry.fileName(), entry.filePath());
            }
        }
    }
    return drives;
}

SelectPathDialog::SelectPathDialog(ProjectSession& session, const QString& currentPath, QWidget* parent)
    : QDialog(parent), session_(session), drives_(desktopDrives()) {
    setWindowTitle(tr("Select Path"));
    WindowKeys::setHelpTopic(this, QStringLiteral("Settings.htm#utilities-gt-settings"));
    setModal(true);

    driveList_ = new QComboBox;
    driveList_->setObjectName(QStringLiteral("drives"));
    for (const DesktopDrive& drive : drives_) driveList_->addItem(drive.Caption);
    // activated fires only on the user's choice, not on the setCurrentIndex calls in showFolder,
    // so the two never loop.
    connect(driveList_, &QComboBox::activated, this, &SelectPathDialog::driveChosen);

    folders_ = new QFileSystemModel(this);
    // Only folders are listed; files never appear in the tree.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folderList_ = new QTreeView;
    folderList_->setObjectName(QStringLiteral("folders"));
    folderList_->setModel(folders_);
    folderList_->setHeaderHidden(true);
    // Only the name column stays visible.
    for (int column = 1; column < folders_->columnCount(); ++column) folderList_->hideColumn(column);
    folderList_->setMinimumSize(380, 300);
    connect(folderList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SelectPathDialog::folderChosen);
    // The model reads folders in the background and sorts them as they come,
    // so the current folder moves down the list for a while after it is
    // shown; it is kept in view until the user touches the list.
    const auto bringIntoView = [this] {
        if (pendingScroll_)
            folderList_->scrollTo(folderList_->currentIndex(), QAbstractItemView::PositionAtCenter);
    };
    // Queued, so the scroll runs after the model and the view have finished handling the insertion
    // or re-sort.
    connect(folders_, &QFileSystemModel::rowsInserted, this, bringIntoView, Qt::QueuedConnection);
    connect(folders_, &QFileSystemModel::layoutChanged, this, bringIntoView, Qt::QueuedConnection);
    // A press, wheel or key on the list, its scroll bar or its viewport ends the automatic
    // scrolling.
    folderList_->viewport()->installEventFilter(this);
    folderList_->verticalScrollBar()->installEventFilter(this);
    folderList_->installEventFilter(this);

    chosen_ = new QLineEdit;
    chosen_->setObjectName(QStringLiteral("chosenFolder"));
    chosen_->setReadOnly(true);

    const DataPaths& paths = session_.Paths;
    // The order matches the captions, and the button ids 0..3 index this list.
    quickFolders_ = {QString::fromStdString(paths.UserDataFolder), QString::fromStdString(paths.AppFolder),
                     currentPath, QString::fromStdString(paths.UserTempFolder)};
    const QStringList captions = {tr("User home"), tr("Application "), tr("Current"), tr("User temporary")};
    auto* quick = new QGroupBox(tr("Quick choices"));
    auto* quickLayout = new QGridLayout(quick);
    quickChoices_ = new QButtonGroup(this);
    for (int i = 0; i < captions.size(); ++i) {
        auto* choice = new QRadioButton(captions[i]);
        choice->setToolTip(quickFolders_[i]);
        quickChoices_->addButton(choice, i);
        // Two choices per row.
        quickLayout->addWidget(choice, i / 2, i % 2);
    }
    connect(quickChoices_, &QButtonGroup::idClicked, this, [this](int id) { showFolder(quickFolders_[id]); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* driveLabel = new QLabel(tr("Dri&ve"));
    driveLabel->setBuddy(driveList_);
    layout->addWidget(driveLabel);
    layout->addWidget(driveList_);
    auto* folderLabel = new QLabel(tr("&Folders"));
    folderLabel->setBuddy(folderList_);
    layout->addWidget(folderLabel);
    layout->addWidget(folderList_, 1);
    layout->addWidget(chosen_);
    layout->addWidget(quick);
    layout->addWidget(buttons);

    // "Current" (id 2) is checked first, so markQuickChoice keeps it when the current path matches
    // another choice too.
    quickChoices_->button(2)->setChecked(true);
    showFolder(currentPath);
}

QString SelectPathDialog::selectedFolder() const {
    return folder_;
}

void SelectPathDialog::showFolder(const QString& folder) {
    const QString path = ExistingFolder(folder);
    // The drive is the longest root the folder lies under ("/" holds every one).
    int drive = 0;
    for (int i = 0; i < drives_.size(); ++i)
        if (path.startsWith(drives_[i].Root) && drives_[i].Root.size() > drives_[drive].Root.size())
            drive = i;
    // The tree root changes only when the drive changes. The bounds check also skips this when the
    // drive list is empty.
    if (drive != currentDrive_ && drive < drives_.size()) {
        currentDrive_ = drive;
        driveList_->setCurrentIndex(drive);
        // The root is used without its trailing slash, the form in which the model names paths.
        const QString root = QDir::cleanPath(drives_[drive].Root);
        folders_->setRootPath(root);
        folderList_->setRootIndex(folders_->index(root));
    }
    const QModelIndex index = folders_->index(QDir::cleanPath(path));
    // The root is not an item in the tree, and a folder may not be loaded yet; in either case the
    // selection is cleared, but folder_ is still set.
    if (index.isValid() && index != folderList_->rootIndex()) {
        folderList_->setCurrentIndex(index);
        folderList_->expand(index);
        folderList_->scrollTo(index, QAbstractItemView::PositionAtCenter);
        pendingScroll_ = true;
    } else {
        folderList_->setCurrentIndex(QModelIndex());
    }
    // folder_ is the existing folder, so a missing path yields its nearest existing parent.
    folder_ = path;
    chosen_->setText(folder_);
    markQuickChoice();
}

void SelectPathDialog::driveChosen(int index) {
    if (index < 0 || index >= drives_.size()) return;
    const QDir drive(drives_[index].Root);
    // For an unreadable root, a message is shown and the combo box returns to the drive still on
    // display.
    if (!drive.exists() || !drive.isReadable()) {
        ShowMessage(session_.messenger(),
                    "Windows is unable to read selected drive. Make sure the door is closed and the disk is "
                    "formatted and free of errors",
                    MessageButtons::Ok, MessageIcon::Error);
        driveList_->setCurrentIndex(currentDrive_);
        return;
    }
    showFolder(drives_[index].Root);
}

bool SelectPathDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        // Only the flag is cleared; the event still goes on to its target.
        case QEvent::KeyPress: pendingScroll_ = false; break;
        default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void SelectPathDialog::folderChosen() {
    const QModelIndex index = folderList_->currentIndex();
    if (!index.isValid()) return;
    // The model's path has no trailing slash, so one is added to match every other source of
    // folder_.
    folder_ = WithTrailingSlash(folders_->filePath(index));
    chosen_->setText(folder_);
    markQuickChoice();
}

// Keeps the quick choice that names the folder shown (the checked one first,
// since several may name the same folder) and clears it otherwise.
void SelectPathDialog::markQuickChoice() {
    // An id of -1 (no button checked) never matches. Both sides are compared in trailing-slash
    // form.
    const auto names = [this](int id) { return id >= 0 && WithTrailingSlash(quickFolders_[id]) == folder_; };
    if (names(quickChoices_->checkedId())) return;
    for (int id = 0; id < quickFolders_.size(); ++id) {
        if (names(id)) {
            quickChoices_->button(id)->setChecked(true);
            return;
        }
    }
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted just for
    // the uncheck.
    quickChoices_->setExclusive(false);
    if (QAbstractButton* checked = quickChoices_->checkedButton()) checked->setChecked(false);
    quickChoices_->setExclusive(true);
}

}  // namespace vesk
