/*
 * Builds the text of the three result files from a solved document and writes each one whole,
 * logging a line to ErrLog when a file cannot be written. The .dat text repeats the model's
 * parameters, material lines and codes, then nine result columns for every element of every seam.
 * The .vk1 text holds the critical element's three stresses, and the .vk2 text the critical seam's
 * stresses element by element.
 */
#include "result_writers.h"

#include <cstdio>

#include "number_format.h"
#include "output_file.h"

namespace veskjirn {

namespace {

bool WriteWholeFile(CVeskJirn2DDoc& doc, const std::string& path, const std::string& text) {
    const bool written = WriteOutputFile(path, text);
    // The log line names the full path of the file that failed; the caller only gets false.
    if (!written) doc.ErrLog.Write(Format("Could not write the result file %s\n", {path}));
    return written;
}

}  // namespace

std::string CompatibleFileText(const CVeskJirn2DDoc& doc) {
    const int n = doc.ElementCount;
    std::string out = doc.InputTitle;
    out += "\n\n";
    // The fourth to seventh and ninth fields are fixed values in every file, and the eighth
    // repeats MaterialCount.
    AppendFormat(out, "%i, %4i, %4i, %4i, %4i, %4i, %4i, %4i, %4i, %4.3g, %4.3g, %4.2g",
                 {doc.SeamCount, doc.MaterialCount, doc.UnitsCode, 1, 1, 1, 18, doc.MaterialCount, 1,
                  doc.ExtractionRatio[1], doc.ExtractionRatio[2], doc.CoalPoisson});
    out += "\n";
    AppendFormat(out, "%f, %4f, %4f, %4f",
                 {doc.RockPoisson, doc.RockModulus, doc.LaminationThickness, doc.StressGradient});
    out += "\n";
    // With two seams both overburdens and both heights are written with one decimal; otherwise
    // only seam 1's, in %f's default six decimals.
    if (doc.SeamCount == 2) {
        AppendFormat(out, "%.7f, %4i, %4.1f, %4.1f, %4.1f, %4.1f, %4i, %4i",
                     {doc.ElementWidth, n, doc.SeamOverburden[1], doc.SeamOverburden[2], doc.SeamHeight[1],
                      doc.SeamHeight[2], doc.WestBoundary, doc.EastBoundary});
    } else {
        AppendFormat(out, "%.7f, %4i, %4f, %4f, %4i, %4i",
                     {doc.ElementWidth, n, doc.SeamOverburden[1], doc.SeamHeight[1], doc.WestBoundary,
                      doc.EastBoundary});
    }
    // The bound on kMaterialSlots keeps a MaterialCount above the slot count from reading past the
    // parameter array; each line carries the type and p[1]..p[5].
    for (int k = 0; k < doc.MaterialCount && k < kMaterialSlots; ++k) {
        const auto& p = doc.MaterialParam[static_cast<std::size_t>(k)];
        out += "\n";
        AppendFormat(out, "%i, %10.5f, %10.5f, %10.5f, %10.5f, %10.5f",
                     {doc.MaterialType[static_cast<std::size_t>(k)], p[1], p[2], p[3], p[4], p[5]});
    }
    out += "\n";
    // The last field is always written as 0.
    AppendFormat(out, "%f, %4.8f, %4i, %4i",
                 {doc.OverRelaxation, doc.ConvergenceTolerance, doc.MaxIterations, 0});
    out += "\n\n";
    // One line of character codes per seam, then one line of pillar codes per seam, elements 1..n
    // in order.
    for (int s = 1; s <= doc.SeamCount; ++s) {
        for (int i = 1; i <= n; ++i) out += doc.CharCodes(s, i);
        out += "\n";
    }
    for (int s = 1; s <= doc.SeamCount; ++s) {
        for (int i = 1; i <= n; ++i) AppendInteger(out, doc.PillarCodes(s, i));
        out += "\n";
    }
    out += "\n";
    for (int s = 1; s <= doc.SeamCount; ++s) {
        // Each element line is preceded by its newline, so each seam's block ends with the extra
        // newline written after its loop.
        for (int i = 1; i <= n; ++i) {
            out += "\n";
            AppendFormat(
                out, "%13.5g, %13.5g, %13.5g, %13.5g, %13.5g, %13.5g, %13.5g, %13.5g, %13.5g",
                {doc.Displacement(s, i), doc.ElementStressGrid(s, i), doc.InducedStress(s, i),
                 doc.AvgPillarStress(s, i), doc.AvgInducedStress(s, i), doc.ElementSafetyFactor(s, i),
                 doc.PillarSafetyFactor(s, i), doc.RemoteDisp(s, i), doc.HStrain(s, i)});
        }
        out += "\n";
    }
    return out;
}

std::string CriticalStressFileText(const CVeskJirn2DDoc& doc) {
    const int s = doc.CriticalSeam;
    const int i = doc.CriticalElement;
    // A single line with no trailing newline, indexed by CriticalSeam and CriticalElement as
    // stored in the document.
    return Format("%13.5g, %13.5g, %13.5g",
                  {doc.SingleSeamCriticalStress, doc.AvgInducedStress(s, i), doc.AvgPillarStress(s, i)});
}

std::string StressProfileFileText(const CVeskJirn2DDoc& doc) {
    const int s = doc.CriticalSeam;
    std::string out;
    for (int i = 1; i <= doc.ElementCount; ++i) {
        // One line per element of the critical seam: the single-seam stress first, then the
        // element stress.
        AppendFormat(out, "%13.5g, %13.5g\n", {doc.SingleSeamStress(s, i), doc.ElementStressGrid(s, i)});
    }
    return out;
}

bool WriteCompatibleFile(CVeskJirn2DDoc& doc) {
    // The whole text is built before the write, so the file is renamed into place only once
    // complete.
    return WriteWholeFile(doc, doc.DatPath, CompatibleFileText(doc));
}

bool WriteCriticalStressFile(CVeskJirn2DDoc& doc) {
    return WriteWholeFile(doc, doc.Vk1Path, CriticalStressFileText(doc));
}

bool WriteStressProfileFile(CVeskJirn2DDoc& doc) {
    return WriteWholeFile(doc, doc.Vk2Path, StressProfileFileText(doc));
}

}  // namespace veskjirn
