/*
 * Builds new-project records, copies records from the stored copies to the working copies of a
 * ProjectDocument, and converts records between metric and English units. Conversion multiplies by
 * a factor toward English and divides by it back: FeetPerMetre for lengths, PsiPerMPa for coal
 * strength and PcfPerKNm3 for unit weight. ToEnglishUnits converts the working copies of a metric
 * project in place and returns a snapshot of them. RestoreProjectUnits puts that snapshot back, so
 * the two calls are made as a pair around the work that needs English values.
 */
#include "project/project_records.h"

#include <algorithm>

#include "project/project_document.h"
#include "project/run_values.h"
#include "project/units.h"

namespace vesk {

namespace {

// Single fields: the product is formed in double and rounded once to float.
void Scale(float& value, double factor, UnitDirection direction) {
    double v = static_cast<double>(value);
    value = static_cast<float>(direction == UnitDirection::ToEnglish ? v * factor : v / factor);
}

void Scale(double& value, double factor, UnitDirection direction) {
    value = direction == UnitDirection::ToEnglish ? value * factor : value / factor;
}

// Number of centre distances in use, kept inside the array.
template <size_t N>
size_t UsedDistances(int16_t numberOfEntries) {
    // For example, with N = 6: 4 entries give 3 distances, 0 entries give 0, and 9 entries give 5.
    int used = std::clamp(static_cast<int>(numberOfEntries) - 1, 0, static_cast<int>(N) - 1);
    return static_cast<size_t>(used);
}

}  // namespace

ProjectRecords NewProjectRecords(int16_t unitSystem) {
    ProjectRecords records;
    if (unitSystem == Metric) {
        // Only a metric project changes these four defaults, each being 900 or 162 divided by its
        // factor. The Kavo fields are float and take one rounding of the double quotient, while
        // the Ondar fields stay double.
        records.Kavo.CoalStrength = static_cast<float>(900.0 / PsiPerMPa);
        records.Kavo.UnitWeight = static_cast<float>(162.0 / PcfPerKNm3);
        records.Ondar.CoalStrength = 900.0 / PsiPerMPa;
        records.Ondar.UnitWeight = 162.0 / PcfPerKNm3;
    }
    return records;
}

void SetNewProjectRecords(ProjectDocument& doc, int16_t unitSystem) {
    ProjectRecords records = NewProjectRecords(unitSystem);
    // Only the stored copies are set; the working copies keep their old values until
    // CopyStoredToWorking runs.
    doc.VeskInput = records.Vesk;
    doc.KavoInput = records.Kavo;
    doc.OndarInput = records.Ondar;
}

void CopyStoredToWorking(ProjectDocument& doc) {
    doc.VeskWork = doc.VeskInput;
    doc.KavoWork = doc.KavoInput;
    doc.OndarWork = doc.OndarInput;
}

void ConvertVeskUnits(VeskParams& vesk, UnitDirection direction) {
    for (float* length : {&vesk.InterburdenThickness, &vesk.SeamThickness, &vesk.GobWidth, &vesk.RemnantWidth,
                          &vesk.GobWidth1, &vesk.GobWidth2}) {
        Scale(*length, FeetPerMetre, direction);
    }
}

void ConvertKavoUnits(KavoParams& kavo, UnitDirection direction) {
    for (float* length :
         {&kavo.EntryHeight, &kavo.DepthOfCover, &kavo.PanelWidth, &kavo.EntryWidth, &kavo.CrosscutSpacing}) {
        Scale(*length, FeetPerMetre, direction);
    }
    // Only the distances of entries in use are scaled. PillarCrosscutAngle, AbutmentAngle and the
    // counts are left as they are.
    size_t used = UsedDistances<KavoParams::MaxEntries>(kavo.NumberOfEntries);
    for (size_t i = 1; i <= used; ++i) {
        Scale(kavo.EntryCenters[i], FeetPerMetre, direction);
        Scale(kavo.PillarCrosscutSpacing[i], FeetPerMetre, direction);
    }
    Scale(kavo.YieldPillarWidth, FeetPerMetre, direction);
    Scale(kavo.CoalStrength, PsiPerMPa, direction);
    Scale(kavo.UnitWeight, PcfPerKNm3, direction);
}

void ConvertOndarUnits(OndarParams& ondar, UnitDirection direction) {
    for (double* length :
         {&ondar.EntryHeight, &ondar.DepthOfCover, &ondar.EntryWidth, &ondar.CrosscutSpacing}) {
        Scale(*length, FeetPerMetre, direction);
    }
    size_t used = UsedDistances<OndarParams::MaxEntries>(ondar.NumberOfEntries);
    for (size_t i = 1; i <= used; ++i) Scale(ondar.EntryCenters[i], FeetPerMetre, direction);
    for (double* length : {&ondar.AMZBreadth, &ondar.ActiveGobExtent, &ondar.FirstGobExtent,
                           &ondar.FirstGobBarrierWidth, &ondar.FirstGobSlabCut, &ondar.SecondGobExtent,
                           &ondar.SecondGobBarrierWidth, &ondar.SecondGobSlabCut}) {
        Scale(*length, FeetPerMetre, direction);
    }
    Scale(ondar.RowCPillarWidth, FeetPerMetre, direction);
    Scale(ondar.RowDPillarWidth, FeetPerMetre, direction);
    Scale(ondar.CoalStrength, PsiPerMPa, direction);
    Scale(ondar.UnitWeight, PcfPerKNm3, direction);
}

ProjectUnitsSnapshot ToEnglishUnits(ProjectDocument& doc, RunValues& run, int16_t mode) {
    ProjectUnitsSnapshot snapshot;
    snapshot.UnitSystem = doc.Header.UnitSystem;
    run.SavedUnitSystem = doc.Header.UnitSystem;
    // A non-metric project is left unchanged and gets a snapshot with Converted false.
    // SavedUnitSystem is recorded in every case.
    if (doc.Header.UnitSystem != Metric) return snapshot;

    snapshot.Converted = true;
    // The snapshot holds all three working records, although only Vesk and one of Kavo or Ondar
    // are converted.
    snapshot.Working = ProjectRecords{doc.VeskWork, doc.KavoWork, doc.OndarWork};
    ConvertVeskUnits(doc.VeskWork, UnitDirection::ToEnglish);
    // Mode 0 converts Kavo, and any other mode converts Ondar.
    if (mode == 0) {
        ConvertKavoUnits(doc.KavoWork, UnitDirection::ToEnglish);
    } else {
        ConvertOndarUnits(doc.OndarWork, UnitDirection::ToEnglish);
    }
    doc.Header.UnitSystem = English;
    return snapshot;
}

void RestoreProjectUnits(ProjectDocument& doc, const ProjectUnitsSnapshot& snapshot) {
    // The whole working records are replaced, so any change made to the working copies between the
    // two calls is dropped.
    if (!snapshot.Converted) return;
    doc.VeskWork = snapshot.Working.Vesk;
    doc.KavoWork = snapshot.Working.Kavo;
    doc.OndarWork = snapshot.Working.Ondar;
    doc.Header.UnitSystem = snapshot.UnitSystem;
}

}  // namespace vesk
