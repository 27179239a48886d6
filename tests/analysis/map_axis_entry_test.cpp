// The map dialog's reading of its two axes: what it accepts and every refusal.
#include "analysis/map_axis_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace vesk {
namespace {

// The first axis's FROM carries a leading blank and its TO is in exponent form, yet both read as
// plain numbers. An empty returned string means both axes were accepted and written to x and y.
TEST(ReadMapAxesTest, ReadsBothAxesWithTheDecimalPoint) {
    MapAxis x, y;
    EXPECT_EQ(
        ReadMapAxes({MapInput::Depth, " 400.5", "1e3", "11"}, {MapInput::Interburden, "40", "20", "2"}, x, y),
        "");
    EXPECT_EQ(x.Input, MapInput::Depth);
    EXPECT_DOUBLE_EQ(x.From, 400.5);
    EXPECT_DOUBLE_EQ(x.To, 1000);
    EXPECT_EQ(x.Count, 11);
    // A falling axis is allowed: the map runs from FROM to TO.
    EXPECT_EQ(y.Input, MapInput::Interburden);
    EXPECT_DOUBLE_EQ(y.From, 40);
    EXPECT_DOUBLE_EQ(y.To, 20);
    EXPECT_EQ(y.Count, 2);
}

// Each case compares the whole returned message. A comma inside a number adds a second line after
// CR LF, quoting the value and saying how numbers must be typed; the other faults give one line.
// The last case pairs two axes that each pass alone but vary the same input.
TEST(ReadMapAxesTest, RefusesWithTheFirstFaultOfEitherAxis) {
    // A valid axis, used as the partner of the axis that carries each fault.
    const MapAxisEntry depth{MapInput::Depth, "500", "1000", "11"};
    const struct {
        MapAxisEntry x, y;
        std::string message;
    } cases[] = {
        {{MapInput::Depth, "5,5", "1000", "11"},
         depth,
         "Depth of Cover: FROM must be a number\r\nValue '5,5': type numbers with a decimal point and no "
         "thousands separator"},
        {depth,
         {MapInput::Height, "5", "8", "1,1"},
         "Entry Height: COUNT must be a whole number from 2 to 101\r\nValue '1,1': type numbers with a "
         "decimal point and no thousands separator"},
        {{MapInput::Depth, "500", "", "11"}, depth, "Depth of Cover: TO must be a number"},
        {{MapInput::Depth, "500", "inf", "11"}, depth, "Depth of Cover: TO must be a number"},
        {{MapInput::Cmrr, "50", "50", "5"}, depth, "CMRR: FROM and TO must differ"},
        {depth,
         {MapInput::Height, "5", "8", "1"},
         "Entry Height: COUNT must be a whole number from 2 to 101"},
        {depth,
         {MapInput::Height, "5", "8", "2.5"},
         "Entry Height: COUNT must be a whole number from 2 to 101"},
        {depth,
         {MapInput::Height, "5", "8", "102"},
         "Entry Height: COUNT must be a whole number from 2 to 101"},
        {depth,
         {MapInput::Height, "5", "8", "x"},
         "Entry Height: COUNT must be a whole number from 2 to 101"},
        {depth, depth, "The two axes must vary different inputs"},
    };
    // Fresh x and y for every case, and the expected message as the trace, so a failing case names
    // itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        MapAxis x, y;
        EXPECT_EQ(ReadMapAxes(c.x, c.y, x, y), c.message);
    }
}

}  // namespace
}  // namespace vesk
