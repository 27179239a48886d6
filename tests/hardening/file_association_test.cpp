// "Create File Association": the files written under the user's data folder,
// the desktop tools started with their argument lists, and the report.
#include "project/file_association.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vesk {
namespace {

// Each case is an XDG_DATA_HOME value, a HOME value and the expected result. A trailing slash is
// dropped. An unset, empty or relative XDG value falls back to HOME plus /.local/share, and no
// usable HOME gives "".
TEST(FileAssociation, UserDataHomeFollowsTheXdgRules) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data/share", "/home/u", "/data/share"},
        {"/data/share/", "/home/u", "/data/share"},
        {nullptr, "/home/u", "/home/u/.local/share"},
        {"", "/home/u/", "/home/u/.local/share"},
        {"relative/share", "/home/u", "/home/u/.local/share"},  // relative values are ignored
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        // The message shows both inputs, printing "(unset)" for a null pointer.
        EXPECT_EQ(UserDataHome(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

TEST(FileAssociation, PlanWritesTheTypeAndEntryAndRunsTheDesktopTools) {
    const FileAssociationPlan plan = PlanFileAssociation("/home/u/.local/share", "/opt/vesk/bin/vesk", "VSK");
    // The mime package comes first and the desktop entry second; the checks below depend on that
    // order.
    ASSERT_EQ(plan.Files.size(), 2u);
    EXPECT_EQ(plan.Files[0].Path, "/home/u/.local/share/mime/packages/vesk-project.xml");
    EXPECT_EQ(plan.Files[1].Path, "/home/u/.local/share/applications/vesk.desktop");

    const std::string& xml = plan.Files[0].Text;
    EXPECT_NE(xml.find("<mime-type type=\"application/x-vesk-project\">"), std::string::npos);
    // The extension is registered in upper and lower case, each as a case-sensitive glob.
    EXPECT_NE(xml.find("<glob pattern=\"*.VSK\" case-sensitive=\"true\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<glob pattern=\"*.vsk\" case-sensitive=\"true\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<icon name=\"application-x-vesk-project\"/>"), std::string::npos);

    const std::string& entry = plan.Files[1].Text;
    // rfind from position 0 returns 0 only when the text starts with the header.
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_NE(entry.find("\nExec=/opt/vesk/bin/vesk %f\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-vesk-project;\n"), std::string::npos);

    // The tools come in a fixed order: the mime database, then the desktop database, then the
    // default handler.
    ASSERT_EQ(plan.Tools.size(), 3u);
    EXPECT_EQ(plan.Tools[0].Program, "update-mime-database");
    EXPECT_EQ(plan.Tools[0].Arguments, std::vector<std::string>{"/home/u/.local/share/mime"});
    EXPECT_EQ(plan.Tools[1].Program, "update-desktop-database");
    EXPECT_EQ(plan.Tools[1].Arguments, std::vector<std::string>{"/home/u/.local/share/applications"});
    EXPECT_EQ(plan.Tools[2].Program, "xdg-mime");
    EXPECT_EQ(plan.Tools[2].Arguments,
              (std::vector<std::string>{"default", "vesk.desktop", "application/x-vesk-project"}));
}

TEST(FileAssociation, OwnExtensionAndUnusualProgramPaths) {
    // "Prj" is registered as both *.PRJ and *.prj, and *.VSK stays registered too.
    const std::string xml = ProjectMimeTypeXml("Prj");
    EXPECT_NE(xml.find("\"*.PRJ\""), std::string::npos);
    EXPECT_NE(xml.find("\"*.prj\""), std::string::npos);
    EXPECT_NE(xml.find("\"*.VSK\""), std::string::npos);

    // The Exec line quotes a path with blanks and escapes what stays special
    // inside quotes; a "%" is doubled so that it is no field code.
    const struct {
        // Each C++ literal halves its backslashes. "\\\\$" expects \\$ in the file, and the eight
        // backslashes expect four.
        const char* program;
        const char* exec;
    } cases[] = {
        {"/opt/my tools/vesk", "Exec=\"/opt/my tools/vesk\" %f"},
        {"/opt/a$b/vesk", "Exec=\"/opt/a\\\\$b/vesk\" %f"},
        {"/opt/a\\b/vesk", "Exec=\"/opt/a\\\\\\\\b/vesk\" %f"},
        {"/opt/100%/vesk", "Exec=/opt/100%%/vesk %f"},
    };
    for (const auto& c : cases)
        EXPECT_NE(DesktopEntryText(c.program).find(c.exec), std::string::npos) << c.program;
}

TEST(FileAssociation, ApplyWritesTheFilesRunsEachToolAndReports) {
    test::TempDir dir;
    const std::string home = dir.file("share");
    const FileAssociationPlan plan = PlanFileAssociation(home, "/usr/bin/vesk", "VSK");

    std::vector<ToolCall> started;
    bool ok = false;
    // The callback stands in for starting a tool: it records each call and returns 0 as its exit
    // status. The result flag comes back through ok.
    std::string report = ApplyFileAssociation(
        plan,
        [&](const ToolCall& call) {
            started.push_back(call);
            return 0;
        },
        ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(test::ReadTextFile(home + "/mime/packages/vesk-project.xml"), plan.Files[0].Text);
    EXPECT_EQ(test::ReadTextFile(home + "/applications/vesk.desktop"), plan.Files[1].Text);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[2].Arguments, plan.Tools[2].Arguments);
    EXPECT_NE(report.find("Wrote " + home + "/applications/vesk.desktop\n"), std::string::npos);
    EXPECT_NE(report.find("Ran xdg-mime default vesk.desktop application/x-vesk-project\n"),
              std::string::npos);
    EXPECT_NE(report.find("now open with Vesk"), std::string::npos);

    // A tool that is missing or fails is named in the report.
    report = ApplyFileAssociation(
        plan, [](const ToolCall& call) { return call.Program == "xdg-mime" ? -1 : 2; }, ok);
    // The callback returns -1 for xdg-mime, meaning it could not be started, and 2 for the others,
    // meaning they exited with code 2. The report words these two cases differently.
    EXPECT_FALSE(ok);
    EXPECT_NE(report.find("Failed (exit code 2): update-mime-database " + home + "/mime\n"),
              std::string::npos);
    EXPECT_NE(report.find("Could not start xdg-mime"), std::string::npos);
    EXPECT_NE(report.find("File association incomplete"), std::string::npos);

    // A data folder that cannot be made: no tool runs.
    test::WriteTextFile(dir.file("file"), "");
    // Cleared so that the check below sees only the calls of this run.
    started.clear();
    report = ApplyFileAssociation(
        PlanFileAssociation(dir.file("file"), "/usr/bin/vesk", "VSK"),
        [&](const ToolCall& call) {
            started.push_back(call);
            return 0;
        },
        ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(started.empty());
    EXPECT_NE(report.find("File association not created"), std::string::npos);

    // No data folder at all: nothing is written anywhere.
    const FileAssociationPlan nowhere =
        PlanFileAssociation(UserDataHome(nullptr, nullptr), "/usr/bin/vesk", "VSK");
    // UserDataHome gives "" here, and an empty data home plans no files and no tools.
    EXPECT_TRUE(nowhere.Files.empty() && nowhere.Tools.empty());
    report = ApplyFileAssociation(
        nowhere,
        [&](const ToolCall& call) {
            started.push_back(call);
            return 0;
        },
        ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(started.empty());
    // find is case-sensitive; this run reports the lower-case "file association not created".
    EXPECT_NE(report.find("file association not created"), std::string::npos);
}

TEST(FileAssociation, SpawnToolStartsAProgramByItsArgumentList) {
    // SpawnTool returns the program's exit code.
    EXPECT_EQ(SpawnTool({"sh", {"-c", "exit 3"}}), 3);
    // The whole string reaches true as one argument, so "exit 4" never runs.
    EXPECT_EQ(SpawnTool({"true", {"a b; exit 4"}}), 0);  // one argument, not a command line
    // -1 means the program could not be started.
    EXPECT_EQ(SpawnTool({"no-such-tool-of-vesk", {}}), -1);
}

}  // namespace
}  // namespace vesk
