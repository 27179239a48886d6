/*
 * Tests the unit calculator: ConvertCalculatorUnits against known factors and for round trips
 * within each tab, its refusal of unknown, miscased or cross-quantity units, CalculatorResults,
 * which fills one result string per unit of a tab from typed text, and CalculatorInputProblem,
 * which complains only about text that further typing cannot turn into a number.
 */
#include "utilities/unit_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/text_format.h"

namespace vesk {
namespace {

double Converted(double value, const char* from, const char* to) {
    double result = -1;
    // A false return is reported here with the unit pair, so callers only compare the value.
    EXPECT_TRUE(ConvertCalculatorUnits(value, from, to, result)) << from << " -> " << to;
    return result;
}

TEST(UnitCalculator, SpotChecksOfTheTable) {
    struct Case {
        double value;
        const char* from;
        const char* to;
        double expected;
    };
    const Case cases[] = {
        {1, "ft", "in", 12},
        {1, "ft", "cm", 30.48},
        {1, "ft", "m", 0.3048},
        {1, "in", "cm", 2.54},
        {1, "m", "cm", 100},
        {1, "tonsF", "lbsF", 2000},
        {1, "tonsF", "kN", 8.896440978786435},
        {1, "tonsF", "MN", 0.008896440978786435},
        {1, "tonsF", "kips", 2},
        {1, "lbsF", "kN", 0.004448220489393218},
        {1, "kips", "kN", 4.448220489393218},
        {1, "MN", "kN", 1000},
        {1, "lbsF/ft", "kN/m", 0.01459389924341607},
        {1, "lbsF/in", "lbsF/ft", 12},
        {1, "MN/m", "kN/m", 1000},
        {1, "psi", "Pa", 6894.757293},
        {1, "psi", "ksi", 0.001},
        {1, "psf", "psi", 0.006944444444444444},
        {1, "MPa", "Pa", 1e6},
        {1, "psi/in", "psi/ft", 12},
        {1, "psi/in", "Pa/m", 271447.137519685},
        {1, "psi/in", "MPa/m", 0.271447137519685},
        {900, "psi", "MPa", 900 / 145.0377},
    };
    // The tolerance is relative, one part per million of the expected value, so 1e6 Pa and 0.001
    // ksi get matching slack.
    for (const Case& c : cases)
        EXPECT_NEAR(Converted(c.value, c.from, c.to), c.expected, std::fabs(c.expected) * 1e-6)
            << c.from << " -> " << c.to;
}

TEST(UnitCalculator, EveryPairRoundTripsAndTheSameUnitIsExact) {
    for (const CalculatorTab& tab : CalculatorTabs()) {
        for (const char* from : tab.Units) {
            // Same-unit conversion must be exact, even for 0.1, which has no exact binary form.
            EXPECT_EQ(Converted(0.1, from, from), 0.1);
            EXPECT_EQ(Converted(-7.3, from, from), -7.3);
            for (const char* to : tab.Units)
                EXPECT_NEAR(Converted(Converted(123.456, from, to), to, from), 123.456, 1e-9) << from << to;
        }
    }
}

TEST(UnitCalculator, RefusesUnknownUnitsAndMixedQuantities) {
    double result = 0;
    EXPECT_FALSE(ConvertCalculatorUnits(1, "ft", "kN", result));
    // Both units are known but measure different quantities, so the pair is refused.
    EXPECT_FALSE(ConvertCalculatorUnits(1, "psi", "psi/in", result));
    EXPECT_FALSE(ConvertCalculatorUnits(1, "yard", "ft", result));
    // Unit names match case-sensitively.
    EXPECT_FALSE(ConvertCalculatorUnits(1, "FT", "in", result));
}

TEST(UnitCalculator, ResultBoxesOfATab) {
    // Tab 0 with ft at index 1: from 1 ft the boxes read 12 in, the 1 itself, 30.48 cm and 0.3048
    // m; the spaces around " 1 " below are accepted.
    EXPECT_EQ(CalculatorResults(0, 1, "1"), (std::vector<std::string>{"12", "1", "30.48", "0.3048"}));
    EXPECT_EQ(CalculatorResults(1, 1, " 1 "),
              (std::vector<std::string>{"2000", "1", FormatGeneral(8.896440978786435),
                                        FormatGeneral(8.896440978786435 / 1000), "2"}));
    // Text that is not a number reads as 0.
    EXPECT_EQ(CalculatorResults(3, 0, "abc"), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    // A comma is not read as a decimal point, so "1,5" gives zeros just like "abc".
    EXPECT_EQ(CalculatorResults(3, 0, "1,5"), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    // A tab index past those used here gives no result strings.
    EXPECT_TRUE(CalculatorResults(5, 0, "1").empty());
    // The window says so instead: only text no typing can make a number.
    for (const char* typing : {"", "-", "1.", "2e-", " 3 "})
        EXPECT_EQ(CalculatorInputProblem(typing), "") << typing;
    EXPECT_EQ(CalculatorInputProblem("1,5"),
              "Not a number: '1,5'.\r\nValue '1,5': type numbers with a decimal point and no thousands "
              "separator");
    EXPECT_NE(CalculatorInputProblem("abc"), "");
    EXPECT_EQ(CalculatorTabs()[4].Caption, std::string("Pressure/stress gradient units"));
}

}  // namespace
}  // namespace vesk
