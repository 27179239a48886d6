/*
 * Checks TextPrinter, which drives a PrintSurface through a job. StartJob chooses a font and
 * starts the job. Text and Line draw body lines below an italic header on each page, NewPage and
 * NewPageNoHeader move on, and EndJob ends the job. RecordingSurface logs each draw with its page
 * and italic state, and FixedStamp keeps the header text constant. The same file checks
 * MakePrintStamp, FirstAvailableFont and the empty-project question.
 */
#include "base/text_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/font_choice.h"
#include "support/recording_messenger.h"

namespace vesk {
namespace {

// A letter-size page (8.5 x 11 in) with 200-twip lines and 100-twip
// characters; records what is drawn page by page.
class RecordingSurface : public PrintSurface {
public:
    // Each drawText call is kept with the page and italic state in force at that moment.
    struct Drawn {
        int page;
        double left, top;
        std::string text;
        bool italic;
    };
    // Setting startOk to false makes the job fail to start.
    bool startJob() override { return startOk; }
    bool endJob() override {
        ended = true;
        return true;
    }
    std::vector<std::string> fontFamilies() const override { return families; }
    void setFont(const std::string& family, int pointSize) override {
        font = family;
        size = pointSize;
    }
    void setItalic(bool on) override { italic = on; }
    double pageWidth() const override { return 12240; }
    double pageHeight() const override { return 15840; }
    double textWidth(std::string_view text) const override {
        return 100.0 * static_cast<double>(text.size());
    }
    double textHeight() const override { return 200; }
    void drawText(double left, double top, std::string_view text) override {
        drawn.push_back({page, left, top, std::string(text), italic});
    }
    void newPage() override { ++page; }

    // Courier is not the first family here, yet StartJob picks it, so the printer's own preference
    // decides, not the surface's order.
    std::vector<std::string> families = {"DejaVu Sans", "Courier", "Arial"};
    bool startOk = true;
    bool ended = false;
    bool italic = false;
    std::string font;
    int size = 0;
    // Pages count from 1, and newPage adds one. The test indexes linesOnPage by this value.
    int page = 1;
    std::vector<Drawn> drawn;
};

PrintStamp FixedStamp() {
    return PrintStamp{"3/7/2026", "2:05:09 PM"};
}

// Each line ends in "\r\n" and is numbered from 1, so a test can tell which line closed a page.
std::string Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

TEST(TextPrinter, HeaderTextsAndStamp) {
    // tm_year counts from 1900 and tm_mon from zero. The stamp shows the month one higher than
    // tm_mon, unpadded, while minutes and seconds are padded to two digits.
    std::tm afternoon{};
    afternoon.tm_year = 126;
    afternoon.tm_mon = 2;
    afternoon.tm_mday = 7;
    afternoon.tm_hour = 14;
    afternoon.tm_min = 5;
    afternoon.tm_sec = 9;
    const PrintStamp stamp = MakePrintStamp(afternoon);
    EXPECT_EQ(stamp.date, "3/7/2026");
    EXPECT_EQ(stamp.time, "2:05:09 PM");
    std::tm midnight{};
    midnight.tm_year = 126;
    midnight.tm_mon = 11;
    midnight.tm_mday = 31;
    // Hour 0 shows as 12 AM, and hour 14 above shows as 2 PM.
    EXPECT_EQ(MakePrintStamp(midnight).time, "12:00:00 AM");
    EXPECT_EQ(MakePrintStamp(midnight).date, "12/31/2026");
    EXPECT_EQ(TextPrinter::HeaderText(stamp), "VESK, 3/7/2026, 2:05:09 PM");
}

// Body from 1152 to 15840 - 1872 = 13968 twips: the 64th line of 200 twips
// takes the position past it (1152 + 64 * 200 = 13952 is not past; the 65th
// ends at 14152), so a page holds 65 lines.
TEST(TextPrinter, TwoHundredLinesGiveFourPagesEachWithItsHeader) {
    RecordingSurface surface;
    TextPrinter printer(surface, FixedStamp);
    // StartJob sets the font before anything is drawn: Courier at 9 points.
    ASSERT_TRUE(printer.PrintText(TextPrinter::StartJob));
    EXPECT_EQ(surface.font, "Courier");
    EXPECT_EQ(surface.size, 9);
    printer.PrintText(TextPrinter::Text, Lines(200));
    EXPECT_TRUE(printer.PrintText(TextPrinter::EndJob));
    EXPECT_TRUE(surface.ended);
    EXPECT_EQ(printer.page(), 4);

    // Size 5 leaves index 0 unused so pages 1 to 4 index directly. At 65 lines per page, 200 lines
    // fill three pages and leave 5 for the fourth.
    std::vector<int> linesOnPage(5, 0);
    for (const auto& d : surface.drawn) {
        if (d.top == PrintGeometry::HeaderTop) {
            EXPECT_TRUE(d.italic);
            continue;
        }
        EXPECT_FALSE(d.italic);
        EXPECT_EQ(d.left, PrintGeometry::LeftMargin);
        ++linesOnPage[d.page];
    }
    EXPECT_EQ(linesOnPage, (std::vector<int>{0, 65, 65, 65, 5}));
    for (int page = 1; page <= 4; ++page) {
        std::vector<RecordingSurface::Drawn> header;
        for (const auto& d : surface.drawn) {
            if (d.page == page && d.top == PrintGeometry::HeaderTop) header.push_back(d);
        }
        // Each page has two header texts: the stamp at the left margin and the page number set
        // right.
        ASSERT_EQ(header.size(), 2u) << page;
        EXPECT_EQ(header[0].text, "VESK, 3/7/2026, 2:05:09 PM");
        EXPECT_EQ(header[0].left, 1152);
        const std::string pageText = "Page: " + std::to_string(page);
        EXPECT_EQ(header[1].text, pageText);
        // The page number's width is scaled by 1.2 before it is set against the right margin. For
        // "Page: 1" that gives 12240 - 1152 - 840 = 10248.
        EXPECT_DOUBLE_EQ(header[1].left, 12240 - 1152 - 1.2 * 100 * static_cast<double>(pageText.size()));
    }
    // The first body line of each page sits at the body top.
    EXPECT_EQ(surface.drawn[2].top, PrintGeometry::BodyTop);
    EXPECT_EQ(surface.drawn[2].text, "line 1");
}

// Exactly 65 lines fill one page without opening a second. Trailing text with no line break is not
// printed.
TEST(TextPrinter, FullLastPageEndsWithoutAnEmptyPageAndOpenPieceIsLeftOut) {
    RecordingSurface surface;
    TextPrinter printer(surface, FixedStamp);
    printer.PrintText(TextPrinter::StartJob);
    printer.PrintText(TextPrinter::Text, Lines(65) + "no line break");
    printer.PrintText(TextPrinter::EndJob);
    EXPECT_EQ(surface.page, 1);
    EXPECT_EQ(surface.drawn.back().text, "line 65");
}

TEST(TextPrinter, NewPageModesAndFailedStart) {
    RecordingSurface surface;
    TextPrinter printer(surface, FixedStamp);
    printer.PrintText(TextPrinter::StartJob);
    printer.PrintText(TextPrinter::Line, "a");
    printer.PrintText(TextPrinter::NewPage);
    EXPECT_EQ(printer.page(), 2);
    EXPECT_EQ(surface.drawn.back().text, "Page: 2");
    printer.PrintText(TextPrinter::NewPageNoHeader);
    printer.PrintText(TextPrinter::Line, "b");
    EXPECT_EQ(printer.page(), 3);
    EXPECT_EQ(surface.drawn.back().page, 3);
    EXPECT_EQ(surface.drawn.back().top, PrintGeometry::BodyTop);
    // The count shows that StartJob draws page 1's header and NewPage draws page 2's, while
    // NewPageNoHeader draws none.
    EXPECT_EQ(surface.drawn.size(), 6u);  // two header texts, a, two header texts, b

    RecordingSurface broken;
    broken.startOk = false;
    broken.families.clear();
    TextPrinter failing(broken, FixedStamp);
    // With a failed start, not even a header is drawn, though the surface offers no fonts.
    EXPECT_FALSE(failing.PrintText(TextPrinter::StartJob));
    EXPECT_TRUE(broken.drawn.empty());
}

// The found family is returned with the surface's own spelling. When no preferred family is
// offered, the first one offered is taken, and an empty list gives "".
TEST(FontChoice, FirstPreferredFamilyOnOfferElseTheFirstOnOffer) {
    EXPECT_EQ(FirstAvailableFont(PrinterFontPreference, {"Arial", "courier new"}), "courier new");
    EXPECT_EQ(FirstAvailableFont(DisplayFontPreference, {"DejaVu Sans", "Terminal"}), "Terminal");
    EXPECT_EQ(FirstAvailableFont(DisplayFontPreference, {"DejaVu Sans", "Noto Mono"}), "DejaVu Sans");
    EXPECT_EQ(FirstAvailableFont(DisplayFontPreference, {}), "");
}

TEST(TextPrinter, EmptyProjectAsksBeforePrinting) {
    test::RecordingMessenger f;
    auto& ui = f.ui;
    const Messenger& msg = f.msg;
    // A project that is not empty goes on without a box.
    EXPECT_TRUE(ContinueWithEmptyProject(msg, false));
    EXPECT_TRUE(ui.messages.empty());
    // With no scripted answer the box yields No, so the print stops. Yes lets it go on, and each
    // call asks with a Yes/No box.
    EXPECT_FALSE(ContinueWithEmptyProject(msg, true));  // the default answer: No
    ui.scriptedAnswers = {MessageAnswer::Yes};
    EXPECT_TRUE(ContinueWithEmptyProject(msg, true));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt, "Current file is empty. Continue?");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
}

}  // namespace
}  // namespace vesk
