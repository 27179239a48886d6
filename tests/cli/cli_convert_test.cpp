// End-to-end runs of "vesk-cli convert".
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_runner.h"

namespace vesk::clitest {
namespace {

TEST(CliConvert, MetricToEnglishRoundsEachValueToTwoDecimals) {
    test::TempDir dir;
    // Works on a copy in the temporary folder, so the fixture is never changed.
    const std::string input = CopyFixture(dir, "metric_both_methods.VSK", "m.VSK");
    const std::string output = dir.file("e.VSK");

    const RunResult run = RunCli(dir, {"convert", input, "--to", "english", "-o", output});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A real conversion writes nothing to stderr, in contrast with the note printed when the
    // target system is the one the project already has.
    EXPECT_EQ(run.err, "");
    // The second line is " 0 " in this English output and " 1 " in the metric rewrite in the last
    // test.
    EXPECT_EQ(test::ReadTextFile(output), CrLfLines({"Vesk_103",
                                                     " 0 ",
                                                     "Title",
                                                     "##StartDesc##",
                                                     "##EndDesc##",
                                                     "##Vesk START##",
                                                     " 0 ",
                                                     " 0 ",
                                                     " 0 ",
                                                     "100",
                                                     "5.91",
                                                     "492.13",
                                                     "0",
                                                     "0",
                                                     "0",
                                                     " 0 ",
                                                     "55",
                                                     "20",
                                                     "##Vesk END##",
                                                     "##Kavo START##",
                                                     "6.89",
                                                     "500",
                                                     "820.21",
                                                     "19.69",
                                                     "98.43",
                                                     " 3 ",
                                                     "78.74",
                                                     "102.53",
                                                     "900",
                                                     "21",
                                                     "162",
                                                     "1.3",
                                                     "1.3",
                                                     "1.3",
                                                     "45",
                                                     " 0 ",
                                                     " 0 ",
                                                     "0",
                                                     " 0 ",
                                                     "90",
                                                     "98.43",
                                                     "90",
                                                     "98.43",
                                                     "##Kavo END##",
                                                     "##Ondar START##",
                                                     "7.87",
                                                     "984.25",
                                                     "90",
                                                     "19.69",
                                                     "80.05",
                                                     " 2 ",
                                                     "80.05",
                                                     "900",
                                                     "162",
                                                     "150",
                                                     " 1 ",
                                                     "0.86",
                                                     " 1 ",
                                                     " 1 ",
                                                     "492.13",
                                                     "21",
                                                     "0",
                                                     "21",
                                                     "0",
                                                     "0",
                                                     "0",
                                                     "21",
                                                     "0",
                                                     "0",
                                                     " 0 ",
                                                     " 1 ",
                                                     " 0 ",
                                                     " 0 ",
                                                     "0",
                                                     "0",
                                                     "##Ondar END##"}));

    // And back: the lengths return to their metric values.
    const std::string back = dir.file("back.VSK");
    // Going back multiplies by 0.3048 and rounds again: 6.89 ft gives 2.100072, written as "2.1",
    // and 820.21 ft gives 250.
    ASSERT_EQ(RunCli(dir, {"convert", output, "--to", "metric", "-o", back}).exitCode, 0);
    const std::string text = test::ReadTextFile(back);
    // The run of nine consecutive lines pins both the values and their order; the whole text is
    // printed on failure.
    EXPECT_NE(text.find("\r\n2.1\r\n152.4\r\n250\r\n6\r\n30\r\n 3 \r\n24\r\n31.25\r\n6.21\r\n"),
              std::string::npos)
        << text;
}

// Each malformed command line exits 2 and prints the convert usage: no arguments, no --to, an
// unknown system name, no -o, and an extra argument.
TEST(CliConvert, ErrorsAndUsage) {
    test::TempDir dir;
    const std::string input = CopyFixture(dir, "metric_both_methods.VSK", "m.VSK");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"convert"},
             {"convert", input, "-o", dir.file("x.VSK")},
             {"convert", input, "--to", "imperial", "-o", dir.file("x.VSK")},
             {"convert", input, "--to", "metric"},
             {"convert", input, "--to", "metric", "-o", dir.file("x.VSK"), "extra"}}) {
        const RunResult run = RunCli(dir, args);
        EXPECT_EQ(run.exitCode, 2) << args.size();
        EXPECT_NE(run.err.find("usage: vesk-cli convert"), std::string::npos);
    }

    RunResult run;

    // A missing input file is a run error, so it exits 1 rather than 2.
    run = RunCli(dir, {"convert", dir.file("none.VSK"), "--to", "english", "-o", dir.file("x.VSK")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.err.empty());

    // The header differs from "Vesk_103" only in letter case and is still rejected, so the header
    // check is case-sensitive.
    test::WriteTextFile(dir.file("bad.VSK"), "VESK_103\r\n");
    run = RunCli(dir, {"convert", dir.file("bad.VSK"), "--to", "english", "-o", dir.file("x.VSK")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Invalid File Type"), std::string::npos) << run.err;

    // The output's folder does not exist, so writing fails after the input was read and converted.
    run = RunCli(dir, {"convert", input, "--to", "english", "-o", dir.file("no/folder/x.VSK")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

// Converting to the system the project already has writes it back unchanged:
// an older file comes out as "Vesk_103" with every value as it was read.
TEST(CliConvert, SameSystemRewritesTheProjectUnchanged) {
    // When the project is already in the target system, values are written as read, with no
    // two-decimal rounding: "1E-05", "1.234568E+07", "6.205271" and "22.123456789012" come through
    // as they were. The output has every section marker and the full "Vesk_103" layout, though the
    // input lacks them.
    test::TempDir dir;
    // A "Vesk_100" metric project: no section markers, no ExtraSupport, CMRR
    // or age in the multiple-seam part, no arch factor, leave rows or
    // row widths in the retreat part.
    const std::string older = CopyFixture(dir, "vesk_100_metric.VSK", "old.VSK");

    const std::string output = dir.file("new.VSK");
    RunResult run = RunCli(dir, {"convert", older, "--to", "metric", "-o", output});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The note goes to stderr while the exit code stays 0 and the file is still written.
    EXPECT_NE(run.err.find("already in metric units"), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadTextFile(output), CrLfLines({"Vesk_103",
                                                     " 1 ",
                                                     " Old, metric",
                                                     "##StartDesc##",
                                                     "a, b",
                                                     "##EndDesc##",
                                                     "##Vesk START##",
                                                     " 1 ",
                                                     " 0 ",
                                                     " 1 ",
                                                     "5.97",
                                                     "0.1",
                                                     "1E-05",
                                                     "1.234568E+07",
                                                     "0",
                                                     "0",
                                                     " 0 ",
                                                     "45",
                                                     "10",
                                                     "##Vesk END##",
                                                     "##Kavo START##",
                                                     "2.1",
                                                     "152.4",
                                                     "250",
                                                     "6",
                                                     "30",
                                                     " 2 ",
                                                     "24.5",
                                                     "6.205271",
                                                     "21",
                                                     "25.44648",
                                                     "1.3",
                                                     "1.3",
                                                     "1.3",
                                                     "45",
                                                     " 0 ",
                                                     " 0 ",
                                                     "0",
                                                     " 0 ",
                                                     "90",
                                                     "30.123",
                                                     "##Kavo END##",
                                                     "##Ondar START##",
                                                     "2.25",
                                                     "300.5",
                                                     "75",
                                                     "5.5",
                                                     "24",
                                                     " 3 ",
                                                     "20",
                                                     "22.123456789012",
                                                     "6.2",
                                                     "25.4",
                                                     "100",
                                                     " 0 ",
                                                     "0",
                                                     " 1 ",
                                                     " 2 ",
                                                     "50",
                                                     "21",
                                                     "60",
                                                     "22",
                                                     "15",
                                                     "1.5",
                                                     "0",
                                                     "21",
                                                     "0",
                                                     "0",
                                                     " 0 ",
                                                     " 0 ",
                                                     " 0 ",
                                                     " 0 ",
                                                     "0",
                                                     "0",
                                                     "##Ondar END##"}));

    // Written once more, the file does not change.
    const std::string again = dir.file("again.VSK");
    // Converting the program's own "Vesk_103" output a second time gives the same bytes, so
    // reading and writing that format lose nothing.
    ASSERT_EQ(RunCli(dir, {"convert", output, "--to", "metric", "-o", again}).exitCode, 0);
    EXPECT_EQ(test::ReadTextFile(again), test::ReadTextFile(output));
}

}  // namespace
}  // namespace vesk::clitest
