// End-to-end runs of "vesk-cli risk": samples against the design map's cells
// of the same values (each the calculation of the project saved with them),
// the same JSON with any number of workers, the exports and bad usage.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_runner.h"

namespace vesk {
namespace {

using nlohmann::json;

using clitest::Example;

// Returns the JSON text of a sampled value. Passing this text back to map as an axis bound lets
// the sample be recomputed with the digits the risk JSON printed.
std::string Number(const json& value) {
    std::ostringstream text;
    text << value.dump();
    return text.str();
}

// For each project, draws 3 Latin-hypercube samples over two inputs. Each sample is then
// recomputed by a map whose axes hold only that sample's values, and its first cell must match the
// sample.
TEST(CliRisk, SamplesAreTheCalculationsOfTheirValues) {
    const struct {
        const char* example;
        const char* x;
        const char* y;
        const char* factors;
    } cases[] = {
        {"Longwall_Gob_Over.VSK", "depth=normal:750:80", "interburden=lognormal:60:10", "KavoSFMS"},
        {"Longwall_Gob_Over_Metric.VSK", "depth=uniform:200:260", "cmrr=triangular:40:50:60", "KavoSFMS"},
        {"RoomPillar_Retreat1_Gob_Over.VSK", "depth=normal:600:60", "interburden=uniform:70:120",
         "OndarSFMS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        test::TempDir dir;
        // --lhs selects Latin hypercube sampling. The other distribution specs are normal:MEAN:SD,
        // lognormal, uniform:LOW:HIGH and triangular:LOW:MODE:HIGH.
        const clitest::RunResult risk = clitest::RunCli(
            dir,
            {"risk", Example(c.example), "--vary", c.x, "--vary", c.y, "--samples", "3", "--lhs", "--json"});
        ASSERT_EQ(risk.exitCode, 0) << risk.err;
        const json result = json::parse(risk.out);
        ASSERT_EQ(result["samples"].size(), 3u);
        // The input name is the text before '=', such as "depth".
        const std::string xName = std::string(c.x).substr(0, std::string(c.x).find('='));
        const std::string yName = std::string(c.y).substr(0, std::string(c.y).find('='));
        for (const json& sample : result["samples"]) {
            ASSERT_EQ(sample["status"], "ok");
            const std::string x = Number(sample[xName]);
            const std::string y = Number(sample[yName]);
            // FROM equal to TO with 2 points puts the sample's own values in cell 0; for example
            // depth 812.5 gives "depth=812.5:812.5:2".
            const clitest::RunResult map =
                clitest::RunCli(dir, {"map", Example(c.example), "--x", xName + "=" + x + ":" + x + ":2",
                                      "--y", yName + "=" + y + ":" + y + ":2", "--jobs", "1", "--json"});
            ASSERT_EQ(map.exitCode, 0) << map.err;
            const json cell = json::parse(map.out)["cells"][0];
            // Equality of JSON values, so the risk run must reproduce the map calculation exactly.
            for (const char* key : {"Verdict", c.factors, "CriticalInterburdenDev", "CriticalInterburdenRet"})
                EXPECT_EQ(sample[key], cell[key]) << key << " of sample " << sample["index"];
        }
        // The probabilities are the counts of the samples' verdicts.
        for (const auto& [stage, conditions] : result["probabilities"].items()) {
            // Counts the RED verdicts for this stage over the 3 samples; 2 REDs must give p = 2/3.
            int red = 0;
            for (const json& sample : result["samples"]) red += sample["Verdict"][stage] == "RED" ? 1 : 0;
            EXPECT_DOUBLE_EQ(conditions["RED"]["p"].get<double>(), red / 3.0) << stage;
        }
    }
}

// The same seed with 1, 2 and 3 workers must give byte-identical JSON, so the sample values do not
// depend on which worker runs them.
TEST(CliRisk, TheSameSeedGivesTheSameJsonWithAnyNumberOfWorkers) {
    test::TempDir dir;
    std::string texts[3];
    for (int jobs = 1; jobs <= 3; ++jobs) {
        const clitest::RunResult risk =
            clitest::RunCli(dir, {"risk", Example("Longwall_Gob_Over.VSK"), "--vary", "depth=normal:750:80",
                                  "--samples", "4", "--seed", "9", "--jobs", std::to_string(jobs), "--json"});
        ASSERT_EQ(risk.exitCode, 0) << risk.err;
        texts[jobs - 1] = risk.out;
    }
    // Whole-text equality, so even the order of samples and keys must be the same.
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(texts[0], texts[2]);
    const clitest::RunResult other =
        clitest::RunCli(dir, {"risk", Example("Longwall_Gob_Over.VSK"), "--vary", "depth=normal:750:80",
                              "--samples", "4", "--seed", "10", "--json"});
    // Changing the seed from 9 to 10 must change at least the first sampled depth.
    EXPECT_NE(json::parse(other.out)["samples"][0]["depth"], json::parse(texts[0])["samples"][0]["depth"]);
}

TEST(CliRisk, CsvAndXlsxHoldOneRowPerSample) {
    test::TempDir dir;
    const std::string csv = dir.file("risk.csv");
    const std::string xlsx = dir.file("risk.xlsx");
    // 5 uniform samples of crosscut spacing.
    const std::vector<std::string> study = {"--vary", "crosscut=uniform:100:140", "--samples", "5"};
    std::vector<std::string> args = {"risk", Example("Longwall_Gob_Over.VSK"), "--csv", csv};
    args.insert(args.end(), study.begin(), study.end());
    ASSERT_EQ(clitest::RunCli(dir, args).exitCode, 0);
    std::ifstream in(csv);
    std::string line;
    int lines = 0;
    // The first line is the header; only its start is checked.
    std::getline(in, line);
    EXPECT_EQ(line.rfind("Sample,Crosscut Spacing (ft),Status,\"Condition, development\"", 0), 0u) << line;
    while (std::getline(in, line)) ++lines;
    // Exactly one row per sample after the header.
    EXPECT_EQ(lines, 5);
    // args[2] and args[3] are the output option and its path, so swapping them reruns the same
    // study as XLSX.
    args[2] = "--xlsx";
    args[3] = xlsx;
    ASSERT_EQ(clitest::RunCli(dir, args).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(xlsx));
}

// Every case exits with 2 and names the offending argument, and the CSV named by --csv is never
// created.
TEST(CliRisk, BadUsageAndRefusedStudiesExitWithTwoNamingTheArgument) {
    test::TempDir dir;
    const std::string project = Example("Longwall_Gob_Over.VSK");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--vary", "width=normal:1:1", "--samples", "10"}, "unknown input 'width'"},
        {{"--vary", "depth=gauss:1:1", "--samples", "10"}, "unknown distribution 'gauss'"},
        {{"--vary", "depth=normal:700:0", "--samples", "10"},
         "--vary depth=normal:700:0: the standard deviation"},
        {{"--vary", "depth=uniform:800:700", "--samples", "10"}, "LOW must be less than HIGH"},
        {{"--vary", "depth=triangular:700:900:800", "--samples", "10"}, "MODE must lie"},
        {{"--vary", "depth=normal:700:50", "--samples", "1"}, "--samples takes a whole number of at least 2"},
        // Refused before two billion samples are drawn.
        {{"--vary", "depth=normal:700:50", "--samples", "2000000000"}, "at most 1000000 can be calculated"},
        {{"--vary", "depth=uniform:6000:7000", "--samples", "10"}, "depth: the model refuses every value"},
        // Every roof rating here is below the range the input checks take.
        {{"--vary", "cmrr=uniform:5:10", "--samples", "3"}, "cmrr: the model refuses every value"},
    };
    // The cases cover: an unknown input or distribution; a standard deviation of 0; LOW above
    // HIGH; MODE outside its range; a single sample; 2000000000 samples, over the 1000000 limit;
    // and ranges that the model refuses in full, for depth and for cmrr.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"risk", project, "--csv", dir.file("never.csv")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const clitest::RunResult run = clitest::RunCli(dir, args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The file never appears, so each refusal happens before any output is written.
        EXPECT_FALSE(std::filesystem::exists(dir.file("never.csv"))) << c.message;
    }
}

// A project whose interburden the multiple-seam check refuses: every sample
// is refused, and the study says why and writes nothing.
TEST(CliRisk, AStudyWhoseEverySampleIsRefusedExitsWithTwoAndTheReason) {
    test::TempDir dir;
    // The example's text is edited to give a project whose interburden is 0.
    std::string text = test::ReadTextFile(Example("Longwall_Gob_Over.VSK"));
    const std::string geometry = "##Vesk START##\r\n 0 \r\n 0 \r\n 0 \r\n60\r\n";
    // The exact geometry lines must be present, so a change to the fixture fails here rather than
    // later in the risk run.
    ASSERT_NE(text.find(geometry), std::string::npos);
    // Replaces only the first match, changing the 60 that follows the three lines after the start
    // marker into 0.
    text.replace(text.find(geometry), geometry.size(), "##Vesk START##\r\n 0 \r\n 0 \r\n 0 \r\n0\r\n");
    const std::string project = dir.file("NoInterburden.VSK");
    test::WriteTextFile(project, text);
    const std::string csv = dir.file("never.csv");
    const clitest::RunResult run = clitest::RunCli(
        dir, {"risk", project, "--vary", "depth=normal:750:50", "--samples", "4", "--csv", csv});
    EXPECT_EQ(run.exitCode, 2);
    // The summary prefix is followed by the reason the checks give, "Invalid interburden
    // thickness".
    EXPECT_NE(run.err.find("the input checks refuse every sample: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Invalid interburden thickness"), std::string::npos) << run.err;
    // No CSV is written when every sample is refused.
    EXPECT_FALSE(std::filesystem::exists(csv));
}

}  // namespace
}  // namespace vesk
