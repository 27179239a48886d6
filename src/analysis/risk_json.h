#pragma once
#include "analysis/result_json.h"
#include "graphs/table_export.h"

namespace vesk {

class RiskStudy;
struct RiskSummary;

// An uncertainty study as `vesk-cli risk --json` prints it: the inputs with
// their distributions and ranges, the counts by status, the probabilities of
// each stage's conditions, the summaries, sensitivity, tornado, convergence
// and every sample.
CalcJson RiskStudyJson(const RiskStudy& study, const RiskSummary& summary);

// One row per sample: index, the inputs' values, status and the results a
// map cell has (the columns of a design map's table).
ExportTable RiskSampleTable(const RiskStudy& study);

// The summary as rows of stage, quantity, value and unit.
ExportTable RiskSummaryTable(const RiskStudy& study, const RiskSummary& summary);

// The workbook of a study: the sheet "Samples" (RiskSampleTable) and the
// sheet "Summary" (RiskSummaryTable). False with `error` set when it cannot
// be written.
bool ExportRiskWorkbook(const RiskStudy& study, const RiskSummary& summary, const std::string& path,
                        std::string& error);

}  // namespace vesk
