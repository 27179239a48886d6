#pragma once
#include <array>

namespace vesk {

// The gate-entry pillar system in plan, to scale in the project's length
// units, y upwards: one column of pillars between each pair of neighbouring
// entries and six rows along the gate. Each entry lies to the left of its
// pillar column and each crosscut below its pillar.
struct KavoPillarOutline {
    float Left = 0, Right = 0, Bottom = 0, Top = 0;
};

struct KavoLayoutGeometry {
    static constexpr int Rows = 6;
    static constexpr int MaxColumns = 5;

    int Columns = 0;  // entries - 1
    float MarginX = 0;
    float MarginY = 0;
    float Width = 0;  // extent of the square drawing
    float Height = 0;
    // [row 1..6][column 1..5]; element 0 unused.
    std::array<std::array<KavoPillarOutline, MaxColumns + 1>, Rows + 1> Pillars{};

    // A drawing of zero extent cannot be shown ("Invalid Pillar Dimensions").
    bool drawable() const { return Width > 0 && Height > 0; }
};

// Margins and pillar corners. `plotWindow`: the margins of the plot window
// (b = 2 T / (n - 1), W0 / n below), else those of a sketch inside the input
// dialog (b = T / n, W0 / (n + 2)); T is the sum of the entry centres.
KavoLayoutGeometry KavoLayout(float entryWidth, float crosscutSpacing, int entries,
                              const std::array<float, 6>& entryCenters, bool plotWindow);

}  // namespace vesk
