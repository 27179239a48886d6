/*
 * Tests CheckModelLimits, which checks a Vesk record, together with the Kavo or Ondar record that
 * ActiveMiningMode selects, against the ranges the stress model can compute with. The check runs
 * in English or Metric units and returns a ModelLimitFault that names the refused field, with a
 * two-line message. The first test opens every stored .VSK project through FileOpen and checks it
 * under its own mode, and under the other mode when that record is filled in. The second test
 * walks a table of boundary values, then compares two full messages.
 */
#include "project/model_limits.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/recording_user_interface.h"
#include "project/project_file.h"
#include "project/project_session.h"
#include "project/units.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// Every project the examples and the test data hold today stays computable,
// under either method's records.
TEST(ModelLimits, StoredProjectsStayWithinTheModel) {
    int count = 0;
    for (const std::filesystem::path& folder : {test::ExamplesDir(), test::DataDir()}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".VSK") continue;
            SCOPED_TRACE(entry.path().string());
            RecordingUserInterface ui;
            ProjectSession session(ui);
            // Marked saved so that FileOpen finds no modified project to ask about before it reads
            // the file.
            session.State.ProjectSaved = ByteTrue;
            session.Header.ProjectFileName = entry.path().string();
            ASSERT_TRUE(FileOpen(session));
            ++count;
            // A copy, so flipping the mode below leaves the session's record as the file stored
            // it.
            VeskParams v = session.VeskInput;
            const ModelLimitFault own =
                CheckModelLimits(v, session.KavoInput, session.OndarInput, session.Header.UnitSystem);
            EXPECT_FALSE(own.failed()) << own.Message;
            // 1 - mode swaps 0 and 1; mode 1 takes its values from the Ondar record, mode 0 from
            // the Kavo record.
            v.ActiveMiningMode = static_cast<int16_t>(1 - v.ActiveMiningMode);
            // The other method is checked only when its record has a positive entry height; a
            // record left at zero is skipped.
            if (v.ActiveMiningMode == 1 ? session.OndarInput.EntryHeight > 0
                                        : session.KavoInput.EntryHeight > 0) {
                const ModelLimitFault other =
                    CheckModelLimits(v, session.KavoInput, session.OndarInput, session.Header.UnitSystem);
                EXPECT_FALSE(other.failed()) << other.Message;
            }
        }
    }
    // At least nine projects must have been opened, so a missing or empty folder cannot pass with
    // nothing checked.
    EXPECT_GE(count, 9);
}

// Positional initialisers fill what, unitSystem and field, then override the defaults in
// declaration order: interburden, seam, depth, height, layout, remnant, gob. A row that changes
// gob must spell out every value before it.
struct LimitRow {
    const char* what;
    int16_t unitSystem;
    ModelField field;  // None: accepted
    float interburden = 60, seam = 6, depth = 750, height = 7;
    int16_t layout = 0;
    float remnant = 100, gob = 1000;
};

// The ends of each range, in both unit systems, and the layout's own widths
// only.
TEST(ModelLimits, RefusesValuesBeyondTheModelAndNamesTheField) {
    using F = ModelField;
    // 1524 m is 5000 ft, so Metric accepts 1524 and refuses 1524.5; the ends are inclusive. With
    // layout 1 the gob width goes unchecked even at 1e9, while layout 0 refuses 15001.
    const LimitRow rows[] = {
        {"example", English, F::None},
        {"interburden 1e9", English, F::InterburdenThickness, 1e9f},
        {"interburden at its end", English, F::None, 5000},
        {"negative depth", English, F::DepthOfCover, 60, 6, -500},
        {"depth 9999999", English, F::DepthOfCover, 60, 6, 9999999},
        {"depth at its end", English, F::None, 60, 6, 5000},
        {"metric depth at its end", Metric, F::None, 18, 1.8f, 1524, 2.1f},
        {"metric depth past it", Metric, F::DepthOfCover, 18, 1.8f, 1524.5f, 2.1f},
        {"thinnest seam", English, F::None, 60, 0.3f},
        {"thinner seam", English, F::SeamThickness, 60, 0.29f},
        {"metric seam of 0.1 m", Metric, F::None, 18, 0.1f, 250, 2.1f},
        {"thick gob", English, F::SeamThickness, 60, 31},
        {"tall entry", English, F::EntryHeight, 60, 6, 750, 31},
        {"wide gob", English, F::GobWidth, 60, 6, 750, 7, 0, 100, 15001},
        {"remnant layout leaves the gob width alone", English, F::None, 60, 6, 750, 7, 1, 100, 1e9f},
        {"wide remnant", English, F::RemnantWidth, 60, 6, 750, 7, 1, 1e7f, 1000},
    };
    for (const LimitRow& row : rows) {
        SCOPED_TRACE(row.what);
        VeskParams v;
        v.InterburdenThickness = row.interburden;
        v.SeamThickness = row.seam;
        v.PreviousMining = row.layout;
        v.GobWidth = row.gob;
        v.RemnantWidth = row.remnant;
        v.GobWidth1 = v.GobWidth2 = 500;
        KavoParams kavo;
        kavo.EntryHeight = row.height;
        kavo.DepthOfCover = row.depth;
        const bool metric = row.unitSystem == Metric;
        // Entry width and crosscut spacing follow the row's unit system: 18 ft and 120 ft, or 5.5
        // m and 36.6 m.
        kavo.EntryWidth = metric ? 5.5f : 18;
        kavo.CrosscutSpacing = metric ? 36.6f : 120;
        const ModelLimitFault fault = CheckModelLimits(v, kavo, OndarParams{}, row.unitSystem);
        EXPECT_EQ(fault.Field, row.field) << fault.Message;
    }

    KavoParams kavo;
    kavo.EntryHeight = 7;
    kavo.DepthOfCover = 9999999;
    kavo.EntryWidth = 18;
    kavo.CrosscutSpacing = 120;
    VeskParams v;
    v.InterburdenThickness = 60;
    v.SeamThickness = 6;
    v.GobWidth = 1000;
    EXPECT_EQ(CheckModelLimits(v, kavo, OndarParams{}, English).Message,
              "Depth of Cover: Value '9999999' is outside the range the stress model can compute with\r\n"
              "Valid range is: more than 0 to 5000 ft");
    // The room-and-pillar record speaks for a room-and-pillar project.
    v.ActiveMiningMode = 1;
    // With mode 1, the Kavo depth of 9999999 is no longer reported. The Ondar crosscut spacing of
    // 400 is reported instead, against the Metric end of 304.8 m, which is 1000 ft.
    OndarParams ondar;
    ondar.EntryHeight = 2.4;
    ondar.DepthOfCover = 300;
    ondar.EntryWidth = 6;
    ondar.CrosscutSpacing = 400;
    EXPECT_EQ(CheckModelLimits(v, kavo, ondar, Metric).Message,
              "Crosscut Spacing: Value '400' is outside the range the stress model can compute with\r\n"
              "Valid range is: more than 0 to 304.8 m");
}

}  // namespace
}  // namespace vesk
