/*
 * Converts a project between its in-memory contents and the text of a project file.
 * FormatProjectFile writes the tag, unit system, title and marked description, then hands a
 * SectionWriter to VisitSections for the three parameter sections. ParseProjectFile reads the tag
 * to pick a format version, reads the same header fields through a LineReader, then walks the same
 * VisitSections list with a SectionReader, so both directions share one field order. Read errors
 * are thrown as ReadFailure from inside LineReader and caught only in ParseProjectFile, which
 * turns them into a Malformed status plus the FileError. The writer never fails; instead it
 * records the first line holding an infinity or NaN for the caller to check.
 */
#include "project/project_file_format.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/messages.h"
#include "base/text_format.h"
#include "project/description_text.h"

namespace vesk {

namespace {

// Section markers are written and required only from version 53 on; older files go straight from
// one section's fields to the next.
constexpr const char* VeskStart = "##Vesk START##";
constexpr const char* VeskEnd = "##Vesk END##";
constexpr const char* KavoStart = "##Kavo START##";
constexpr const char* KavoEnd = "##Kavo END##";
constexpr const char* OndarStart = "##Ondar START##";
constexpr const char* OndarEnd = "##Ondar END##";

// Centre distances in use for an entry count, kept inside the array.
size_t DistanceCount(int16_t numberOfEntries, int16_t maxEntries) {
    // The distance loops use indices 1..this count, so element 0 is never touched. For example, 4
    // entries give 3 distances, 0 or a negative count gives 0, and a count above maxEntries gives
    // maxEntries - 1.
    return static_cast<size_t>(std::clamp(static_cast<int>(numberOfEntries) - 1, 0, maxEntries - 1));
}

// The sections of the file, in file order, for both directions: the writer
// and the reader walk the same list, so they cannot drift apart. `version` is
// the FileFormatVersion (50..53); fields a version lacks are skipped.
template <class Io>
void VisitSections(Io& io, ProjectRecords& r, int version) {
    // Versions 50..52 have no markers. Version 51 adds ExtraSupport, ActiveSeamCMRR and
    // AgeOfWorkings, and 52 adds the arch factor and leave-row fields.
    const bool markers = version >= 53;

    VeskParams& v = r.Vesk;
    if (markers) io.Marker(VeskStart);
    io.Choice(v.ActiveMiningMode, 0, 1, "ActiveMiningMode");
    io.Choice(v.PreviousMining, 0, 1, "PreviousMining");
    io.Choice(v.VerticalPosition, 0, 1, "VerticalPosition");
    io.Real(v.InterburdenThickness);
    io.Real(v.SeamThickness);
    io.Real(v.GobWidth);
    io.Real(v.RemnantWidth);
    io.Real(v.GobWidth1);
    io.Real(v.GobWidth2);
    if (version >= 51) {
        io.Int(v.ExtraSupport);
        io.Real(v.ActiveSeamCMRR);
        io.Real(v.AgeOfWorkings);
    }
    if (markers) io.Marker(VeskEnd);

    KavoParams& k = r.Kavo;
    if (markers) io.Marker(KavoStart);
    io.Real(k.EntryHeight);
    io.Real(k.DepthOfCover);
    io.Real(k.PanelWidth);
    io.Real(k.EntryWidth);
    io.Real(k.CrosscutSpacing);
    io.EntryCount(k.NumberOfEntries, KavoParams::MaxEntries, "longwall NumberOfEntries");
    // The count is taken after EntryCount has run, so when reading it comes from the value just
    // read. The same count drives the pillar loop below, keeping the two loops the same length.
    size_t kavoDistances = DistanceCount(k.NumberOfEntries, KavoParams::MaxEntries);
    for (size_t i = 1; i <= kavoDistances; ++i) io.Real(k.EntryCenters[i]);
    io.Real(k.CoalStrength);
    io.Real(k.AbutmentAngle);
    io.Real(k.UnitWeight);
    io.Real(k.SFHeadgate);
    io.Real(k.SFBleeder);
    io.Real(k.SFTailgate);
    io.Real(k.CMRR);
    io.Clamped(k.UseCMRRFactors, 0, 1);
    io.Clamped(k.PillarConfiguration, 0, 3);
    io.Real(k.YieldPillarWidth);
    io.Int(k.AdvancedGeometry);
    for (size_t i = 1; i <= kavoDistances; ++i) {
        io.Real(k.PillarCrosscutAngle[i]);
        io.Real(k.PillarCrosscutSpacing[i]);
    }
    if (markers) io.Marker(KavoEnd);

    OndarParams& o = r.Ondar;
    if (markers) io.Marker(OndarStart);
    io.Real(o.EntryHeight);
    io.Real(o.DepthOfCover);
    io.Real(o.CrosscutAngle);
    io.Real(o.EntryWidth);
    io.Real(o.CrosscutSpacing);
    io.EntryCount(o.NumberOfEntries, OndarParams::MaxEntries, "retreat NumberOfEntries");
    size_t ondarDistances = DistanceCount(o.NumberOfEntries, OndarParams::MaxEntries);
    for (size_t i = 1; i <= ondarDistances; ++i) io.Real(o.EntryCenters[i]);
    io.Real(o.CoalStrength);
    io.Real(o.UnitWeight);
    io.Real(o.AMZBreadth);
    io.Int(o.AMZAuto);
    if (version >= 52) {
        io.Real(o.ArchFactor);
        io.Int(o.ArchFactorAuto);
    }
    io.Choice(o.LoadingCondition, 0, 4, "LoadingCondition");  // the method takes a stored 4 as 3
    io.Real(o.ActiveGobExtent);
    io.Real(o.ActiveGobAbutmentAngle);
    io.Real(o.FirstGobExtent);
    io.Real(o.FirstGobAbutmentAngle);
    io.Real(o.FirstGobBarrierWidth);
    io.Real(o.FirstGobSlabCut);
    io.Real(o.SecondGobExtent);
    io.Real(o.SecondGobAbutmentAngle);
    io.Real(o.SecondGobBarrierWidth);
    io.Real(o.SecondGobSlabCut);
    if (version >= 52) {
        io.Int(o.LeaveRowA);
        io.Int(o.LeaveRowB);
        io.Int(o.LeaveRowC);
        io.Int(o.LeaveRowD);
        io.Real(o.RowCPillarWidth);
        io.Real(o.RowDPillarWidth);
    }
    if (markers) io.Marker(OndarEnd);
}

// ---- writer ---------------------------------------------------------------

class SectionWriter {
public:
    explicit SectionWriter(std::string& out) : out_(out) {}

    // Every line ends in CR LF, and lines_ counts the lines so far so that a bad number can be
    // reported by its 1-based line.
    void Line(std::string_view text) {
        out_ += text;
        out_ += CrLf;
        ++lines_;
    }
    void Marker(const char* marker) { Line(marker); }
    void Int(int16_t& value) { Line(IntegerLine(value)); }
    // Range checks belong to the reader: the writer ignores the bounds and writes the value
    // unchanged.
    void Choice(int16_t& value, int, int, const char*) { Int(value); }
    void Clamped(int16_t& value, int, int) { Int(value); }
    // A non-finite value is still written; Number only records where it is, and the caller decides
    // from nonFiniteLine whether to save.
    void Real(float& value) { Number(std::isfinite(value), FormatGeneral(value)); }
    void Real(double& value) { Number(std::isfinite(value), FormatGeneral(value)); }
    // The first line that would hold an infinity or NaN, or 0.
    int nonFiniteLine() const { return nonFiniteLine_; }
    void EntryCount(int16_t& value, int16_t maxEntries, const char*) {
        // A count the arrays cannot hold would make the file unreadable; the
        // dialogs never store one, so it is kept in range here.
        if (value < 0) value = 1;
        if (value > maxEntries) value = maxEntries;
        Int(value);
        if (value == 0) value = 1;  // "0" on file, one entry in the project
    }

private:
    void Number(bool finite, const std::string& text) {
        // lines_ + 1 is the number of the line about to be written, because Line counts it only
        // afterwards; only the first such line is kept.
        if (!finite && nonFiniteLine_ == 0) nonFiniteLine_ = lines_ + 1;
        Line(text);
    }
    int lines_ = 0;
    int nonFiniteLine_ = 0;
    std::string& out_;
};

// A line of the description that reads like the end marker gets a trailing
// blank, so that it cannot end the description early when read back.
std::string SafeDescriptionLine(std::string_view line) {
    std::string text(line);
    // Only an exact match is changed. "##EndDesc##" is written as "##EndDesc## ", which the
    // reader's exact comparison does not take as the end, and which it keeps as a non-blank
    // description line.
    if (text == EndDescMarker) text += ' ';
    return text;
}

// The title is one line of the file: line breaks in it become blanks.
std::string SingleLine(std::string_view text) {
    std::string line(text);
    // The reader takes the title with a single ReadLine, so a CR or LF left in it would split it
    // and shift every later line.
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

// ---- reader ---------------------------------------------------------------

struct ReadFailure {
    FileError error;
};

// Sequential reader with the two read forms of the file: whole lines (text
// lines) and items separated by commas or line ends (numbers and the tag).
// Line ends may be CR LF, LF or CR.
class LineReader {
public:
    // Only a view is held, so the text must outlive the reader.
    explicit LineReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    int CurrentLine() const { return line_; }

    // Returns the line without its line end and moves line_ on. Reading when no text remains fails
    // with error 62.
    std::string ReadLine() {
        if (AtEnd()) Fail(ErrInputPastEndOfFile, "Input past end of file");
        size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
        std::string line(text_.substr(start, pos_ - start));
        SkipLineEnd();
        return line;
    }

    // One item: leading and trailing blanks dropped, up to a comma (consumed;
    // the next item continues on the same line) or the line end.
    std::string ReadItem() {
        if (AtEnd()) Fail(ErrInputPastEndOfFile, "Input past end of file");
        // Remembering the line where the item starts lets FailAtItem name that line even after
        // SkipLineEnd has moved line_ on.
        itemLine_ = line_;
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
        size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n')
            ++pos_;
        std::string_view item = text_.substr(start, pos_ - start);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
        // After a comma the reader stays on the same line: "1.5,2" yields "1.5" and then "2", both
        // counted as one line.
        if (pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
        } else {
            SkipLineEnd();
        }
        return std::string(item);
    }

    [[noreturn]] void Fail(int number, const std::string& description) const {
        // At the end of the text the error names the current line; otherwise it names the line of
        // the last item, which is at least 1.
        throw ReadFailure{FileError{number, description, AtEnd() ? line_ : std::max(itemLine_, 1)}};
    }
    [[noreturn]] void FailAtItem(int number, const std::string& description) const {
        throw ReadFailure{FileError{number, description, itemLine_}};
    }

private:
    void SkipLineEnd() {
        if (pos_ >= text_.size()) return;
        // CR LF, a lone CR or a lone LF each count as one line end. line_ is only counted when a
        // line end was actually consumed, since the function returns early at the end of the text.
        if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        } else if (text_[pos_] == '\n') {
            ++pos_;
        }
        ++line_;
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    int itemLine_ = 1;
};

std::string Quoted(std::string_view text) {
    // Binary junk is shown as '?' so that a message stays printable.
    std::string shown;
    // At most 40 characters are shown, with control bytes below 32 and 127 shown as '?'. A
    // 50-character item therefore shows 40 characters followed by "...".
    for (char c : text.substr(0, 40)) shown += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
    if (text.size() > 40) shown += "...";
    return "\"" + shown + "\"";
}

class SectionReader {
public:
    explicit SectionReader(LineReader& in) : in_(in) {}

    void Marker(const char* marker) {
        std::string item = in_.ReadItem();
        if (item != marker) {
            in_.FailAtItem(ErrTypeMismatch,
                           std::string("Section marker \"") + marker + "\" expected, found " + Quoted(item));
        }
    }
    void Int(int16_t& value) { value = ReadInteger(); }
    void Choice(int16_t& value, int low, int high, const char* name) {
        int16_t read = ReadInteger();
        // An out-of-range Choice makes the file Malformed. Clamped below instead replaces any
        // out-of-range value with low, so a PillarConfiguration of 7 reads as 0.
        if (read < low || read > high) {
            in_.FailAtItem(ErrInvalidPropertyValue,
                           std::string("Invalid property value (") + name + " = " + std::to_string(read) +
                               ", valid " + std::to_string(low) + ".." + std::to_string(high) + ")");
        }
        value = read;
    }
    void Clamped(int16_t& value, int low, int high) {
        int16_t read = ReadInteger();
        value = (read < low || read > high) ? static_cast<int16_t>(low) : read;
    }
    void Real(float& value) {
        double read = ReadNumber();
        // A number beyond float range fails with Overflow instead of becoming an infinity in the
        // float field.
        if (std::fabs(read) > static_cast<double>(FLT_MAX)) in_.FailAtItem(ErrOverflow, "Overflow");
        value = static_cast<float>(read);
    }
    void Real(double& value) { value = ReadNumber(); }
    void EntryCount(int16_t& value, int16_t maxEntries, const char* name) {
        int16_t read = ReadInteger();
        // 0 becomes 1 before the range check, so only negative counts and counts above maxEntries
        // fail.
        if (read == 0) read = 1;
        if (read < 0 || read > maxEntries) {
            in_.FailAtItem(ErrSubscriptOutOfRange, std::string("Subscript out of range (") + name + " = " +
                                                       std::to_string(read) + ", valid 1.." +
                                                       std::to_string(maxEntries) + ")");
        }
        value = read;
    }

private:
    double ReadNumber() {
        std::string item = in_.ReadItem();
        double value = 0;
        // An empty item, text that ParseNumber refuses, and an infinity or NaN all fail as a type
        // mismatch.
        if (item.empty() || !ParseNumber(item, value) || !std::isfinite(value)) {
            in_.FailAtItem(ErrTypeMismatch, "Type mismatch: " + Quoted(item) + " is not a number");
        }
        return value;
    }
    int16_t ReadInteger() {
        double value = std::nearbyint(ReadNumber());  // ties to even, as an Integer read rounds
        // The range is checked after rounding: "2.5" reads as 2 and "3.5" as 4, while 32767.6
        // rounds to 32768 and fails with Overflow.
        if (value < -32768.0 || value > 32767.0) in_.FailAtItem(ErrOverflow, "Overflow");
        return static_cast<int16_t>(value);
    }

    LineReader& in_;
};

int16_t VersionOfTag(std::string_view tag) {
    // Any other first item gives 0, which ParseProjectFile reports as InvalidFileType rather than
    // Malformed.
    if (tag == "Vesk_103") return 53;
    if (tag == "Vesk_102") return 52;
    if (tag == "Vesk_101") return 51;
    if (tag == "Vesk_100") return 50;
    return 0;
}

bool IsBlankLine(std::string_view line) {
    // An empty line also counts as blank, since all_of over no characters is true.
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

std::string IntegerLine(int16_t value) {
    // A non-negative value gets a leading blank where a minus sign would go, and every value gets
    // a trailing blank: 5 becomes " 5 " and -1 becomes "-1 ".
    return (value < 0 ? std::string() : std::string(" ")) + std::to_string(value) + " ";
}

std::string FormatProjectFile(ProjectFileContents& contents, int* nonFiniteLine) {
    std::string out;
    SectionWriter writer(out);
    // This order (tag, unit system, title, start marker, description lines, end marker, sections)
    // is the order ParseProjectFile reads back.
    writer.Line(ProjectFileTag);
    writer.Line(IntegerLine(contents.UnitSystem));
    writer.Line(SingleLine(contents.ProjectTitle));
    writer.Line(StartDescMarker);
    std::string description = NormalisedDescription(contents.ProjectDescription);
    size_t start = 0;
    // The description is split on CR LF, and an empty description writes nothing between the
    // markers. For "a\r\nb", the first find gives end 1, writing "a" and setting start to 3; the
    // next find returns npos, so "b" is written and the loop stops.
    while (!description.empty()) {
        size_t end = description.find(CrLf, start);
        writer.Line(SafeDescriptionLine(std::string_view(description).substr(start, end - start)));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    writer.Line(EndDescMarker);
    // The current version is always written, so the output holds every field of every version.
    VisitSections(writer, contents.Records, CurrentFileFormatVersion);
    if (nonFiniteLine != nullptr) *nonFiniteLine = writer.nonFiniteLine();
    return out;
}

ProjectFileReadStatus ParseProjectFile(std::string_view text, ProjectFileContents& contents,
                                       FileError& error) {
    LineReader in(text);
    try {
        // Empty text is treated as the wrong file type, not as Malformed. The tag is read as an
        // item, that is, up to a comma or the line end.
        if (in.AtEnd()) return ProjectFileReadStatus::InvalidFileType;
        int16_t version = VersionOfTag(in.ReadItem());
        if (version == 0) return ProjectFileReadStatus::InvalidFileType;
        contents.FileFormatVersion = version;

        SectionReader reader(in);
        int16_t unitSystem = 0;
        reader.Int(unitSystem);
        // An out-of-range unit system silently becomes 0 rather than an error.
        contents.UnitSystem = (unitSystem < 0 || unitSystem > 1) ? int16_t{0} : unitSystem;
        contents.ProjectTitle = in.ReadLine();

        std::string description;
        std::string line = in.ReadLine();
        // The start marker is optional: without it, the line already read is kept and becomes the
        // first description line.
        if (line == StartDescMarker) line = in.ReadLine();
        // Lines are collected until one equals the end marker exactly, and blank lines are
        // dropped. A file with no end marker runs out in ReadLine and ends as Malformed with error
        // 62.
        while (line != EndDescMarker) {
            if (!IsBlankLine(line)) {
                if (!description.empty()) description += CrLf;
                description += line;
            }
            line = in.ReadLine();
        }
        contents.ProjectDescription = description;

        // Passing the file's own version reads only that version's fields; the rest keep the
        // values contents came in with.
        VisitSections(reader, contents.Records, version);
    } catch (const ReadFailure& failure) {
        error = failure.error;
        return ProjectFileReadStatus::Malformed;
    }
    return ProjectFileReadStatus::Ok;
}

}  // namespace vesk
