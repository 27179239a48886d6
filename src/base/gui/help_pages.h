#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace vesk {

// One page of the bundled manual: its file name, the text of its <title> and
// its plain text for the search.
struct HelpPage {
    QString fileName;
    QString title;
    QString text;
};

// The pages of the manual folder, in the order of the contents page
// ("index.htm" first, then the pages it links to, then any others by name),
// with a plain full-text search over them.
class HelpPages {
public:
    static constexpr const char* kContentsPage = "index.htm";

    explicit HelpPages(const QString& folder);

    const QString& folder() const { return folder_; }
    const QList<HelpPage>& pages() const { return pages_; }
    bool contains(const QString& fileName) const;
    QString title(const QString& fileName) const;

    // File names of the pages whose title or text holds every word of
    // `words` (case-insensitive), in contents order; none for blank words.
    QStringList find(const QString& words) const;

private:
    QString folder_;
    QList<HelpPage> pages_;
};

}  // namespace vesk
