/*
 * Exercises the interaction statistics as plain functions on an InteractionInputs value, with no
 * workspace involved. The cases cover the critical-interburden estimate and its choice between a
 * linear and an exponential model, the verdict thresholds, the suggested stability factors, the
 * warning section of the report and the longwall stress summary. Most cases start from one quiet
 * longwall input built here and change a field or two. They then read results from
 * ComputeInteraction or cut a section out of the InteractionReport text. That text uses CRLF line
 * ends and bracketed section titles, which the slicing helper relies on.
 */
#include "interaction/interaction_statistics.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"

namespace vesk {
namespace {

// A longwall case inside the experience behind the relations: no warning.
InteractionInputs QuietLongwall() {
    // Every value sits inside the warning limits checked in the warnings table: depth 800 ft is at
    // most 1500, CMRR 55 lies within 45 to 75, interburden 200 ft is at least 50 and above ten
    // times the 2 ft lower seam, age 10 is at least 5 years, and the second-case total stress 3000
    // is at most 5000 psi.
    InteractionInputs in;
    in.ActiveMiningMode = 0;
    in.Interburden = 200;
    in.CMRR = 55;
    in.AgeOfWorkings = 10;
    in.Depth = 800;
    in.LowerSeamHeight = 2;
    in.DevTotalStress = 2000;
    in.SecondTotalStress = 3000;
    in.DevSFMS = 1.8;
    in.SecondSFMS = 1.2;
    in.DevStress = 1800;
    in.MultiSeamStress = 200;
    return in;
}

// Overrides only the four inputs the estimate tests vary; everything else stays as in the quiet
// longwall.
InteractionInputs BaseCase(int16_t vp, int16_t pm, float cmrr, float interburden) {
    InteractionInputs in = QuietLongwall();
    in.VerticalPosition = vp;
    in.PreviousMining = pm;
    in.CMRR = cmrr;
    in.Interburden = interburden;
    return in;
}

// Returns the text between the first from and the next to after it. A missing marker comes back as
// "<missing ...>", so a failed comparison names what was absent instead of slicing at npos.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const size_t start = text.find(from);
    if (start == std::string::npos) return "<missing " + from + ">";
    const size_t end = text.find(to, start + from.size());
    if (end == std::string::npos) return "<missing " + to + ">";
    return text.substr(start + from.size(), end - start - from.size());
}

TEST(CriticalInterburden, ModerateDevelopmentStressTakesTheLinearPair) {
    // ln(45 - 20) = 3.2189: 52.5 - 267.17 + 359 = 144.3 ft, at or above 60.
    const InterburdenEstimate e = EstimateCriticalInterburden(BaseCase(0, 0, 45, 200), 1500, false);
    // The linear model is kept because 144.3 ft is not below 60 ft. Its allowable stress uses the
    // interburden and CMRR but not the stress argument: the 5000 psi row below returns the same
    // 3127.49.
    EXPECT_FALSE(e.Exponential);
    EXPECT_NEAR(e.CriticalInterburden, 144.333, 0.001);
    EXPECT_NEAR(e.AllowableStress, 3127.49, 0.01);  // 1000 (0.0288 I + 2.41 L_C - 10.39)
}

// The exponential model is taken only when the linear estimate is under 60 ft and smaller than the
// exponential one. Supplemental support lowers the linear estimate by 87 ft (144.333 to 57.333 at
// 1500 psi) and raises its allowable stress by 2490 psi (3127.49 to 5617.49).
TEST(CriticalInterburden, ChoiceBetweenTheModelsMovesBothValues) {
    struct Row {
        float stress;
        bool support;
        bool exponential;
        double interburden;
        double allowable;
    };
    const Row rows[] = {
        // Linear below 60 ft but above the exponential estimate: still linear.
        {1500, true, false, 57.3333, 5617.49},
        // Linear below 60 ft and below the exponential estimate: both values
        // come from the exponential model.
        {500, true, true, 32.6493, 5687.09},
        // Linear at or above 60 ft wins even when the exponential one is larger.
        {5000, false, false, 266.833, 3127.49},
    };
    for (const Row& row : rows) {
        // Tags any failure with the row's stress so the failing row can be told apart.
        SCOPED_TRACE(row.stress);
        const InterburdenEstimate e =
            EstimateCriticalInterburden(BaseCase(0, 0, 45, 200), row.stress, row.support);
        EXPECT_EQ(e.Exponential, row.exponential);
        EXPECT_NEAR(e.CriticalInterburden, row.interburden, 0.001);
        EXPECT_NEAR(e.AllowableStress, row.allowable, 0.01);
    }
}

TEST(CriticalInterburden, PositionAndLayoutShiftTheEstimates) {
    // Active seam under the previous one lowers, a remnant layout raises the
    // linear estimate by 77 ft.
    const float plain = EstimateCriticalInterburden(BaseCase(0, 0, 45, 200), 3000, false).CriticalInterburden;
    // VerticalPosition 1 and PreviousMining 1 together cancel: the active seam lying under takes
    // 77 ft off, and the remnant layout adds the same 77 ft back.
    EXPECT_NEAR(EstimateCriticalInterburden(BaseCase(1, 1, 45, 200), 3000, false).CriticalInterburden, plain,
                1e-3);
    EXPECT_NEAR(EstimateCriticalInterburden(BaseCase(0, 1, 45, 200), 3000, false).CriticalInterburden,
                plain + 77, 1e-3);
    // 1000 (0.0288 I + 2.21 VP - 2.22 PM + ...): the allowable stress moves by -10 psi.
    EXPECT_NEAR(EstimateCriticalInterburden(BaseCase(1, 1, 45, 200), 3000, false).AllowableStress,
                EstimateCriticalInterburden(BaseCase(0, 0, 45, 200), 3000, false).AllowableStress - 10, 0.01);
}

// The estimate takes ln(CMRR - 20) and a logarithm over the interburden. CMRR 20 and interburden 0
// or -5 give non-positive arguments and throw, while 20.5 and 0.5 are just above zero and pass.
TEST(CriticalInterburden, LogarithmOfNonPositiveArgumentIsARunTimeError) {
    EXPECT_THROW(EstimateCriticalInterburden(BaseCase(0, 0, 20, 200), 1500, false), std::runtime_error);
    EXPECT_THROW(EstimateCriticalInterburden(BaseCase(0, 0, 45, 0), 1500, false), std::runtime_error);
    EXPECT_THROW(EstimateCriticalInterburden(BaseCase(0, 0, 45, -5), 1500, false), std::runtime_error);
    EXPECT_NO_THROW(EstimateCriticalInterburden(BaseCase(0, 0, 20.5f, 0.5f), 1500, false));
}

// Green needs the interburden strictly above the first bound, red holds at or below the second,
// and yellow covers what lies between. With fullCase false only a green line is kept; any other
// result leaves the verdict None.
TEST(PredictedConditions, VerdictThresholds) {
    struct Row {
        float ci1, ci2, interburden;
        bool fullCase;
        bool green, yellow, red;
        InteractionVerdict verdict;
    };
    using V = InteractionVerdict;
    const Row rows[] = {
        {100, 50, 150, true, true, false, false, V::Green},
        {100, 50, 100.0001f, true, true, false, false, V::Green},
        {100, 50, 100, true, false, true, false, V::Yellow},  // equal to the first bound: not green
        {100, 50, 50.0001f, true, false, true, false, V::Yellow},
        {100, 50, 50, true, false, false, true, V::Red},  // equal to the second bound: red
        {100, 50, 10, true, false, false, true, V::Red},
        // A case shown only in part prints its green line and nothing else.
        {100, 50, 150, false, true, false, false, V::Green},
        {100, 50, 80, false, false, false, false, V::None},
        {100, 50, 10, false, false, false, false, V::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.ci1 << " " << row.ci2 << " " << row.interburden << " " << row.fullCase);
        const PredictedLines lines = PredictConditions(row.ci1, row.ci2, row.interburden, row.fullCase);
        EXPECT_EQ(lines.Green, row.green);
        EXPECT_EQ(lines.Yellow, row.yellow);
        EXPECT_EQ(lines.Red, row.red);
        // The verdict follows whichever line flag is set, and is None when none is.
        EXPECT_EQ(lines.verdict(), row.verdict);
    }
    // The upper-case word printed after the case name; None gives an empty word.
    EXPECT_EQ(VerdictWord(V::Green), "GREEN");
    EXPECT_EQ(VerdictWord(V::Yellow), "YELLOW");
    EXPECT_EQ(VerdictWord(V::Red), "RED");
    EXPECT_EQ(VerdictWord(V::None), "");
}

// The critical interburden does not move when only the interburden input changes. A second
// ComputeInteraction with the interburden set to it therefore lands exactly on the bound; the
// ASSERT stops the test if that equality fails.
TEST(PredictedConditions, InterburdenEqualToTheCriticalValueIsYellowOnThePage) {
    InteractionInputs in = BaseCase(0, 0, 45, 200);
    in.DevTotalStress = 1500;
    in.SecondTotalStress = 6000;  // second case red, whatever the first does
    const float critical = ComputeInteraction(in).CriticalInterburdenDev[1];
    in.Interburden = critical;
    const InteractionResults r = ComputeInteraction(in);
    ASSERT_EQ(r.CriticalInterburdenDev[1], in.Interburden);
    EXPECT_EQ(r.DevelopmentVerdict, InteractionVerdict::Yellow);
    EXPECT_EQ(r.SecondCaseVerdict, InteractionVerdict::Red);
    const std::string page = InteractionReport(in, r);
    EXPECT_EQ(page.find("Development: GREEN"), std::string::npos);
    EXPECT_NE(page.find("Development: YELLOW"), std::string::npos);
    EXPECT_NE(page.find("Tailgate: RED"), std::string::npos);
}

// With mode 1 and LoadingCase 1, the retreat case is shown only in part. A green verdict prints
// its line; anything else leaves the verdict None and drops every retreat line from the page.
TEST(PredictedConditions, DevelopmentOnlyRetreatCaseHasOnlyAGreenLine) {
    InteractionInputs in = BaseCase(0, 0, 45, 200);
    in.ActiveMiningMode = 1;
    in.LoadingCase = 1;
    in.DevTotalStress = 1000;
    in.SecondTotalStress = 1000;  // same bounds as development: green on both
    InteractionResults r = ComputeInteraction(in);
    EXPECT_EQ(r.SecondCaseName, "Retreat");
    EXPECT_EQ(r.SecondCaseVerdict, InteractionVerdict::Green);
    EXPECT_NE(InteractionReport(in, r).find("Retreat: GREEN:  A major interaction is unlikely."),
              std::string::npos);

    in.SecondTotalStress = 9000;  // the retreat case would be red, but is not shown
    r = ComputeInteraction(in);
    EXPECT_EQ(r.SecondCaseVerdict, InteractionVerdict::None);
    const std::string page = InteractionReport(in, r);
    EXPECT_EQ(page.find("Retreat:"), std::string::npos);
    EXPECT_EQ(page.find("Critical Interburden for Retreat"), std::string::npos);
    EXPECT_EQ(page.find("Retreat abutment stress"), std::string::npos);
    EXPECT_EQ(page.find("Retreat pillar SF"), std::string::npos);
    EXPECT_EQ(page.find("\r\nRetreat...."), std::string::npos);
}

// Of the loading cases shown, only case 3 reads MinBarrierSF, forcing 1.5 when it is not above 2.
// A depth of 650 ft or less, or a panel of at least 425 ft, also gives 1.5. Otherwise the factor
// falls linearly to 1.3 at 1000 ft and stays there deeper; at 800 ft that is 1.5 - 150/350 x 0.2 =
// 1.414.
TEST(SuggestedStabilityFactor, RetreatDependsOnDepthPanelWidthAndBarriers) {
    struct Row {
        double depth, panel;
        int16_t loadingCase;
        double barrier;
        double expected;
    };
    const Row rows[] = {
        {800, 400, 2, 0.5, 1.5 - 150.0 / 350 * 0.2},  // barrier factor ignored without a side gob
        {800, 400, 3, 2.0, 1.5},                      // barrier not above 2
        {800, 400, 3, 2.1, 1.5 - 150.0 / 350 * 0.2},
        {650, 400, 1, 0, 1.5},
        {1000, 400, 1, 0, 1.3},
        {1001, 400, 1, 0, 1.3},
        {1200, 425, 1, 0, 1.5},  // panel not narrower than 425 ft
        {500, 100, 1, 0, 1.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.depth << " " << row.panel << " " << row.loadingCase);
        InteractionInputs in;
        in.ActiveMiningMode = 1;
        in.Depth = row.depth;
        in.EntryCentersSum = row.panel;
        in.LoadingCase = row.loadingCase;
        in.MinBarrierSF = row.barrier;
        EXPECT_NEAR(SuggestedRetreatSF(in), row.expected, 1e-12);
    }
    // The tailgate suggestion reads CMRR only: 1.13 at 45 and 0.92 at 60.
    EXPECT_FLOAT_EQ(SuggestedTailgateSF(45), 1.13f);
    EXPECT_FLOAT_EQ(SuggestedTailgateSF(60), 0.92f);
}

// A factor above the suggestion prints an exceeds line without the note, and an equal one prints
// nothing. A lower one prints the less-than line followed directly by the inadequate-design note.
TEST(SuggestedStabilityFactor, ComparisonLinesAndTheInadequateDesignNote) {
    InteractionInputs in = QuietLongwall();
    in.CMRR = 45;  // suggested 1.13
    in.SecondSFMS = 1.2;
    std::string page = InteractionReport(in, ComputeInteraction(in));
    EXPECT_NE(page.find("Tailgate pillar SF exceeds suggested value of 1.13\r\n"), std::string::npos);
    EXPECT_EQ(page.find("may be inadequate"), std::string::npos);

    in.SecondSFMS = 1.13f;  // equal: no line at all
    page = InteractionReport(in, ComputeInteraction(in));
    EXPECT_EQ(page.find("Tailgate pillar SF"), std::string::npos);

    in.SecondSFMS = 1.0;
    page = InteractionReport(in, ComputeInteraction(in));
    EXPECT_NE(page.find("Tailgate pillar SF is less than the suggested value of 1.13\r\n"
                        "The pillar design may be inadequate"),
              std::string::npos);
}

// LoadingCase 1 takes only the development factor, and LoadingCase 2 takes the smaller of both.
// The minimum is capped at 999, so factors of 1500 and 1200 give 999.
TEST(MinOndarSFMS, TakesTheStagesTheRunHas) {
    InteractionInputs in = QuietLongwall();
    in.ActiveMiningMode = 1;
    in.DevSFMS = 1.4;
    in.SecondSFMS = 0.9;
    in.LoadingCase = 1;
    EXPECT_DOUBLE_EQ(ComputeInteraction(in).MinOndarSFMS, 1.4);
    in.LoadingCase = 2;
    EXPECT_DOUBLE_EQ(ComputeInteraction(in).MinOndarSFMS, 0.9);
    in.DevSFMS = 1500;
    in.SecondSFMS = 1200;
    EXPECT_DOUBLE_EQ(ComputeInteraction(in).MinOndarSFMS, 999);
}

// Each row changes the quiet longwall, then the warning section is cut from an English and a
// metric report and compared whole. Every limit is strict, each warning ends with a blank line,
// and an empty string means the section holds no warnings.
TEST(Warnings, ConditionsAndWordingsInBothUnitSystems) {
    struct Row {
        const char* name;
        std::function<void(InteractionInputs&)> change;
        std::string english;
        std::string metric;
    };
    // Shared openings of the warnings whose sentence runs on to the next line.
    const std::string fewCases = "The Pavex multiple seam data base contains few cases where the \r\n";
    const std::string fewCmrr = "The Pavex multiple seam data base contains few cases where the CMRR \r\n";
    const std::string ultraClose30 =
        "When the interburden is less than 30 ft, an ultra-close interaction \r\n"
        "is possible.  Consider stacking the pillars.\r\n\r\n";
    const std::string ultraClose10 =
        "When the interburden is less than 10 m, an ultra-close interaction \r\n"
        "is possible.  Consider stacking the pillars.\r\n\r\n";
    const Row rows[] = {
        {"none", [](InteractionInputs&) {}, "", ""},
        {"remnant wider than 5 sqrt(H)",
         [](InteractionInputs& in) {
             in.PreviousMining = 1;
             in.RemnantWidth = 142;  // 5 sqrt(800) = 141.4
         },
         "The width of the remnant pillar is greater than 5*SQRT(H).  \r\n"
         "Consider conducting analysis as gob-solid boundary.\r\n\r\n",
         "The width of the remnant pillar is greater than 2.77*SQRT(H).  \r\n"
         "Consider conducting analysis as gob-solid boundary.\r\n\r\n"},
        {"remnant narrower than 5 sqrt(H)",
         [](InteractionInputs& in) {
             in.PreviousMining = 1;
             // 141 ft is under 5 sqrt(800) = 141.4, so no warning.
             in.RemnantWidth = 141;
         },
         "", ""},
        {"gob solid layout ignores the remnant width", [](InteractionInputs& in) { in.RemnantWidth = 500; },
         "", ""},
        {"deep cover", [](InteractionInputs& in) { in.Depth = 1500.5; },
         fewCases + "depth of cover exceeds 1500 ft.  The Vesk predictions may not be valid.\r\n\r\n",
         fewCases + "depth of cover exceeds 450 m.  The Vesk predictions may not be valid.\r\n\r\n"},
        {"depth at the limit", [](InteractionInputs& in) { in.Depth = 1500; }, "", ""},
        {"high stress", [](InteractionInputs& in) { in.SecondTotalStress = 5000.5f; },
         "The Pavex multiple seam data base contains few cases where the total \r\n"
         "vertical stress is greater than 5000 psi.  The Vesk predictions may not be valid.\r\n\r\n",
         "The Pavex multiple seam data base contains few cases where the total \r\n"
         "vertical stress is greater than 34.4 MPa.  The Vesk predictions may not be valid.\r\n\r\n"},
        {"development stress does not count", [](InteractionInputs& in) { in.DevTotalStress = 6000; }, "",
         ""},
        {"thin interburden over the previous seam", [](InteractionInputs& in) { in.Interburden = 49; },
         fewCases +
             "interburden thickness is less than 50 ft. The Vesk predictions may not be valid.\r\n\r\n",
         fewCases +
             "interburden thickness is less than 15 m. The Vesk predictions may not be valid.\r\n\r\n"},
        {"49 ft under the previous seam",
         [](InteractionInputs& in) {
             // Under the previous seam only the 30 ft limit applies, so 49 ft warns of nothing.
             in.Interburden = 49;
             in.VerticalPosition = 1;
         },
         "", ""},
        {"ultra-close over", [](InteractionInputs& in) { in.Interburden = 29; },
         fewCases +
             "interburden thickness is less than 50 ft. The Vesk predictions may not be valid.\r\n\r\n" +
             ultraClose30,
         fewCases +
             "interburden thickness is less than 15 m. The Vesk predictions may not be valid.\r\n\r\n" +
             ultraClose10},
        {"ultra-close under",
         [](InteractionInputs& in) {
             // 29 ft under gives the 30 ft limit wording and also the ultra-close note, which
             // fires below 30 ft in either position.
             in.Interburden = 29;
             in.VerticalPosition = 1;
         },
         fewCases +
             "interburden thickness is less than 30 ft. The Vesk predictions may not be valid.\r\n\r\n" +
             ultraClose30,
         fewCases +
             "interburden thickness is less than 10 m. The Vesk predictions may not be valid.\r\n\r\n" +
             ultraClose10},
        {"30 ft under the previous seam",
         [](InteractionInputs& in) {
             // 30 ft is not below 30, so neither the thickness warning nor the ultra-close note
             // appears.
             in.Interburden = 30;
             in.VerticalPosition = 1;
         },
         "", ""},
        {"fracture zone", [](InteractionInputs& in) { in.LowerSeamHeight = 20.5; },
         "When the interburden thickness is less than 10 times the lower seam height, \r\n"
         "the upper seam may be in the fracture zone of subsidence.  \r\n"
         "Special precautions may be necessary.\r\n\r\n",
         "When the interburden thickness is less than 10 times the lower seam height, \r\n"
         "the upper seam may be in the fracture zone of subsidence.  \r\n"
         "Special precautions may be necessary.\r\n\r\n"},
        {"ten seam heights exactly", [](InteractionInputs& in) { in.LowerSeamHeight = 20; }, "", ""},
        {"young workings", [](InteractionInputs& in) { in.AgeOfWorkings = 4.9f; },
         "The Pavex multiple seam data base contains few cases where less than \r\n"
         "5 years had elapsed time since mining was completed in the lower seam.  \r\n"
         "If subsidence is not complete, a 'dynamic' interaction may occur.\r\n\r\n",
         "The Pavex multiple seam data base contains few cases where less than \r\n"
         "5 years had elapsed time since mining was completed in the lower seam.  \r\n"
         "If subsidence is not complete, a 'dynamic' interaction may occur.\r\n\r\n"},
        {"five years", [](InteractionInputs& in) { in.AgeOfWorkings = 5; }, "", ""},
        {"weak roof", [](InteractionInputs& in) { in.CMRR = 44; },
         fewCmrr + "is less than 45.  The Vesk predictions may not be valid.\r\n\r\n",
         fewCmrr + "is less than 45.  The Vesk predictions may not be valid.\r\n\r\n"},
        {"CMRR 45 and 75", [](InteractionInputs& in) { in.CMRR = 75; }, "", ""},
        {"strong roof", [](InteractionInputs& in) { in.CMRR = 76; },
         fewCmrr + "is greater than 75.  The Vesk predictions may not be valid.\r\n\r\n",
         fewCmrr + "is greater than 75.  The Vesk predictions may not be valid.\r\n\r\n"},
        {"several at once, in their order",
         [](InteractionInputs& in) {
             // The depth warning precedes the CMRR warning regardless of the order the fields are
             // set.
             in.CMRR = 40;
             in.Depth = 1600;
         },
         fewCases + "depth of cover exceeds 1500 ft.  The Vesk predictions may not be valid.\r\n\r\n" +
             fewCmrr + "is less than 45.  The Vesk predictions may not be valid.\r\n\r\n",
         fewCases + "depth of cover exceeds 450 m.  The Vesk predictions may not be valid.\r\n\r\n" +
             fewCmrr + "is less than 45.  The Vesk predictions may not be valid.\r\n\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InteractionInputs in = QuietLongwall();
        row.change(in);
        // Only the wording follows ReportUnitSystem; the same inputs in feet and psi meet the same
        // thresholds in both systems.
        in.ReportUnitSystem = 0;
        EXPECT_EQ(Between(InteractionReport(in, ComputeInteraction(in)), "[WARNING MESSAGES]\r\n",
                          "\r\n[CALCULATED STRESSES]"),
                  row.english);
        in.ReportUnitSystem = 1;
        EXPECT_EQ(Between(InteractionReport(in, ComputeInteraction(in)), "[WARNING MESSAGES]\r\n",
                          "\r\n[CALCULATED STRESSES]"),
                  row.metric);
    }
}

// The increase is (development SF - tailgate SF) x single seam stress / tailgate SF, and the
// tailgate total adds it to the development total. A zero tailgate factor throws rather than
// dividing.
TEST(LongwallStressSummary, TailgateAbutmentFromTheFactors) {
    const StressSummary s = LongwallStressSummary(1808, 2008, 1.933f, 0.734f);
    EXPECT_NEAR(s.RetreatStressIncrease, 2953.39, 0.01);  // (1.933 - 0.734) x 1808 / 0.734
    EXPECT_NEAR(s.RetreatTotalStress, 4961.39, 0.01);
    EXPECT_EQ(s.DevTotalStress, 2008);
    EXPECT_THROW(LongwallStressSummary(1808, 2008, 1.933f, 0), std::runtime_error);
}

}  // namespace
}  // namespace vesk
