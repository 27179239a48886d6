#pragma once
#include <QDialog>
#include <functional>
#include <string>

#include "base/messages.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

namespace vesk {

struct DataPaths;
struct Settings;

// "View Source Files": drive and folder lists, a file list filtered by a
// pattern, and the selected file shown in the view box or handed to the
// external viewer. Reads and writes the [TextBrowse] settings.
class TextBrowserDialog : public QDialog {
    Q_OBJECT
public:
    // `lastFolder` is the folder shown last (empty at first: the data
    // folder); on close it takes the folder shown, `options` the pattern and
    // the viewer choice, and `writeTextBrowse` writes [TextBrowse].
    TextBrowserDialog(Settings& options, const DataPaths& paths, std::string& lastFolder,
                      const Messenger& msg, std::function<void()> writeTextBrowse, QWidget* parent = nullptr);

    // The pattern the browser opens with: BrowseDefaultFilter, or "*." and
    // the project extension when that is empty.
    static std::string InitialPattern(const Settings& options);

    QString folder() const { return folder_; }
    QString pattern() const { return pattern_; }
    QStringList listedFiles() const;
    QString currentFile() const { return currentFile_; }

public slots:
    void setFolder(const QString& folder);
    // Applies the pattern box; an invalid pattern resets it to "*.*".
    void applyPattern();
    // Shows a file of the current folder in the view box, or in the external
    // viewer when "Use external viewer" is ticked.
    void openFile(const QString& name);
    void chooseFont();

    void done(int result) override;

private:
    void fillDrives();
    void fillFiles();
    void revealFolder();
    void applyBrowseFont();
    bool startExternalViewer(const QString& path);

    Settings& options_;
    const DataPaths& paths_;
    std::string& lastFolder_;
    Messenger msg_;
    std::function<void()> writeTextBrowse_;

    QString folder_;
    QString pattern_;
    QString currentFile_;

    QComboBox* drives_ = nullptr;
    QTreeView* folders_ = nullptr;
    QFileSystemModel* folderModel_ = nullptr;
    QLineEdit* patternBox_ = nullptr;
    QListWidget* files_ = nullptr;
    QLabel* currentFileLabel_ = nullptr;
    QPlainTextEdit* view_ = nullptr;
    QCheckBox* externalViewer_ = nullptr;
    QPushButton* setFont_ = nullptr;
};

}  // namespace vesk
