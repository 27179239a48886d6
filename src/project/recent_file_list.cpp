/*
 * Keeps the recent-file list of the session in step with the open project. Paths are made absolute
 * and normalised, so that one file named in two ways matches a single entry. The caption each
 * entry shows follows the ShortRecentFiles setting.
 */
#include "project/recent_file_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "project/project_session.h"

namespace vesk {

std::string ShortFileName(const std::string& path) {
    // "C:\Data\Mine.VSK" gives "Mine.VSK"; a path ending in a separator gives "", and one without
    // any separator gives itself.
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RecentFileCaption(const ProjectSession& session, int index) {
    const RecentFileEntry& entry = session.Recent.Entries.at(static_cast<size_t>(index));
    return session.Options.ShortRecentFiles != 0 ? entry.ShortName : entry.LongName;
}

namespace {

// The same file however it was named: absolute (a project opened from the
// command line may be named relative to a folder the program leaves),
// without "." and ".." and doubled separators.
std::string NormalisedPath(const std::string& path) {
    // An empty name is returned as it is, never made absolute.
    if (path.empty()) return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When absolute() fails, the name as given is normalised instead.
    return (error ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

}  // namespace

bool UpdateRecentFileList(ProjectSession& session) {
    const std::string path = NormalisedPath(session.Header.ProjectFileName);
    const bool shortNames = session.Options.ShortRecentFiles != 0;
    const std::string display = shortNames ? ShortFileName(path) : path;
    if (session.Options.KeepFileNames == 0) return false;

    RecentFiles& recent = session.Recent;
    // Clamped so that a count read from a damaged settings file never indexes past the entries.
    int count = std::clamp<int>(recent.Count, 0, RecentFiles::MaxEntries);
    for (int i = 0; i < count; ++i) {
        const RecentFileEntry& entry = recent.Entries[static_cast<size_t>(i)];
        // A file matches either by the caption shown or by the normalised full path of the entry.
        if (RecentFileCaption(session, i) == display || NormalisedPath(entry.LongName) == path) {
            // Only two entries trade places: the former first moves to position i and the others
            // keep theirs. No entry was added, so the result is false.
            std::swap(recent.Entries[0], recent.Entries[static_cast<size_t>(i)]);
            recent.Entries[0].LongName = path;
            return false;
        }
    }

    // With a count of 2 and room for more, count becomes 3 and entries 1 and 0 move to 2 and 1.
    // With the list full, the last entry is overwritten and drops out.
    if (count < RecentFiles::MaxEntries) ++count;
    for (int i = count - 1; i > 0; --i) {
        recent.Entries[static_cast<size_t>(i)] = recent.Entries[static_cast<size_t>(i - 1)];
    }
    recent.Entries[0] = RecentFileEntry{ShortFileName(path), path, recent.NextMode};
    recent.Count = static_cast<int16_t>(count);
    return true;
}

}  // namespace vesk
