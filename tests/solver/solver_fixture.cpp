/*
 * Builds two-seam solver models as text, runs the solver on them from a temporary folder, and
 * reads numbers back from the result text. ModelText lays out both code rows from a ModelSpec and
 * joins them to a control line through InputText. RunText writes that text to a file and passes
 * its path to RunModel. DatColumn splits a .dat text with SplitLines, parses the element rows of
 * one seam with ParseNumbers, and picks one column from each row.
 */
#include "solver_fixture.h"

#include <charconv>
#include <sstream>

namespace veskjirn::test {

namespace {

// The classic locale keeps '.' as the decimal mark under any global locale; the stream's default
// precision gives six significant digits, so 0.2 prints as "0.2".
std::string Number(double v) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << v;
    return text.str();
}

}  // namespace

int CriticalElementOf(const ModelSpec& layout) {
    // Half of the 10-element crosscut west of the gob edge: a margin of 100 gives element 95.
    return layout.margin - 5;
}

std::string ModelText(const ModelSpec& layout) {
    // The defaults give n = 2 x 100 + 150 = 350 elements.
    const int n = 2 * layout.margin + layout.gob;
    const int crosscut = 10, pillar = 40;
    std::string previous(static_cast<std::size_t>(n), 'J');
    // Elements are 1-based while the string is 0-based, hence i - 1; with the defaults, elements
    // 101..250 become 'S'.
    for (int i = layout.margin + 1; i <= n - layout.margin; ++i)
        previous[static_cast<std::size_t>(i - 1)] = 'S';
    // Index margin is element margin + 1 and index n - margin - 1 is element n - margin, so the
    // first and last gob elements (101 and 250) become openings.
    previous[static_cast<std::size_t>(layout.margin)] = '1';
    previous[static_cast<std::size_t>(n - layout.margin - 1)] = '1';
    const int anchor = CriticalElementOf(layout);
    std::string active(static_cast<std::size_t>(n), 'A');
    // Eastward crosscuts of 10 elements repeat every 50 from anchor + 1 and are cut off at n:
    // 96..105, 146..155, and so on.
    for (int i = anchor + 1; i <= n; i += crosscut + pillar) {
        for (int k = 0; k < crosscut && i + k <= n; ++k) active[static_cast<std::size_t>(i + k - 1)] = '1';
    }
    // Westward, each crosscut ends one pillar (40 elements) before the previous one and runs back
    // 10 elements: 46..55, leaving pillar 56..95 as 'A'.
    for (int i = anchor - pillar; i >= 1; i -= crosscut + pillar) {
        for (int k = 0; k < crosscut && i - k >= 1; ++k) active[static_cast<std::size_t>(i - k - 1)] = '1';
    }
    // Field order is units code, extraction, 0, width, n, depth1, depth2, height1, height2,
    // anchor, 1; integers go through to_string, reals through Number.
    std::string control = std::to_string(layout.unitsCode) + "," + Number(layout.extraction) + ",0," +
                          Number(layout.width) + "," + std::to_string(n) + "," + Number(layout.depth1) + "," +
                          Number(layout.depth2) + "," + Number(layout.height1) + "," +
                          Number(layout.height2) + "," + std::to_string(anchor) + ",1";
    return InputText(control, active, previous);
}

std::string InputText(const std::string& controlLine, const std::string& seam1, const std::string& seam2) {
    // The seam 1 row comes first, and the text ends with an empty line after the seam 2 row.
    return controlLine + "\n" + seam1 + "\n" + seam2 + "\n\n";
}

// Only literalKernels differs from a default RunOptions.
int32_t RunText(const vesk::test::TempDir& folder, const std::string& name, const std::string& text,
                bool literalKernels) {
    RunOptions options;
    options.literalKernels = literalKernels;
    return RunText(folder, name, text, options);
}

int32_t RunText(const vesk::test::TempDir& folder, const std::string& name, const std::string& text,
                const RunOptions& options) {
    const std::string path = folder.file(name);
    // Any earlier file of that name is overwritten; the return value is RunModel's status
    // unchanged.
    vesk::test::WriteTextFile(path, text);
    return RunModel(path.c_str(), options);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final newline adds no empty last line, empty lines inside the text are kept, and a '\r'
    // stays at the end of its line.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<double> ParseNumbers(const std::string& line) {
    std::vector<double> values;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == ',')) ++pos;
        if (pos >= line.size()) break;
        double v = 0;
        auto result = std::from_chars(line.data() + pos, line.data() + line.size(), v);
        if (result.ec != std::errc()) break;
        values.push_back(v);
        pos = static_cast<std::size_t>(result.ptr - line.data());
    }
    return values;
}

std::vector<double> DatColumn(const std::string& datText, int n, int s, int column) {
    std::vector<std::string> lines = SplitLines(datText);
    std::vector<double> values;
    // Seam 1 rows start after 32 header lines (0-based index 32); seam 2 rows follow n rows and
    // one separator line, so n = 3 puts seam 2 at index 36.
    const std::size_t first = s == 1 ? 32 : 32 + static_cast<std::size_t>(n) + 1;
    for (std::size_t k = first; k < first + static_cast<std::size_t>(n) && k < lines.size(); ++k) {
        std::vector<double> row = ParseNumbers(lines[k]);
        // A row too short for the column gives 0.0, and a text that ends early gives fewer than n
        // values.
        values.push_back(row.size() > static_cast<std::size_t>(column) ? row[static_cast<std::size_t>(column)]
                                                                       : 0.0);
    }
    return values;
}

}  // namespace veskjirn::test
