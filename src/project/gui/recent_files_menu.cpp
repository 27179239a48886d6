/*
 * Keeps the File menu's recent-file items in step with session.Recent. A single hidden separator
 * is inserted at construction. Each rebuild() drops the previous items and inserts one action per
 * named entry before before_. Each action emits recentFileChosen with its index in the list.
 */
#include "project/gui/recent_files_menu.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "project/project_session.h"
#include "project/recent_file_list.h"

namespace vesk {

RecentFilesMenu::RecentFilesMenu(QMenu* menu, QAction* before, QObject* parent)
    : QObject(parent), menu_(menu), before_(before) {
    // The separator is inserted once, ahead of where the entries go, and stays across rebuilds;
    // only its visibility changes.
    separator_ = new QAction(this);
    separator_->setSeparator(true);
    separator_->setVisible(false);
    menu_->insertAction(before_, separator_);
}

void RecentFilesMenu::rebuild(const ProjectSession& session) {
    for (QAction* entry : entries_) {
        menu_->removeAction(entry);
        // deleteLater defers destruction to the event loop rather than deleting the action at
        // once.
        entry->deleteLater();
    }
    entries_.clear();
    // The stored count is clamped to 0..MaxEntries, so a bad count never indexes past Entries.
    const int count = std::clamp<int>(session.Recent.Count, 0, RecentFiles::MaxEntries);
    for (int i = 0; i < count; ++i) {
        // Unnamed entries are skipped, but i stays the index in the full list, so the emitted
        // indices can have gaps.
        if (session.Recent.Entries[static_cast<size_t>(i)].ShortName.empty()) continue;
        // A '&' in a file name is text, not a mnemonic.
        QString caption = QString::fromStdString(RecentFileCaption(session, i));
        auto* entry = new QAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")), this);
        entry->setData(i);
        connect(entry, &QAction::triggered, this, [this, i] { emit recentFileChosen(i); });
        menu_->insertAction(before_, entry);
        entries_.append(entry);
    }
    separator_->setVisible(!entries_.isEmpty());
}

}  // namespace vesk
