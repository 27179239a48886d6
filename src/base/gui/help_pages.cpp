/*
 * Loads every manual page of a folder once, keeping its file name, title and plain text, and
 * answers lookups and word searches over that copy. The constructor fixes the page order: the
 * contents page, then the existing pages it links to, then any remaining *.htm files by name.
 * contains and title compare file names without case, and find scans the pages in that same order.
 */
#include "base/gui/help_pages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

namespace vesk {
namespace {

QString ReadUtf8(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty text, so its page gets the file name as title and no
    // searchable words.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QString TitleOf(const QString& html, const QString& fallback) {
    // Non-greedy and spanning line breaks, so only the first <title> counts, even when it is split
    // over lines.
    static const QRegularExpression title(
        QStringLiteral("<title>(.*?)</title>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = title.match(html);
    return match.hasMatch() ? match.captured(1).trimmed() : fallback;
}

// The local pages the contents page links to, in their order there.
QStringList LinkedPages(const QString& html) {
    // Excluding '#' and ':' leaves out links with a section or a scheme such as "http:". A file
    // linked several times is kept once, at its first place.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+\\.htm)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList files;
    for (const QRegularExpressionMatch& m : link.globalMatch(html)) {
        if (!files.contains(m.captured(1))) files << m.captured(1);
    }
    return files;
}

}  // namespace

HelpPages::HelpPages(const QString& folder) : folder_(folder) {
    const QDir dir(folder);
    QStringList order;
    // Without a contents page, the order is simply by file name.
    if (dir.exists(kContentsPage)) {
        order << kContentsPage;
        for (const QString& f : LinkedPages(ReadUtf8(dir.filePath(kContentsPage)))) {
            // Links to files that are not in the folder are dropped.
            if (!order.contains(f) && dir.exists(f)) order << f;
        }
    }
    for (const QString& f : dir.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name)) {
        if (!order.contains(f)) order << f;
    }
    for (const QString& f : order) {
        const QString html = ReadUtf8(dir.filePath(f));
        // Markup is stripped here so that the search sees only the text a reader sees.
        pages_.append({f, TitleOf(html, f), QTextDocumentFragment::fromHtml(html).toPlainText()});
    }
}

bool HelpPages::contains(const QString& fileName) const {
    return std::any_of(pages_.begin(), pages_.end(), [&](const HelpPage& p) {
        return p.fileName.compare(fileName, Qt::CaseInsensitive) == 0;
    });
}

QString HelpPages::title(const QString& fileName) const {
    for (const HelpPage& p : pages_) {
        if (p.fileName.compare(fileName, Qt::CaseInsensitive) == 0) return p.title;
    }
    return {};
}

QStringList HelpPages::find(const QString& words) const {
    // Words are split on any whitespace and matched as substrings, so "param" finds a page holding
    // "Parameters".
    const QStringList wanted = words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList found;
    if (wanted.isEmpty()) return found;
    for (const HelpPage& p : pages_) {
        const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const QString& w) {
            return p.text.contains(w, Qt::CaseInsensitive) || p.title.contains(w, Qt::CaseInsensitive);
        });
        if (all) found << p.fileName;
    }
    return found;
}

}  // namespace vesk
