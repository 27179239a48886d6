#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// A printer as the print routine sees it: pages measured in twips (1440 to
// the inch) from the top-left corner of the paper, text drawn with its top
// at the given position. The Qt printer implements it; tests record it.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // Opens the job; false when the printer cannot be used.
    virtual bool startJob() = 0;
    // Sends the job; false when it could not be finished.
    virtual bool endJob() = 0;

    // The font families the printer offers.
    virtual std::vector<std::string> fontFamilies() const = 0;
    // A plain font: not bold, not italic, not struck through, not underlined.
    virtual void setFont(const std::string& family, int pointSize) = 0;
    virtual void setItalic(bool italic) = 0;

    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    // Width of `text` and height of a line in the current font.
    virtual double textWidth(std::string_view text) const = 0;
    virtual double textHeight() const = 0;

    virtual void drawText(double left, double top, std::string_view text) = 0;
    virtual void newPage() = 0;
};

}  // namespace vesk
