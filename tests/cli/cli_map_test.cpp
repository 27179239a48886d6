// End-to-end runs of "vesk-cli map": the project's own cell against "calc
// --json", the exports, bad usage and maps where nothing can be calculated.
#include <gtest/gtest.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace vesk {
namespace {

using nlohmann::json;

using clitest::Example;

// For each method, runs calc --json and a 2 x 2 map on the same example. Each axis starts at the
// project's own value, so the first cell must equal the plain calculation for every listed key.
TEST(CliMap, TheProjectsOwnCellIsWhatCalcPrints) {
    // Each map's first cell holds the project's own values (longwall: 750 ft
    // and 60 ft; room and pillar: 600 ft and 100 ft).
    const struct {
        // Name of the example project, resolved by Example.
        const char* example;
        // Axis specs take the form NAME=FROM:TO:COUNT, and a range may run downwards, as in
        // interburden=60:30:2.
        const char* x;
        const char* y;
        // Key of the method's stability factor in both JSON outputs.
        const char* factors;
    } cases[] = {
        {"Longwall_Gob_Over.VSK", "depth=750:900:2", "interburden=60:30:2", "KavoSFMS"},
        {"RoomPillar_Retreat1_Gob_Over.VSK", "depth=600:700:2", "interburden=100:80:2", "OndarSFMS"},
    };
    for (const auto& c : cases) {
        // Labels any failure inside the loop with the project that produced it.
        SCOPED_TRACE(c.example);
        test::TempDir dir;
        const clitest::RunResult calc = clitest::RunCli(dir, {"calc", Example(c.example), "--json"});
        ASSERT_EQ(calc.exitCode, 0) << calc.err;
        // Two workers compute the cells, and the first cell must still be the project's own.
        const clitest::RunResult map = clitest::RunCli(
            dir, {"map", Example(c.example), "--x", c.x, "--y", c.y, "--jobs", "2", "--json"});
        ASSERT_EQ(map.exitCode, 0) << map.err;
        // calc's JSON is the reference the map cell is compared against.
        const json expected = json::parse(calc.out);
        const json result = json::parse(map.out);
        EXPECT_EQ(result["x"]["name"], "depth");
        EXPECT_EQ(result["y"]["values"].size(), 2u);
        // 2 points on x times 2 on y gives 4 cells; ASSERT guards the indexing below.
        ASSERT_EQ(result["cells"].size(), 4u);
        // Cell 0 is (x FROM, y FROM): depth 750 and interburden 60 for the longwall case.
        const json& own = result["cells"][0];
        EXPECT_EQ(own["status"], "ok");
        // The comparison is of JSON values, so numbers must be equal, not merely close.
        for (const char* key : {"Verdict", c.factors, "CriticalInterburdenDev", "CriticalInterburdenRet",
                                "AllowableStressDev", "AllowableStressRet"})
            EXPECT_EQ(own[key], expected[key]) << key;
        // The cells run row by row: x changes first.
        EXPECT_EQ(result["cells"][1]["x"], result["x"]["values"][1]);
        // Cell 1 pairs the second x value with the first y value, which shows that x changes
        // fastest.
        EXPECT_EQ(result["cells"][1]["y"], result["y"]["values"][0]);
    }
}

// A 3 x 2 map written as CSV, then as XLSX.
TEST(CliMap, CsvAndXlsxHoldOneRowPerCell) {
    test::TempDir dir;
    const std::string csv = dir.file("map.csv");
    const std::string xlsx = dir.file("map.xlsx");
    const std::string project = Example("Longwall_Gob_Over.VSK");
    // crosscut 100:140:3 gives 100, 120 and 140; cmrr 45:55:2 gives 45 and 55; that makes 6 cells.
    const std::vector<std::string> axes = {"--x", "crosscut=100:140:3", "--y", "cmrr=45:55:2"};
    std::vector<std::string> args = {"map", project, "--csv", csv};
    args.insert(args.end(), axes.begin(), axes.end());
    ASSERT_EQ(clitest::RunCli(dir, args).exitCode, 0);
    const std::string text = test::ReadTextFile(csv);
    // Fields that contain commas are quoted. Only the start of the header is compared, so more
    // columns may follow.
    EXPECT_EQ(text.rfind("Crosscut Spacing (ft),CMRR,Status,\"Condition, development\",\"Condition, tailgate "
                         "loading\",\"Multiple-seam stability factor, development loading\",",
                         0),
              0u)
        << text;
    // 120 is the middle crosscut value, which shows that the points are evenly spaced and include
    // both ends; the row pairs it with cmrr 45.
    EXPECT_NE(text.find("\r\n120,45,ok,"), std::string::npos) << text;
    size_t lines = 0;
    // Counts CRLF pairs. Searching again from p + 2 steps over the pair just found.
    for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
    // 7 = the header plus 6 cell rows, so the last row also ends in CRLF.
    EXPECT_EQ(lines, 7u);

    args = {"map", project, "--xlsx", xlsx};
    args.insert(args.end(), axes.begin(), axes.end());
    ASSERT_EQ(clitest::RunCli(dir, args).exitCode, 0);
    // An XLSX file is a ZIP archive, and ZIP archives start with "PK".
    EXPECT_EQ(test::ReadTextFile(xlsx).rfind("PK", 0), 0u);
}

// A metric project: page 1, calc --json, the map's JSON and its CSV give the
// same critical interburden, in metres.
TEST(CliMap, MetricResultsAreInMetresEverywhere) {
    test::TempDir dir;
    const std::string project = Example("Longwall_Gob_Over_Metric.VSK");
    // calc --json gives the base keys in feet and repeats them in the project's units under
    // InProjectUnits.
    const clitest::RunResult calc = clitest::RunCli(dir, {"calc", project, "--json"});
    ASSERT_EQ(calc.exitCode, 0) << calc.err;
    const json result = json::parse(calc.out);
    EXPECT_EQ(result["Units"]["System"], "metric");
    EXPECT_EQ(result["Units"]["Keys"]["CriticalInterburdenDev"], "ft");
    EXPECT_EQ(result["Units"]["InProjectUnits"]["CriticalInterburdenDev"], "m");
    const double metres = result["InProjectUnits"]["CriticalInterburdenDev"][0].get<double>();
    // Converting the feet value with 3.280839895013123 ft per metre must give the metre value to
    // within 1e-5.
    EXPECT_NEAR(metres, result["CriticalInterburdenDev"][0].get<double>() / 3.280839895013123, 1e-5);
    // Printed as page 1 prints it, with "." whatever the test's locale.
    char number[32];
    // std::to_chars ignores the locale, so fixed format with one decimal always prints "." as the
    // separator.
    const std::string printed =
        std::string(number,
                    std::to_chars(number, number + sizeof number, metres, std::chars_format::fixed, 1).ptr) +
        " (m)";
    // The page text at index 1 must contain the label, its twelve dots and the number in metres.
    EXPECT_NE(result["Pages"][1].get<std::string>().find(std::string("Critical Interburden for Development") +
                                                         "............" + printed),
              std::string::npos)
        << printed;

    // The project's own values as the map's first cell.
    const std::string csv = dir.file("map.csv");
    // 250 m and 18.3 m are the first points of the axes, so cell 0 is the project itself, and the
    // exact equality checked below depends on that.
    const std::vector<std::string> axes = {"--x", "depth=250:260:2", "--y", "interburden=18.3:20:2"};
    std::vector<std::string> args = {"map", project, "--json"};
    args.insert(args.end(), axes.begin(), axes.end());
    const clitest::RunResult map = clitest::RunCli(dir, args);
    ASSERT_EQ(map.exitCode, 0) << map.err;
    const json cells = json::parse(map.out);
    // The map's JSON names metres as its length unit for a metric project.
    EXPECT_EQ(cells["Units"]["Length"], "m");
    // Cell 0's metre value must equal calc's value exactly.
    EXPECT_EQ(cells["cells"][0]["InProjectUnits"]["CriticalInterburdenDev"][0], metres);
    // The same axes again, this time written to CSV instead of stdout.
    args = {"map", project, "--csv", csv};
    args.insert(args.end(), axes.begin(), axes.end());
    ASSERT_EQ(clitest::RunCli(dir, args).exitCode, 0);
    const std::string text = test::ReadTextFile(csv);
    // The CSV column carries "(m)" in its quoted header.
    EXPECT_NE(text.find("\"Critical interburden, development (m)\""), std::string::npos);
    // json::dump prints the number as the map's JSON does, so the CSV must use the same digits.
    EXPECT_NE(text.find(json(metres).dump()), std::string::npos) << text;
}

// Every case exits with 2, names the problem on stderr and prints nothing on stdout.
TEST(CliMap, BadUsageExitsWithTwo) {
    const std::string project = Example("Longwall_Gob_Over.VSK");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--x", "depth=400:800:3"}, "usage:"},
        {{"--x", "width=400:800:3", "--y", "cmrr=40:60:3"}, "unknown input 'width'"},
        {{"--x", "depth=400:800:1", "--y", "cmrr=40:60:3"}, "at least 2 points"},
        {{"--x", "depth=400:800:3", "--y", "depth=500:600:2"}, "different inputs"},
        {{"--x", "depth=400:800", "--y", "cmrr=40:60:3"}, "NAME=FROM:TO:COUNT"},
        {{"--x", "depth=deep:800:3", "--y", "cmrr=40:60:3"}, "must be numbers"},
        {{"--x", "depth=400:800:3", "--y", "cmrr=40:60:3", "--jobs", "0"}, "--jobs"},
        {{"--x", "depth=400:800:3", "--y", "cmrr=40:60:3", "--json", "--csv", "out.csv"}, "usage:"},
        // 10^8 cells are refused at once, naming the limit.
        {{"--x", "depth=500:1000:10000", "--y", "interburden=30:120:10000"}, "at most 1000000 can be"},
        // The roof rating check of a calculation refuses every cell.
        {{"--x", "cmrr=5:10:2", "--y", "depth=500:600:2"}, "refuse every cell: Check Vesk Parameters."},
    };
    // The cases cover: a missing --y; two axes on one input; a spec without COUNT; a non-numeric
    // bound; zero jobs; --json together with --csv; 10000 x 10000 = 10^8 cells, over the 1000000
    // limit; and a roof rating range that every cell refuses.
    for (const auto& c : cases) {
        test::TempDir dir;
        std::vector<std::string> args = {"map", project};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const clitest::RunResult r = clitest::RunCli(dir, args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        // Each message only needs to appear somewhere in stderr.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// An output that cannot be written, or that is the project itself, is
// refused before the first cell; the project is kept.
TEST(CliMap, OutputTargetIsCheckedBeforeAnyCell) {
    // The project is a copy inside the temporary folder, so the test can check after each case
    // that no command wrote to it.
    test::TempDir dir;
    const std::string project = dir.file("p.VSK");
    test::WriteTextFile(project, test::ReadTextFile(Example("Longwall_Gob_Over.VSK")));
    // A plain file named "a file", so that any path beneath it fails with "Not a directory".
    test::WriteTextFile(dir.file("a file"), "x");
    const struct {
        std::string command;
        std::string option;
        std::string target;
        int exitCode;
        const char* message;
    } cases[] = {
        {"map", "--csv", dir.file("no/such/folder/map.csv"), 1, "No such file or directory"},
        {"map", "--xlsx", dir.file("a file/map.xlsx"), 1, "Not a directory"},
        {"map", "--csv", dir.path().string(), 1, "is a folder"},
        {"map", "--csv", project, 2, "is the project being read"},
        {"graph", "--csv", project, 2, "is the project being read"},
        {"graph", "--xlsx", dir.file("no/g.xlsx"), 1, "No such file or directory"},
        {"convert", "-o", project, 2, "is the project being read"},
        {"export-kavo", "-o", project, 2, "is the project being read"},
    };
    // System errors exit with 1 and carry the operating system's message; an output path equal to
    // the project exits with 2. Both are checked across map, graph, convert and export-kavo.
    for (const auto& c : cases) {
        std::vector<std::string> args = {c.command, project, c.option, c.target};
        // A 30 x 30 map of 900 cells. The check on "cells done" below shows that the refusal came
        // before any cell ran.
        if (c.command == "map")
            args.insert(args.end(), {"--x", "depth=600:1100:30", "--y", "interburden=40:120:30"});
        // Each command gets its other required options, so the output target is the only thing
        // wrong.
        if (c.command == "graph") args.insert(args.end(), {"--kind", "2"});
        if (c.command == "convert") args.insert(args.end(), {"--to", "metric"});
        const clitest::RunResult r = clitest::RunCli(dir, args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.command << " " << c.target << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("cells done"), std::string::npos);
        EXPECT_EQ(r.out, "");
        // The project's bytes must still match the example after every case, including those whose
        // target is the project itself.
        EXPECT_EQ(test::ReadTextFile(project), test::ReadTextFile(Example("Longwall_Gob_Over.VSK")));
    }
}

// The arguments are valid but no cell can be solved: the JSON of all 4 cells is still printed, and
// the exit code is 1, not 2.
TEST(CliMap, EveryCellFailingExitsWithOneAfterPrintingTheMap) {
    test::TempDir dir;
    // Entry centres a tenth of a foot wider than the 18 ft entries pass the
    // dialog's check but leave pillars the solver cannot converge on.
    const clitest::RunResult r =
        clitest::RunCli(dir, {"map", Example("Longwall_Gob_Over.VSK"), "--x", "entry-centers=18.1:18.1:2",
                              "--y", "interburden=60:70:2", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    // The summary on stderr repeats the solver's message.
    EXPECT_NE(r.err.find("every cell failed: Error in Solution Module"), std::string::npos) << r.err;
    const json result = json::parse(r.out);
    ASSERT_EQ(result["cells"].size(), 4u);
    // The last cell's status carries the solver's message instead of "ok".
    EXPECT_NE(result["cells"][3]["status"].get<std::string>().find("Error in Solution Module"),
              std::string::npos);
    // A failed cell has no Verdict key at all.
    EXPECT_FALSE(result["cells"][3].contains("Verdict"));
}

}  // namespace
}  // namespace vesk
