#include "interaction/result_units.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/calculation_driver.h"
#include "analysis/opened_project.h"

namespace vesk {
namespace {

struct RetreatLoads {
    double Capacity = 0, Tributary = 0;
};

// The room-and-pillar loads of a run in the project's units, with the
// report's load option set to `tons`.
RetreatLoads LoadsOfRun(const std::string& file, bool tons) {
    OpenedProject p(file);
    EXPECT_TRUE(p.opened);
    p.ws.Options.OndarOutputStrGradUnits = tons ? 1 : 0;
    EXPECT_TRUE(Calculate(p.ws));
    const int16_t units = p.ws.Header.UnitSystem;
    return {RetreatLoadInProjectUnits(p.ws.Ondar.AMZCapacity, units, tons),
            RetreatLoadInProjectUnits(p.ws.Ondar.TributaryLoad, units, tons)};
}

// Scripts get a project's loads in lbs or kN whatever unit the report pages
// print them in.
TEST(ResultUnits, RoomAndPillarLoadsDoNotFollowTheReportLoadOption) {
    for (const std::string& file :
         {Example("RoomPillar_Retreat1_Gob_Over.VSK"), (test::DataDir() / "vesk_100_metric.VSK").string()}) {
        SCOPED_TRACE(file);
        const RetreatLoads pounds = LoadsOfRun(file, false), tons = LoadsOfRun(file, true);
        EXPECT_GT(pounds.Capacity, 1e6);
        EXPECT_DOUBLE_EQ(tons.Capacity, pounds.Capacity);
        EXPECT_DOUBLE_EQ(tons.Tributary, pounds.Tributary);
    }
}

}  // namespace
}  // namespace vesk
