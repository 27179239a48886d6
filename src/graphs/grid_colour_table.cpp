/*
 * Converts the grid's material codes to colour table entries and back, builds the table from its
 * defaults or from the settings, and writes the coded entries back to the settings. CellColours
 * then finds a cell's colours from the first character of its text.
 */
#include "graphs/grid_colour_table.h"

#include "project/settings.h"

namespace vesk {

GridColourTable GridColourTable::Defaults() {
    GridColourTable table;
    const auto backgrounds = DefaultGridBackColors();
    // Fore is never set here, so it keeps the array's zero values, which is GridBlack text for
    // every entry.
    for (int entry = 1; entry <= CodedEntryCount; ++entry) table.Back[entry] = backgrounds[entry];
    for (int entry = CodedEntryCount + 1; entry <= EntryCount; ++entry) table.Back[entry] = GridWhite;
    return table;
}

GridColourTable GridColourTable::FromSettings(const Settings& options) {
    // Starting from Defaults keeps entries 29 and 30 white on black, because only entries 1..28
    // are read from the settings.
    GridColourTable table = Defaults();
    for (int entry = 1; entry <= CodedEntryCount; ++entry) {
        table.Back[entry] = options.GridBackColors[entry];
        table.Fore[entry] = options.GridForeColors[entry];
    }
    return table;
}

void GridColourTable::makeBlackAndWhite() {
    for (int entry = 1; entry <= CodedEntryCount; ++entry) {
        Back[entry] = GridWhite;
        Fore[entry] = GridBlack;
    }
}

void GridColourTable::storeInto(Settings& options) const {
    for (int entry = 1; entry <= CodedEntryCount; ++entry) {
        options.GridBackColors[entry] = Back[entry];
        options.GridForeColors[entry] = Fore[entry];
    }
}

std::string GridColourCode(int entry) {
    if (entry >= 1 && entry <= 26) return std::string(1, static_cast<char>('A' + entry - 1));
    if (entry == 27) return "0";
    if (entry == 28) return "1";
    return "";
}

int GridColourEntry(char code) {
    if (code >= 'A' && code <= 'Z') return code - 'A' + 1;
    if (code == '0') return 27;
    if (code == '1') return 28;
    return 0;
}

std::optional<GridCellColours> CellColours(std::string_view text, const GridColourTable& table, bool& blank) {
    blank = false;
    // Empty text gets white on black but leaves blank false.
    if (text.empty()) return GridCellColours{};
    // Only the first character counts, so "AB" takes entry 1 and "0x" takes entry 27.
    if (const int entry = GridColourEntry(text.front()); entry != 0)
        return GridCellColours{table.Back[entry], table.Fore[entry]};
    if (text.front() == ' ') {
        blank = true;
        return GridCellColours{};
    }
    return std::nullopt;
}

}  // namespace vesk
