#pragma once
#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace vesk {

struct ProjectSession;

// The recent-file entries of the File menu: a separator, then one item per
// entry of the list that has a short name, captioned with its short name or
// full path by the ShortRecentFiles setting. The menu stays the caller's.
class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    // The entries go before `before` (at the end of the menu when null).
    explicit RecentFilesMenu(QMenu* menu, QAction* before = nullptr, QObject* parent = nullptr);

    // Replaces the entries by those of session.Recent; the separator shows
    // only when there is at least one entry.
    void rebuild(const ProjectSession& session);

    // The items now in the menu, separator excluded.
    QList<QAction*> entries() const { return entries_; }

signals:
    // Entry `index` (0-based, as OpenRecentFileCommand takes it) was chosen.
    void recentFileChosen(int index);

private:
    QMenu* menu_;
    QAction* before_;
    QAction* separator_ = nullptr;
    QList<QAction*> entries_;
};

}  // namespace vesk
