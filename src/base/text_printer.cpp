/*
 * Prints report text through a PrintSurface one mode call at a time. StartJob must come first: it
 * picks the font, takes the date stamp once and draws the page 1 header. Line and Text calls then
 * move a vertical position down in twips, the page modes restart it, and EndJob sends the job.
 * Lines, headers and page breaks share the position, the page number and the pageFull_ flag, so a
 * break happens only before the next line.
 */
#include "base/text_printer.h"

#include <algorithm>
#include <cctype>

#include "base/font_choice.h"

namespace vesk {

PrintStamp MakePrintStamp(const std::tm& local) {
    PrintStamp stamp;
    stamp.date = std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
                 std::to_string(local.tm_year + 1900);
    // Hour 0 prints as 12 AM and 13 as 1 PM, so 14:05:09 gives "2:05:09 PM".
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    // Minutes and seconds are padded to two digits, so 5 gives "05".
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    stamp.time = std::to_string(hour12) + ":" + twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec) +
                 (local.tm_hour < 12 ? " AM" : " PM");
    return stamp;
}

PrintStamp PrintStampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return MakePrintStamp(local);
}

bool ContinueWithEmptyProject(const Messenger& msg, bool noData) {
    if (!noData) return true;
    // No is the default answer; only an explicit Yes goes on.
    return ShowMessage(msg, "Current file is empty. Continue?", MessageButtons::YesNo, MessageIcon::Question,
                       "", MessageAnswer::No) == MessageAnswer::Yes;
}

TextPrinter::TextPrinter(PrintSurface& surface, std::function<PrintStamp()> clock)
    : surface_(surface), clock_(std::move(clock)) {}

std::string TextPrinter::HeaderText(const PrintStamp& stamp) {
    std::string name = ProgramTitle;
    // The cast to unsigned char keeps toupper from getting a negative char.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name + ", " + stamp.date + ", " + stamp.time;
}

bool TextPrinter::PrintText(int16_t mode, std::string_view text) {
    switch (mode) {
        case StartJob: {
            if (!surface_.startJob()) return false;
            fontFamily_ = FirstAvailableFont(PrinterFontPreference, surface_.fontFamilies());
            surface_.setFont(fontFamily_, PrintGeometry::FontSize);
            // The stamp is read once per job, so every page header of the job shows the same date
            // and time.
            stamp_ = clock_();
            page_ = 1;
            pageFull_ = false;
            printHeader();
            return true;
        }
        case Line: printLine(text); return true;
        case NewPage: startPage(true); return true;
        case Text: {
            // Only pieces closed by CR LF are lines; an open last piece is left out.
            for (std::size_t end = text.find("\r\n"); end != std::string_view::npos;
                 end = text.find("\r\n")) {
                printLine(text.substr(0, end));
                // Skips the piece and its CR LF, so "a\r\nb\r\n" prints "a" and then "b".
                text.remove_prefix(end + 2);
            }
            return true;
        }
        case EndJob: return surface_.endJob();
        case NewPageNoHeader: startPage(false); return true;
        // Unknown modes do nothing and report success.
        default: return true;
    }
}

// The page that a line fills is ended only when another line follows, so that
// a report that fills its last page exactly ends without an empty page.
void TextPrinter::printLine(std::string_view line) {
    if (pageFull_) startPage(true);
    surface_.drawText(PrintGeometry::LeftMargin, position_, line);
    position_ += surface_.textHeight();
    // With a page height of 15840 twips, a line that ends below 13968 marks the page full.
    pageFull_ = position_ > surface_.pageHeight() - PrintGeometry::BottomReserve;
}

void TextPrinter::startPage(bool withHeader) {
    pageFull_ = false;
    surface_.newPage();
    ++page_;
    position_ = PrintGeometry::BodyTop;
    if (withHeader) printHeader();
}

void TextPrinter::printHeader() {
    surface_.setItalic(true);
    surface_.drawText(PrintGeometry::LeftMargin, PrintGeometry::HeaderTop, HeaderText(stamp_));
    const std::string pageText = PageText(page_);
    const double pageLeft =
        surface_.pageWidth() - PrintGeometry::RightMargin - 1.2 * surface_.textWidth(pageText);
    surface_.drawText(pageLeft, PrintGeometry::HeaderTop, pageText);
    surface_.setItalic(false);
    position_ = PrintGeometry::BodyTop;
}

}  // namespace vesk
