/*
 * Turns the free-text project description into its saved form and stores the description dialog's
 * values. NormalisedDescription splits the text into lines, drops blank ones, hands over-long ones
 * to WrapLine and joins the pieces with CR LF. NormaliseProjectDescription applies this to the
 * session header. StoreProjectDescription writes the dialog values into the session and marks it
 * modified.
 */
#include "project/description_text.h"

#include <vector>

#include "base/messages.h"
#include "base/text_format.h"
#include "project/project_records.h"
#include "project/project_session.h"

namespace vesk {

namespace {

// A CR LF pair is one break, and a final break adds no empty line: "a\r\nb\n" gives {"a", "b"}.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Cuts a long line into pieces of at most 60 characters, preferring to cut
// after a blank at positions 60..40 (1-based); the blank stays at the end of
// its piece.
void WrapLine(std::string_view line, std::vector<std::string>& pieces) {
    std::string_view rest = line;
    while (rest.size() > DescriptionLineWidth) {
        size_t cut = DescriptionLineWidth;
        // Example: the first blank found, searching down from 60, is at 1-based position 45. The
        // cut is then at 45, and the 45-character piece ends in that blank.
        for (size_t pos = DescriptionLineWidth; pos >= DescriptionWrapSearchEnd; --pos) {
            if (rest[pos - 1] == ' ') {
                cut = pos;
                break;
            }
        }
        // A run of blanks can fill a whole piece; it would be a blank line.
        if (!TrimBlanks(rest.substr(0, cut)).empty()) pieces.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(cut);
    }
    pieces.emplace_back(rest);
}

}  // namespace

std::string NormalisedDescription(std::string_view description) {
    std::vector<std::string> pieces;
    for (std::string_view line : SplitLines(description)) {
        std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty()) continue;
        // Lines that fit are kept untrimmed, with their own leading and trailing blanks. Only
        // over-long lines are wrapped from the trimmed text.
        if (trimmed.size() > DescriptionLineWidth) {
            WrapLine(trimmed, pieces);
        } else {
            pieces.emplace_back(line);
        }
    }
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += CrLf;
        result += pieces[i];
    }
    return result;
}

void NormaliseProjectDescription(ProjectSession& session) {
    session.Header.ProjectDescription = NormalisedDescription(session.Header.ProjectDescription);
}

void StoreProjectDescription(ProjectSession& session, const std::string& title,
                             const std::string& description, int16_t unitSystem) {
    session.Header.ProjectTitle = title;
    session.Header.ProjectDescription = description;
    // The parameter records are reset only when the unit system actually changes; otherwise they
    // are kept.
    if (unitSystem != session.Header.UnitSystem) {
        session.Header.UnitSystem = unitSystem;
        SetNewProjectRecords(session, unitSystem);
    }
    AddHistory(session.messenger(), "Project Description Modified");
    // These flags are set even when nothing in the dialog changed.
    session.State.ProjectSaved = ByteFalse;
    session.State.NoData = ByteFalse;
    session.State.UnitsLocked = ByteTrue;
}

}  // namespace vesk
