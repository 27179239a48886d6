#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "base/print_surface.h"

namespace vesk {

// Date and time printed in the page header of one job.
struct PrintStamp {
    std::string date;  // "m/d/yyyy"
    std::string time;  // "h:mm:ss AM" / "h:mm:ss PM"
};
PrintStamp MakePrintStamp(const std::tm& local);
PrintStamp PrintStampNow();

// File Print and Print Preview of a project without data (NoData): asks
// "Current file is empty. Continue?" (Yes/No, No by default). True to go on.
bool ContinueWithEmptyProject(const Messenger& msg, bool noData);

// The page geometry of the printed reports, in twips from the paper's edges.
struct PrintGeometry {
    static constexpr double LeftMargin = 1152;
    static constexpr double HeaderTop = 576;
    static constexpr double BodyTop = 1152;
    static constexpr double RightMargin = 1152;    // right edge of "Page: N"
    static constexpr double BottomReserve = 1872;  // a new page starts below page height - this
    static constexpr int FontSize = 9;
};

// The print routine of the reports: one job of plain text lines with a page
// header (program name, date and time; "Page: N") on every page.
class TextPrinter {
public:
    enum Mode : int16_t {
        Line = 0,            // one line at the left margin; the next line goes on a new page
                             // once the position passes page height - BottomReserve
        StartJob = 1,        // printer font, date and time, page 1 with its header
        NewPage = 2,         // next page with its header
        Text = 3,            // every CR LF-terminated piece as a line; a last open piece is not printed
        EndJob = 4,          // send the job
        NewPageNoHeader = 8  // next page without header
    };

    explicit TextPrinter(PrintSurface& surface, std::function<PrintStamp()> clock = PrintStampNow);

    // Runs one mode of the routine. False when the printer failed to start or
    // to finish the job.
    bool PrintText(int16_t mode, std::string_view text = {});

    int32_t page() const { return page_; }
    double position() const { return position_; }
    const std::string& fontFamily() const { return fontFamily_; }

    // The left part of the header, e.g. "VESK, 3/7/2026, 2:05:09 PM".
    static std::string HeaderText(const PrintStamp& stamp);
    static std::string PageText(int32_t page) { return "Page: " + std::to_string(page); }

private:
    void printLine(std::string_view line);
    void printHeader();
    void startPage(bool withHeader);

    PrintSurface& surface_;
    std::function<PrintStamp()> clock_;
    PrintStamp stamp_;
    std::string fontFamily_;
    int32_t page_ = 1;
    double position_ = PrintGeometry::BodyTop;
    bool pageFull_ = false;  // the last line passed the bottom of the body
};

}  // namespace vesk
