/*
 * Computes the plan outline of the pillar system for drawing. Margins come from the summed entry
 * centres. Each pillar's corners are then laid out column by column, left to right, and row by row
 * along the gate. The drawing's extent is the farthest corner plus the margins, made square.
 */
#include "longwall/kavo_layout_geometry.h"

#include <algorithm>

namespace vesk {

KavoLayoutGeometry KavoLayout(float entryWidth, float crosscutSpacing, int entries,
                              const std::array<float, 6>& entryCenters, bool plotWindow) {
    KavoLayoutGeometry layout;
    // The clamp keeps 1..5 columns inside the array; for example, 8 entries become n = 6 and 5
    // columns.
    const int n = std::clamp(entries, 2, KavoLayoutGeometry::MaxColumns + 1);
    layout.Columns = n - 1;
    float total = 0;
    for (int i = 1; i <= n - 1; ++i) total += entryCenters[static_cast<size_t>(i)];
    const float b = plotWindow ? 2 * total / static_cast<float>(n - 1) : total / static_cast<float>(n);
    layout.MarginX = b / 2;
    const float w0 = total + b;
    layout.MarginY = plotWindow ? w0 / static_cast<float>(n) : w0 / static_cast<float>(n + 2);

    float right = 0, top = 0;
    float before = 0;  // C(i - 1)
    for (int i = 1; i <= n - 1; ++i) {
        const float after = before + entryCenters[static_cast<size_t>(i)];
        for (int p = 1; p <= KavoLayoutGeometry::Rows; ++p) {
            KavoPillarOutline& pillar = layout.Pillars[static_cast<size_t>(p)][static_cast<size_t>(i)];
            // The left edge sits one entry width past the previous column's cumulative centre,
            // because the entry lies left of its pillar.
            pillar.Left = layout.MarginX + before + entryWidth;
            pillar.Right = layout.MarginX + after;
            pillar.Bottom = layout.MarginY + static_cast<float>(p - 1) * crosscutSpacing + entryWidth;
            pillar.Top = layout.MarginY + static_cast<float>(p) * crosscutSpacing;
            right = std::max(right, pillar.Right);
            top = std::max(top, pillar.Top);
        }
        before = after;
    }
    layout.Height = top + layout.MarginY;
    layout.Width = right + layout.MarginX;
    // Both sides take the larger extent, so the drawing stays square.
    layout.Width = layout.Height = std::max(layout.Width, layout.Height);
    return layout;
}

}  // namespace vesk
