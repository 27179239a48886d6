/*
 * Checks the retreat model's geometry and capacity stage against hand-worked numbers. It runs only
 * input loading and capacity computation, not a full analysis. Each test starts from a reference
 * panel and changes a few parameters. It then compares pillar, leave-row, barrier and active-zone
 * results with formulas written out in the expectations. The helper writes into one fixture
 * workspace, so a reference it returns always shows the most recent call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ondar_test_case.h"
#include "retreat/ondar_model.h"

namespace vesk::test {
namespace {

// Loads the inputs and computes the geometry and capacities alone.
const OndarModelState& Capacities(RetreatFixture& f, const OndarParams& p) {
    // The parameters are copied into the workspace before loading, because OndarLoadModelInputs
    // reads them from there through ondarRun. A failed load is reported with the fixture's last
    // message, but capacities are still computed.
    f.ws.OndarWork = p;
    EXPECT_TRUE(OndarLoadModelInputs(f.ws.ondarRun())) << f.LastMessage();
    OndarComputeCapacities(f.ws.Ondar);
    // The returned reference points at the fixture's own state, so a second call on the same
    // fixture overwrites it; the leave-row test copies the state for that reason.
    return f.ws.Ondar;
}

TEST(OndarCapacities, SquarePillarsAtRightAngles) {
    // h = 10 ft, 60 x 60 ft pillars, 900 psi: 129600 x (0.64 + 3.24 - 1.08).
    RetreatFixture f;
    OndarParams p = ReferenceRetreat();
    p.EntryHeight = 10;
    p.EntryWidth = 10;
    p.CrosscutSpacing = 70;
    p.NumberOfEntries = 3;
    p.EntryCenters = {0, 70, 70};
    p.AMZBreadth = 140;
    const OndarModelState& o = Capacities(f, p);
    EXPECT_DOUBLE_EQ(o.PerpendicularLength, 60);
    EXPECT_DOUBLE_EQ(o.SkewWidth[1], 60);
    EXPECT_DOUBLE_EQ(o.PillarWidth[1], 60);
    EXPECT_DOUBLE_EQ(o.PillarLength[1], 60);
    // Strength 129600 x (0.64 + 0.54 x 60/10 - 0.18 x 60²/(60 x 10)) = 129600 x 2.8 = 362880.
    // Capacity is that strength times the 3600 sq ft pillar area.
    EXPECT_NEAR(o.PillarStrength[1], 362880, 1e-6);
    EXPECT_NEAR(o.PillarCapacity[2], 362880.0 * 3600, 1e-3);
    // Two crosscut spacings along the 140 ft breadth: four pillars.
    EXPECT_NEAR(o.AMZCapacity, 4 * 362880.0 * 3600, 1e-2);
    EXPECT_DOUBLE_EQ(o.AMZArea, 140 * 140);
    // Extraction ratio is one minus pillar area over AMZ area: 1 - 14400/19600.
    EXPECT_NEAR(o.ExtractionRatio, 1 - 4 * 3600.0 / 19600, 1e-12);
}

TEST(OndarCapacities, RectangularPillarsTakeTheSmallerSideAsWidth) {
    RetreatFixture f;
    OndarParams p = ReferenceRetreat();  // 7 ft high, 20 ft entries
    p.CrosscutSpacing = 120;             // 100 ft along the entries
    p.NumberOfEntries = 2;
    p.EntryCenters[1] = 80;  // 60 ft across
    const OndarModelState& o = Capacities(f, p);
    EXPECT_DOUBLE_EQ(o.PillarWidth[1], 60);
    EXPECT_DOUBLE_EQ(o.PillarLength[1], 100);
    // With w = 60, l = 100 and h = 7, the length enters only the last term, 0.18 w²/(l h).
    EXPECT_NEAR(o.PillarStrength[1], 129600 * (0.64 + 0.54 * 60 / 7 - 0.18 * 3600 / 700.0), 1e-6);

    p.CrosscutSpacing = 60;  // 40 ft along the entries, 60 ft across
    // This call reuses the fixture and overwrites the state o refers to; o is not read after it.
    const OndarModelState& q = Capacities(f, p);
    EXPECT_DOUBLE_EQ(q.PillarWidth[1], 40);
    EXPECT_DOUBLE_EQ(q.PillarLength[1], 60);
}

TEST(OndarCapacities, SkewedCrosscutsMakeParallelograms) {
    RetreatFixture f;
    OndarParams p = ReferenceRetreat();
    p.CrosscutAngle = 60;
    const OndarModelState& o = Capacities(f, p);
    const double s = std::sin(60 * 0.017453292519943278);
    // The constant converts degrees to radians. The perpendicular distance is the 80 ft spacing
    // times sin 60°, less the 20 ft opening.
    EXPECT_NEAR(o.PerpendicularLength, 80 * s - 20, 1e-9);  // 49.28
    EXPECT_NEAR(o.SkewWidth[1], 60 / s, 1e-9);              // 69.28
    EXPECT_NEAR(o.PillarArea[1], (80 * s - 20) * 60 / s, 1e-9);
    // The perpendicular side is shorter than the 60 ft gap: it is the width.
    EXPECT_NEAR(o.PillarWidth[1], 80 * s - 20, 1e-9);
    EXPECT_NEAR(o.PillarLength[1], 60 / s, 1e-9);
    // Five pillars across the panel, scaled by AMZ breadth over crosscut spacing, 100/80 = 1.25.
    EXPECT_NEAR(o.PillarAreaInAMZ, 5 * o.PillarArea[1] * 100 / 80, 1e-6);
}

TEST(OndarCapacities, LeaveRowsAAndBLeaveTheActiveZone) {
    RetreatFixture f;
    OndarParams p = ReferenceRetreat();
    p.EntryCenters = {0, 70, 80, 80, 80, 90};
    p.LeaveRowA = 1;
    OndarModelState o = Capacities(f, p);
    // Leaving row A drops the first 70 ft centre from the 400 ft sum of the centres.
    EXPECT_DOUBLE_EQ(o.AMZWidthActive, 400 - 70);
    EXPECT_NEAR(o.AMZCapacityActive, o.AMZCapacity - o.PillarCapacity[1] * 100 / 80, 1e-3);
    p.LeaveRowB = 1;
    o = Capacities(f, p);
    EXPECT_DOUBLE_EQ(o.AMZWidthActive, 400 - 70 - 90);
    // 240 ft of active width times the 100 ft AMZ breadth.
    EXPECT_DOUBLE_EQ(o.AMZAreaActive, 240 * 100);
    EXPECT_NEAR(o.AMZCapacityActive, (o.PillarCapacity[2] + o.PillarCapacity[3] + o.PillarCapacity[4]) * 1.25,
                1e-3);
}

TEST(OndarCapacities, LeaveRowsCAndDStrengthenTheBarriers) {
    RetreatFixture f;
    OndarParams p = RetreatWithSideGobs();
    p.LeaveRowC = 1;
    p.RowCPillarWidth = 60;  // strong enough to carry more than its tributary load
    p.LeaveRowD = 1;
    p.RowDPillarWidth = 10;  // weaker than its tributary load
    const OndarModelState& o = Capacities(f, p);
    const double pitch = 60;
    // Leave-row strength uses the row width as w and the 60 ft pitch as the length.
    const double strengthC = 129600 * (0.64 + 0.54 * 60 / 7 - 0.18 * 3600 / (pitch * 7));
    EXPECT_NEAR(o.LeaveStrength[1], strengthC, 1e-6);
    EXPECT_NEAR(o.LeaveCapacity[1], 60 * strengthC * pitch, 1e-3);
    EXPECT_NEAR(o.LeaveTributaryLoad[1], 80 * 80 * 400 * 162.0, 1e-3);
    EXPECT_NEAR(o.LeaveExcessCapacity[1], (o.LeaveCapacity[1] - o.LeaveTributaryLoad[1]) * 100 / 80, 1e-3);
    EXPECT_GT(o.LeaveExcessCapacity[1], 0);
    EXPECT_LT(o.LeaveCapacity[2], o.LeaveTributaryLoad[2]);
    EXPECT_EQ(o.LeaveExcessCapacity[2], 0);  // never negative

    // Barrier strength drops the length term and keeps only 0.64 + 0.54 w/h, with w = 60.
    const double barrierStrength = 129600 * (0.64 + 0.54 * 60 / 7);
    EXPECT_NEAR(o.BarrierStrength[1], barrierStrength, 1e-6);
    // Row C's positive excess is added to the first barrier, while row D's zero excess leaves the
    // second barrier at its own capacity.
    EXPECT_NEAR(o.BarrierCapacity[1], 60 * barrierStrength * 100 + o.LeaveExcessCapacity[1], 1e-2);
    EXPECT_NEAR(o.BarrierCapacity[2], 60 * barrierStrength * 100, 1e-2);
}

TEST(OndarCapacities, ABarrierNarrowerThanTheSeamHasOnlyTheLeaveRowExcess) {
    RetreatFixture f;
    OndarParams p = RetreatWithSideGobs(2);
    p.FirstGobBarrierWidth = 6;  // under the 7 ft entry height
    p.LeaveRowC = 1;
    p.RowCPillarWidth = 60;
    const OndarModelState& o = Capacities(f, p);
    // A 6 ft barrier under a 7 ft height gets zero strength, so its capacity is only the row C
    // excess.
    EXPECT_EQ(o.BarrierStrength[1], 0);
    EXPECT_GT(o.LeaveExcessCapacity[1], 0);
    EXPECT_DOUBLE_EQ(o.BarrierCapacity[1], o.LeaveExcessCapacity[1]);
}

}  // namespace
}  // namespace vesk::test
