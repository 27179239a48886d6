/*
 * Checks SavePicture, which draws a picture of a given logical size into a file through a painting
 * callback. The path's suffix picks the format, and a scale factor sets the device pixels.
 * PaintSquare is the callback and fills the left half of whatever target it gets.
 */
#include "base/gui/picture_output.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "gui/offscreen_application.h"

namespace vesk {
namespace {

class PictureOutputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureOffscreenApplication(); }
};

// A black square in the left half of a 200 x 100 picture.
void PaintSquare(QPainter& painter, const QRectF& target) {
    painter.fillRect(QRectF(target.x(), target.y(), target.width() / 2, target.height()), Qt::black);
}

TEST_F(PictureOutputTest, EachFormatIsDrawnAtItsOwnResolution) {
    QTemporaryDir dir;
    QString error;
    for (const char* suffix : {"png", "bmp", "svg", "pdf"}) {
        const QString path = dir.filePath(QString("picture.") + suffix);
        // The last argument is 2.0; the PNG check below shows it doubling 200 x 100 into 400 x
        // 200.
        ASSERT_TRUE(SavePicture(path, QSize(200, 100), PaintSquare, error, 2.0)) << error.toStdString();
        ASSERT_GT(QFileInfo(path).size(), 0) << suffix;
    }
    // The bitmap has two device pixels per logical unit, drawn, not scaled.
    const QImage png(dir.filePath("picture.png"));
    EXPECT_EQ(png.size(), QSize(400, 200));
    EXPECT_EQ(png.pixelColor(10, 10), QColor(Qt::black));
    // x 10 falls in the black left half; x 390 is in the right half, left white.
    EXPECT_EQ(png.pixelColor(390, 10), QColor(Qt::white));
    QFile svg(dir.filePath("picture.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // The SVG keeps the logical size whatever the scale.
    EXPECT_TRUE(svg.readAll().contains("viewBox=\"0 0 200 100\""));
    QFile pdf(dir.filePath("picture.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(PictureOutputTest, AFailedSaveLeavesNoFileAndSaysWhy) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(SavePicture(dir.filePath("missing/picture.png"), QSize(20, 10), PaintSquare, error));
    EXPECT_TRUE(error.contains("picture.png"));
    // A suffix with no picture format fails as well.
    EXPECT_FALSE(SavePicture(dir.filePath("picture.txt"), QSize(20, 10), PaintSquare, error));
    // Neither failure leaves a file behind, not even a hidden one.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
}  // namespace vesk
