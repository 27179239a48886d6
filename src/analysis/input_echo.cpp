/*
 * Builds the input echo page, a plain-text report of the project's stored inputs, and puts it in
 * the session's first output buffer. LoadOutBuf0 clears the buffer, normalises the description,
 * then appends the sections in a fixed order through one shared EchoPage: the optional build and
 * file header, title, description, the multiple-seam block, and then either the Kavo or the Ondar
 * block, chosen by ActiveMiningMode. EchoPage collects the text, ends each line with CR LF and
 * adds the unit suffix of the project's unit system. When the page is done, its text is moved into
 * the buffer.
 */
#include "analysis/input_echo.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "base/text_format.h"
#include "project/description_text.h"
#include "project/project_session.h"
#include "project/units.h"

namespace vesk {

namespace {

// Every line of the page ends in CR LF, whatever the platform the page is built on.
constexpr const char* kLineEnd = "\r\n";

// UnitLabel rows used by the page.
constexpr int kLengthRow = 0;
constexpr int kStressRow = 1;
constexpr int kUnitWeightRow = 2;

// Width of the project file line; longer paths continue on the next line.
constexpr int kFileLineWidth = 70;

// Appends the lines of the page. Every labelled line is the label padded
// with dots to its column, the value and its unit.
class EchoPage {
public:
    // The unit system is kept only to pick unit suffixes; the text starts empty.
    explicit EchoPage(int16_t unitSystem) : unitSystem_(unitSystem) {}

    void Line(std::string_view text) {
        text_ += text;
        text_ += kLineEnd;
    }
    void Blank() { text_ += kLineEnd; }
    void Raw(std::string_view text) { text_ += text; }

    // The label is padded with dots by PadDots to `width` columns, so values in one section line
    // up in a column. The value text follows, then the suffix, which may be a unit or a word such
    // as " years".
    void Value(std::string_view label, int width, const std::string& value, std::string_view suffix = {}) {
        std::string line = PadDots(label, width);
        line += value;
        line += suffix;
        Line(line);
    }
    // The suffix is the length row of the unit table, which is empty when the unit system is
    // outside the table.
    void Length(std::string_view label, int width, const std::string& value) {
        Value(label, width, value, Unit(kLengthRow));
    }

    // The unit suffix of the project's system. The file reader keeps the
    // system at 0 or 1; any other value prints no unit rather than reading
    // outside the table.
    std::string Unit(int row) const {
        if (unitSystem_ < 0 || static_cast<size_t>(unitSystem_) >= UnitLabel.size()) return {};
        return UnitLabel[static_cast<size_t>(unitSystem_)][static_cast<size_t>(row)];
    }

    // Moves the text out, so it is called once, after the last line has been added.
    std::string Take() { return std::move(text_); }

private:
    int16_t unitSystem_;
    std::string text_;
};

// Only a stored 1 prints "yes"; 0 and any other value print "no".
std::string YesNo(int16_t flag) {
    return flag == 1 ? "yes" : "no";
}

// The patch number is padded to two digits, so major 1, minor 2 and patch 3 print "1.2.03"; a
// patch of 10 or more is printed as it is.
std::string BuildLabel() {
    std::string patch = std::to_string(VESK_VERSION_PATCH);
    if (patch.size() < 2) patch.insert(0, 2 - patch.size(), '0');
    return "Vesk module build: " + std::to_string(VESK_VERSION_MAJOR) + "." +
           std::to_string(VESK_VERSION_MINOR) + "." + patch;
}

void EchoModuleHeader(const ProjectSession& session, EchoPage& page) {
    page.Line(BuildLabel());
    // WrapAt's result is appended with Raw, so no extra line end is added after the wrapped file
    // name.
    page.Raw(WrapAt("Project File: " + session.Header.ProjectFileName, kFileLineWidth));
    // The length and stress suffixes are printed next to each other on one line.
    page.Line("Input Units: " + page.Unit(kLengthRow) + page.Unit(kStressRow));
    page.Blank();
}

// The labels test 0 against every other value, so any nonzero mode prints "Ondar", matching the
// test LoadOutBuf0 uses to choose the method's block.
void EchoMultipleSeam(const VeskParams& vesk, EchoPage& page) {
    page.Line("[MULTIPLE SEAM PARAMETERS]");
    page.Value("Active Seam Mining Mode", 30, vesk.ActiveMiningMode == 0 ? "Kavo" : "Ondar");
    page.Value("Previous Mining", 30,
               vesk.PreviousMining == 0 ? "Gob Solid Layout" : "Remnant Pillar Layout");
    page.Value("Vertical Position", 30,
               vesk.VerticalPosition == 0 ? "Active OVER Previous" : "Active UNDER Previous");
    page.Length("Interburden Thickness", 30, FormatGeneral(vesk.InterburdenThickness));
    page.Blank();

    page.Line("[PREVIOUS SEAM PARAMETERS]");
    page.Length("Seam Thickness", 50, FormatGeneral(vesk.SeamThickness));
    // A PreviousMining of 0 prints the one gob width; any other value prints the remnant width and
    // two gob widths, as for the remnant layout label above.
    if (vesk.PreviousMining == 0) {
        page.Length("Width of Gob", 50, FormatGeneral(vesk.GobWidth));
    } else {
        page.Length("Width of Remnant", 50, FormatGeneral(vesk.RemnantWidth));
        page.Length("Width of Gob 1", 50, FormatGeneral(vesk.GobWidth1));
        page.Length("Width of Gob 2", 50, FormatGeneral(vesk.GobWidth2));
    }
    page.Value("Age of Workings", 50, FormatGeneral(vesk.AgeOfWorkings), " years");
    page.Blank();

    page.Line("[ACTIVE SEAM PARAMETERS]");
    page.Value("CMRR", 50, FormatGeneral(vesk.ActiveSeamCMRR));
    page.Blank();
}

// Centre distances 1..entries-1; the count is kept within the array so that a
// damaged record cannot read past it.
template <typename Centers>
void EchoCenterDistances(const Centers& centers, int16_t entries, EchoPage& page) {
    // Entries 4 with a 10-place array gives last 3, so distances 1 to 3 are printed. Entries 20
    // gives last 9. Entries 0 or 1 gives last 0 or below, so nothing is printed. Place 0 is never
    // printed.
    const int last = std::min<int>(entries - 1, static_cast<int>(centers.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        page.Length("Center to Center Distance #" + std::to_string(i), 50,
                    FormatGeneral(centers[static_cast<size_t>(i)]));
    }
}

// This block ends without a blank line; LoadOutBuf0 adds two blank lines after the method's block.
void EchoLongwall(const KavoParams& kavo, EchoPage& page) {
    page.Line("[Kavo DATA]");
    page.Length("Entry Height", 50, FormatGeneral(kavo.EntryHeight));
    page.Length("Depth of Cover", 50, FormatGeneral(kavo.DepthOfCover));
    page.Length("Panel Width", 50, FormatGeneral(kavo.PanelWidth));
    page.Length("Entry Width", 50, FormatGeneral(kavo.EntryWidth));
    page.Value("Number of Entries", 50, std::to_string(kavo.NumberOfEntries));
    page.Length("Crosscut Spacing", 50, FormatGeneral(kavo.CrosscutSpacing));
    EchoCenterDistances(kavo.EntryCenters, kavo.NumberOfEntries, page);
    page.Blank();

    page.Line("[Kavo DEFAULT PARAMETERS]");
    page.Value("In Situ Coal Strength", 50, FormatGeneral(kavo.CoalStrength), page.Unit(kStressRow));
    page.Value("Abutment Angle", 50, FormatGeneral(kavo.AbutmentAngle), " (deg)");
    page.Value("Unit Weight of Overburden", 50, FormatGeneral(kavo.UnitWeight), page.Unit(kUnitWeightRow));
}

// Maps the stored loading condition to its caption. The retreat block passes a stored 4 as 3
// before calling it.
std::string LoadingConditionText(int16_t condition) {
    switch (condition) {
        case 0: return "DEVELOPMENT LOAD (NO NEARBY GOB)";
        case 1: return "ONE ACTIVE RETREAT SECTION";
        case 2: return "ONE ACTIVE SECTION AND ONE SIDE GOB";
        case 3: return "ONE ACTIVE SECTION AND TWO SIDE GOBS";
        default: return std::to_string(condition);  // a damaged record shows its value
    }
}

// Gathers one side gob's fields so the first and second gobs are printed by the same lines, with
// only the name and the row letter differing.
struct SideGob {
    const char* name;  // "First", "Second"
    const char* row;   // "C", "D"
    double extent;
    double abutmentAngle;
    double barrierWidth;
    double slabCut;
    int16_t leaveRow;
    float rowPillarWidth;
};

void EchoSideGob(const SideGob& gob, EchoPage& page) {
    const std::string name = gob.name;
    page.Line("[" + name + " Gob]");
    page.Length("Extent of " + name + " Gob", 55, FormatGeneral(gob.extent));
    page.Value("Abutment Angle of " + name + " Gob", 55, FormatGeneral(gob.abutmentAngle), " (deg)");
    page.Length("Barrier Pillar Width of " + name + " Gob", 55, FormatGeneral(gob.barrierWidth));
    page.Length("Depth of Slab Cut in Barrier Pillar of " + name + " Gob", 55, FormatGeneral(gob.slabCut));
    page.Value(std::string("Leave pillar Row '") + gob.row + "' in place", 55, YesNo(gob.leaveRow));
    // When the row is not left in place, a blank line stands where the pillar width line would be.
    if (gob.leaveRow == 1) {
        page.Length(std::string("Width of pillars in row '") + gob.row + "'", 55,
                    FormatGeneral(gob.rowPillarWidth));
    } else {
        page.Blank();
    }
}

void EchoRetreat(const OndarParams& ondar, EchoPage& page) {
    page.Line("[Ondar DATA]");
    page.Length("Entry Height", 50, FormatGeneral(ondar.EntryHeight));
    page.Length("Depth of Cover", 50, FormatGeneral(ondar.DepthOfCover));
    page.Value("Crosscut Angle", 50, FormatGeneral(ondar.CrosscutAngle), " (deg)");
    page.Length("Entry Width", 50, FormatGeneral(ondar.EntryWidth));
    page.Value("Number of Entries", 50, std::to_string(ondar.NumberOfEntries));
    page.Length("Crosscut Spacing", 50, FormatGeneral(ondar.CrosscutSpacing));
    EchoCenterDistances(ondar.EntryCenters, ondar.NumberOfEntries, page);
    page.Blank();

    page.Line("[Ondar DEFAULT PARAMETERS]");
    page.Value("In Situ Coal Strength", 50, FormatGeneral(ondar.CoalStrength), page.Unit(kStressRow));
    page.Value("Unit Weight of Overburden", 50, FormatGeneral(ondar.UnitWeight), page.Unit(kUnitWeightRow));
    page.Length("Breadth of AMZ", 50, FormatGeneral(ondar.AMZBreadth));
    page.Line(ondar.AMZAuto == 1 ? "AMZ set automatically" : "AMZ set manually");
    page.Value("Pressure Arch Factor", 55, FormatGeneral(ondar.ArchFactor));
    page.Line(ondar.ArchFactorAuto == 1 ? "Pressure Arch Factor set automatically"
                                        : "Pressure Arch Factor set manually");
    page.Blank();

    page.Line("[Ondar RETREAT MINING PARAMETERS]");
    // The retreat method takes a stored 4 as two side gobs; the page shows
    // the case that is calculated.
    const int16_t condition = ondar.LoadingCondition == 4 ? int16_t{3} : ondar.LoadingCondition;
    page.Value("Loading Condition", 35, LoadingConditionText(condition));
    // Conditions 1 to 3 print the active gob. Condition 0 and out-of-range values print only the
    // loading condition line; for example, a stored 7 shows "7" and no gob lines.
    if (condition >= 1 && condition <= 3) {
        page.Line("[Active Gob]");
        page.Length("Extent of Active Gob", 55, FormatGeneral(ondar.ActiveGobExtent));
        page.Value("Abutment Angle of Active Gob", 55, FormatGeneral(ondar.ActiveGobAbutmentAngle), " (deg)");
        page.Value("Leave pillar Row 'A' in place", 55, YesNo(ondar.LeaveRowA));
        page.Value("Leave pillar Row 'B' in place", 55, YesNo(ondar.LeaveRowB));
    }
    // The first side gob is printed for conditions 2 and 3, the second only for 3, which includes
    // a stored 4.
    if (condition == 2 || condition == 3) {
        EchoSideGob(
            {"First", "C", ondar.FirstGobExtent, ondar.FirstGobAbutmentAngle, ondar.FirstGobBarrierWidth,
             ondar.FirstGobSlabCut, ondar.LeaveRowC, ondar.RowCPillarWidth},
            page);
    }
    if (condition == 3) {
        EchoSideGob(
            {"Second", "D", ondar.SecondGobExtent, ondar.SecondGobAbutmentAngle, ondar.SecondGobBarrierWidth,
             ondar.SecondGobSlabCut, ondar.LeaveRowD, ondar.RowDPillarWidth},
            page);
    }
}

}  // namespace

void LoadOutBuf0(ProjectSession& session, int mode) {
    (void)mode;  // every caller asks for the full page
    // The buffer is cleared before anything else, then replaced as a whole at the end.
    session.OutBuf[0].clear();

    // The page shows the description as the file keeps it.
    NormaliseProjectDescription(session);

    // The unit suffixes of every section come from the header's unit system.
    EchoPage page(session.Header.UnitSystem);
    // The build and file header is printed only when PrintModuleHeader is nonzero.
    if (session.Options.PrintModuleHeader != 0) EchoModuleHeader(session, page);

    page.Line("[PROJECT TITLE]");
    // The title and description pass through EscapeControlCharacters before they go on the page.
    page.Line(EscapeControlCharacters(session.Header.ProjectTitle));
    page.Blank();

    page.Line("[PROJECT DESCRIPTION]");
    page.Line(EscapeControlCharacters(session.Header.ProjectDescription));
    page.Blank();

    EchoMultipleSeam(session.VeskWork, page);
    // The same test as the mode label in EchoMultipleSeam, so the block printed agrees with the
    // mode shown.
    if (session.VeskWork.ActiveMiningMode == 0) {
        EchoLongwall(session.KavoWork, page);
    } else {
        EchoRetreat(session.OndarWork, page);
    }
    page.Blank();
    page.Blank();

    session.OutBuf[0] = page.Take();
}

}  // namespace vesk
