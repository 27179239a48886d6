/*
 * Matches file names against ';'-separated wildcard patterns without regard to case, lists a
 * folder's matching files, and completes typed save names with an extension. ForEachPiece splits a
 * pattern into trimmed pieces and stops at the first piece its visitor accepts. IsValidFilePattern
 * and MatchesFilePattern both run through it. ListMatchingFiles passes each regular, non-hidden
 * file of a folder through MatchesFilePattern, then sorts the names.
 */
#include "base/file_pattern.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/text_format.h"

namespace vesk {
namespace {

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// '?' takes any one character and '*' any run. On a mismatch after a '*', matching restarts with
// that star taking one more character. Example: "abc" against "a*c": 'a' matches, the star is
// noted at p=1, n=1; 'c' against 'b' fails, so p=2 and n=2; 'c' matches 'c' and the pattern is
// used up, so the result is true.
bool WildcardMatch(std::string_view name, std::string_view pattern) {
    // Iterative matching with one back-tracking point for the last '*'.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

template <typename Visit>
void ForEachPiece(std::string_view pattern, Visit visit) {
    // Blank pieces, as in "*.a; ;*.b" or a trailing ';', are skipped without calling visit; a true
    // from visit ends the walk early.
    while (true) {
        const std::size_t end = pattern.find(';');
        const std::string_view piece = TrimBlanks(pattern.substr(0, end));
        if (!piece.empty() && visit(piece)) return;
        if (end == std::string_view::npos) return;
        pattern.remove_prefix(end + 1);
    }
}

}  // namespace

bool IsValidFilePattern(std::string_view pattern) {
    bool anyPiece = false;
    bool valid = true;
    // valid keeps the last piece's result: the walk stops at the first piece with a forbidden
    // character. A pattern with no non-blank piece leaves anyPiece false and so is invalid.
    ForEachPiece(pattern, [&](std::string_view piece) {
        anyPiece = true;
        valid = piece.find_first_of("/\\:<>|\"") == std::string_view::npos;
        return !valid;
    });
    return anyPiece && valid;
}

bool MatchesFilePattern(std::string_view fileName, std::string_view pattern) {
    bool matched = false;
    // matched keeps the last tried piece's result, and a match ends the walk. For "readme" against
    // "*.*", the first try fails for want of a dot; the piece ends in ".*" and the name has no
    // dot, so "*" is tried and matches.
    ForEachPiece(pattern, [&](std::string_view piece) {
        matched = WildcardMatch(fileName, piece);
        if (!matched && piece.size() >= 2 && piece.substr(piece.size() - 2) == ".*" &&
            fileName.find('.') == std::string_view::npos) {
            matched = WildcardMatch(fileName, piece.substr(0, piece.size() - 2));
        }
        return matched;
    });
    return matched;
}

std::vector<std::string> ListMatchingFiles(const std::string& folder, std::string_view pattern) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    // An error opening or advancing the folder ends the loop, so an unreadable folder yields
    // whatever was gathered so far, possibly nothing.
    for (fs::directory_iterator it(fs::path(folder), error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // An entry whose type cannot be read counts as not a regular file and is skipped.
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        if (MatchesFilePattern(name, pattern)) names.push_back(name);
    }
    // Compares lowered characters, so "b.vsk" sorts after "A.VSK".
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return Lower(x) < Lower(y); });
    });
    return names;
}

// Traces: "dir/a" has nameStart=4 and no dot after it, giving "dir/a." + extension. In "a." the
// dot is last, so no second dot is added, giving "a." + extension. ".profile" has no dot after its
// first character and becomes ".profile." + extension. "dir/" has no name and stays as it is.
std::string WithDefaultExtension(std::string_view path, std::string_view extension) {
    std::string result(path);
    const std::size_t slash = result.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (nameStart >= result.size() || extension.empty()) return result;  // no file name to complete
    // A leading dot names a hidden file, not an extension.
    const std::size_t dot = result.find('.', nameStart + 1);
    if (dot != std::string::npos && dot + 1 < result.size()) return result;
    if (dot == std::string::npos) result += '.';
    result += extension;
    return result;
}

}  // namespace vesk
