// End-to-end runs of "vesk-cli echo".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"

namespace vesk::clitest {
namespace {

// Compares the whole echo page of a metric retreat project line by line. Only the first line is
// left out of the comparison: it is checked to start with the build banner and then dropped,
// because the rest of that line is not fixed by the test.
TEST(CliEcho, PrintsTheInputEchoPage) {
    test::TempDir dir;
    // A retreat project in metric units, written the way the program saves it.
    const std::string path = CopyFixture(dir, "retreat_metric_mains.VSK", "mains.VSK");

    // The echo command gets exactly one argument, the path of the copied project, and the expected
    // page repeats that same path.
    const RunResult run = RunCli(dir, {"echo", path});
    // Streaming run.err into the failure message means a nonzero exit shows the tool's own
    // complaint.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A successful echo writes nothing at all to stderr, not even warnings.
    EXPECT_EQ(run.err, "");
    const std::string& page = run.out;
    // rfind with start position 0 can only match at offset 0, so this is a prefix test. ASSERT
    // stops the test here so the substr below never runs on a page without the banner.
    ASSERT_EQ(page.rfind("Vesk module build: ", 0), 0u) << page;
    // Skips the banner line together with its two-character CRLF, so the comparison starts at
    // "Project File:".
    const std::string body = page.substr(page.find("\r\n") + 2);
    // Numbers appear as the project stores them, e.g. the strength keeps every digit of
    // 6.20528317809783. Each section ends with an empty line, and the page ends with two empty
    // lines, so a missing or extra line end fails the test.
    EXPECT_EQ(body, CrLfLines({
                        "Project File: " + path,
                        "Input Units:  (m) (MPa)",
                        "",
                        "[PROJECT TITLE]",
                        "Mains, 2nd panel",
                        "",
                        "[PROJECT DESCRIPTION]",
                        "Retreat under the old mains",
                        "",
                        "[MULTIPLE SEAM PARAMETERS]",
                        "Active Seam Mining Mode.......Ondar",
                        "Previous Mining...............Gob Solid Layout",
                        "Vertical Position.............Active OVER Previous",
                        "Interburden Thickness.........13.7 (m)",
                        "",
                        "[PREVIOUS SEAM PARAMETERS]",
                        "Seam Thickness....................................1.8 (m)",
                        "Width of Gob......................................150 (m)",
                        "Age of Workings...................................20 years",
                        "",
                        "[ACTIVE SEAM PARAMETERS]",
                        "CMRR..............................................55",
                        "",
                        "[Ondar DATA]",
                        "Entry Height......................................2.4 (m)",
                        "Depth of Cover....................................300 (m)",
                        "Crosscut Angle....................................90 (deg)",
                        "Entry Width.......................................6 (m)",
                        "Number of Entries.................................2",
                        "Crosscut Spacing..................................24.4 (m)",
                        "Center to Center Distance #1......................24.4 (m)",
                        "",
                        "[Ondar DEFAULT PARAMETERS]",
                        "In Situ Coal Strength.............................6.20528317809783 (MPa)",
                        "Unit Weight of Overburden.........................25.446482633743 (kN/m3)",
                        "Breadth of AMZ....................................45.72 (m)",
                        "AMZ set automatically",
                        "Pressure Arch Factor...................................0.86",
                        "Pressure Arch Factor set automatically",
                        "",
                        "[Ondar RETREAT MINING PARAMETERS]",
                        "Loading Condition..................ONE ACTIVE RETREAT SECTION",
                        "[Active Gob]",
                        "Extent of Active Gob...................................150 (m)",
                        "Abutment Angle of Active Gob...........................21 (deg)",
                        "Leave pillar Row 'A' in place..........................no",
                        "Leave pillar Row 'B' in place..........................yes",
                        "",
                        "",
                    }));
}

// A file that cannot be read, or that is refused, exits with 1 and writes nothing to stdout. A
// wrong number of paths is a usage error and exits with 2.
TEST(CliEcho, ReportsErrorsAndBadUsage) {
    test::TempDir dir;
    // dir.file only names a path inside the temporary folder; nothing is written there, so the
    // read fails.
    const RunResult missing = RunCli(dir, {"echo", dir.file("none.VSK")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    // The message must name the file that was asked for.
    EXPECT_NE(missing.err.find("none.VSK"), std::string::npos) << missing.err;

    const std::string wrongTag = dir.file("wrong.VSK");
    // Writing a real file that has a different first line makes the refusal come from the tag
    // check rather than from a failed open.
    test::WriteTextFile(wrongTag, "VESK_103\r\n 0 \r\n");
    const RunResult refused = RunCli(dir, {"echo", wrongTag});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    // The tag refusal is reported as "Invalid File Type" on stderr.
    EXPECT_NE(refused.err.find("Invalid File Type"), std::string::npos) << refused.err;

    // Both no path and two paths exit with 2.
    EXPECT_EQ(RunCli(dir, {"echo"}).exitCode, 2);
    EXPECT_EQ(RunCli(dir, {"echo", "a.VSK", "b.VSK"}).exitCode, 2);
}

}  // namespace
}  // namespace vesk::clitest
