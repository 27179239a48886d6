/*
 * Builds the export table of a design map: columns for both axes with their units and the status,
 * then one row per cell, row by row. AddMapCellColumns both names the result columns (no row
 * given) and fills them for a cell, so names and values come from one sequence of calls.
 */
#include "analysis/design_map_table.h"

#include <string>
#include <tuple>

#include "analysis/design_map.h"
#include "base/text_format.h"
#include "interaction/result_units.h"

namespace vesk {

namespace {

// A float goes through ShortestDecimal; a double is stored as it is.
TableCell Number(float value) {
    return ShortestDecimal(value);
}
TableCell Number(double value) {
    return value;
}

// None, a case the run does not have, gives an empty cell instead of a word.
TableCell Word(InteractionVerdict verdict) {
    if (verdict == InteractionVerdict::None) return {};
    return std::string(VerdictWord(verdict));
}

// The loading conditions of the longwall factors 1..5, as page 3 names them.
constexpr const char* kLongwallLoadings[] = {"development", "headgate", "bleeder", "tailgate", "isolated"};

}  // namespace

std::string MapAxisHeader(const ProjectDocument& project, MapInput input) {
    std::string header(MapInputCaption(input));
    if (MapInputIsLength(input))
        header += std::string(" (") + LengthUnitName(project.Header.UnitSystem) + ")";
    return header;
}

// With row null each add appends a column name; otherwise it appends one value in the same order,
// and every result value of a cell that is not ok is left empty.
void AddMapCellColumns(ExportTable& table, std::vector<TableCell>* row, const DesignMapCell& c,
                       int16_t unitSystem) {
    const bool ok = row != nullptr && c.ok();
    auto add = [&](const std::string& name, TableCell value) {
        if (row == nullptr)
            table.Columns.push_back(name);
        else
            row->push_back(ok ? std::move(value) : TableCell{});
    };
    const bool roomAndPillar = c.ActiveMiningMode == 1;
    const std::string second = roomAndPillar ? "retreat" : "tailgate loading";
    const InteractionResults& r = c.Interaction;
    add("Condition, development", Word(r.DevelopmentVerdict));
    add("Condition, " + second, Word(r.SecondCaseVerdict));
    if (roomAndPillar) {
        add("Multiple-seam stability factor, development", Number(c.OndarSFMS[1]));
        add("Multiple-seam stability factor, retreat", Number(c.OndarSFMS[2]));
        add("Suggested stability factor, retreat", Number(r.SuggestedSFRet));
        add("Least multiple-seam stability factor", Number(r.MinOndarSFMS));
    } else {
        // KavoSFMS 1..5 pair with kLongwallLoadings 0..4, so i = 4 gives the tailgate loading
        // factor.
        for (size_t i = 1; i <= 5; ++i)
            add(std::string("Multiple-seam stability factor, ") + kLongwallLoadings[i - 1] + " loading",
                Number(c.KavoSFMS[i]));
        add("Suggested stability factor, tailgate loading", Number(r.SuggestedSFTailgate));
    }
    const std::string length = std::string(" (") + LengthUnitName(unitSystem) + ")";
    const std::string stress = std::string(" (") + StressUnitName(unitSystem) + ")";
    // Two stages times two support levels give four critical interburden and four allowable stress
    // columns: index 1 without, index 2 with supplemental support, each converted from the cell's
    // feet and psi to the project's unit system.
    for (const auto& [stage, critical, allowable] :
         {std::tuple{std::string("development"), &r.CriticalInterburdenDev, &r.AllowableStressDev},
          std::tuple{second, &r.CriticalInterburdenRet, &r.AllowableStressRet}}) {
        for (size_t i = 1; i <= 2; ++i) {
            const std::string support = i == 2 ? ", with supplemental support" : "";
            add("Critical interburden, " + stage + support + length,
                InterburdenInProjectUnits((*critical)[i], unitSystem));
            add("Allowable total vertical stress, " + stage + support + stress,
                StressInProjectUnits((*allowable)[i], unitSystem));
        }
    }
}

ExportTable DesignMapTable(const DesignMap& map) {
    const ProjectDocument& project = map.project();
    const int16_t unitSystem = project.Header.UnitSystem;
    ExportTable table;
    table.Columns = {MapAxisHeader(project, map.xAxis().Input), MapAxisHeader(project, map.yAxis().Input),
                     "Status"};
    // A blank cell carrying the project's stored mining mode supplies the column names; with row
    // null only its mode is read.
    DesignMapCell names;
    names.ActiveMiningMode = project.VeskInput.ActiveMiningMode;
    AddMapCellColumns(table, nullptr, names, unitSystem);
    for (const DesignMapCell& c : map.cells()) {
        std::vector<TableCell> row;
        row.emplace_back(std::in_place_type<double>, MapAxisDecimal(project, map.xAxis().Input, c.X));
        row.emplace_back(std::in_place_type<double>, MapAxisDecimal(project, map.yAxis().Input, c.Y));
        row.emplace_back(std::in_place_type<std::string>, c.StatusText());
        AddMapCellColumns(table, &row, c, unitSystem);
        table.Rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace vesk
