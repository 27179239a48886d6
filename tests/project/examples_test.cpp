/*
 * Opens each .VSK file in the examples folder and expects no messages, format version 53 and a
 * title. It then formats the loaded header and records again and compares the result byte for byte
 * with the file. Tags for mining mode, previous mining, vertical position, unit system and retreat
 * loading condition are collected in a set, and every required tag must appear by the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "project/project_file.h"
#include "project/project_file_format.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// Every example opens cleanly, is written in the current layout (saving it
// again gives the same bytes), and together they cover both methods, both
// previous-mining layouts, both vertical positions, both unit systems and
// every retreat loading condition.
TEST(Examples, OpenCleanlyAndCoverTheLayouts) {
    std::set<std::string> seen;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::ExamplesDir())) {
        // Files with any other extension in the folder are skipped and not counted.
        if (entry.path().extension() != ".VSK") continue;
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);
        ++count;
        RecordingUserInterface ui;
        Workspace ws(ui);
        ws.State.ProjectSaved = ByteTrue;
        ws.Header.ProjectFileName = path;
        ASSERT_TRUE(FileOpen(ws));
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(ws.State.FileFormatVersion, 53);
        EXPECT_FALSE(ws.Header.ProjectTitle.empty());

        ProjectFileContents contents;
        contents.UnitSystem = ws.Header.UnitSystem;
        contents.ProjectTitle = ws.Header.ProjectTitle;
        contents.ProjectDescription = ws.Header.ProjectDescription;
        // The three loaded input records are put back in the order ProjectRecords takes them, so
        // the formatted text can equal the file.
        contents.Records = ProjectRecords{ws.VeskInput, ws.KavoInput, ws.OndarInput};
        EXPECT_EQ(FormatProjectFile(contents), test::ReadTextFile(path));

        const VeskParams& v = ws.VeskInput;
        // Each tag depends on a zero versus nonzero code; the loading condition is tagged only for
        // retreat projects, where the mode is 1.
        seen.insert(v.ActiveMiningMode == 0 ? "longwall" : "retreat");
        seen.insert(v.PreviousMining == 0 ? "gob" : "remnant");
        seen.insert(v.VerticalPosition == 0 ? "over" : "under");
        seen.insert(ws.Header.UnitSystem == 0 ? "english" : "metric");
        if (v.ActiveMiningMode == 1)
            seen.insert("condition " + std::to_string(ws.OndarInput.LoadingCondition));
        EXPECT_GT(v.InterburdenThickness, 0.0f);
    }
    // At least six examples and one named file are required, so an empty or wrong folder cannot
    // pass by skipping the loop.
    EXPECT_GE(count, 6);
    EXPECT_TRUE(std::filesystem::exists(test::ExamplesDir() / "Longwall_Gob_Over.VSK"));
    for (const char* needed : {"longwall", "retreat", "gob", "remnant", "over", "under", "english", "metric",
                               "condition 1", "condition 2", "condition 3"}) {
        EXPECT_TRUE(seen.count(needed)) << needed;
    }
}

}  // namespace
}  // namespace vesk
