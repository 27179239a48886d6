/*
 * Builds the manual's window and routes navigation through its QTextBrowser. Contents clicks,
 * search hits and showTopic all end in setSource, and the browser's sourceChanged signal selects
 * the matching contents row through syncContents. The browser's own history drives the back and
 * forward buttons. showHelpTopic keeps one window in a static QPointer, created at first use and
 * deleted when the application quits. setOwner and eventFilter re-parent that window to whichever
 * window asks, so it stands above it and outlives it hiding.
 */
#include "base/gui/help_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/gui/help_pages.h"
#include "base/gui/owned_window.h"
#include "base/gui/toolbar_icons.h"
#include "base/gui/window_keys.h"

namespace vesk {
namespace {

// List items show a page title and carry the file name under this role. The "no page" line carries
// none, so reading it gives an empty text.
constexpr int kFileNameRole = Qt::UserRole;

// Clears the list first, so each call replaces the earlier hits rather than adding to them.
void FillPageList(QListWidget* list, const HelpPages& pages, const QStringList& files) {
    list->clear();
    for (const QString& f : files) {
        auto* item = new QListWidgetItem(pages.title(f), list);
        item->setData(kFileNameRole, f);
    }
}

QStringList AllFiles(const HelpPages& pages) {
    QStringList files;
    for (const HelpPage& p : pages.pages()) files << p.fileName;
    return files;
}

}  // namespace

HelpWindow::HelpWindow(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), pages_(std::make_unique<HelpPages>(folder)) {
    setWindowTitle(tr("Vesk Help"));
    WindowKeys::closeOnEscape(this);
    setWindowIcon(applicationIcon());

    back_ = new QToolButton;
    back_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    back_->setToolTip(tr("Back"));
    back_->setShortcut(QKeySequence::Back);
    back_->setEnabled(false);
    forward_ = new QToolButton;
    forward_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    forward_->setToolTip(tr("Forward"));
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setEnabled(false);
    searchBox_ = new QLineEdit;
    searchBox_->setPlaceholderText(tr("Search the manual"));
    searchBox_->setClearButtonEnabled(true);

    contents_ = new QListWidget;
    FillPageList(contents_, *pages_, AllFiles(*pages_));
    hits_ = new QListWidget;
    for (QListWidget* list : {contents_, hits_}) {
        list->setWordWrap(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    auto* navigation = new QHBoxLayout;
    navigation->addWidget(back_);
    navigation->addWidget(forward_);
    navigation->addWidget(searchBox_, 1);
    sideLayout->addLayout(navigation);
    sideLayout->addWidget(new QLabel(tr("Contents")));
    sideLayout->addWidget(contents_, 3);
    sideLayout->addWidget(new QLabel(tr("Pages found")));
    sideLayout->addWidget(hits_, 2);

    browser_ = new QTextBrowser;
    browser_->setSearchPaths({folder});
    browser_->setOpenExternalLinks(true);
    // The pages link their style sheet for other browsers; this view takes it
    // as the document default, which survives every page change.
    QFile css(QDir(folder).filePath(QStringLiteral("manual.css")));
    if (css.open(QIODevice::ReadOnly))
        browser_->document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));

    auto* splitter = new QSplitter;
    splitter->addWidget(side);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    QSize size(960, 680);
    // Limits the size to 85% of the screen's free area. A 1366x700 area gives 960x595; a larger
    // screen keeps 960x680.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 0.85);
    }
    resize(size);
    // The side panel takes 30% of the width, the page 70%.
    splitter->setSizes({size.width() * 3 / 10, size.width() * 7 / 10});

    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        searchBox_->setFocus();
        searchBox_->selectAll();
    });
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::syncContents);
    // Both an activation and a click usually fire for one selection; showTopic ignores a second
    // request for the page already shown.
    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showTopic(item->data(kFileNameRole).toString()); });
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showTopic(item->data(kFileNameRole).toString()); });
    connect(searchBox_, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
    // The hits follow each keystroke; Return runs the same search again.
    connect(searchBox_, &QLineEdit::textChanged, this, &HelpWindow::runSearch);
    connect(hits_, &QListWidget::itemActivated, this, &HelpWindow::openHit);
    connect(hits_, &QListWidget::itemClicked, this, &HelpWindow::openHit);
}

HelpWindow::~HelpWindow() = default;

// Owners are normalised to their top-level window. Re-parenting to the same owner or to itself
// does nothing. A null owner makes the manual a plain top-level window again. The filter moves
// from the old owner to the new one so that the hide in eventFilter is seen.
void HelpWindow::setOwner(QWidget* owner) {
    owner = owner != nullptr ? owner->window() : nullptr;
    if (owner == this || owner == parentWidget()) return;
    if (QWidget* previous = parentWidget()) previous->removeEventFilter(this);
    // A new parent hides the window and forgets its place.
    const bool shown = isVisible();
    const QRect place = geometry();
    setParent(owner, owner != nullptr ? OwnedWindowFlags() : Qt::WindowFlags(Qt::Window));
    if (owner != nullptr) owner->installEventFilter(this);
    if (shown) {
        setGeometry(place);
        show();
    }
}

// parentWidget()->parentWidget() is the owner's own owner, or null, which leaves the manual
// standing alone.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The owner closing must not take the manual with it.
    if (watched == parentWidget() && event->type() == QEvent::Hide) setOwner(parentWidget()->parentWidget());
    return QWidget::eventFilter(watched, event);
}

// Splits "Results.htm#verdict" into file and section. An empty or unknown file shows the contents
// page and drops the section; the return value reports whether the file was known.
bool HelpWindow::showTopic(const QString& topic) {
    const QString fileName = topic.section('#', 0, 0);
    const QString anchor = topic.section('#', 1);
    const bool known = !fileName.isEmpty() && pages_->contains(fileName);
    const QString file = known ? fileName : QString(HelpPages::kContentsPage);
    QUrl url = QUrl::fromLocalFile(QDir(pages_->folder()).filePath(file));
    if (known && !anchor.isEmpty()) url.setFragment(anchor);
    // A click and an activation of the same item must not stack the page twice.
    if (browser_->source() == url) return known;
    browser_->setSource(url);
    return known;
}

// Only the file name of the current page, without any section.
QString HelpWindow::currentTopic() const {
    return QFileInfo(browser_->source().toLocalFile()).fileName();
}

// Reads the hits back from the list, so callers get exactly what the user would see.
QStringList HelpWindow::search(const QString& words) {
    searchBox_->setText(words);
    runSearch();
    QStringList files;
    for (int i = 0; i < hits_->count(); ++i) {
        const QString file = hits_->item(i)->data(kFileNameRole).toString();
        if (!file.isEmpty()) files << file;  // skips the "no page" line
    }
    return files;
}

// The "no page" line is added only for non-blank text with no hits; with no item flags it cannot
// be selected.
void HelpWindow::runSearch() {
    const QStringList found = pages_->find(searchBox_->text());
    FillPageList(hits_, *pages_, found);
    if (found.isEmpty() && !searchBox_->text().trimmed().isEmpty()) {
        hits_->addItem(tr("No page holds all these words."));
        hits_->item(0)->setFlags(Qt::NoItemFlags);
    }
}

// Opens a hit and marks the first search word on it.
void HelpWindow::openHit(QListWidgetItem* item) {
    // The disabled "no page" line has no file name and opens nothing.
    const QString file = item->data(kFileNameRole).toString();
    if (file.isEmpty()) return;
    showTopic(file);
    // Splits on spaces only, while the search splits on any whitespace.
    const QStringList words = searchBox_->text().split(' ', Qt::SkipEmptyParts);
    if (!words.isEmpty()) browser_->find(words.first());
}

// Takes the page from the signal: source() may still name the previous one.
void HelpWindow::syncContents(const QUrl& source) {
    // Matches on file name alone, without case. When no contents row has that name, the selection
    // is cleared.
    const QString topic = QFileInfo(source.toLocalFile()).fileName();
    for (int i = 0; i < contents_->count(); ++i) {
        if (contents_->item(i)->data(kFileNameRole).toString().compare(topic, Qt::CaseInsensitive) == 0) {
            contents_->setCurrentRow(i);
            return;
        }
    }
    contents_->clearSelection();
}

// The build folder wins when it exists or when the installed one does not. When neither exists,
// the build path is returned and the warning in showHelpTopic names it.
QString defaultHelpFolder() {
    // Beside the program in a build, under share/ once installed.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString built = program.filePath(QStringLiteral("help"));
    const QString installed = program.filePath(QStringLiteral("../share/vesk/help"));
    return QFileInfo::exists(built) || !QFileInfo::exists(installed) ? built : QDir::cleanPath(installed);
}

void showHelpTopic(const QString& topic, QWidget* caller) {
    // The QPointer turns null once the window is deleted, so a later call creates a new one.
    static QPointer<HelpWindow> window;
    if (!window) {
        const QString folder = defaultHelpFolder();
        // Without the contents page there is no window at all, only a warning naming the folder
        // searched.
        if (!QFileInfo::exists(QDir(folder).filePath(HelpPages::kContentsPage))) {
            QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Vesk"),
                                 QObject::tr("The help files were not found in %1").arg(folder));
            return;
        }
        window = new HelpWindow(folder);
        window->setObjectName(QStringLiteral("helpWindow"));
        // The manual must not keep the program running once the main window closes.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        // Needed because the window has no parent that would delete it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    // The topic is set before re-parenting; setOwner keeps the window's visible state and place,
    // and the calls after it bring the window forward.
    window->showTopic(topic);
    window->setOwner(caller);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace vesk
