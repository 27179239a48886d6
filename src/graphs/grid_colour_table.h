#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

struct Settings;

// The colours of the model grid's material codes: entries 1..30 (element 0
// unused) of background and text colour, 0x00BBGGRR. "A".."Z" are entries
// 1..26, "0" and "1" entries 27 and 28; 29 and 30 carry no code and are not
// kept in the settings.
struct GridColourTable {
    static constexpr int EntryCount = 30;
    static constexpr int CodedEntryCount = 28;
    std::array<int32_t, EntryCount + 1> Back{};
    std::array<int32_t, EntryCount + 1> Fore{};

    // The default set: the material colours, black text; the two uncoded
    // entries white.
    static GridColourTable Defaults();
    static GridColourTable FromSettings(const Settings& options);
    // Every coded entry white with black text.
    void makeBlackAndWhite();
    // Entries 1..28 into the settings' GridColors keys.
    void storeInto(Settings& options) const;
    bool operator==(const GridColourTable&) const = default;
};

inline constexpr int32_t GridWhite = 0xFFFFFF;
inline constexpr int32_t GridBlack = 0;

// The code an entry shows ("A".."Z", "0", "1"; "" for 29 and 30).
std::string GridColourCode(int entry);

// The entry of a code character; 0 when the character is no code.
int GridColourEntry(char code);

// The colours of a grid cell by its text. A code takes its entry; an empty
// cell and a cell starting with a blank are white with black text (a blank
// cell is reported through `blank`); any other text keeps the cell's colours
// (empty result).
struct GridCellColours {
    int32_t Back = GridWhite;
    int32_t Fore = GridBlack;
};
std::optional<GridCellColours> CellColours(std::string_view text, const GridColourTable& table, bool& blank);

}  // namespace vesk
