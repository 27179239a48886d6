/*
 * Runs the design-graph sweeps from the menu entry on a bundled example project and checks what
 * they leave behind. That covers the progress text, the graph table, the stored and working
 * inputs, and the workspace after a cancel or a refused input. Each test opens the example through
 * the fixture's Open before calling RunGraphFromMenu.
 */
#include "analysis/parameter_sweep.h"

#include <gtest/gtest.h>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "project/data_folders.h"
#include "project/project_file.h"
#include "project/startup.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// Cancels the sweep once it has shown `steps` step lines.
class CancellingUi : public RecordingUserInterface {
public:
    int steps = 0;
    bool cancelRequested() override {
        int shown = 0;
        // Counts every "Step=" in the progress text so far. With steps left at 0 the first poll
        // cancels; with 2, the first poll after the second step line does.
        for (size_t p = progress.find("Step="); p != std::string::npos; p = progress.find("Step=", p + 1))
            ++shown;
        return shown >= steps;
    }
};

class ParameterSweepTest : public ::testing::Test {
protected:
    void Open(Workspace& ws, const std::string& example) {
        // Program data comes from the build folder, and the other two folders point at the test's
        // temporary folder.
        ws.Paths = PrepareDataFolders(test::BinaryDir().string() + "/", dir.path().string() + "/",
                                      dir.path().string() + "/");
        StartUpSettings(ws);
        FileNew(ws, true, true);
        // Set after FileNew, because FileOpen opens the file named in the header. An ASSERT in
        // this helper returns only from Open, not from the calling test.
        ws.Header.ProjectFileName = (test::ExamplesDir() / example).string();
        ASSERT_TRUE(FileOpen(ws));
    }
    test::TempDir dir;
};

TEST_F(ParameterSweepTest, SweepShowsStepsAndLeavesTheStoredProjectAlone) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    Open(ws, "Longwall_Gob_Over.VSK");
    const KavoParams stored = ws.KavoInput;
    const KavoParams working = ws.KavoWork;
    // Menu entry 3 sweeps crosscut spacing, as its progress heading shows.
    const GraphRunResult r = RunGraphFromMenu(ws, 3);
    ASSERT_TRUE(r.ok()) << r.Error;
    EXPECT_NE(ui.progress.find("\r\nSolving for Crosscut Spacing...\r\nStep="), std::string::npos);
    EXPECT_EQ(ws.Graph.GraphSeriesCount, 2);
    EXPECT_EQ(ws.Graph.GraphPointCount, 6);
    EXPECT_EQ(ws.KavoInput, stored);
    // The sweep ran on the working copies and put them back.
    EXPECT_EQ(ws.KavoWork, working);
    // The sixth and last point lies at 150% of the project's crosscut spacing.
    EXPECT_FLOAT_EQ(ws.Graph.GraphTable[6][0], stored.CrosscutSpacing * 1.5f);
    EXPECT_EQ(ws.Graph.SeriesNames[1], "Tailgate Loading");
}

TEST_F(ParameterSweepTest, CancelledSweepLeavesNoGraph) {
    CancellingUi ui;
    ui.steps = 2;
    Workspace ws(ui);
    Open(ws, "Longwall_Gob_Over.VSK");
    const GraphRunResult r = RunGraphFromMenu(ws, 0);
    EXPECT_EQ(r.Status, GraphRunStatus::Cancelled);
    EXPECT_EQ(ws.Graph.GraphSeriesCount, 0);
    EXPECT_EQ(ws.Graph.GraphPointCount, 0);
}

TEST_F(ParameterSweepTest, FailedPreparationChangesNothing) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    Open(ws, "Longwall_Gob_Over.VSK");
    ws.VeskInput.ActiveSeamCMRR = 10;  // refused by the multiple-seam input check
    ws.Graph.GraphKind = 5;
    EXPECT_EQ(RunGraphFromMenu(ws, 0).Status, GraphRunStatus::PrepareFailed);
    EXPECT_FALSE(ui.messages.empty());
    // A refused preparation leaves the graph kind that was set before the call.
    EXPECT_EQ(ws.Graph.GraphKind, 5);
}

}  // namespace
}  // namespace vesk
