#pragma once
#include <QDialog>
#include <QString>
#include <QVector>

class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace vesk {

struct ProjectSession;

// A place the folder chooser's drive list offers: a root of this desktop.
struct DesktopDrive {
    QString Caption;
    QString Root;  // ends with '/'
};

// The roots of this desktop that stand in for drives: the file system ("/"),
// the home folder, the documents folder (when it is not the home folder) and
// the removable media mounted under /media or /run/media.
QVector<DesktopDrive> desktopDrives();

// "Select Path": a drive list, a folder list and four quick choices ("User
// home", "Application ", "Current", "User temporary"). OK returns the chosen
// folder with a trailing '/'; Cancel returns nothing.
class SelectPathDialog : public QDialog {
    Q_OBJECT
public:
    // `currentPath` is the path shown in the Settings dialog: the "Current"
    // choice, selected on open.
    SelectPathDialog(ProjectSession& session, const QString& currentPath, QWidget* parent = nullptr);

    // The folder chosen, ending with '/'.
    QString selectedFolder() const;

    // Moves the drive and folder lists to `folder` (or its nearest existing
    // parent folder).
    void showFolder(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void driveChosen(int index);
    void folderChosen();
    void markQuickChoice();

    ProjectSession& session_;
    QVector<DesktopDrive> drives_;
    QStringList quickFolders_;
    QComboBox* driveList_ = nullptr;
    QTreeView* folderList_ = nullptr;
    QFileSystemModel* folders_ = nullptr;
    QLineEdit* chosen_ = nullptr;
    QButtonGroup* quickChoices_ = nullptr;
    int currentDrive_ = -1;
    QString folder_;
    bool pendingScroll_ = false;  // the current folder is still to be brought into view
};

}  // namespace vesk
