/*
 * Tests that check the Ondar report text against model runs on small retreat panels. The
 * stability-factor page in OutBuf[2] is tested for its rows, footnotes, numbered warnings and
 * warning texts. The remaining pages in OutBuf[3] to OutBuf[6] are tested for units, blank lines
 * and the barrier, remnant and leave-pillar tables. Each test builds a fresh RetreatFixture and
 * either runs OndarLoadModelInputs then OndarCalculate through Run, or does the metric round trip
 * by hand. It then calls OndarReportStabilityFactors or OndarWriteReport and reads the text from
 * the workspace's output buffers.
 */
#include "retreat/ondar_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/text_format.h"
#include "ondar_test_case.h"
#include "project/project_records.h"
#include "project/units.h"
#include "retreat/ondar_model.h"

namespace vesk::test {
namespace {

// Every report line ends in a carriage return and line feed, so expected texts are built from this
// constant rather than "\n".
const std::string CRLF = "\r\n";

// Runs `p` and overrides the multiple-seam factors of both stages, so that a
// warning rule can be tested at a chosen factor.
std::string StabilityPage(RetreatFixture& f, const OndarParams& p, double sfms) {
    // The multiple-seam stress of 100 is passed only so that the run has one; the factors it
    // produces for indices 1 and 2 are overwritten just after.
    f.Run(p, 100);
    f.ws.Ondar.OndarSFMS[1] = sfms;
    f.ws.Ondar.OndarSFMS[2] = sfms;
    // The report reads the factors from the model state, so the overrides must come before this
    // call; index 0 of OndarSFMS is left as the run set it.
    OndarReportStabilityFactors(f.ws.ondarRun());
    return f.ws.OutBuf[2];
}

// Text with every run of blanks and line breaks made one blank, so that
// wrapped page text compares with the unwrapped warnings.
std::string Flat(const std::string& text) {
    std::string flat;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\r' || c == '\n';
        // Leading blanks are dropped because flat is still empty, and a trailing run leaves one
        // blank; for example "a\r\n  b" becomes "a b".
        if (blank && !flat.empty() && flat.back() == ' ') continue;
        flat += blank ? ' ' : c;
    }
    return flat;
}

// Numbers of the warnings on page 2, found by their texts.
std::vector<int> Warnings(const std::string& page, int16_t unitSystem) {
    const std::string flat = Flat(page);
    std::vector<int> found;
    // Numbers are tried in ascending order and each is pushed at most once, so the result is
    // sorted and has no duplicates, which lets tests compare it with a literal vector.
    for (int number = 1; number <= 14; ++number) {
        if (number == 2) {
            // Warning 2 names the depth itself, not "greater than".
            const std::string lead = "suggests that when the depth of cover is ";
            // OndarWarningText(2, ...) is empty, so warning 2 cannot be matched by its text;
            // instead every occurrence of the lead is tried until one is followed by a digit,
            // since other warnings continue the same words with "greater than".
            for (size_t at = flat.find(lead); at != std::string::npos; at = flat.find(lead, at + 1)) {
                if (std::isdigit(static_cast<unsigned char>(flat[at + lead.size()]))) {
                    found.push_back(2);
                    break;
                }
            }
        } else if (flat.find(Flat(OndarWarningText(number, unitSystem))) != std::string::npos) {
            found.push_back(number);
        }
    }
    return found;
}

TEST(OndarReport, DevelopmentOnlyPageWithoutWarnings) {
    // 400 ft of cover, 400 ft panel (arch factor 1.00), reference strength,
    // unit weight and angles, automatic AMZ and arch factor, pillars 8.6 times
    // as wide as high.
    RetreatFixture f;
    f.ws.OndarWork = ReferenceRetreat();
    f.ws.OndarWork.ArchFactor = AutoArchFactor(f.ws.OndarWork, English);
    // At 400 ft of cover the 400 ft panel must get the automatic arch factor 1.00; otherwise the
    // page would not be free of arch-factor warnings.
    ASSERT_FLOAT_EQ(f.ws.OndarWork.ArchFactor, 1.0f);
    // With the history window option on, the run also records its message in the history text
    // checked at the end of this test.
    f.ws.Options.DisplayHistoryWin = 1;
    const std::string page = StabilityPage(f, f.ws.OndarWork, 2.5);
    // The expected single-seam factor is rounded and formatted as the report does, so the
    // comparison does not depend on the computed value.
    const std::string sf = FormatNumber(RoundForReport(f.ws.Ondar.OndarSF[1]), "##0.00");
    // Without warnings the page ends in six blank-line breaks after the multi-seam row and
    // contains no warnings heading.
    EXPECT_EQ(page, "[Ondar STABILITY FACTORS - SINGLE SEAM CONDITIONS]" + CRLF + CRLF +
                        "Development.................................." + sf + CRLF + CRLF +
                        "[Ondar STABILITY FACTORS - MULTI SEAM CONDITIONS]" + CRLF + CRLF +
                        "Development..................................2.50" + CRLF + CRLF + CRLF + CRLF +
                        CRLF + CRLF);
    EXPECT_TRUE(Contains(f.ws.History.Text, "Ondar stability factors calculated"));

    // At 500 ft the same panel gets the automatic factor 0.94: warning 14.
    RetreatFixture g;
    OndarParams deeper = ReferenceRetreat();
    deeper.DepthOfCover = 500;
    // The AMZ breadth is set to the automatic value for 500 ft, as the automatic setting would
    // give, before the arch factor is derived from the changed panel.
    deeper.AMZBreadth = AutoAMZBreadth(500, English);
    deeper.ArchFactor = AutoArchFactor(deeper, English);
    ASSERT_FLOAT_EQ(deeper.ArchFactor, 0.94f);
    const std::string page2 = StabilityPage(g, deeper, 2.5);
    EXPECT_EQ(Warnings(page2, English), std::vector<int>{14});
    EXPECT_TRUE(
        Contains(page2, "[WARNINGS - MULTI SEAM CONDITIONS]" + CRLF + CRLF + "The Pressure Arch loading"));
}

TEST(OndarReport, StageRowsAndFootnotesByLoadingCondition) {
    RetreatFixture f;
    OndarParams p = RetreatWithSideGobs(1);
    p.ActiveGobExtent = 0;  // no active gob yet: single-seam Retreat row left out
    std::string page = StabilityPage(f, p, 2.5);
    // The page is split at the multi-seam heading, so the first part holds only the single-seam
    // rows.
    const std::string single = page.substr(0, page.find("MULTI SEAM"));
    EXPECT_FALSE(Contains(single, "Retreat..."));
    EXPECT_TRUE(Contains(page.substr(page.find("MULTI SEAM")), "Retreat......"));

    RetreatFixture g;
    // Condition 3 carries both side gobs, so both stage footnotes and both barrier rows appear.
    page = StabilityPage(g, RetreatWithSideGobs(3), 2.5);
    EXPECT_TRUE(Contains(page, "Development...") &&
                Contains(page, "*Development loading includes two side gobs." + CRLF));
    EXPECT_TRUE(Contains(page, "*Retreat loading includes two side gobs." + CRLF));
    EXPECT_TRUE(Contains(page, "[BARRIER PILLAR STABILITY FACTORS]" + CRLF + CRLF + "[Development]" + CRLF +
                                   "FIRST SIDE GOB BARRIER......................."));
    EXPECT_TRUE(Contains(page, "SECOND SIDE GOB BARRIER......................"));
    // MinBarrierSF must equal the smallest of the four barrier factors, indexed [stage][gob]; the
    // cast matches the float it is stored as.
    const float minBarrier =
        static_cast<float>(std::min({g.ws.Ondar.BarrierSF[1][1], g.ws.Ondar.BarrierSF[1][2],
                                     g.ws.Ondar.BarrierSF[2][1], g.ws.Ondar.BarrierSF[2][2]}));
    EXPECT_FLOAT_EQ(g.ws.Ondar.MinBarrierSF, minBarrier);

    RetreatFixture h;
    // Condition 2 carries one side gob, and the retreat footnote says so.
    page = StabilityPage(h, RetreatWithSideGobs(2), 2.5);
    EXPECT_TRUE(Contains(page, "*Retreat loading includes one side gob." + CRLF));
}

// One row of the rule table: apply edits the reference panel, sfms is written into both multi-seam
// factors, and expected lists the warning numbers in ascending order.
struct WarningCase {
    const char* name;
    void (*apply)(OndarParams&);
    double sfms;
    std::vector<int> expected;
};

TEST(OndarReport, WarningRules) {
    const std::vector<WarningCase> cases = {
        {"shallow weak", [](OndarParams&) {}, 1.4, {1}},
        {"800 ft below the suggested factor",
         [](OndarParams& p) {
             p.DepthOfCover = 800;
             p.AMZBreadth = 141;
             // Same depth and breadth as the next case; at 1.40 the factor is below the suggested
             // 1.41 for a panel narrower than 425 ft, so only warning 2 appears.
             p.ArchFactor = 1;
         },
         1.40,
         {2}},
        {"800 ft above the suggested factor, narrow panel",
         [](OndarParams& p) {
             p.DepthOfCover = 800;
             p.AMZBreadth = 141;
         },
         1.42,
         {}},
        {"800 ft wide panel",
         [](OndarParams& p) {
             p.DepthOfCover = 800;
             p.AMZBreadth = 141;
             // A seventh entry at 80 ft centres widens the panel from 5 x 80 = 400 ft to 480 ft,
             // past 425 ft, so the suggested factor is 1.5 and 1.45 falls below it.
             p.NumberOfEntries = 7;
             p.EntryCenters[6] = 80;
         },
         1.45,
         {2}},
        {"1200 ft with an active gob",
         [](OndarParams& p) {
             p.DepthOfCover = 1200;
             p.AMZBreadth = 173;
             p.LoadingCondition = 1;
             p.ActiveGobExtent = 600;
         },
         1.2,
         {3, 7}},
        {"1200 ft at 1.35, narrow panel",
         [](OndarParams& p) {
             p.DepthOfCover = 1200;
             p.AMZBreadth = 173;
             p.LoadingCondition = 1;
             // At 1200 ft warning 7 appears at both 1.2 and 1.35, while warning 3 appears only at
             // 1.2.
             p.ActiveGobExtent = 600;
         },
         1.35,
         {7}},
        {"2100 ft with an active gob",
         [](OndarParams& p) {
             p.DepthOfCover = 2100;
             p.AMZBreadth = 229;
             p.LoadingCondition = 1;
             // At 2100 ft warning 6 joins warnings 3 and 7.
             p.ActiveGobExtent = 600;
         },
         1.2,
         {3, 6, 7}},
        {"slender pillars", [](OndarParams& p) { p.EntryHeight = 16; }, 1.99, {5}},
        {"manual AMZ", [](OndarParams& p) { p.AMZAuto = 0; }, 2.5, {8}},
        {"unit weight 162.04", [](OndarParams& p) { p.UnitWeight = 162.04; }, 2.5, {}},
        {"unit weight 160", [](OndarParams& p) { p.UnitWeight = 160; }, 2.5, {9}},
        {"coal strength 900.9", [](OndarParams& p) { p.CoalStrength = 900.9; }, 2.5, {}},
        {"coal strength 1000", [](OndarParams& p) { p.CoalStrength = 1000; }, 2.5, {10}},
        {"abutment angle of an unused gob", [](OndarParams& p) { p.SecondGobAbutmentAngle = 25; }, 2.5, {}},
        {"abutment angle of the active gob",
         [](OndarParams& p) {
             p.LoadingCondition = 1;
             p.ActiveGobExtent = 300;
             p.ActiveGobAbutmentAngle = 25;
         },
         2.5,
         {12}},
        {"manual arch factor",
         [](OndarParams& p) {
             p.ArchFactorAuto = 0;
             p.ArchFactor = 0.9f;
         },
         2.5,
         {13, 14}},
    };
    // Each case gets a fresh fixture and a fresh reference panel, so no edit or output carries
    // over to the next case.
    for (const WarningCase& c : cases) {
        RetreatFixture f;
        OndarParams p = ReferenceRetreat();
        c.apply(p);
        const std::string page = StabilityPage(f, p, c.sfms);
        // On failure the case name and the whole page are printed to show which rule fired.
        EXPECT_EQ(Warnings(page, English), c.expected) << c.name << CRLF << page;
        // The warnings heading must be present exactly when at least one warning is expected.
        EXPECT_EQ(Contains(page, "[WARNINGS - MULTI SEAM CONDITIONS]"), !c.expected.empty()) << c.name;
    }
}

TEST(OndarReport, SuggestedFactorWarningText) {
    RetreatFixture f;
    OndarParams p = ReferenceRetreat();
    p.DepthOfCover = 800;
    p.AMZBreadth = 141;
    // At 800 ft with the reference 400 ft panel the long text appears, which gives both the 1.5
    // factor and the 1.41 alternative for narrow panels.
    const std::string page = StabilityPage(f, p, 1.40);
    EXPECT_TRUE(
        Contains(page, "Analysis of the Ondar case history data base suggests that when the" + CRLF +
                           "depth of cover is 800 ft, the risk of pillar failure is increased" + CRLF +
                           "when the Ondar SF is less than 1.5 or (1.41 if the panel width is" + CRLF +
                           "less than 425 ft and the Barrier Pillar SF exceeds 2.0.)   For more" + CRLF +
                           "information, consult Help/Stability Factors." + CRLF + CRLF))
        << page;

    // Just past 650 ft the suggested factor still reads 1.50: the short text.
    RetreatFixture g;
    // The same panel at 650.5 ft prints its depth rounded to 651, and the suggested factor still
    // reads 1.50, so the sentence ends after "1.5" without the narrow-panel clause.
    p.DepthOfCover = 650.5;
    const std::string shortPage = StabilityPage(g, p, 1.40);
    EXPECT_TRUE(Contains(shortPage, "depth of cover is 651 ft, the risk of pillar failure is increased") &&
                Contains(shortPage, "when the Ondar SF is less than 1.5   For more information, consult"))
        << shortPage;
}

TEST(OndarReport, BarrierWarningAndTwoSideGobs) {
    RetreatFixture f;
    OndarParams p = RetreatWithSideGobs(3);
    p.DepthOfCover = 800;
    p.AMZBreadth = 141;
    p.ArchFactor = 1;
    const std::string page = StabilityPage(f, p, 2.5);
    // This asserts the premise that the barriers come out below 1.5, which warning 4 needs; if it
    // fails, the warning list is not checked.
    ASSERT_LT(f.ws.Ondar.MinBarrierSF, 1.5f);
    EXPECT_EQ(Warnings(page, English), (std::vector<int>{4, 11}));
}

TEST(OndarReport, MetricWarningsCompareTheProjectValues) {
    // The panel is converted to metric, unit weight and strength are given in metric project
    // units, and the model runs in English units before its results are converted back for the
    // report.
    auto metricPage = [](double unitWeight, double coalStrength) {
        RetreatFixture f;
        OndarParams p = ReferenceRetreat();
        ConvertOndarUnits(p, UnitDirection::ToMetric);
        p.UnitWeight = unitWeight;
        p.CoalStrength = coalStrength;
        f.ws.Header.UnitSystem = Metric;
        f.ws.OndarWork = p;
        // Run is not used here, so the multiple-seam stress is set directly.
        f.ws.Run.avgMultiSeamStress = 100;
        OndarToEnglishUnits(f.ws.ondarRun());
        f.ws.Header.UnitSystem = English;
        EXPECT_TRUE(OndarLoadModelInputs(f.ws.ondarRun()));
        OndarCalculate(f.ws.ondarRun(), 0);
        f.ws.Header.UnitSystem = Metric;
        OndarToProjectUnits(f.ws.ondarRun());
        f.ws.Ondar.OndarSFMS[1] = f.ws.Ondar.OndarSFMS[2] = 2.5;
        OndarReportStabilityFactors(f.ws.ondarRun());
        return Warnings(f.ws.OutBuf[2], Metric);
    };
    // 25.45 gives no warning while 25.446 gives warning 9; 6.21 gives none while 900 psi in MPa
    // gives warning 10, so the rules compare the metric values as entered.
    EXPECT_EQ(metricPage(25.45, 6.21), std::vector<int>{});
    EXPECT_EQ(metricPage(25.446, 6.21), std::vector<int>{9});
    EXPECT_EQ(metricPage(25.45, 900 / PsiPerMPa), std::vector<int>{10});
}

TEST(OndarReport, MetricDepthTexts) {
    EXPECT_TRUE(Contains(OndarWarningText(3, Metric), "greater than 300 m, the risk"));
    EXPECT_TRUE(Contains(OndarWarningText(3, Metric), "less than 130 m and the Barrier"));
    EXPECT_TRUE(Contains(OndarWarningText(4, Metric), "greater than 200 m, the risk"));
    EXPECT_TRUE(Contains(OndarWarningText(6, Metric), "exceeded 600 m, and three") &&
                Contains(OndarWarningText(6, Metric), "exceeds 600 m.  For more"));
    EXPECT_TRUE(Contains(OndarWarningText(7, English), "exceeded 1000 ft. Of these") &&
                Contains(OndarWarningText(7, English), "exceeds 1000 ft. "));
    // Warning 2 has no fixed text; its sentence is written on the page with the actual depth.
    EXPECT_EQ(OndarWarningText(2, English), "");
}

TEST(OndarReport, OutputUnitsAreSetOnce) {
    struct UnitsCase {
        int16_t loadOption, stressOption;
        const char *load, *stress;
        double loadDivisor, strengthDivisor;
    };
    // Strength divisors of 144 for psi and 1 for psf show that the model holds strengths in psf;
    // loads are in pounds, and tons divide them by 2000.
    for (const UnitsCase& c : std::vector<UnitsCase>{{0, 0, " (lbs)", " (psi)", 1, 144},
                                                     {1, 1, " (tons)", " (psf)", 2000, 1},
                                                     {1, 0, " (tons)", " (psi)", 2000, 144}}) {
        RetreatFixture f;
        f.ws.Options.OndarOutputStrGradUnits = c.loadOption;
        f.ws.Options.OndarOutputStrUnits = c.stressOption;
        f.Run(RetreatWithSideGobs(3));
        // This copy keeps the values as they were before the report converts the state in place.
        const OndarModelState before = f.ws.Ondar;
        OndarWriteReport(f.ws.ondarRun());
        // If this call converted again, every value would be divided twice and the checks against
        // before would fail.
        OndarSetReportUnits(f.ws.ondarRun());  // a second call converts nothing
        const OndarModelState& o = f.ws.Ondar;
        EXPECT_EQ(o.LoadLabel, c.load);
        EXPECT_EQ(o.StressLabel, c.stress);
        EXPECT_DOUBLE_EQ(o.PillarCapacity[1], before.PillarCapacity[1] / c.loadDivisor);
        EXPECT_DOUBLE_EQ(o.AMZCapacity, before.AMZCapacity / c.loadDivisor);
        EXPECT_DOUBLE_EQ(o.AbutmentLoad[2], before.AbutmentLoad[2] / c.loadDivisor);
        EXPECT_DOUBLE_EQ(o.BarrierTotalLoad[2][1], before.BarrierTotalLoad[2][1] / c.loadDivisor);
        EXPECT_DOUBLE_EQ(o.PillarStrength[1], before.PillarStrength[1] / c.strengthDivisor);
        EXPECT_DOUBLE_EQ(o.BarrierStrength[1], before.BarrierStrength[1] / c.strengthDivisor);
        // Stability factors have no units and must not change.
        EXPECT_DOUBLE_EQ(o.BarrierSF[2][1], before.BarrierSF[2][1]);
        EXPECT_TRUE(Contains(f.ws.OutBuf[4], "TOTAL LOAD-BEARING CAPACITY OF PILLARS WITHIN AMZ: ") &&
                    Contains(f.ws.OutBuf[4], std::string(c.load) + CRLF));
    }
}

TEST(OndarReport, StrengthOf60FtSquarePillarsInPsi) {
    RetreatFixture f;
    OndarParams p = ReferenceRetreat();
    p.EntryHeight = 10;
    p.EntryWidth = 10;
    p.CrosscutSpacing = 70;
    p.NumberOfEntries = 3;
    // Centres of 70 ft less 10 ft entries give 60 ft square pillars; index 0 is not read, and the
    // three entries use indices 1 and 2.
    p.EntryCenters = {0, 70, 70};
    f.Run(p);
    OndarWriteReport(f.ws.ondarRun());
    // The area is 60 x 60 = 3600 sq ft, and 3600 x 144 x 2520 psi = 1.306e9 lbs, printed as
    // 1.31E+09.
    EXPECT_TRUE(Contains(f.ws.OutBuf[4], "     1      3.60E+03       2520.00      1.31E+09" + CRLF))
        << f.ws.OutBuf[4];
    EXPECT_TRUE(Contains(f.ws.OutBuf[4], "     2         70.00         60.00         60.00" + CRLF));
    EXPECT_TRUE(Contains(f.ws.OutBuf[4], "           (ft)*(ft)         (psi)         (lbs)" + CRLF));
}

TEST(OndarReport, AMZPageInMetricUnits) {
    RetreatFixture f;
    OndarParams p = RetreatWithSideGobs(2);
    ConvertOndarUnits(p, UnitDirection::ToMetric);
    f.ws.Header.UnitSystem = Metric;
    f.ws.OndarWork = p;
    OndarToEnglishUnits(f.ws.ondarRun());
    f.ws.Header.UnitSystem = English;
    ASSERT_TRUE(OndarLoadModelInputs(f.ws.ondarRun()));
    OndarCalculate(f.ws.ondarRun(), 0);
    f.ws.Header.UnitSystem = Metric;
    OndarToProjectUnits(f.ws.ondarRun());
    OndarWriteReport(f.ws.ondarRun());
    const std::string& page = f.ws.OutBuf[3];
    // 400 ft is printed as 121.9 m, 100 ft as 30.5 m, and 400 x 100 sq ft as 3716.1 square metres.
    EXPECT_TRUE(Contains(page, "AMZ Width..............................................121.9 (m)" + CRLF))
        << page;
    EXPECT_TRUE(Contains(page, "AMZ Breadth............................................30.5 (m)" + CRLF));
    EXPECT_TRUE(
        Contains(page, "AMZ Area...............................................3716.1 (m)*(m)" + CRLF));
    EXPECT_TRUE(Contains(page, " (kN)/(m)" + CRLF));
    EXPECT_TRUE(Contains(page, "RETREAT LOADINGS ON AMZ (kN)" + CRLF));
    EXPECT_TRUE(Contains(page, "1st Side Barrier LTRANSREM*"));
    // Condition 2 has only the first side gob, so no second-side row appears.
    EXPECT_FALSE(Contains(page, "2nd Side"));
    EXPECT_TRUE(Contains(f.ws.OutBuf[4], "(m)*(m)         (kPa)          (kN)" + CRLF));
    EXPECT_TRUE(Contains(f.ws.OutBuf[5], " PILLAR         (m)          (kPa)     CAPACITY (kN)" + CRLF));
}

// The blank line after the abutment loads and the one after the R-factors are
// written whatever the loading condition, so a development page has both.
TEST(OndarReport, AMZPageKeepsBothBlankLinesWithoutAbutments) {
    RetreatFixture f;
    f.Run(ReferenceRetreat());
    OndarWriteReport(f.ws.ondarRun());
    const std::string& page = f.ws.OutBuf[3];
    const std::string tributary = "Tributary Area Load on AMZ.............................";
    const auto at = page.find(tributary);
    ASSERT_NE(at, std::string::npos) << page;
    const auto lineEnd = page.find(CRLF, at);
    // From the CR LF that ends the tributary line, two empty lines must follow before
    // "DEVELOPMENT" (11 characters), hence the length 3 x 2 + 11.
    EXPECT_EQ(page.substr(lineEnd, 3 * CRLF.size() + 11), CRLF + CRLF + CRLF + "DEVELOPMENT") << page;
}

// The leave pillar table is headed whenever row C or row D is left, even when
// the loading condition has no side for that row (then it lists no row).
TEST(OndarReport, LeavePillarTableFollowsTheRowFlags) {
    RetreatFixture f;
    OndarParams p = RetreatWithSideGobs(2);
    // Row D is left, but condition 2 has no second side, so the table gets its heading and units
    // line with no D row.
    p.LeaveRowD = 1;
    p.RowDPillarWidth = 40;
    f.Run(p);
    OndarWriteReport(f.ws.ondarRun());
    const std::string& page = f.ws.OutBuf[6];
    const std::string units = "            (psi)           (lbs)       (lbs)       (lbs)";
    EXPECT_TRUE(Contains(page, CRLF + CRLF + "[LEAVE PILLAR PARAMETERS]" + CRLF)) << page;
    EXPECT_TRUE(
        Contains(page, units + CRLF + "*Adjusted for effective length of the remnant barrier." + CRLF))
        << page;
    EXPECT_FALSE(Contains(page, "      D"));
}

TEST(OndarReport, BarrierAndRemnantPages) {
    RetreatFixture none;
    // Condition 1 has no side gobs, so both pages hold only a heading and "***none***".
    none.Run(RetreatWithSideGobs(1));
    OndarWriteReport(none.ws.ondarRun());
    EXPECT_EQ(none.ws.OutBuf[5],
              "[BARRIER PILLAR PARAMETERS]" + CRLF + CRLF + "***none***" + CRLF + CRLF + CRLF);
    EXPECT_EQ(none.ws.OutBuf[6], "[REMNANT PILLAR AND LEAVE PILLAR PARAMETERS]" + CRLF + CRLF + "***none***" +
                                     CRLF + CRLF + CRLF);

    RetreatFixture f;
    OndarParams p = RetreatWithSideGobs(3);
    // A 50 ft row C pillar under both side gobs adds its contribution to the barrier table and
    // adds the row C footnote, but not the row D one.
    p.LeaveRowC = 1;
    p.RowCPillarWidth = 50;
    f.Run(p);
    OndarWriteReport(f.ws.ondarRun());
    const std::string& barriers = f.ws.OutBuf[5];
    EXPECT_TRUE(Contains(barriers, "First         60.00        4741.71") &&
                Contains(barriers, "Second        60.00"))
        << barriers;
    EXPECT_TRUE(Contains(barriers, " *Includes contribution from row 'C' bleeder pillar" + CRLF));
    EXPECT_FALSE(Contains(barriers, "row 'D'"));
    EXPECT_TRUE(Contains(barriers, "[BARRIER PILLAR LOADS - Retreat]" + CRLF +
                                       "LOAD (lbs)               1st BARRIER     2nd BARRIER" + CRLF));
    EXPECT_TRUE(Contains(barriers, "Front Abutment"));
    const std::string& remnants = f.ws.OutBuf[6];
    EXPECT_TRUE(Contains(remnants, "[REMNANT BARRIER PILLARS BETWEEN GOBS - DATA]" + CRLF));
    // The remnant table lists the first barrier at its 60 ft width.
    EXPECT_TRUE(Contains(remnants, "First          60.0      153.55")) << remnants;
    EXPECT_TRUE(Contains(remnants, "[LEAVE PILLAR PARAMETERS]" + CRLF));
    EXPECT_TRUE(Contains(remnants, "      C"));
    EXPECT_FALSE(Contains(remnants, "      D"));
    EXPECT_TRUE(Contains(remnants, "*Adjusted for effective length of the remnant barrier." + CRLF));
}

}  // namespace
}  // namespace vesk::test
