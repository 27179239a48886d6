#pragma once
#include <QFont>
#include <QPainter>

#include "base/print_surface.h"

class QPrinter;

namespace vesk {

// The print routine's page on a QPrinter: positions in twips from the
// paper's top-left corner (the printer is switched to full-page mode), turned
// into the printer's device units at its resolution.
class PainterPrintSurface : public PrintSurface {
public:
    explicit PainterPrintSurface(QPrinter& printer);

    bool startJob() override;
    bool endJob() override;
    std::vector<std::string> fontFamilies() const override;
    void setFont(const std::string& family, int pointSize) override;
    void setItalic(bool italic) override;
    double pageWidth() const override;
    double pageHeight() const override;
    double textWidth(std::string_view text) const override;
    double textHeight() const override;
    void drawText(double left, double top, std::string_view text) override;
    void newPage() override;

private:
    double toDevice(double twips) const;
    double toTwips(double device) const;

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
};

}  // namespace vesk
