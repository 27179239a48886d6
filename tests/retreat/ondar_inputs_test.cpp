/*
 * Tests of the input checks and the unit and arch-factor helpers around the Ondar retreat model.
 * Each run copies a parameter set into f.ws.OndarWork, then calls OndarLoadModelInputs on
 * f.ws.ondarRun(), which either fills f.ws.Ondar or reports one message through f.ui. Later tests
 * check the derived model values, the automatic arch factor and AMZ breadth rules, report
 * rounding, and the metric round trip. That round trip is OndarToEnglishUnits, then loading and
 * calculation, then OndarToProjectUnits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ondar_test_case.h"
#include "project/units.h"
#include "retreat/ondar_model.h"

namespace vesk::test {
namespace {

// One rejection case: a label for failure output, a function that breaks one or two fields of the
// reference retreat, and the exact prompt expected.
struct BadInput {
    const char* name;
    std::function<void(OndarParams&)> spoil;
    const char* message;
};

// The two-field cases pin down the order of the checks. Entry height is checked before the number
// of entries and before depth of cover. Entry width is checked before the crosscut angle. Centre
// distance #2 is checked before #4. Only the first failure is reported.
TEST(OndarCheckInputs, ReportsTheFirstFailingFieldOnly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<BadInput> cases = {
        {"one entry", [](OndarParams& p) { p.NumberOfEntries = 1; }, "Invalid number of entries"},
        {"one entry and no height",
         [](OndarParams& p) {
             p.NumberOfEntries = 1;
             p.EntryHeight = 0;
         },
         "Invalid entry height"},
        {"angle 0 and no entry width",
         [](OndarParams& p) {
             p.CrosscutAngle = 0;
             p.EntryWidth = 0;
         },
         "Invalid entry width"},
        {"eleven entries", [](OndarParams& p) { p.NumberOfEntries = 11; }, "Invalid number of entries"},
        {"height", [](OndarParams& p) { p.EntryHeight = 0; }, "Invalid entry height"},
        {"height NaN", [nan](OndarParams& p) { p.EntryHeight = nan; }, "Invalid entry height"},
        {"height and depth",
         [](OndarParams& p) {
             p.EntryHeight = -1;
             p.DepthOfCover = 0;
         },
         "Invalid entry height"},
        {"depth", [](OndarParams& p) { p.DepthOfCover = -5; }, "Invalid depth of cover"},
        {"angle above 90", [](OndarParams& p) { p.CrosscutAngle = 91; }, "Invalid crosscut angle"},
        {"angle negative", [](OndarParams& p) { p.CrosscutAngle = -1; }, "Invalid crosscut angle"},
        {"angle 0", [](OndarParams& p) { p.CrosscutAngle = 0; }, "Invalid crosscut angle"},
        {"entry width", [](OndarParams& p) { p.EntryWidth = 0; }, "Invalid entry width"},
        {"crosscut spacing", [](OndarParams& p) { p.CrosscutSpacing = 0; }, "Invalid crosscut spacing"},
        {"coal strength", [](OndarParams& p) { p.CoalStrength = 0; }, "Invalid coal strength"},
        {"AMZ breadth", [](OndarParams& p) { p.AMZBreadth = 0; }, "Invalid breadth of AMZ"},
        {"unit weight", [nan](OndarParams& p) { p.UnitWeight = nan; }, "Invalid unit weight"},
        {"arch factor", [](OndarParams& p) { p.ArchFactor = 0; }, "Invalid Arch Percent"},
        {"third centre distance", [](OndarParams& p) { p.EntryCenters[3] = 0; },
         "Invalid center-to-center distance #3"},
        {"second and fourth", [](OndarParams& p) { p.EntryCenters[2] = p.EntryCenters[4] = -1; },
         "Invalid center-to-center distance #2"},
        {"entry as wide as its spacing", [](OndarParams& p) { p.EntryCenters[2] = 20; },
         "Entry spacing should be more than Entry Width"},
        {"crosscuts too close for the angle",
         [](OndarParams& p) {
             // The spacing across the crosscut must be strictly greater than the entry width, so
             // equality is already rejected.
             p.CrosscutAngle = 30;
             p.CrosscutSpacing = 40;  // 40 x sin 30 = 20 = entry width
         },
         "Invalid crosscut spacing"},
        {"loading condition 5", [](OndarParams& p) { p.LoadingCondition = 5; }, "Invalid loading condition"},
        {"loading condition -1", [](OndarParams& p) { p.LoadingCondition = -1; },
         "Invalid loading condition"},
        {"rows A and B leave no active pillar",
         [](OndarParams& p) {
             // Three entries give two pillars, and leaving rows A and B takes both of them. That
             // leaves nothing to load in the active zone, even though each field is valid on its
             // own.
             p.NumberOfEntries = 3;
             p.LoadingCondition = 1;
             p.ActiveGobExtent = 300;
             p.LeaveRowA = p.LeaveRowB = 1;
         },
         "Invalid leave rows: no pillar remains in the active mining zone"},
    };
    // A new fixture for each case keeps messages from piling up, so the size check of 1 proves
    // that only the first failing field produced a prompt.
    for (const BadInput& c : cases) {
        RetreatFixture f;
        f.ws.OndarWork = ReferenceRetreat();
        c.spoil(f.ws.OndarWork);
        EXPECT_FALSE(OndarLoadModelInputs(f.ws.ondarRun())) << c.name;
        ASSERT_EQ(f.ui.messages.size(), 1u) << c.name;
        EXPECT_EQ(f.ui.messages[0].prompt, c.message) << c.name;
        EXPECT_EQ(f.ui.messages[0].title, "") << c.name;
    }
}

// Accepts the limits themselves: a 90 degree angle and ten entries, which is the most the "eleven
// entries" case allows.
TEST(OndarCheckInputs, AcceptsTheValidEdgesAndMapsTheLoadingCondition) {
    RetreatFixture f;
    OndarParams p = ReferenceRetreat();
    p.CrosscutAngle = 90;
    p.NumberOfEntries = 10;
    // Nine spacings of 80 ft give 9 pillars and an AMZ width of 9 x 80 = 720 ft.
    for (int i = 1; i <= 9; ++i) p.EntryCenters[i] = 80;
    // A stored 4 is taken as two side gobs, like 3.
    const int16_t expected[] = {1, 2, 3, 4, 4};
    for (int16_t condition = 0; condition <= 4; ++condition) {
        p.LoadingCondition = condition;
        f.ws.OndarWork = p;
        EXPECT_TRUE(OndarLoadModelInputs(f.ws.ondarRun())) << f.LastMessage();
        EXPECT_EQ(f.ws.Ondar.LoadingCase, expected[condition]);
    }
    EXPECT_EQ(f.ws.Ondar.PillarCount, 9);
    EXPECT_DOUBLE_EQ(f.ws.Ondar.AMZWidth, 720);
    EXPECT_TRUE(f.ui.messages.empty());
}

// A rejected input must clear the LoadingCase left by a good run (4 here) to 0, so that a later
// OndarCalculate throws instead of working on stale state.
TEST(OndarCheckInputs, AFailedCheckLeavesNoLoadingCaseOfAnEarlierRun) {
    RetreatFixture f;
    f.Run(RetreatWithSideGobs(3));
    ASSERT_EQ(f.ws.Ondar.LoadingCase, 4);
    OndarParams bad = RetreatWithSideGobs(3);
    bad.LoadingCondition = 9;
    f.ws.OndarWork = bad;
    EXPECT_FALSE(OndarLoadModelInputs(f.ws.ondarRun()));
    EXPECT_EQ(f.ws.Ondar.LoadingCase, 0);
    EXPECT_THROW(OndarCalculate(f.ws.ondarRun(), 0), std::runtime_error);
}

// Only the first NumberOfEntries - 1 centre distances count: 70 + 90 = 160 ft of AMZ width over 2
// pillars, and the unused third distance is zeroed.
TEST(OndarLoadModelInputs, CopiesAndDerivesTheModelValues) {
    RetreatFixture f;
    OndarParams p = ReferenceRetreat();
    p.NumberOfEntries = 3;
    p.EntryCenters[1] = 70;
    p.EntryCenters[2] = 90;
    p.EntryCenters[3] = 555;  // not in use
    p.CrosscutAngle = 60;
    p.ActiveGobAbutmentAngle = 90;
    p.FirstGobAbutmentAngle = 30;
    p.LeaveRowC = 1;
    p.RowCPillarWidth = 25.5f;
    f.ws.OndarWork = p;
    ASSERT_TRUE(OndarLoadModelInputs(f.ws.ondarRun()));
    const OndarModelState& o = f.ws.Ondar;
    EXPECT_EQ(o.PillarCount, 2);
    EXPECT_DOUBLE_EQ(o.AMZWidth, 160);
    EXPECT_DOUBLE_EQ(o.Centers[3], 0);
    // The gap of pillar 2 is its centre distance less the 20 ft entry width: 90 - 20 = 70.
    EXPECT_DOUBLE_EQ(o.PillarGap[2], 70);
    EXPECT_DOUBLE_EQ(o.PillarPitchLength, 60);
    // Coal strength in psi times 144 gives psf: 900 x 144 = 129600.
    EXPECT_DOUBLE_EQ(o.StrengthPsf, 129600);
    EXPECT_DOUBLE_EQ(o.CrosscutAngleRad, 60 * 0.017453292519943278);
    // A 90 degree abutment angle is not used as given but moved just below 90, where its tangent
    // is finite.
    EXPECT_DOUBLE_EQ(o.AbutmentAngleRad[1], 1.5690509975429008);  // 89.9 degrees
    EXPECT_DOUBLE_EQ(o.AbutmentAngleRad[2], 30 * 0.017453292519943278);
    // Leave row C lands at index 3 of LeaveRow but at index 1 of LeaveWidth.
    EXPECT_DOUBLE_EQ(o.LeaveRow[3], 1.0);
    EXPECT_DOUBLE_EQ(o.LeaveWidth[1], 25.5);
    EXPECT_FLOAT_EQ(o.WorkingArchFactor, 1.0f);
}

// With the automatic factor on, the panel width is the sum of the centre distances in use. The
// factor is 1 when that width exceeds depth - 80 ft. Otherwise it is 1 - 0.28 ln(depth / width),
// rounded to two decimals, with a floor of 0.28. Example: depth 5000 and width 25 give 1 - 0.28 ln
// 200 = -0.48, which is raised to 0.28.
TEST(OndarArchFactor, ModelRuleOnFeet) {
    RetreatFixture f;
    OndarParams p = ReferenceRetreat();
    auto model = [&](double depth, double center, int16_t entries) {
        p.DepthOfCover = depth;
        p.NumberOfEntries = entries;
        for (int i = 1; i < entries; ++i) p.EntryCenters[i] = center;
        f.ws.OndarWork = p;
        EXPECT_TRUE(OndarLoadModelInputs(f.ws.ondarRun()));
        return ModelArchFactor(f.ws.ondarRun());
    };
    EXPECT_FLOAT_EQ(model(1000, 80, 6), 0.74f);  // 1 - 0.28 ln 2.5 = 0.7434
    EXPECT_FLOAT_EQ(model(400, 80, 6), 1.0f);    // panel above depth - 80
    EXPECT_FLOAT_EQ(model(500, 80, 6), 0.94f);   // 1 - 0.28 ln 1.25 = 0.9375
    EXPECT_FLOAT_EQ(model(5000, 25, 2), 0.28f);  // deep and narrow: the floor
    p.ArchFactorAuto = 0;
    p.ArchFactor = 0.61f;
    EXPECT_FLOAT_EQ(model(1000, 80, 6), 0.61f);
}

// The offset of 80 is taken in the project's unit, so a metric project subtracts 80 m (about 262
// ft). A panel width of 0 gives 1. The OndarParams overload sums only the centre distances of the
// entries in use.
TEST(OndarArchFactor, ProjectUnitRuleUses80FtOr80M) {
    EXPECT_FLOAT_EQ(AutoArchFactor(500, 300, English), 0.86f);       // 1 - 0.28 ln(5/3) = 0.857
    EXPECT_FLOAT_EQ(AutoArchFactor(350, 300, English), 1.0f);        // 270 < 300
    EXPECT_FLOAT_EQ(AutoArchFactor(152.4f, 91.44f, Metric), 1.0f);   // 500 ft - 80 m < 300 ft
    EXPECT_FLOAT_EQ(AutoArchFactor(304.8f, 91.44f, Metric), 0.66f);  // 1000 ft / 300 ft: 0.6629
    EXPECT_FLOAT_EQ(AutoArchFactor(500, 0, English), 1.0f);
    OndarParams p = ReferenceRetreat();
    p.DepthOfCover = 1000;
    p.EntryCenters[6] = 1000;  // beyond the entries in use
    EXPECT_FLOAT_EQ(AutoArchFactor(p, English), 0.74f);
}

// 5 times the square root of the depth in feet. In metric the depth is converted to feet and the
// result back to metres. Zero, negative and NaN depths all give 0.
TEST(OndarAutoAMZBreadth, FiveTimesTheRootOfTheDepth) {
    EXPECT_EQ(AutoAMZBreadth(400, English), 100);
    EXPECT_EQ(AutoAMZBreadth(0, English), 0);
    EXPECT_EQ(AutoAMZBreadth(-10, English), 0);
    EXPECT_EQ(AutoAMZBreadth(1000, English), 158);  // 158.11
    EXPECT_EQ(AutoAMZBreadth(122, Metric), 30);     // 5 x sqrt(400.26) / 3.2808 = 30.49
    EXPECT_EQ(AutoAMZBreadth(-1, Metric), 0);
    EXPECT_EQ(AutoAMZBreadth(std::numeric_limits<float>::quiet_NaN(), English), 0);
}

// Halfway cases go to the even last digit: 0.125 gives 0.12 but 0.135 gives 0.14.
TEST(OndarRoundForReport, TwoDecimalsTiesToEven) {
    EXPECT_FLOAT_EQ(RoundForReport(1.414285), 1.41f);
    EXPECT_FLOAT_EQ(RoundForReport(0.125), 0.12f);
    EXPECT_FLOAT_EQ(RoundForReport(0.135), 0.14f);
    EXPECT_FLOAT_EQ(RoundForReport(2.4999), 2.5f);
    EXPECT_FLOAT_EQ(RoundForReport(0), 0.0f);
}

// A metric project: the working copy goes to feet, psi and pcf for the run
// and comes back exactly as it was.
TEST(OndarUnits, MetricRunRestoresTheInputsExactly) {
    // The inputs are metric values, among them 900 psi and 162 pcf expressed in MPa and kN/m3, so
    // the English values of the run are round numbers.
    RetreatFixture f;
    OndarParams p;
    p.EntryHeight = 2.13;
    p.DepthOfCover = 121.92;
    p.EntryWidth = 5.97;
    p.CrosscutSpacing = 24.38;
    p.NumberOfEntries = 4;
    p.EntryCenters = {0, 24.38, 24.38, 24.38, 7.7};
    p.CoalStrength = 900 / PsiPerMPa;
    p.UnitWeight = 162 / PcfPerKNm3;
    p.AMZBreadth = 30;
    p.RowCPillarWidth = 5.97f;
    p.FirstGobSlabCut = 3.3;
    p.ArchFactor = 0.95f;
    f.ws.Header.UnitSystem = Metric;
    f.ws.OndarWork = p;
    f.ws.VeskWork.InterburdenThickness = 30.48f;
    const VeskParams vesk = f.ws.VeskWork;

    // The Vesk interburden thickness is converted too: 30.48 m becomes 100 ft. An unused centre
    // distance and the default 90 degree angle are left as they are.
    OndarToEnglishUnits(f.ws.ondarRun());
    EXPECT_DOUBLE_EQ(f.ws.OndarWork.DepthOfCover, 121.92 * FeetPerMetre);
    EXPECT_DOUBLE_EQ(f.ws.OndarWork.EntryCenters[3], 24.38 * FeetPerMetre);
    EXPECT_DOUBLE_EQ(f.ws.OndarWork.EntryCenters[4], 7.7);  // not in use
    EXPECT_DOUBLE_EQ(f.ws.OndarWork.CoalStrength, 900 / PsiPerMPa * PsiPerMPa);
    EXPECT_DOUBLE_EQ(f.ws.OndarWork.UnitWeight, 162 / PcfPerKNm3 * PcfPerKNm3);
    EXPECT_FLOAT_EQ(f.ws.VeskWork.InterburdenThickness, 100.0f);
    EXPECT_DOUBLE_EQ(f.ws.OndarWork.CrosscutAngle, 90);

    // The unit system is switched to English while loading and calculating, because the working
    // copy now holds feet, psi and pcf. It is switched back to Metric before the return trip.
    f.ws.Header.UnitSystem = English;
    ASSERT_TRUE(OndarLoadModelInputs(f.ws.ondarRun()));
    OndarCalculate(f.ws.ondarRun(), 0);
    f.ws.Header.UnitSystem = Metric;
    OndarToProjectUnits(f.ws.ondarRun());
    // Exact equality, not a near match: the way back restores the values that were saved before
    // conversion rather than dividing by the factors again.
    EXPECT_EQ(f.ws.OndarWork, p);
    EXPECT_EQ(f.ws.VeskWork, vesk);
}

// With no OndarToEnglishUnits before it, OndarToProjectUnits converts by division: 400 ft becomes
// 400 / FeetPerMetre and 900 psi becomes 900 / PsiPerMPa. The angle stays unchanged.
TEST(OndarUnits, WithoutASnapshotTheWayBackDivides) {
    RetreatFixture f;
    OndarParams p = ReferenceRetreat();
    f.ws.OndarWork = p;
    OndarToProjectUnits(f.ws.ondarRun());
    EXPECT_DOUBLE_EQ(f.ws.OndarWork.DepthOfCover, 400 / FeetPerMetre);
    EXPECT_DOUBLE_EQ(f.ws.OndarWork.CoalStrength, 900 / PsiPerMPa);
    EXPECT_DOUBLE_EQ(f.ws.OndarWork.CrosscutAngle, 90);
}

}  // namespace
}  // namespace vesk::test
