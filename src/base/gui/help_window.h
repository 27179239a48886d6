#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace vesk {

class HelpPages;

// The manual's window: contents on the left, the page on the right, a search
// box whose hits list the pages that hold every word, back and forward.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& folder, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Shows the page of that file name ("KavoParameters.htm", optionally with
    // a section: "Results.htm#verdict"); an unknown topic shows the contents
    // page and returns false.
    bool showTopic(const QString& topic);
    QString currentTopic() const;

    // Runs the search as if typed into the search box; returns the hits.
    QStringList search(const QString& words);

    // Makes the window asking for help (its top-level window) the owner, so
    // that the manual stands above it and takes input while a modal dialog
    // blocks every other window; when the owner hides, the manual passes to
    // the owner's own owner.
    void setOwner(QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runSearch();
    void openHit(QListWidgetItem* item);
    void syncContents(const QUrl& source);

    std::unique_ptr<HelpPages> pages_;
    QListWidget* contents_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
    QListWidget* hits_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
};

// The folder of the manual beside the program ("help").
QString defaultHelpFolder();

// Opens the program's one help window on a topic (a file name of the manual,
// empty for the contents), creating it at the first call, and brings it to
// the front above `caller`'s window (not modal: the caller stays usable).
void showHelpTopic(const QString& topic, QWidget* caller = nullptr);

}  // namespace vesk
