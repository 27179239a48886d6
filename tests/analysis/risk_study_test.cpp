// The uncertainty study: the draws of each distribution, their cut to the
// model's range, Latin hypercube strata, the same samples with any number of
// workers, and every sample equal to the project saved with its values.
#include "analysis/risk_study.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analysis/calculation_driver.h"
#include "analysis/counter_random.h"
#include "analysis/opened_project.h"
#include "analysis/project_inputs.h"
#include "analysis/risk_json.h"
#include "analysis/risk_summary.h"
#include "base/text_format.h"
#include "project/units.h"
#include "utilities/project_conversion.h"

namespace vesk {
namespace {

InputDistribution Parsed(const std::string& text) {
    InputDistribution d;
    std::string error;
    EXPECT_TRUE(InputDistribution::Parse(text, d, error)) << text << ": " << error;
    return d;
}

TEST(InputDistributionTest, TwentyThousandDrawsHaveTheAskedMeanAndSpread) {
    struct Case {
        const char* text;
        double mean, sd;
        double kurtosis;  // for the standard error of the SD
    };
    const double w = 1 + 0.3 * 0.3;  // lognormal with a coefficient of variation of 0.3
    const Case cases[] = {
        {"normal:900:50", 900, 50, 3},
        {"lognormal:100:30", 100, 30, w * w * w * w + 2 * w * w * w + 3 * w * w - 3},
        {"uniform:10:20", 15, 10 / std::sqrt(12.0), 1.8},
        {"triangular:10:12:20", 14, std::sqrt((100 + 144 + 400 - 120 - 200 - 240) / 18.0), 2.4},
    };
    constexpr int n = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const InputDistribution d = Parsed(c.text);
        double sum = 0, squares = 0;
        for (int i = 0; i < n; ++i) {
            const double x = d.Draw(CounterUniform(7, static_cast<uint64_t>(i), 3));
            sum += x;
            squares += x * x;
        }
        const double mean = sum / n;
        const double sd = std::sqrt((squares - n * mean * mean) / (n - 1));
        EXPECT_NEAR(mean, c.mean, 4 * c.sd / std::sqrt(n));
        EXPECT_NEAR(sd, c.sd, 4 * c.sd * std::sqrt((c.kurtosis - 1) / (4.0 * n)));
    }
}

TEST(InputDistributionTest, ParsingAndChecks) {
    const std::pair<const char*, const char*> refused[] = {
        {"gamma:1:2", "unknown distribution"},
        {"normal:900", "takes 2 numbers"},
        {"normal:900:50:1", "takes 2 numbers"},
        {"normal:900:x", "'x' is not a number"},
        {"normal:900:0", "standard deviation must be more than 0"},
        {"lognormal:0:5", "mean of a lognormal"},
        {"uniform:20:10", "LOW must be less than HIGH"},
        {"triangular:10:25:20", "MODE must lie"},
        {"triangular:10:5:20", "MODE must lie"},
    };
    for (const auto& [text, message] : refused) {
        InputDistribution d;
        std::string error;
        EXPECT_FALSE(InputDistribution::Parse(text, d, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << ": " << error;
    }
    EXPECT_EQ(Parsed("triangular:10:10:20").text(), "triangular:10:10:20");
    // The inverse of the normal distribution function, far into both tails.
    for (double p : {1e-12, 1e-5, 0.01, 0.3, 0.5, 0.8, 0.99, 1 - 1e-9})
        EXPECT_NEAR(NormalCdf(InverseNormalCdf(p)) / p, 1.0, 1e-12) << p;
}

RiskRequest Request(std::vector<std::pair<MapInput, std::string>> vary, int samples, uint64_t seed,
                    bool lhs) {
    RiskRequest r;
    for (const auto& [input, text] : vary) r.Inputs.push_back({input, Parsed(text)});
    r.Samples = samples;
    r.Seed = seed;
    r.LatinHypercube = lhs;
    return r;
}

TEST(RiskStudyTest, DrawsAreCutToTheModelsRangeAndCounted) {
    OpenedProject source(Example("Longwall_Gob_Over.VSK"));
    ASSERT_TRUE(source.opened);
    // Half of a normal centred on the deepest cover the model takes lies
    // beyond it.
    constexpr int n = 20000;
    const RiskStudy study(source.ws, Request({{MapInput::Depth, "normal:5000:300"}}, n, 3, false));
    ASSERT_EQ(study.error(), "");
    const InputDistribution& d = study.inputs()[0].Distribution;
    EXPECT_NEAR(d.high(), 5000, 0.01);
    EXPECT_NEAR(study.truncated(0), n / 2, 4 * std::sqrt(n * 0.25));
    for (const RiskSample& s : study.samples()) {
        ASSERT_LE(s.Values[0], d.high());
        ASSERT_FALSE(SetProjectInput(source.ws, MapInput::Depth, s.Values[0])) << s.Values[0];
    }

    // A distribution wholly outside the range is refused, naming the input;
    // so are fewer than 2 samples and an input twice.
    const std::pair<RiskRequest, const char*> refused[] = {
        {Request({{MapInput::Depth, "uniform:6000:7000"}}, 10, 1, true),
         "depth: the model refuses every value"},
        {Request({{MapInput::Depth, "normal:900:50"}}, 1, 1, true), "at least 2 samples"},
        {Request({{MapInput::Depth, "normal:900:50"}, {MapInput::Depth, "normal:900:5"}}, 10, 1, true),
         "depth is varied twice"},
        {Request({}, 10, 1, true), "at least one input"},
    };
    for (const auto& [request, message] : refused) {
        const RiskStudy bad(source.ws, request);
        EXPECT_NE(bad.error().find(message), std::string::npos) << bad.error();
    }
}

TEST(RiskStudyTest, LatinHypercubePutsOneSampleInEveryStratumOfEveryInput) {
    OpenedProject source(Example("RoomPillar_Retreat3_Gob_Under.VSK"));
    ASSERT_TRUE(source.opened);
    for (int n : {2, 7, 500}) {
        const RiskStudy study(source.ws, Request({{MapInput::Depth, "normal:700:150"},
                                                  {MapInput::Interburden, "triangular:20:40:80"},
                                                  {MapInput::Cmrr, "uniform:40:60"}},
                                                 n, 11, true));
        ASSERT_EQ(study.error(), "");
        for (size_t k = 0; k < study.inputs().size(); ++k) {
            const InputDistribution& d = study.inputs()[k].Distribution;
            std::set<int> strata;
            for (const RiskSample& s : study.samples()) {
                const double p = (d.Cdf(s.Values[k]) - d.Cdf(d.low())) / d.rangeProbability();
                strata.insert(static_cast<int>(std::floor(p * n)));
            }
            EXPECT_EQ(static_cast<int>(strata.size()), n) << "input " << k << ", " << n << " samples";
            EXPECT_EQ(*strata.begin(), 0);
            EXPECT_EQ(*strata.rbegin(), n - 1);
        }
    }
}

// The project with a sample's values set as the input dialogs set them,
// saved, opened and calculated as Calculate does.
void ExpectSampleIsTheSavedProject(OpenedProject& source, const RiskStudy& study, const RiskSample& sample) {
    SCOPED_TRACE("sample " + std::to_string(sample.Index));
    test::TempDir saved;
    ProjectDocument& doc = source.ws;
    const ProjectDocument before = doc;
    std::optional<InputRefusal> refusal;
    for (size_t k = 0; k < study.inputs().size() && !refusal; ++k)
        refusal = SetProjectInput(doc, study.inputs()[k].Input, sample.Values[k]);
    ASSERT_FALSE(refusal);
    source.ws.Header.ProjectFileName = saved.file("sample.VSK");
    ASSERT_TRUE(FileSave(source.ws));
    doc = before;
    OpenedProject reference(saved.file("sample.VSK"));
    ASSERT_TRUE(reference.opened);
    for (size_t k = 0; k < study.inputs().size(); ++k)
        EXPECT_EQ(MapInputValue(reference.ws, study.inputs()[k].Input), sample.Values[k]);
    const bool calculated = Calculate(reference.ws);
    ASSERT_EQ(calculated, sample.Result.ok()) << sample.Result.Message;
    if (calculated)
        ExpectSameResults(sample.Result, reference.ws, "");
    else
        EXPECT_EQ(sample.Result.Message, reference.ui.messages.front().prompt);
}

TEST(RiskStudyTest, SamplesAreTheSavedProjectAndTheSameWithAnyNumberOfWorkers) {
    struct Case {
        const char* example;
        bool toMetric;
        std::vector<std::pair<MapInput, std::string>> vary;
    };
    const Case cases[] = {
        {"Longwall_Gob_Over.VSK",
         false,
         {{MapInput::Depth, "normal:700:100"}, {MapInput::Interburden, "lognormal:60:15"}}},
        {"RoomPillar_Retreat3_Gob_Under.VSK",
         true,
         {{MapInput::Crosscut, "uniform:20:28"}, {MapInput::Height, "triangular:1.5:1.8:2.4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        OpenedProject source(Example(c.example));
        ASSERT_TRUE(source.opened);
        if (c.toMetric) {
            ASSERT_TRUE(ConvertProjectUnits(source.ws, Metric));
        }
        std::string texts[3];
        for (int workers = 1; workers <= 3; ++workers) {
            RiskStudy study(source.ws, Request(c.vary, 5, 42, workers != 2));
            ASSERT_EQ(study.error(), "");
            study.run(workers);
            ASSERT_EQ(study.jobsDone(), study.jobCount());
            const RiskSummary summary = SummarizeRisk(study);
            texts[workers - 1] = JsonText(RiskStudyJson(study, summary));
            if (workers != 1) continue;
            EXPECT_EQ(summary.Ok, 5);
            ASSERT_EQ(summary.Stages.size(), 2u);
            // The probabilities are the counts they come from.
            for (const RiskStageSummary& s : summary.Stages) {
                int total = 0;
                for (size_t k = 0; k < 3; ++k) {
                    int count = 0;
                    for (const RiskSample& sample : study.samples())
                        count += sample.Result.Condition(s.Case, false) == RiskConditions[k] ? 1 : 0;
                    EXPECT_EQ(s.Conditions[k].Count, count);
                    EXPECT_DOUBLE_EQ(s.Conditions[k].P, count / 5.0);
                    EXPECT_LE(s.Conditions[k].Low, s.Conditions[k].P);
                    EXPECT_GE(s.Conditions[k].High, s.Conditions[k].P);
                    total += count;
                }
                EXPECT_EQ(total, 5);
            }
            for (const RiskSample& sample : {study.samples()[0], study.samples()[3]})
                ExpectSampleIsTheSavedProject(source, study, sample);
        }
        // Workers 1 and 3 drew a Latin hypercube, worker count 2 plain Monte
        // Carlo: the first two differ only in the sampling.
        EXPECT_EQ(texts[0], texts[2]);
        EXPECT_NE(texts[0], texts[1]);
        RiskStudy two(source.ws, Request(c.vary, 5, 42, true));
        two.run(2);
        EXPECT_EQ(JsonText(RiskStudyJson(two, SummarizeRisk(two))), texts[0]);
        RiskStudy other(source.ws, Request(c.vary, 5, 43, true));
        EXPECT_NE(other.samples()[0].Values, two.samples()[0].Values);
    }
}

TEST(RiskStudyTest, RefusedSamplesAreCountedWithTheirMessageAndCancelKeepsTheDoneOnes) {
    OpenedProject source(Example("Longwall_Gob_Over.VSK"));
    ASSERT_TRUE(source.opened);
    // With no interburden the multiple-seam check refuses every sample; the
    // samples are counted with the check's message, none is dropped.
    OpenedProject refused(Example("Longwall_Gob_Over.VSK"));
    ASSERT_TRUE(refused.opened);
    refused.ws.VeskInput.InterburdenThickness = 0;
    RiskStudy study(refused.ws, Request({{MapInput::Depth, "normal:700:50"}}, 4, 5, true));
    ASSERT_EQ(study.error(), "");
    study.run(2);
    const RiskSummary summary = SummarizeRisk(study);
    EXPECT_EQ(summary.Refused, 4);
    EXPECT_EQ(summary.Ok, 0);
    EXPECT_NE(summary.RefusedMessage.find("Invalid interburden thickness"), std::string::npos)
        << summary.RefusedMessage;
    EXPECT_EQ(summary.Stages[0].Conditions[0].Total, 0);
    EXPECT_TRUE(std::isnan(summary.Stages[0].Conditions[2].P));

    RiskStudy cancelled(source.ws, Request({{MapInput::Depth, "normal:700:50"}}, 10, 5, true));
    cancelled.run(1, [&](int sample) {
        if (sample == 1) cancelled.cancel();
    });
    // The two tornado calculations, then samples 0 and 1.
    EXPECT_EQ(cancelled.jobsDone(), 4);
    const RiskSummary partial = SummarizeRisk(cancelled);
    EXPECT_EQ(partial.Ok, 2);
    EXPECT_EQ(partial.NotRun, 8);
    EXPECT_EQ(partial.Stages[0].Conditions[0].Total, 2);
}

}  // namespace
}  // namespace vesk
