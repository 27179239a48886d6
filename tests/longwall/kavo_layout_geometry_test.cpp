/*
 * Tests KavoLayout, which turns entry width, crosscut spacing, entry count and entry centres into
 * pillar outlines indexed [row][column] from 1, together with the plot margins and size used for
 * drawing.
 */
#include "longwall/kavo_layout_geometry.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(KavoLayoutGeometry, TwoEntriesGiveOneColumnOfSixPillarsInASquare) {
    // Entry width 20 with centres and crosscut spacing of 100 leaves a square pillar 100 − 20 = 80
    // on each side.
    const KavoLayoutGeometry layout = KavoLayout(20, 100, 2, {0, 100, 0, 0, 0, 0}, true);
    ASSERT_EQ(layout.Columns, 1);
    for (int p = 1; p <= KavoLayoutGeometry::Rows; ++p) {
        const KavoPillarOutline& pillar = layout.Pillars[static_cast<size_t>(p)][1];
        EXPECT_FLOAT_EQ(pillar.Right - pillar.Left, 80);
        EXPECT_FLOAT_EQ(pillar.Top - pillar.Bottom, 80);
    }
    // Plot-window margins: b = 2 x 100 / 1, so 100 at the left; W0 / n = 150 below.
    EXPECT_FLOAT_EQ(layout.MarginX, 100);
    EXPECT_FLOAT_EQ(layout.MarginY, 150);
    EXPECT_FLOAT_EQ(layout.Height, 150 + 600 + 150);
    EXPECT_EQ(layout.Width, layout.Height);
    EXPECT_TRUE(layout.drawable());
}

TEST(KavoLayoutGeometry, ColumnsFollowTheEntryCentresAndEmptyInputsDrawNothing) {
    const KavoLayoutGeometry layout = KavoLayout(18, 120, 3, {0, 80, 100, 0, 0, 0}, false);
    ASSERT_EQ(layout.Columns, 2);
    // The gap between columns equals the 18 ft entry width, and column 2 spans its 100 ft centre
    // minus 18, which is 82.
    EXPECT_FLOAT_EQ(layout.Pillars[1][2].Left - layout.Pillars[1][1].Right, 18);  // the middle entry
    EXPECT_FLOAT_EQ(layout.Pillars[1][2].Right - layout.Pillars[1][2].Left, 82);
    EXPECT_FLOAT_EQ(layout.MarginX, 30);  // b = 180 / 3 in the dialog's sketch
    // Zero width and zero spacing leave no pillar, so the layout reports that it cannot be drawn.
    EXPECT_FALSE(KavoLayout(0, 0, 3, {}, true).drawable());
}

}  // namespace
}  // namespace vesk
