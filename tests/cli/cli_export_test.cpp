// End-to-end runs of "vesk-cli export-kavo" and "export-ondar".
#include <gtest/gtest.h>

#include "cli_runner.h"

namespace vesk::clitest {
namespace {

// Exports the longwall inputs of a project that holds data for both methods, then compares every
// line of the file. Values are written with fewer digits than in the retreat export of the same
// project: the strength is 6.205283 here but 6.20528317809783 there.
TEST(CliExport, LongwallInputsOfAProject) {
    test::TempDir dir;
    const std::string input = CopyFixture(dir, "metric_both_methods.VSK", "m.VSK");
    // The output is named with -o inside the temporary folder, and is read back from that same
    // path.
    const std::string output = dir.file("Vesk2Kavo.KVO");
    const RunResult run = RunCli(dir, {"export-kavo", input, "-o", output});
    // ASSERT, because reading and comparing the file only makes sense once the export has
    // succeeded.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The whole file is compared, so any change in field order, spacing such as " 3 ", or number
    // formatting fails the test.
    EXPECT_EQ(test::ReadTextFile(output), CrLfLines({"Kavo_500",
                                                     " 1 ",
                                                     "Kavo Input generated from Vesk",
                                                     "Kavo Input generated from Vesk",
                                                     "##EndDesc##",
                                                     "2.1",
                                                     "152.4",
                                                     "250",
                                                     "6",
                                                     "30",
                                                     " 3 ",
                                                     "24",
                                                     "31.25",
                                                     "6.205283",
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
                                                     "30",
                                                     "90",
                                                     "30"}));
}

// Exports the retreat inputs of the same project. --date fixes the date that ends the description
// line, so the whole file can be compared exactly.
TEST(CliExport, RetreatInputsOfAProject) {
    test::TempDir dir;
    const std::string input = CopyFixture(dir, "metric_both_methods.VSK", "m.VSK");
    const std::string output = dir.file("Vesk2Ondar.ODR");
    // The date is passed as plain text; this test only shows that it is copied into the file.
    const RunResult run = RunCli(dir, {"export-ondar", input, "-o", output, "--date", "2026-12-11"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The date follows "generated from Vesk" with no separator, giving "Ondar Input generated from
    // Vesk2026-12-11". The file also has a "##StartDesc##" marker that the Kavo export lacks.
    EXPECT_EQ(test::ReadTextFile(output), CrLfLines({"Ondar_602",
                                                     " 1 ",
                                                     "Ondar Input generated from Vesk",
                                                     "##StartDesc##",
                                                     "Ondar Input generated from Vesk2026-12-11",
                                                     "##EndDesc##",
                                                     "2.4",
                                                     "300",
                                                     "90",
                                                     "6",
                                                     "24.4",
                                                     " 2 ",
                                                     "24.4",
                                                     "6.20528317809783",
                                                     "25.446482633743",
                                                     "45.72",
                                                     " 1 ",
                                                     " 1 ",
                                                     " 1 ",
                                                     " 1 ",
                                                     "0.86",
                                                     "150",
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
                                                     "0"}));

    // Without --date the line carries today's date right after the text.
    ASSERT_EQ(RunCli(dir, {"export-ondar", input, "-o", output}).exitCode, 0);
    // The second run writes to the same output path, so this reads the dateless export, which
    // replaces the first file.
    const std::string text = test::ReadTextFile(output);
    // The description text must still start a line.
    EXPECT_NE(text.find("\r\nOndar Input generated from Vesk"), std::string::npos);
    // The date itself changes from day to day, so only the shape is checked: the text must not end
    // in a single space followed directly by the line end.
    EXPECT_EQ(text.find("\r\nOndar Input generated from Vesk \r\n"), std::string::npos);
}

// Missing or unknown arguments exit with 2; a project that cannot be read or an output that cannot
// be written exits with 1.
TEST(CliExport, ErrorsAndUsage) {
    test::TempDir dir;
    const std::string input = CopyFixture(dir, "metric_both_methods.VSK", "m.VSK");
    // Without -o there is no output path, which is a usage error.
    EXPECT_EQ(RunCli(dir, {"export-kavo", input}).exitCode, 2);
    // export-kavo refuses --date even when every other argument is valid.
    EXPECT_EQ(RunCli(dir, {"export-kavo", input, "-o", dir.file("x"), "--date", "1"}).exitCode, 2);
    // No project path at all is also a usage error.
    EXPECT_EQ(RunCli(dir, {"export-ondar"}).exitCode, 2);
    // Valid usage but a project that does not exist is a read failure, so it exits with 1 rather
    // than 2.
    EXPECT_EQ(RunCli(dir, {"export-ondar", dir.file("none.VSK"), "-o", dir.file("x")}).exitCode, 1);
    // An output path under folders that do not exist cannot be opened for writing.
    const RunResult run = RunCli(dir, {"export-kavo", input, "-o", dir.file("no/folder/x.KVO")});
    EXPECT_EQ(run.exitCode, 1);
    // The write failure is reported with the "Error occurred: " prefix.
    EXPECT_NE(run.err.find("Error occurred: "), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vesk::clitest
