/*
 * Writes the longwall (Kavo) and retreat (Ondar) input files as CR LF line text. Each Format
 * function builds the whole text from a stored parameter record with LineWriter and refuses an
 * entry count above the record's limit before writing any line. FileSaveKavo and FileSaveOndar add
 * a history line and format the text. They then either report TooManyEntries or write the text
 * through WriteExchangeFile, which keeps retrying while the user answers Retry.
 */
#include "project/exchange_file.h"

#include <ctime>

#include "base/messages.h"
#include "base/text_format.h"
#include "project/description_text.h"
#include "project/project_file.h"
#include "project/project_file_format.h"
#include "project/project_session.h"
#include "project/text_file_io.h"

namespace vesk {
namespace {

// Each call appends one value line ending in CR LF; the whole file is held in memory until it is
// written.
class LineWriter {
public:
    void Text(const std::string& text) { out_ += text + CrLf; }
    void Int(int16_t value) { Text(IntegerLine(value)); }
    void Real(float value) { Text(FormatGeneral(value)); }
    void Real(double value) { Text(FormatGeneral(value)); }
    const std::string& text() const { return out_; }

private:
    std::string out_;
};

bool WriteExchangeFile(ProjectSession& session, const std::string& path, const std::string& text) {
    FileError error;
    // The write repeats until it succeeds or the answer to the error message is anything other
    // than Retry.
    while (!WriteFileReplacing(path, text, error))
        if (ShowFileError(session, error, path) != MessageAnswer::Retry) return false;
    return true;
}

// A count above the limit is reported through the same message path as a file error.
const FileError TooManyEntries{ErrSubscriptOutOfRange, "Subscript out of range", 0};

}  // namespace

std::string KavoExchangePath(const DataPaths& paths) {
    return paths.SystemTempFolder + KavoExchangeFileName;
}
std::string OndarExchangePath(const DataPaths& paths) {
    return paths.SystemTempFolder + OndarExchangeFileName;
}

bool FormatKavoExchangeFile(const KavoParams& k, int16_t unitSystem, std::string& text) {
    if (k.NumberOfEntries > KavoParams::MaxEntries) return false;
    LineWriter w;
    w.Text(KavoExchangeTag);
    w.Int(unitSystem);
    w.Text("Kavo Input generated from Vesk");
    w.Text("Kavo Input generated from Vesk");
    w.Text(EndDescMarker);
    w.Real(k.EntryHeight);
    w.Real(k.DepthOfCover);
    w.Real(k.PanelWidth);
    w.Real(k.EntryWidth);
    w.Real(k.CrosscutSpacing);
    w.Int(k.NumberOfEntries);
    // The loop writes NumberOfEntries - 1 entry centres, starting at index 1: a count of 3 writes
    // indices 1 and 2, and a count of 0 or 1 writes none.
    for (int i = 1; i <= k.NumberOfEntries - 1; ++i) w.Real(k.EntryCenters[static_cast<size_t>(i)]);
    w.Real(k.CoalStrength);
    w.Real(k.AbutmentAngle);
    w.Real(k.UnitWeight);
    w.Real(k.SFHeadgate);
    w.Real(k.SFBleeder);
    w.Real(k.SFTailgate);
    w.Real(k.CMRR);
    w.Int(k.UseCMRRFactors);
    w.Int(k.PillarConfiguration);
    w.Real(k.YieldPillarWidth);
    w.Int(k.AdvancedGeometry);
    // For each pillar, its crosscut angle comes before its crosscut spacing.
    for (int i = 1; i <= k.NumberOfEntries - 1; ++i) {
        w.Real(k.PillarCrosscutAngle[static_cast<size_t>(i)]);
        w.Real(k.PillarCrosscutSpacing[static_cast<size_t>(i)]);
    }
    text = w.text();
    return true;
}

bool FormatOndarExchangeFile(OndarParams& o, int16_t unitSystem, const std::string& dateText,
                             std::string& text) {
    if (o.NumberOfEntries > OndarParams::MaxEntries) return false;
    LineWriter w;
    w.Text(OndarExchangeTag);
    w.Int(unitSystem);
    w.Text("Ondar Input generated from Vesk");
    w.Text(StartDescMarker);
    w.Text("Ondar Input generated from Vesk" + dateText);
    w.Text(EndDescMarker);
    w.Real(o.EntryHeight);
    w.Real(o.DepthOfCover);
    w.Real(o.CrosscutAngle);
    w.Real(o.EntryWidth);
    w.Real(o.CrosscutSpacing);
    w.Int(o.NumberOfEntries);
    // The count line has already been written, so the file keeps "0" while the stored record
    // becomes 1. The next loop then writes no centres.
    if (o.NumberOfEntries == 0) o.NumberOfEntries = 1;
    for (int i = 1; i <= o.NumberOfEntries - 1; ++i) w.Real(o.EntryCenters[static_cast<size_t>(i)]);
    w.Real(o.CoalStrength);
    w.Real(o.UnitWeight);
    w.Real(o.AMZBreadth);
    w.Int(o.AMZAuto);
    w.Int(o.ArchFactorAuto);
    w.Int(o.LoadingCondition);
    // A fixed 1 is written here, whatever the record holds.
    w.Int(1);
    w.Real(o.ArchFactor);
    w.Real(o.ActiveGobExtent);
    w.Real(o.ActiveGobAbutmentAngle);
    w.Real(o.FirstGobExtent);
    w.Real(o.FirstGobAbutmentAngle);
    w.Real(o.FirstGobBarrierWidth);
    w.Real(o.FirstGobSlabCut);
    w.Real(o.SecondGobExtent);
    w.Real(o.SecondGobAbutmentAngle);
    w.Real(o.SecondGobBarrierWidth);
    w.Real(o.SecondGobSlabCut);
    w.Int(o.LeaveRowA);
    w.Int(o.LeaveRowB);
    w.Int(o.LeaveRowC);
    w.Int(o.LeaveRowD);
    w.Real(o.RowCPillarWidth);
    w.Real(o.RowDPillarWidth);
    text = w.text();
    return true;
}

bool FileSaveKavo(ProjectSession& session, const std::string& path) {
    AddHistory(session.messenger(), "Saving: " + path);
    // The stored description is normalised before formatting, so the session changes even when the
    // export then fails.
    NormaliseProjectDescription(session);
    std::string text;
    if (!FormatKavoExchangeFile(session.KavoInput, session.Header.UnitSystem, text)) {
        ShowFileError(session, TooManyEntries, path);
        return false;
    }
    return WriteExchangeFile(session, path, text);
}

bool FileSaveOndar(ProjectSession& session, const std::string& path, const std::string& dateText) {
    AddHistory(session.messenger(), "Saving: " + path);
    std::string text;
    if (!FormatOndarExchangeFile(session.OndarInput, session.Header.UnitSystem, dateText, text)) {
        ShowFileError(session, TooManyEntries, path);
        return false;
    }
    return WriteExchangeFile(session, path, text);
}

std::string ShortDateText(std::chrono::system_clock::time_point when) {
    std::time_t time = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&time, &local);
    char buffer[64];
    // strftime returns 0 when the text does not fit, which gives "".
    size_t length = std::strftime(buffer, sizeof buffer, "%x", &local);
    return std::string(buffer, length);
}

}  // namespace vesk
