/*
 * Splits a profile text into lines, answers lookups by scanning those lines, and edits single
 * lines in place before writing them all back. FromText strips one trailing CR from each line and
 * notes whether the file used bare LF, so that text() writes the same line endings back.
 * findSection and sectionEnd mark off the lines of one section. value and setValue search only
 * that range, through KeyName, which skips comment and header lines.
 */
#include "project/ini_file.h"

#include "project/text_file_io.h"

namespace vesk {
namespace {

constexpr size_t npos = std::string::npos;

// An empty or all-blank input gives an empty view, since there is no first non-blank character.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Only ASCII a-z are folded to upper case, so "Settings" matches "SETTINGS", but any other byte
// must be identical.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// The section name of a header line "[Name]", or nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
    std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    size_t close = trimmed.find(']');
    if (close == npos) return std::nullopt;
    // Text after the first ']' is ignored, and the name is trimmed: "[ Main ]x" gives "Main", and
    // "[]" gives an empty name.
    return Trim(trimmed.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
    std::string_view trimmed = Trim(line);
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The key of a "key=value" line, or nothing.
std::optional<std::string_view> KeyName(std::string_view line) {
    // Header and comment lines are excluded first, so "[a=b]" or ";x=1" is never read as a key.
    if (IsComment(line) || SectionName(line)) return std::nullopt;
    // The first '=' splits the line: "a=b=c" has key "a" and value "b=c".
    size_t equals = line.find('=');
    if (equals == npos) return std::nullopt;
    std::string_view key = Trim(line.substr(0, equals));
    if (key.empty()) return std::nullopt;
    return key;
}

std::string OneLine(std::string_view value) {
    std::string text(value);
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

}  // namespace

IniFile IniFile::Load(const std::string& path) {
    std::string text;
    FileError error;
    if (!ReadWholeFile(path, text, error, MaxSettingsFileBytes)) return IniFile();
    return FromText(text);
}

IniFile IniFile::FromText(std::string_view text) {
    IniFile file;
    // A byte-order mark left by an editor would hide the first section.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    size_t firstBreak = text.find('\n');
    // Only the first line break decides: if no CR precedes it, every line is written back with LF
    // alone. A text without any break keeps the CRLF default.
    if (firstBreak != npos && (firstBreak == 0 || text[firstBreak - 1] != '\r')) file.lineEnd_ = "\n";
    size_t start = 0;
    // A final LF adds no empty last line: "a\nb\n" gives two lines, because the loop stops once
    // start reaches the size.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == npos ? npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        file.lines_.emplace_back(line);
        if (end == npos) break;
        start = end + 1;
    }
    return file;
}

size_t IniFile::findSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        std::optional<std::string_view> name = SectionName(lines_[i]);
        // Both names are trimmed before comparing, and the first matching header wins over any
        // later duplicate.
        if (name && SameName(*name, Trim(section))) return i;
    }
    return npos;
}

size_t IniFile::sectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && !SectionName(lines_[i])) ++i;
    return i;
}

bool IniFile::hasSection(std::string_view section) const {
    return findSection(section) != npos;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    size_t header = findSection(section);
    if (header == npos) return std::nullopt;
    size_t end = sectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        std::optional<std::string_view> name = KeyName(lines_[i]);
        if (!name || !SameName(*name, Trim(key))) continue;
        std::string_view line = lines_[i];
        // KeyName has already required an '=' on this line, so find cannot return npos here.
        std::string_view text = Trim(line.substr(line.find('=') + 1));
        // Only one pair of matching quotes is removed: "\"abc\"" gives abc, while "\"abc'" stays
        // as it is.
        if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
            text = text.substr(1, text.size() - 2);
        return std::string(text);
    }
    return std::nullopt;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string keyName(Trim(key));
    const std::string line = keyName + "=" + OneLine(value);
    size_t header = findSection(section);
    if (header == npos) {
        lines_.push_back("[" + std::string(Trim(section)) + "]");
        lines_.push_back(line);
        return;
    }
    size_t end = sectionEnd(header);
    size_t insertAt = header + 1;
    for (size_t i = header + 1; i < end; ++i) {
        std::optional<std::string_view> name = KeyName(lines_[i]);
        if (name && SameName(*name, keyName)) {
            // The key keeps the spelling and case it has in the file, but blanks around the line
            // and around '=' are dropped.
            lines_[i] = std::string(*name) + "=" + OneLine(value);
            return;
        }
        // insertAt follows the last non-blank line, comments included. A new key therefore goes
        // before the blank lines that end the section, or directly after a header that is followed
        // only by blanks.
        if (!Trim(lines_[i]).empty()) insertAt = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
}

std::string IniFile::text() const {
    std::string text;
    // Every line gets lineEnd_, the last one included, so the written file ends with a line break.
    for (const std::string& line : lines_) text += line + lineEnd_;
    return text;
}

bool IniFile::save(const std::string& path, FileError& error) const {
    return WriteFileReplacing(path, text(), error);
}

}  // namespace vesk
