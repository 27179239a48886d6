/*
 * Turns the inputs of a multiple-seam run into critical interburden estimates, predicted
 * conditions and report page 1. InteractionStatistics gathers the inputs from the run.
 * ComputeInteraction evaluates the regression estimates for development and for the second case
 * (tailgate or retreat), each without and with supplemental support, and derives verdicts from
 * them. Unless the run is quiet, longwall abutment stresses are derived from the stability factors
 * and InteractionReport writes the page text. Only after all of this are the results written to
 * the workspace. Bad logarithm arguments and a zero divisor are raised as std::runtime_error
 * carrying run-time error texts.
 */
#include "interaction/interaction_statistics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "base/messages.h"
#include "base/text_format.h"
#include "interaction/interaction_run.h"
#include "interaction/result_units.h"
#include "project/units.h"

namespace vesk {

namespace {

// The description of the run-time error a logarithm of a non-positive number
// raises; the driver's error handler shows it.
constexpr const char* InvalidArgument = "Invalid procedure call or argument";
// Raised by LongwallStressSummary when the tailgate factor is zero.
constexpr const char* DivisionByZero = "Division by zero";

// Each condition text is appended directly after a case name such as "Development" or "Retreat",
// so it starts with a colon.
constexpr const char* GreenText = ": GREEN:  A major interaction is unlikely.";
constexpr const char* YellowText =
    ": YELLOW:  A major interaction should be considered likely unless a pattern of supplemental roof "
    "support "
    "(cable bolts or equivalent) is installed.  Rib instability is also likely. ";
constexpr const char* RedText =
    ": RED: A major interaction should be considered likely even if a pattern of supplemental roof support "
    "is "
    "installed.  It may be desirable to avoid the area entirely.";
constexpr const char* ReduceLikelihoodText =
    "In addition to installing a pattern of roof support, the likelihood of a major interaction may be "
    "reduced by "
    "increasing the pillar size by changing the entry spacing, the crosscut spacing, and/or the pillar "
    "width. ";
constexpr const char* InadequateDesignText =
    "The pillar design may be inadequate to prevent a major multiple seam interaction. Consider increasing "
    "the "
    "pillar size by changing the entry spacing, the crosscut spacing, and/or the pillar width.";

bool IsLongwall(const InteractionInputs& in) {
    return in.ActiveMiningMode == 0;
}

// Whether the report shows the second case in full (stability factor,
// comparison, yellow and red lines, its block of critical values).
bool HasSecondCase(const InteractionInputs& in) {
    // A longwall always has the tailgate case; a retreat run has the second case only from loading
    // case 2 up.
    return IsLongwall(in) || in.LoadingCase >= 2;
}

// Loading cases 2 to 4 give two stages (development and retreat); case 1 gives development only.
int StageCount(const InteractionInputs& in) {
    return std::clamp<int>(in.LoadingCase, 1, 2);
}

double LogOfPositive(double x) {
    // Written as !(x > 0) so that NaN throws as well as zero and negatives.
    if (!(x > 0)) throw std::runtime_error(InvalidArgument);
    return std::log(x);
}

// Number text of page 1: stresses and interburdens in the report's units.
// The values are singles and print as singles in feet and psi; the metric
// values are their double quotients.
class ReportUnits {
public:
    // Only the unit system is kept; the conversions are done by StressText and InterburdenText.
    explicit ReportUnits(int16_t unitSystem) : unitSystem_(unitSystem) {}
    bool metric() const { return unitSystem_ == Metric; }
    std::string stress(float psi) const { return StressText(psi, unitSystem_); }
    std::string interburden(float feet) const { return InterburdenText(feet, unitSystem_); }

private:
    int16_t unitSystem_;
};

// The warnings of page 1 whose conditions hold, each a list of lines.
std::vector<std::vector<std::string>> Warnings(const InteractionInputs& in) {
    // The limits are compared with the English-unit inputs; the metric flag only chooses the
    // wording.
    const bool metric = in.ReportUnitSystem == Metric;
    const double interburden = in.Interburden;
    const std::string fewCases = "The Pavex multiple seam data base contains few cases where the ";
    std::vector<std::vector<std::string>> out;
    // The depth is clamped at zero before the square root. Example: a depth of 900 gives a limit
    // of 5 × 30 = 150, so a 160-wide remnant warns.
    if (in.PreviousMining == 1 && in.RemnantWidth > 5 * std::sqrt(std::max(in.Depth, 0.0))) {
        out.push_back({metric ? "The width of the remnant pillar is greater than 2.77*SQRT(H).  "
                              : "The width of the remnant pillar is greater than 5*SQRT(H).  ",
                       "Consider conducting analysis as gob-solid boundary."});
    }
    if (in.Depth > 1500) {
        out.push_back(
            {fewCases, metric ? "depth of cover exceeds 450 m.  The Vesk predictions may not be valid."
                              : "depth of cover exceeds 1500 ft.  The Vesk predictions may not be valid."});
    }
    if (in.SecondTotalStress > 5000) {
        out.push_back(
            {"The Pavex multiple seam data base contains few cases where the total ",
             metric ? "vertical stress is greater than 34.4 MPa.  The Vesk predictions may not be valid."
                    : "vertical stress is greater than 5000 psi.  The Vesk predictions may not be valid."});
    }
    // These three tests can overlap: an interburden of 25 with vertical position 1 adds both the
    // "less than 30" line and the ultra-close line.
    if (interburden < 50 && in.VerticalPosition == 0) {
        out.push_back(
            {fewCases,
             metric ? "interburden thickness is less than 15 m. The Vesk predictions may not be valid."
                    : "interburden thickness is less than 50 ft. The Vesk predictions may not be valid."});
    }
    if (interburden < 30 && in.VerticalPosition == 1) {
        out.push_back(
            {fewCases,
             metric ? "interburden thickness is less than 10 m. The Vesk predictions may not be valid."
                    : "interburden thickness is less than 30 ft. The Vesk predictions may not be valid."});
    }
    if (interburden < 30) {
        out.push_back({metric ? "When the interburden is less than 10 m, an ultra-close interaction "
                              : "When the interburden is less than 30 ft, an ultra-close interaction ",
                       "is possible.  Consider stacking the pillars."});
    }
    // Example: a lower seam 6 high needs an interburden of at least 60 to avoid this warning.
    if (10 * in.LowerSeamHeight > interburden) {
        out.push_back({"When the interburden thickness is less than 10 times the lower seam height, ",
                       "the upper seam may be in the fracture zone of subsidence.  ",
                       "Special precautions may be necessary."});
    }
    if (in.AgeOfWorkings < 5) {
        out.push_back({"The Pavex multiple seam data base contains few cases where less than ",
                       "5 years had elapsed time since mining was completed in the lower seam.  ",
                       "If subsidence is not complete, a 'dynamic' interaction may occur."});
    }
    const std::string fewCmrr = "The Pavex multiple seam data base contains few cases where the CMRR ";
    if (in.CMRR < 45) out.push_back({fewCmrr, "is less than 45.  The Vesk predictions may not be valid."});
    if (in.CMRR > 75) out.push_back({fewCmrr, "is greater than 75.  The Vesk predictions may not be valid."});
    return out;
}

// A stability factor as page 1 prints it: the longwall factors are singles
// and print as such (as on the longwall's own page), the retreat ones doubles.
std::string FactorText(const InteractionInputs& in, double factor, std::string_view pattern) {
    // A longwall factor is cast to float first, so it prints with single precision.
    if (in.ActiveMiningMode == 0) return FormatNumber(static_cast<float>(factor), pattern);
    return FormatNumber(factor, pattern);
}

// One comparison line of a multiple-seam factor with the suggested value;
// an equal value gives no line. Returns true for a "less than" line.
bool CompareWithSuggested(std::string& page, const InteractionInputs& in, double factor, double suggested,
                          const std::string& exceedsText, const std::string& lessText) {
    // The suggested value always prints with two decimals; a factor exactly equal to it adds no
    // line and returns false.
    const std::string value = FactorText(in, suggested, "0.00");
    if (factor > suggested) page += exceedsText + value + CrLf;
    if (factor < suggested) {
        page += lessText + value + CrLf;
        return true;
    }
    return false;
}

void CriticalValuesBlock(std::string& page, const ReportUnits& units, const std::string& label,
                         const std::array<float, 3>& interburden, const std::array<float, 3>& stress) {
    // Index 0 of the arrays is never read: 1 is without support and 2 is with support.
    for (int e = 1; e <= 2; ++e) {
        if (e == 2)
            page += std::string("If a pattern of supplemental roof support is installed, then:") + CrLf;
        page += PadDots(label, 50) + units.interburden(interburden[e]) + CrLf;
        page += PadDots("  Allowable Total Vertical Stress", 50) + units.stress(stress[e]) + CrLf;
    }
    page += CrLf;
}

}  // namespace

std::string_view VerdictWord(InteractionVerdict verdict) {
    switch (verdict) {
        case InteractionVerdict::Green: return "GREEN";
        case InteractionVerdict::Yellow: return "YELLOW";
        case InteractionVerdict::Red: return "RED";
        // InteractionVerdict::None and any other value give an empty word.
        default: return "";
    }
}

InterburdenEstimate EstimateCriticalInterburden(const InteractionInputs& in, float totalStress,
                                                bool supplementalSupport) {
    // A CMRR of 20 or less, or an interburden of zero or less, throws. li is computed even when
    // the linear result is chosen, so a bad interburden throws in every case.
    const double lc = LogOfPositive(static_cast<double>(in.CMRR) - 20);
    const double li = LogOfPositive(in.Interburden);
    // The stress enters the relations in thousands, e.g. 2500 gives 2.5.
    const double s = totalStress / 1000.0;
    const double vp = in.VerticalPosition;
    const double pm = in.PreviousMining;
    const double e = supplementalSupport ? 1 : 0;

    const float ciLinear = static_cast<float>(35 * s - 77 * vp - 87 * e + 77 * pm - 83 * lc + 359);
    const float ciExponential =
        static_cast<float>(std::exp(0.35 * s - 0.74 * vp - 0.99 * e + 0.74 * pm - 0.91 * lc + 7.23));
    const float stressLinear = static_cast<float>(
        1000 * (0.0288 * in.Interburden + 2.21 * vp - 2.22 * pm + 2.41 * lc + 2.49 * e - 10.39));
    const float stressExponential =
        static_cast<float>(1000 * (2.11 * vp + 2.85 * li - 2.1 * pm + 2.59 * lc + 2.83 * e - 20.58));

    // The linear pair is kept when its interburden is at least 60 or not below the exponential
    // one. Example: a linear value of 50 against an exponential value of 70 returns the
    // exponential pair, flagged true.
    if (ciLinear >= 60 || ciLinear >= ciExponential) return {ciLinear, stressLinear, false};
    return {ciExponential, stressExponential, true};
}

InteractionVerdict PredictedLines::verdict() const {
    // Should the relations ever print two lines for one case, the graver one
    // stands.
    if (Red) return InteractionVerdict::Red;
    if (Yellow) return InteractionVerdict::Yellow;
    if (Green) return InteractionVerdict::Green;
    return InteractionVerdict::None;
}

PredictedLines PredictConditions(float ci1, float ci2, float interburden, bool fullCase) {
    PredictedLines lines;
    // Example: ci1 = 120 and ci2 = 80. An interburden of 130 gives green, 100 gives yellow and 80
    // gives red. Without fullCase only green can be set, so the result may have no line at all.
    lines.Green = ci1 < interburden;
    if (fullCase) {
        lines.Yellow = ci2 < interburden && interburden <= ci1;
        lines.Red = interburden <= ci2;
    }
    return lines;
}

double SuggestedRetreatSF(const InteractionInputs& in) {
    const double depth = in.Depth;
    const double panel = in.EntryCentersSum;
    // Loading cases 1 and 2 have no barrier factor; 10000 lets the barrier test pass.
    const double barrier = in.LoadingCase <= 2 ? 10000.0 : in.MinBarrierSF;
    if (depth > 1000 && panel < 425 && barrier > 2) return 1.3;
    // The suggestion falls linearly from 1.5 at a depth of 650 to 1.3 at 1000, meeting the branch
    // above. Example: depth 825 gives 1.5 − 175/350 × 0.2 = 1.4. A panel of 425 or more always
    // gets 1.5.
    if (depth > 650 && depth <= 1000 && panel < 425 && barrier > 2) return 1.5 - (depth - 650) / 350 * 0.2;
    return 1.5;
}

float SuggestedTailgateSF(float cmrr) {
    // Example: a CMRR of 50 gives 1.76 − 0.7 = 1.06.
    return static_cast<float>(1.76 - cmrr / 100.0 * 1.4);
}

StressSummary LongwallStressSummary(float devStress, float devTotalStress, float devSFMS,
                                    float tailgateSFMS) {
    if (tailgateSFMS == 0) throw std::runtime_error(DivisionByZero);
    StressSummary summary;
    summary.DevStress = devStress;
    // The increase scales the development stress by how far the tailgate factor falls below the
    // development factor. Example: factors 1.5 and 1.0 with 800 psi give 0.5 × 800 / 1.0 = 400.
    summary.RetreatStressIncrease =
        static_cast<float>((static_cast<double>(devSFMS) - tailgateSFMS) * devStress / tailgateSFMS);
    summary.RetreatTotalStress = summary.RetreatStressIncrease + devTotalStress;
    summary.DevTotalStress = devTotalStress;
    return summary;
}

InteractionResults ComputeInteraction(const InteractionInputs& in) {
    InteractionResults r;
    // Pass 1 estimates without supplemental support and pass 2 with it; index 0 stays unset.
    for (int e = 1; e <= 2; ++e) {
        const InterburdenEstimate dev = EstimateCriticalInterburden(in, in.DevTotalStress, e == 2);
        r.CriticalInterburdenDev[e] = dev.CriticalInterburden;
        r.AllowableStressDev[e] = dev.AllowableStress;
        const InterburdenEstimate second = EstimateCriticalInterburden(in, in.SecondTotalStress, e == 2);
        r.CriticalInterburdenRet[e] = second.CriticalInterburden;
        r.AllowableStressRet[e] = second.AllowableStress;
    }

    if (IsLongwall(in)) {
        r.SuggestedSFTailgate = SuggestedTailgateSF(in.CMRR);
        r.SecondCaseName = "Tailgate";
    } else {
        r.SuggestedSFRet = SuggestedRetreatSF(in);
        r.SecondCaseName = "Retreat";
        // Starting at 999 means a run with no factor below it reports 999. The retreat factor
        // counts only when there are two stages.
        r.MinOndarSFMS = 999;
        if (in.DevSFMS < r.MinOndarSFMS) r.MinOndarSFMS = in.DevSFMS;
        if (StageCount(in) == 2 && in.SecondSFMS < r.MinOndarSFMS) r.MinOndarSFMS = in.SecondSFMS;
    }

    // Development always gets the full three-way prediction; the second case gets only green
    // unless HasSecondCase holds.
    r.DevelopmentVerdict =
        PredictConditions(r.CriticalInterburdenDev[1], r.CriticalInterburdenDev[2], in.Interburden, true)
            .verdict();
    r.SecondCaseVerdict = PredictConditions(r.CriticalInterburdenRet[1], r.CriticalInterburdenRet[2],
                                            in.Interburden, HasSecondCase(in))
                              .verdict();
    return r;
}

std::string InteractionReport(const InteractionInputs& in, const InteractionResults& r) {
    const bool longwall = IsLongwall(in);
    const bool secondCase = HasSecondCase(in);
    const ReportUnits units(in.ReportUnitSystem);
    std::string page;

    page += std::string("[Vesk Output]") + CrLf + CrLf + "[MULTIPLE SEAM PILLAR STABILITY FACTORS]" + CrLf;

    // Multiple-seam stability factors and their comparison with the
    // suggested values.
    bool anyLess = false;
    // Longwall labels are padded to 50 characters and the retreat labels to 45.
    if (longwall) {
        page += PadDots("Development Stability Factor", 50) + FactorText(in, in.DevSFMS, "##0.00") + CrLf;
        page += PadDots("TAILGATE Loading", 50) + FactorText(in, in.SecondSFMS, "##0.00") + CrLf + CrLf;
        anyLess = CompareWithSuggested(page, in, in.SecondSFMS, r.SuggestedSFTailgate,
                                       "Tailgate pillar SF exceeds suggested value of ",
                                       "Tailgate pillar SF is less than the suggested value of ");
    } else {
        page += PadDots("Development", 45) + FormatNumber(in.DevSFMS, "##0.00") + CrLf;
        if (StageCount(in) == 2)
            page += PadDots("Retreat", 45) + FormatNumber(in.SecondSFMS, "##0.00") + CrLf;
        page += CrLf;
        anyLess = CompareWithSuggested(page, in, in.DevSFMS, r.SuggestedSFRet,
                                       "Development pillar SF exceeds the suggested value of ",
                                       "Development pillar SF is less than the suggested value of ");
        // anyLess is OR-ed so that a low factor in either stage adds the inadequate-design note.
        if (StageCount(in) == 2) {
            anyLess |= CompareWithSuggested(page, in, in.SecondSFMS, r.SuggestedSFRet,
                                            "Retreat pillar SF exceeds the suggested value of ",
                                            "Retreat pillar SF is less than the suggested value of ");
        }
    }
    if (anyLess) page += WrapAt(InadequateDesignText, 70) + CrLf;

    // Predicted conditions.
    page += std::string(CrLf) + "[PREDICTED CONDITIONS]" + CrLf;
    const std::string& second = r.SecondCaseName;
    const PredictedLines dev =
        PredictConditions(r.CriticalInterburdenDev[1], r.CriticalInterburdenDev[2], in.Interburden, true);
    const PredictedLines ret = PredictConditions(r.CriticalInterburdenRet[1], r.CriticalInterburdenRet[2],
                                                 in.Interburden, secondCase);
    // Lines are grouped by colour, greens first, then yellows, then reds, and development comes
    // before the second case within each colour.
    if (dev.Green) page += std::string("Development") + GreenText + CrLf + CrLf;
    if (ret.Green) page += second + GreenText + CrLf + CrLf;
    if (dev.Yellow) page += WrapAt(std::string("Development") + YellowText, 60) + CrLf;
    if (ret.Yellow) page += WrapAt(second + YellowText, 60) + CrLf;
    if (dev.Red) page += WrapAt(std::string("Development") + RedText, 60) + CrLf;
    if (ret.Red) {
        page += WrapAt(second + RedText, 60) + CrLf;
        // Only a retreat red line gets the extra blank line.
        if (!longwall) page += CrLf;
    }
    if (dev.Yellow || dev.Red || ret.Yellow || ret.Red) page += WrapAt(ReduceLikelihoodText, 60) + CrLf;

    // Warnings where the project lies outside the experience behind the
    // relations.
    page += std::string(CrLf) + "[WARNING MESSAGES]" + CrLf;
    for (const std::vector<std::string>& warning : Warnings(in)) {
        for (const std::string& line : warning) page += line + CrLf;
        // A blank line follows every warning, including the last.
        page += CrLf;
    }

    // Stresses of the run.
    page += std::string(CrLf) + "[CALCULATED STRESSES]" + CrLf;
    auto stressLine = [&](const char* label, float psi) {
        page += PadDots(label, 50) + units.stress(psi) + CrLf;
    };
    stressLine("Single seam development stress", in.DevStress);
    stressLine("Multiple seam stress", in.MultiSeamStress);
    if (!longwall) stressLine("Development abutment stress", in.DevAbutmentStress);
    stressLine("Total vertical stress (Development)", in.DevTotalStress);
    if (longwall) {
        // For a longwall these fields are filled only after InteractionStatistics has derived
        // them; otherwise they hold whatever the inputs carried.
        stressLine("Tailgate abutment stress", in.RetreatStressIncrease);
        stressLine("Total vertical stress (Tailgate Loading)", in.RetreatTotalStress);
    } else if (secondCase) {
        stressLine("Retreat abutment stress", in.RetreatStressIncrease);
        stressLine("Total vertical stress (Retreat)", in.RetreatTotalStress);
    }
    page += CrLf;

    // Critical interburden and allowable stress, without and with support.
    page += std::string("[SUGGESTED CRITICAL INTERBURDEN AND STRESS]") + CrLf;
    CriticalValuesBlock(page, units, "  Critical Interburden for Development", r.CriticalInterburdenDev,
                        r.AllowableStressDev);
    if (secondCase) {
        CriticalValuesBlock(
            page, units,
            longwall ? "  Critical Interburden for Tailgate Loading" : "  Critical Interburden for Retreat",
            r.CriticalInterburdenRet, r.AllowableStressRet);
    }
    // The page always ends with three line breaks.
    page += std::string(CrLf) + CrLf + CrLf;
    return page;
}

void InteractionStatistics(const InteractionRun& run) {
    InteractionInputs in = GatherInteractionInputs(run);
    InteractionResults results = ComputeInteraction(in);
    // A QuietRun of -1 skips the report, the stress summary and the page.
    const bool report = run.Run.QuietRun != -1;
    const bool longwall = IsLongwall(in);

    StressSummary summary = run.Stress;
    std::string page;
    if (report) {
        if (longwall) {
            // The longwall summary is derived from the factors and copied into the inputs before
            // the report prints the tailgate stresses from them.
            summary = LongwallStressSummary(in.DevStress, in.DevTotalStress, static_cast<float>(in.DevSFMS),
                                            static_cast<float>(in.SecondSFMS));
            in.RetreatStressIncrease = summary.RetreatStressIncrease;
            in.RetreatTotalStress = summary.RetreatTotalStress;
        }
        // Set to -1 when the page shows the second case, else 0.
        results.HasRetreatChart = HasSecondCase(in) ? -1 : 0;
        page = InteractionReport(in, results);
    } else {
        // A quiet run keeps the chart flag it had before.
        results.HasRetreatChart = run.Interaction.HasRetreatChart;
    }
    // A longwall run leaves the retreat method's figure as it was.
    if (longwall) results.MinOndarSFMS = run.Interaction.MinOndarSFMS;

    // Nothing above changed the workspace, so a failing evaluation leaves the
    // previous results in place.
    run.Interaction = std::move(results);
    // A quiet run leaves the stress summary and report page 1 as they were.
    if (report) {
        run.Stress = summary;
        run.OutBuf[1] = std::move(page);
    }
}

}  // namespace vesk
