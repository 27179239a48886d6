#pragma once
// Test helpers shared by the studies' tests: a project opened as the batch
// program opens one, and a study's results against the calculation's own.
#include <gtest/gtest.h>

#include <string>

#include "analysis/design_map_cell.h"
#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "project/data_folders.h"
#include "project/project_file.h"
#include "project/startup.h"
#include "support/test_support.h"

namespace vesk {

// A workspace with a project opened as the batch program opens one: the
// settings of a first start, solver files in the session's folder.
struct OpenedProject {
    RecordingUserInterface ui;
    Workspace ws{ui};
    test::TempDir dir;

    explicit OpenedProject(const std::string& file) {
        const std::string folder = dir.path().string() + "/";
        ws.Paths = PrepareDataFolders(test::BinaryDir().string() + "/", folder, folder);
        ws.Options.CopyExampleFiles = 0;
        StartUpSettings(ws);
        ws.Options.iOptDir = 1;
        FileNew(ws, true, true);
        ws.Header.ProjectFileName = file;
        opened = FileOpen(ws);
        ui.messages.clear();
    }
    bool opened = false;
};

inline std::string Example(const std::string& name) {
    return (test::ExamplesDir() / name).string();
}

// The results a map keeps, compared field by field with the calculation's own.
inline void ExpectSameResults(const DesignMapCell& cell, const Workspace& ws, const std::string& where) {
    SCOPED_TRACE(where);
    const InteractionResults& a = cell.Interaction;
    const InteractionResults& b = ws.Interaction;
    for (size_t i = 1; i <= 2; ++i) {
        EXPECT_EQ(a.CriticalInterburdenDev[i], b.CriticalInterburdenDev[i]);
        EXPECT_EQ(a.CriticalInterburdenRet[i], b.CriticalInterburdenRet[i]);
        EXPECT_EQ(a.AllowableStressDev[i], b.AllowableStressDev[i]);
        EXPECT_EQ(a.AllowableStressRet[i], b.AllowableStressRet[i]);
    }
    EXPECT_EQ(a.DevelopmentVerdict, b.DevelopmentVerdict);
    EXPECT_EQ(a.SecondCaseVerdict, b.SecondCaseVerdict);
    if (ws.VeskWork.ActiveMiningMode == 1) {
        EXPECT_EQ(cell.OndarSFMS[1], ws.Ondar.OndarSFMS[1]);
        EXPECT_EQ(cell.OndarSFMS[2], ws.Ondar.OndarSFMS[2]);
        EXPECT_EQ(a.SuggestedSFRet, b.SuggestedSFRet);
        EXPECT_EQ(a.MinOndarSFMS, b.MinOndarSFMS);
    } else {
        for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(cell.KavoSFMS[i], ws.Kavo.KavoSFMS[i]) << "KavoSFMS " << i;
        EXPECT_EQ(a.SuggestedSFTailgate, b.SuggestedSFTailgate);
    }
}

}  // namespace vesk
