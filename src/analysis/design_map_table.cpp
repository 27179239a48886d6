#include "analysis/design_map_table.h"

#include <string>

#include "analysis/design_map.h"
#include "base/text_format.h"

namespace vesk {

namespace {

TableCell Number(float value) {
    return ShortestDecimal(value);
}
TableCell Number(double value) {
    return value;
}

template <typename T, size_t Size>
void AddArray(ExportTable& table, std::vector<TableCell>* row, const std::string& name,
              const std::array<T, Size>& values, size_t count, bool ok) {
    for (size_t i = 1; i <= count; ++i) {
        if (row == nullptr)
            table.Columns.push_back(name + "(" + std::to_string(i) + ")");
        else
            row->push_back(ok ? Number(values[i]) : TableCell{});
    }
}

TableCell Word(InteractionVerdict verdict) {
    if (verdict == InteractionVerdict::None) return {};
    return std::string(VerdictWord(verdict));
}

}  // namespace

void AddMapCellColumns(ExportTable& table, std::vector<TableCell>* row, const DesignMapCell& c,
                       bool roomAndPillar) {
    const bool ok = row != nullptr && c.ok();
    auto add = [&](const std::string& name, TableCell value) {
        if (row == nullptr)
            table.Columns.push_back(name);
        else
            row->push_back(ok ? std::move(value) : TableCell{});
    };
    const InteractionResults& r = c.Interaction;
    add("Verdict Development", Word(r.DevelopmentVerdict));
    add(roomAndPillar ? "Verdict Retreat" : "Verdict Tailgate", Word(r.SecondCaseVerdict));
    if (roomAndPillar) {
        AddArray(table, row, "OndarSFMS", c.OndarSFMS, 2, ok);
        add("SuggestedSFRet", Number(r.SuggestedSFRet));
        add("MinOndarSFMS", Number(r.MinOndarSFMS));
    } else {
        AddArray(table, row, "KavoSFMS", c.KavoSFMS, 5, ok);
        add("SuggestedSFTailgate", Number(r.SuggestedSFTailgate));
    }
    AddArray(table, row, "CriticalInterburdenDev", r.CriticalInterburdenDev, 2, ok);
    AddArray(table, row, "CriticalInterburdenRet", r.CriticalInterburdenRet, 2, ok);
    AddArray(table, row, "AllowableStressDev", r.AllowableStressDev, 2, ok);
    AddArray(table, row, "AllowableStressRet", r.AllowableStressRet, 2, ok);
}

ExportTable DesignMapTable(const DesignMap& map) {
    const ProjectDocument& project = map.project();
    const bool roomAndPillar = project.VeskInput.ActiveMiningMode == 1;
    ExportTable table;
    table.Columns = {std::string(MapInputName(map.xAxis().Input)),
                     std::string(MapInputName(map.yAxis().Input)), "status"};
    AddMapCellColumns(table, nullptr, DesignMapCell{}, roomAndPillar);
    for (const DesignMapCell& c : map.cells()) {
        std::vector<TableCell> row;
        row.emplace_back(std::in_place_type<double>, MapAxisDecimal(project, map.xAxis().Input, c.X));
        row.emplace_back(std::in_place_type<double>, MapAxisDecimal(project, map.yAxis().Input, c.Y));
        row.emplace_back(std::in_place_type<std::string>, c.StatusText());
        AddMapCellColumns(table, &row, c, roomAndPillar);
        table.Rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace vesk
