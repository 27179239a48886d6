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
#include "analysis/risk_request_entry.h"
#include "analysis/risk_summary.h"
#include "analysis/study_statistics.h"
#include "base/text_format.h"
#include "project/units.h"
#include "utilities/project_conversion.h"

namespace vesk {
namespace {

// Parses a distribution text, failing the current test with the parser's own error if it is
// refused. The test is not stopped, so d is still returned.
InputDistribution Parsed(const std::string& text) {
    InputDistribution d;
    std::string error;
    EXPECT_TRUE(InputDistribution::Parse(text, d, error)) << text << ": " << error;
    return d;
}

// Each case draws 20000 values and checks the sample mean to within 4 standard errors, 4·sd/√n,
// and the sample SD to within 4·sd·√((kurtosis−1)/4n). For normal:900:50 that is ±1.414 on the
// mean and ±1.0 on the SD.
TEST(InputDistributionTest, TwentyThousandDrawsHaveTheAskedMeanAndSpread) {
    struct Case {
        const char* text;
        double mean, sd;
        // The fourth standardised moment of the distribution: 3 for a normal, 1.8 for a uniform
        // and 2.4 for a triangular.
        double kurtosis;  // for the standard error of the SD
    };
    // w is 1 plus the squared coefficient of variation, 1.09 here; the lognormal's kurtosis is
    // then w⁴+2w³+3w²−3.
    const double w = 1 + 0.3 * 0.3;  // lognormal with a coefficient of variation of 0.3
    // For triangular:10:12:20 the mean is (10+12+20)/3 = 14, and the SD is √(84/18) ≈ 2.16, from
    // a²+b²+c²−ab−ac−bc = 84.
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
            // Only the draw index i changes from draw to draw; the other two arguments to
            // CounterUniform stay fixed.
            const double x = d.Draw(CounterUniform(7, static_cast<uint64_t>(i), 3));
            sum += x;
            squares += x * x;
        }
        const double mean = sum / n;
        // The sample variance from the running sums: (Σx² − n·mean²)/(n−1).
        const double sd = std::sqrt((squares - n * mean * mean) / (n - 1));
        EXPECT_NEAR(mean, c.mean, 4 * c.sd / std::sqrt(n));
        EXPECT_NEAR(sd, c.sd, 4 * c.sd * std::sqrt((c.kurtosis - 1) / (4.0 * n)));
    }
}

// Each refused text needs only to contain its fragment somewhere in the error. A mode above HIGH
// and a mode below LOW are both refused, while a mode equal to LOW is accepted and text() gives
// back the very same text.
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
    // Fresh d and error for each refused text.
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

// Builds a request from (input, distribution text) pairs. A text that fails to parse fails the
// test but still adds a row.
RiskRequest Request(std::vector<std::pair<MapInput, std::string>> vary, int samples, uint64_t seed,
                    bool lhs) {
    RiskRequest r;
    for (const auto& [input, text] : vary) r.Inputs.push_back({input, Parsed(text)});
    r.Samples = samples;
    r.Seed = seed;
    r.LatinHypercube = lhs;
    return r;
}

// A normal centred on 5000 with SD 300 has half its mass beyond d.high() ≈ 5000. So about n/2 of
// the draws must be truncated, to within 4 binomial SDs: √(20000·0.25) ≈ 70.7, which allows 10000
// ± 283.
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
    // Every kept value must be at most high(), and SetProjectInput must give back no refusal for
    // it.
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
    // A refused request still builds a study; its error() only has to contain the fragment.
    for (const auto& [request, message] : refused) {
        const RiskStudy bad(source.ws, request);
        EXPECT_NE(bad.error().find(message), std::string::npos) << bad.error();
    }
}

// The 95 % score interval of a share; none or every one of the samples ends
// it exactly at 0 or 1, where the plain formula leaves a rounding error
// (3.5e-18 for 0 of 100) that the summary would print.
TEST(StudyStatisticsTest, WilsonIntervalOfAShare) {
    // The expected bounds are the score interval at 95 %. For 45 of 200, P = 0.225 and the
    // interval is 0.1726 to 0.2877. P is compared exactly, the bounds to within 1e-15, and an end
    // at 0 or 1 is compared exactly.
    const struct {
        int count, total;
        double low, high;
    } cases[] = {{0, 100, 0, 0.03699349820698568},
                 {100, 100, 0.9630065017930143, 1},
                 {45, 200, 0.17262369715089126, 0.2877412323566053},
                 {1, 2, 0.09453120573423074, 0.9054687942657693}};
    for (const auto& c : cases) {
        const Proportion p = WilsonProportion(c.count, c.total);
        EXPECT_EQ(p.P, double(c.count) / c.total);
        EXPECT_NEAR(p.Low, c.low, 1e-15) << c.count << "/" << c.total;
        EXPECT_NEAR(p.High, c.high, 1e-15) << c.count << "/" << c.total;
        if (c.count == 0) {
            EXPECT_EQ(p.Low, 0.0);
        }
        if (c.count == c.total) {
            EXPECT_EQ(p.High, 1.0);
        }
    }
    // With no samples the share is 0/0, so P is NaN.
    EXPECT_TRUE(std::isnan(WilsonProportion(0, 0).P));
}

// Each value is mapped back to its place in the truncated distribution, (Cdf(x) − Cdf(low)) /
// rangeProbability, a number in [0, 1). floor(p·n) is then its stratum; with n = 7, p = 0.5 falls
// in stratum 3. The case passes when there are n distinct strata running from 0 to n−1, so each
// stratum holds exactly one sample.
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
        // An input's draws are its own: the same inputs in another order
        // give every sample the same values.
        const RiskStudy reordered(source.ws, Request({{MapInput::Cmrr, "uniform:40:60"},
                                                      {MapInput::Depth, "normal:700:150"},
                                                      {MapInput::Interburden, "triangular:20:40:80"}},
                                                     n, 11, true));
        // The new order is Cmrr, Depth, Interburden against Depth, Interburden, Cmrr before, so
        // the values must come back as v[2], v[0], v[1].
        ASSERT_EQ(reordered.samples().size(), study.samples().size());
        for (size_t i = 0; i < study.samples().size(); ++i) {
            const std::vector<double>& v = study.samples()[i].Values;
            EXPECT_EQ(reordered.samples()[i].Values, (std::vector<double>{v[2], v[0], v[1]})) << i;
        }
    }
}

// The project with a sample's values set as the input dialogs set them,
// saved, opened and calculated as Calculate does.
void ExpectSampleIsTheSavedProject(OpenedProject& source, const RiskStudy& study, const RiskSample& sample) {
    // Every check below is labelled with the sample's index.
    SCOPED_TRACE("sample " + std::to_string(sample.Index));
    test::TempDir saved;
    ProjectDocument& doc = source.ws;
    // A copy of the document, so that the sample's values can be undone after the save.
    const ProjectDocument before = doc;
    // The inputs are set in the study's order and stop at the first refusal; no sample may be
    // refused.
    std::optional<InputRefusal> refusal;
    for (size_t k = 0; k < study.inputs().size() && !refusal; ++k)
        refusal = SetProjectInput(doc, study.inputs()[k].Input, sample.Values[k]);
    ASSERT_FALSE(refusal);
    source.ws.Header.ProjectFileName = saved.file("sample.VSK");
    ASSERT_TRUE(FileSave(source.ws));
    // Restores the source before the next sample is checked, so each sample starts from the
    // project as it was opened.
    doc = before;
    // Opened as the batch program opens a project, so the messages of the opening step are cleared
    // and the first message left comes from Calculate.
    OpenedProject reference(saved.file("sample.VSK"));
    ASSERT_TRUE(reference.opened);
    for (size_t k = 0; k < study.inputs().size(); ++k)
        EXPECT_EQ(MapInputValue(reference.ws, study.inputs()[k].Input), sample.Values[k]);
    const bool calculated = Calculate(reference.ws);
    // Calculate of the saved project must succeed exactly when the study's sample did. A sample
    // that failed must carry the first message the reference's interface recorded.
    ASSERT_EQ(calculated, sample.Result.ok()) << sample.Result.Message;
    if (calculated)
        ExpectSameResults(sample.Result, reference.ws, "");
    else
        EXPECT_EQ(sample.Result.Message, reference.ui.messages.front().prompt);
}

// Each example is studied three times, with one, two and three workers. Worker counts 1 and 3 draw
// a Latin hypercube and count 2 draws plain Monte Carlo. Each run's JSON is kept for the
// comparisons that follow. The second example is converted to metric first, so the samples are
// checked in both unit systems.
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
            // 5 samples with seed 42. Only the sampling method changes with the worker count.
            RiskStudy study(source.ws, Request(c.vary, 5, 42, workers != 2));
            ASSERT_EQ(study.error(), "");
            study.run(workers);
            // Every job was done: the run returns only after all of them end.
            ASSERT_EQ(study.jobsDone(), study.jobCount());
            const RiskSummary summary = SummarizeRisk(study);
            texts[workers - 1] = JsonText(RiskStudyJson(study, summary));
            // The detailed checks run only on the single-worker study.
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
                    // P is the plain share, for example 2 of 5 gives 0.4, and it lies inside its
                    // own interval.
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
        // Plain Monte Carlo draws other values than the Latin hypercube with the same seed, so the
        // JSON differs.
        EXPECT_NE(texts[0], texts[1]);
        // Two workers with a Latin hypercube must give the same JSON as one worker.
        RiskStudy two(source.ws, Request(c.vary, 5, 42, true));
        two.run(2);
        EXPECT_EQ(JsonText(RiskStudyJson(two, SummarizeRisk(two))), texts[0]);
        // A study's samples exist as soon as it is built, so seed 43 can be compared without a
        // run.
        RiskStudy other(source.ws, Request(c.vary, 5, 43, true));
        EXPECT_NE(other.samples()[0].Values, two.samples()[0].Values);
    }
}

// Uses a second opened copy, so that changing the interburden leaves the source project as it was
// opened.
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
    // Every one of the 4 samples is counted as refused, and the summary carries the check's
    // message.
    EXPECT_EQ(summary.Refused, 4);
    EXPECT_EQ(summary.Ok, 0);
    EXPECT_NE(summary.RefusedMessage.find("Invalid interburden thickness"), std::string::npos)
        << summary.RefusedMessage;
    // With no sample done, stage 0 has a total of 0 and its shares are 0/0, which makes them NaN.
    EXPECT_EQ(summary.Stages[0].Conditions[0].Total, 0);
    EXPECT_TRUE(std::isnan(summary.Stages[0].Conditions[2].P));

    RiskStudy cancelled(source.ws, Request({{MapInput::Depth, "normal:700:50"}}, 10, 5, true));
    // The callback runs after each job with one worker. Cancelling when it reports sample 1 stops
    // the run after the 2 tornado jobs and samples 0 and 1, which leaves 2 samples Ok and 8 not
    // run.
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

// The solver of the failing-sample test: every other call fails with a
// status of its own, the others go to the real library. One worker makes
// the calls in the order of the jobs.
SolverLibrary& RealSolver() {
    // A single real library, built on first use and shared by every call that is passed through.
    static SolverLibrary real;
    return real;
}
// The counter lives across calls. Calls 1, 3, 5 and so on return 3 without reaching the solver;
// calls 0, 2, 4 and so on go to the real library and return its status, or 99 if the call itself
// fails.
int32_t EveryOtherCallFails(const char* inputPath) {
    static int calls = 0;
    if (calls++ % 2 == 1) return 3;
    int32_t status = 0;
    std::string error;
    return RealSolver().call(inputPath, status, error) ? status : 99;
}

TEST(RiskStudyTest, AFailedSamplesMessageReachesTheSummaryAndTheSamplesStayCounted) {
    OpenedProject source(Example("Longwall_Gob_Over.VSK"));
    ASSERT_TRUE(source.opened);
    // Gives the workspace's solver EveryOtherCallFails as its entry point.
    source.ws.Solver.useEntryPoint(EveryOtherCallFails);
    RiskStudy study(source.ws, Request({{MapInput::Depth, "normal:700:50"}}, 6, 5, true));
    ASSERT_EQ(study.error(), "");
    study.run(1);
    const RiskSummary summary = SummarizeRisk(study);
    // The tornado's two calls, then the samples: 1, 3 and 5 fail.
    EXPECT_EQ(summary.Ok, 3);
    EXPECT_EQ(summary.Failed, 3);
    EXPECT_EQ(study.samples()[1].Result.Status, MapCellStatus::Failed);
    EXPECT_NE(summary.FailedMessage.find("Unable to allocate memory for grid matrices"), std::string::npos)
        << summary.FailedMessage;
    // Only the 3 samples that finished enter the stage totals; the failed ones are counted apart.
    EXPECT_EQ(summary.Stages[0].Conditions[0].Total, 3);
    const std::string json = JsonText(RiskStudyJson(study, summary));
    // The JSON is searched for this exact text, spacing included.
    EXPECT_NE(json.find("\"failed\": 3"), std::string::npos);
    EXPECT_NE(json.find("Unable to allocate memory"), std::string::npos);
}

// The dialog's rows: the inputs the project lets a study vary, off, with a
// normal distribution about the project's value; what it refuses, naming
// the input; and the request it reads.
TEST(RiskRequestEntryTest, DefaultsRefusalsAndTheRequestRead) {
    OpenedProject source(Example("RoomPillar_Retreat1_Gob_Over.VSK"));
    ASSERT_TRUE(source.opened);
    // One row for each input, in MapInput order, since the row at the index of Depth is Depth's
    // row. For a project value of 600 the row is off, normal, with "600" and "60": the value and a
    // tenth of it, both printed as Singles.
    RiskRequestEntry entry = DefaultRiskEntry(source.ws);
    ASSERT_EQ(entry.Inputs.size(), static_cast<size_t>(MapInputCount));
    EXPECT_EQ(entry.Samples, "1000");
    EXPECT_TRUE(entry.LatinHypercube);
    for (const RiskInputEntry& row : entry.Inputs) {
        EXPECT_FALSE(row.Varied);
        EXPECT_EQ(row.Kind, InputDistribution::Kind::Normal);
        const double value = MapInputValue(source.ws, row.Input);
        EXPECT_EQ(row.Parameters[0], FormatGeneral(static_cast<float>(value)));
        EXPECT_EQ(row.Parameters[1], FormatGeneral(static_cast<float>(0.1 * value)));
    }
    RiskRequest request;
    // While no row is ticked, the request is refused before any row is read.
    EXPECT_EQ(ReadRiskRequest(entry, request), "Tick at least one input to vary");

    RiskInputEntry& depth = entry.Inputs[static_cast<size_t>(MapInput::Depth)];
    ASSERT_EQ(depth.Input, MapInput::Depth);
    depth.Varied = true;
    const struct {
        InputDistribution::Kind kind;
        std::array<std::string, 3> parameters;
        const char* samples;
        const char* seed;
        std::string message;
    } refusals[] = {
        {InputDistribution::Kind::Normal,
         {"600", "0"},
         "1000",
         "1",
         "Depth of Cover: the standard deviation must be more than 0"},
        {InputDistribution::Kind::Normal,
         {"600", "-5"},
         "1000",
         "1",
         "Depth of Cover: the standard deviation must be more than 0"},
        {InputDistribution::Kind::Lognormal,
         {"600", "x"},
         "1000",
         "1",
         "Depth of Cover: SD must be a number"},
        {InputDistribution::Kind::Uniform,
         {"700", "700"},
         "1000",
         "1",
         "Depth of Cover: LOW must be less than HIGH"},
        {InputDistribution::Kind::Triangular,
         {"500", "800", "700"},
         "1000",
         "1",
         "Depth of Cover: the MODE must lie from LOW to HIGH"},
        {InputDistribution::Kind::Triangular,
         {"500", "", "700"},
         "1000",
         "1",
         "Depth of Cover: MODE must be a number"},
        {InputDistribution::Kind::Normal,
         {"600", "60"},
         "1",
         "1",
         "Samples must be a whole number from 2 to 1000000"},
        {InputDistribution::Kind::Normal,
         {"600", "60"},
         "2.5",
         "1",
         "Samples must be a whole number from 2 to 1000000"},
        {InputDistribution::Kind::Normal,
         {"600", "60"},
         "100",
         "-1",
         "Seed must be a whole number from 0 to 18446744073709551615"},
    };
    // Only the depth row is ticked, so each message names Depth of Cover. Samples runs from 2 to
    // 1000000, and the seed must fit an unsigned 64-bit whole number.
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.message);
        depth.Kind = r.kind;
        depth.Parameters = r.parameters;
        entry.Samples = r.samples;
        entry.Seed = r.seed;
        EXPECT_EQ(ReadRiskRequest(entry, request), r.message);
    }
    depth.Kind = InputDistribution::Kind::Triangular;
    // The triangular defaults around 600 are 0.8·600 = 480, 600 and 1.2·600 = 720.
    depth.Parameters = RiskEntryParameters(depth.Kind, 600);
    EXPECT_EQ(depth.Parameters, (std::array<std::string, 3>{"480", "600", "720"}));
    entry.Samples = "250";
    // The largest unsigned 64-bit value is accepted as a seed.
    entry.Seed = "18446744073709551615";
    entry.LatinHypercube = false;
    ASSERT_EQ(ReadRiskRequest(entry, request), "");
    ASSERT_EQ(request.Inputs.size(), 1u);
    EXPECT_EQ(request.Inputs[0].Input, MapInput::Depth);
    // Only ticked rows enter the request, and the distribution is written in the colon text that
    // Parse reads.
    EXPECT_EQ(request.Inputs[0].Distribution.text(), "triangular:480:600:720");
    EXPECT_EQ(request.Samples, 250);
    EXPECT_EQ(request.Seed, 18446744073709551615ull);
    EXPECT_FALSE(request.LatinHypercube);
}

// While the study runs, the summary reads only the calculations that have
// ended (the window summarises on every one that arrives).
TEST(RiskStudyTest, TheSummaryDuringTheRunCountsOnlyFinishedSamples) {
    OpenedProject source(Example("Longwall_Gob_Over.VSK"));
    ASSERT_TRUE(source.opened);
    RiskStudy study(source.ws, Request({{MapInput::Depth, "normal:700:50"}}, 6, 5, true));
    std::vector<int> finished;
    // The callback runs once per job: the 2 tornado jobs and the 6 samples make 8 calls. The
    // finished counts never fall and end at 6, and NotRun is always 6 minus them.
    study.run(2, [&](int) {
        const RiskSummary now = SummarizeRisk(study);
        finished.push_back(now.Ok + now.Refused + now.Failed);
        EXPECT_EQ(now.NotRun, 6 - finished.back());
    });
    ASSERT_EQ(finished.size(), 8u);
    EXPECT_EQ(finished.back(), 6);
    EXPECT_TRUE(std::is_sorted(finished.begin(), finished.end()));
}

}  // namespace
}  // namespace vesk
