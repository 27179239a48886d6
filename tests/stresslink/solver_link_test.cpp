// Where the solver files live, how solver statuses reach the user, and the
// readers of the result files.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "stresslink/solver_files.h"
#include "stresslink/solver_model_builder.h"
#include "stresslink/solver_results.h"
#include "stresslink/solver_run.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// iOptDir 0, 1 and 3 select the app, system temp and user temp folders; 4 and -1 give an empty
// path.
TEST(SolverFilePathTest, FolderByOptionAndBaseNameOfTheProject) {
    RecordingUserInterface ui;
    Workspace ws(ui);
    ws.Paths.AppFolder = "/opt/vesk/bin/";
    ws.Paths.SystemTempFolder = "/tmp/";
    ws.Paths.UserTempFolder = "/home/u/Documents/MyPavex/Temp/";
    ws.Header.ProjectFileName = "/home/u/mines/North.Main.VSK";
    const struct {
        int16_t option;
        const char* path;
    } folders[] = {
        {0, "/opt/vesk/bin/North.in2"},
        {1, "/tmp/North.in2"},
        {2, "/North.in2"},
        {3, "/home/u/Documents/MyPavex/Temp/North.in2"},
        {4, ""},
        {-1, ""},
    };
    for (const auto& f : folders) {
        ws.Options.iOptDir = f.option;
        EXPECT_EQ(SolverFilePath(ws.Options, ws.Paths, ws.Header.ProjectFileName, ".in2"), f.path)
            << "iOptDir " << f.option;
    }

    // The base name is the file name up to its first dot, so "North.Main.VSK" gives "North". A
    // leading dot keeps the whole name, dots in folder names are ignored, and an empty name gives
    // "Untitled".
    const struct {
        const char* projectFile;
        const char* base;
    } names[] = {
        {"/home/u/mines/North.Main.VSK", "North"},
        {"/other/place/North.VSK", "North"},  // same base, same solver files
        {"/home/u/.hidden.VSK", ".hidden.VSK"},
        {"/home/u/no_extension", "no_extension"},
        {"/home/u/dotted.folder/plain", "plain"},
        {"Untitled", "Untitled"},
        {"", "Untitled"},
    };
    for (const auto& n : names) EXPECT_EQ(SolverBaseName(n.projectFile), n.base) << n.projectFile;

    ws.Options.iOptDir = 1;
    ws.Header.ProjectFileName = "Untitled";
    EXPECT_EQ(SolverFilePath(ws.Options, ws.Paths, ws.Header.ProjectFileName, ".vk1"), "/tmp/Untitled.vk1");
}

// Entry points that ignore the path and return a fixed status; useEntryPoint binds them so that
// RunSolver runs without the real library.
int32_t Status0(const char*) {
    return 0;
}
int32_t Status4(const char*) {
    return 4;
}
int32_t Status7(const char*) {
    return 7;
}
int32_t Status12(const char*) {
    return 12;
}
int32_t Status65536(const char*) {
    return 65536;
}

// Only status 0 counts as success. Statuses 4 and 12 each show one message with an empty title,
// and 7 fails silently. 65536 fails as well, so the whole 32-bit status is compared, not its low
// half.
TEST(RunSolverTest, StatusesBecomeTheProgramsMessages) {
    const struct {
        SolverLibrary::EntryPoint entry;
        bool ok;
        const char* message;  // nullptr: none shown
    } cases[] = {
        {Status0, true, nullptr},
        {Status4, false,
         "Error in Solution Module: ReadInput-> Could not read Seam 1 material character codes"},
        {Status12, false, "Error in Solution Module: SOR-> Maximum Number of Iterations Reached"},
        {Status7, false, nullptr},
        // Not a success just because its low 16 bits are 0.
        {Status65536, false, nullptr},
    };
    for (const auto& c : cases) {
        RecordingUserInterface ui;
        Workspace ws(ui);
        ws.Solver.useEntryPoint(c.entry);
        EXPECT_EQ(RunSolver(ws.stressLink(), "/tmp/x.in2", SolverCallerMainMenu), c.ok);
        if (c.message == nullptr) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, c.message);
            EXPECT_EQ(ui.messages[0].title, "");
        }
    }
    // A status with no text (7) gives an empty string, which matches RunSolver showing nothing for
    // it.
    EXPECT_EQ(
        SolverStatusMessage(31),
        "Error in Solution Module: Pillar_Average_Modulus-> Material Code Out of Range in Pillar Average "
        "Modulus Routine");
    EXPECT_EQ(SolverStatusMessage(21),
              "Error in Solution Module: Strain_Safety_Factor-> Material Code Out of Range in Safety Factor "
              "Routine");
    EXPECT_FALSE(SolverStatusMessage(41).empty());
    EXPECT_TRUE(SolverStatusMessage(7).empty());
}

// The entry point bound on first is used by the copy's call, and first reports itself loaded.
TEST(RunSolverTest, CopiesOfTheWorkspaceLibraryShareOneBinding) {
    SolverLibrary first;
    first.useEntryPoint(Status12);
    SolverLibrary copy = first;
    int32_t status = 0;
    std::string error;
    ASSERT_TRUE(copy.call("/tmp/x.in2", status, error));
    EXPECT_EQ(status, 12);
    EXPECT_TRUE(first.loaded());
}

// One test for both, in this order: once loaded, the library stays resident
// in the process and would be found by its name alone (so a repeated run
// checks the absent library only the first time).
TEST(RunSolverTest, TheLibraryIsFoundBesideTheProgramAndItsAbsenceReported) {
    // RTLD_NOLOAD only looks for a library already in the process and loads nothing. A hit takes a
    // reference, which dlclose gives back. When the library is resident, loading it by name would
    // succeed, so the absent-library check is skipped.
    void* resident = dlopen(SolverLibrary::FileName, RTLD_LAZY | RTLD_NOLOAD);
    if (resident != nullptr) dlclose(resident);
    if (resident == nullptr) {
        test::TempDir empty;
        RecordingUserInterface ui;
        Workspace ws(ui);
        // The folder given to the constructor is an empty temporary one, so loading fails and
        // RunSolver reports it.
        ws.Solver = SolverLibrary(empty.path().string() + "/");
        EXPECT_FALSE(RunSolver(ws.stressLink(), "/tmp/x.in2", SolverCallerMainMenu));
        ASSERT_EQ(ui.messages.size(), 1u);
        // rfind with position 0 tests whether the prompt starts with the text; the reason from the
        // loader follows it and varies.
        EXPECT_EQ(
            ui.messages[0].prompt.rfind(
                "Error in Solution Module: the solver library libVeskJirn_v9.so could not be loaded. ", 0),
            0u)
            << ui.messages[0].prompt;
        EXPECT_FALSE(ws.Solver.loaded());
    }
    // The test programs sit beside the solver library in the build's bin folder.
    SolverLibrary library;
    std::string error;
    ASSERT_TRUE(library.load(error)) << error;
    EXPECT_EQ(library.loadedFrom(), (test::BinaryDir() / SolverLibrary::FileName).string());
}

class ResultReaderTest : public ::testing::Test {
protected:
    // Option 1 with this temp folder and base name "Mine" makes the readers look for dir/Mine.*.
    // Three elements 2 wide give profile positions 2, 4 and 6.
    ResultReaderTest() : ws(ui) {
        ws.Options.iOptDir = 1;
        ws.Paths.SystemTempFolder = dir.path().string() + "/";
        ws.Header.ProjectFileName = "/somewhere/Mine.VSK";
        ws.Model.ElementCount = 3;
        ws.Model.ElementWidth = 2;
    }

    // A .dat file of the solver's layout: 32 lines before the element rows.
    static std::string DatFile(int rowsOfSeam2) {
        std::string text = "Mine\n\n";
        for (int line = 3; line <= 32; ++line) text += "header " + std::to_string(line) + "\n";
        auto row = [](int seam, int i) {
            std::string r;
            for (int column = 1; column <= 9; ++column) {
                if (column > 1) r += ", ";
                r += "  " + std::to_string(seam * 100 + i * 10 + column) + ".5";
            }
            return r + "\n";
        };
        for (int i = 1; i <= 3; ++i) text += row(1, i);
        text += "\n";
        for (int i = 1; i <= rowsOfSeam2; ++i) text += row(2, i);
        return text;
    }

    test::TempDir dir;
    RecordingUserInterface ui;
    Workspace ws;
};

TEST_F(ResultReaderTest, CriticalStressesAreTheFirstTwoValues) {
    // With a comma decimal locale in effect the reader must still take '.' as the decimal mark.
    // Only the first two values are used, and the exponent form in the third is not read.
    test::CommaLocale comma;
    const std::string path = dir.file("Mine.vk1");
    test::WriteTextFile(path, "       1234.5,      -12.25,  1.5007e+03");
    float single = 0, multi = 0;
    std::string error;
    ASSERT_TRUE(ReadCriticalStresses(path, single, multi, error)) << error;
    EXPECT_FLOAT_EQ(single, 1234.5f);
    EXPECT_FLOAT_EQ(multi, -12.25f);

    // A single value is not enough, and a missing file's error names "File not found".
    test::WriteTextFile(path, "  1234.5\n");
    EXPECT_FALSE(ReadCriticalStresses(path, single, multi, error));
    EXPECT_FALSE(ReadCriticalStresses(dir.file("missing.vk1"), single, multi, error));
    EXPECT_NE(error.find("File not found"), std::string::npos);
}

TEST_F(ResultReaderTest, StressProfilesOfBothSeams) {
    test::CommaLocale comma;
    test::WriteTextFile(dir.file("Mine.dat"), DatFile(3));
    std::string error;
    ASSERT_TRUE(ReadStressProfiles(ws.stressLink(), error)) << error;
    const GraphData& g = ws.Graph;
    // Rows and columns are 1-based, so three elements give four rows with row 0 unused.
    ASSERT_EQ(g.ProfileRowsA.size(), 4u);
    ASSERT_EQ(g.ProfileRowsB.size(), 4u);
    EXPECT_FLOAT_EQ(g.ProfileRowsA[1][1], 111.5f);
    EXPECT_FLOAT_EQ(g.ProfileRowsA[3][9], 139.5f);
    EXPECT_FLOAT_EQ(g.ProfileRowsB[1][1], 211.5f);
    EXPECT_FLOAT_EQ(g.ProfileRowsB[2][5], 225.5f);
    EXPECT_FLOAT_EQ(g.ProfileX[1], 2);
    EXPECT_FLOAT_EQ(g.ProfileX[3], 6);

    // Two seam 2 rows for three elements run out of input.
    test::WriteTextFile(dir.file("Mine.dat"), DatFile(2));  // seam 2 one row short
    EXPECT_FALSE(ReadStressProfiles(ws.stressLink(), error));
    EXPECT_EQ(error, "Input past end of file");
}

TEST_F(ResultReaderTest, CriticalProfileOfTheCriticalSeam) {
    // CRLF line ends are accepted, and "-3e+02" reads as -300.
    test::WriteTextFile(dir.file("Mine.vk2"),
                        "       100.25,        200.5\r\n  101,  -3e+02\r\n  102,  0\r\n");
    std::string error;
    ASSERT_TRUE(ReadCriticalProfile(ws.stressLink(), error)) << error;
    ASSERT_EQ(ws.Graph.ProfilePairs.size(), 4u);
    EXPECT_FLOAT_EQ(ws.Graph.ProfilePairs[1][1], 100.25f);
    EXPECT_FLOAT_EQ(ws.Graph.ProfilePairs[1][2], 200.5f);
    EXPECT_FLOAT_EQ(ws.Graph.ProfilePairs[2][2], -300);
    EXPECT_FLOAT_EQ(ws.Graph.ProfileX[2], 4);

    // A non-numeric value fails the read. Renaming the project changes the base to "Other", so
    // Other.vk2 is not found.
    test::WriteTextFile(dir.file("Mine.vk2"), "100, 200\n101, x\n102, 0\n");
    EXPECT_FALSE(ReadCriticalProfile(ws.stressLink(), error));
    ws.Header.ProjectFileName = "/somewhere/Other.VSK";
    EXPECT_FALSE(ReadCriticalProfile(ws.stressLink(), error));
    EXPECT_NE(error.find("File not found"), std::string::npos);
}

TEST_F(ResultReaderTest, ResultFilesOfTheSolverLibraryReadBack) {
    // A small longwall model solved by the library itself: the three result
    // files must agree with one another as the readers see them.
    ws.VeskWork.InterburdenThickness = 60;
    ws.VeskWork.SeamThickness = 6;
    ws.VeskWork.GobWidth = 300;
    ws.KavoWork.EntryHeight = 7;
    ws.KavoWork.DepthOfCover = 600;
    ws.KavoWork.EntryWidth = 20;
    ws.KavoWork.CrosscutSpacing = 100;
    ws.KavoWork.NumberOfEntries = 3;
    ws.KavoWork.EntryCenters = {0, 80, 80, 0, 0, 0};
    ws.Options.CellSizeEnglish = 4;
    // Order matters: the model is built before its input is written, the solver runs on that
    // input, and only then do the result files exist to read.
    ASSERT_TRUE(BuildSolverModel(ws.stressLink()));
    const std::string input = SolverFilePath(ws.Options, ws.Paths, ws.Header.ProjectFileName, ".in2");
    ASSERT_TRUE(WriteSolverInput(ws.stressLink(), input));
    ASSERT_TRUE(RunSolver(ws.stressLink(), input, SolverCallerMainMenu))
        << (ui.messages.empty() ? "" : ui.messages[0].prompt);

    float single = 0, induced = 0;
    std::string error;
    ASSERT_TRUE(ReadCriticalStresses(SolverFilePath(ws.Options, ws.Paths, ws.Header.ProjectFileName, ".vk1"),
                                     single, induced, error))
        << error;
    ASSERT_TRUE(ReadStressProfiles(ws.stressLink(), error)) << error;
    const int n = ws.Model.ElementCount;
    const size_t critical = static_cast<size_t>(ws.Model.CriticalElement);
    ASSERT_EQ(ws.Graph.ProfileRowsA.size(), static_cast<size_t>(n) + 1);
    ASSERT_EQ(ws.Graph.ProfileRowsB.size(), static_cast<size_t>(n) + 1);
    // With 4 ft cells the last element's position is n x 4.
    EXPECT_FLOAT_EQ(ws.Graph.ProfileX[static_cast<size_t>(n)], static_cast<float>(n) * 4);
    // The critical seam is seam 1 (active over previous): its average induced
    // stress at the critical element is the second value of the .vk1 file.
    const ProfileRow& row = ws.Graph.ProfileRowsA[critical];
    // The tolerance is relative (1e-4) plus a small absolute term, so values near zero still
    // compare.
    EXPECT_NEAR(row[5], induced, std::abs(induced) * 1e-4 + 1e-3);
    EXPECT_GT(row[4], 0);  // the critical element lies in a pillar

    ASSERT_TRUE(ReadCriticalProfile(ws.stressLink(), error)) << error;
    ASSERT_EQ(ws.Graph.ProfilePairs.size(), static_cast<size_t>(n) + 1);
    // .vk2: element stress of the critical seam, as in the .dat rows.
    for (size_t i : {size_t{1}, critical, static_cast<size_t>(n)})
        EXPECT_NEAR(ws.Graph.ProfilePairs[i][2], ws.Graph.ProfileRowsA[i][2],
                    std::abs(ws.Graph.ProfileRowsA[i][2]) * 1e-4 + 1e-3)
            << "element " << i;
}

}  // namespace
}  // namespace vesk
