#pragma once
#include <array>
#include <string>

namespace vesk {

struct Settings;

// The entries of the options dialog's two lists: the grid style is the list
// index, the graph style the list index + 1.
inline const std::array<std::string, 4> GridStyleEntries = {"None", "Horizontal", "Vertical",
                                                            "Horizontal & Vertical"};
inline const std::array<std::string, 3> GraphStyleEntries = {"Lines Only", "Symbols Only", "Lines & Symbols"};

inline constexpr const char* InvalidListEntryMessage = "Please select a valid entry";

// Lines for graph styles 1 and 3, symbols for 2 and 3.
inline bool DrawsLines(int graphStyle) {
    return graphStyle == 1 || graphStyle == 3;
}
inline bool DrawsSymbols(int graphStyle) {
    return graphStyle == 2 || graphStyle == 3;
}

// The index of the entry that `text` names exactly, -1 when none does (a
// list whose typed text selects nothing).
template <size_t N>
int ListEntryIndex(const std::array<std::string, N>& entries, const std::string& text) {
    for (size_t i = 0; i < N; ++i)
        if (entries[i] == text) return static_cast<int>(i);
    return -1;
}

// What OK of the options dialog stores: title, the 16 axis titles, grid and
// graph style, legend, symbol size and the format choice. The graph units
// stay: they say in which unit system the stored titles were made.
void StoreGraphOptions(const Settings& edited, Settings& options);

}  // namespace vesk
