/*
 * Turns a working copy of the retreat inputs and the plot options into a plan drawing in project
 * length units. OndarLayoutInputsFromWork copies the parameters and option flags. OndarLayout then
 * places, from left to right, the first gob, leave row C, the first barrier, the entries and
 * pillar columns, and the second side mirrored. It computes the entry centres first, sizes the row
 * count and height from them, and then fills pillars, leave-row pillars, barriers, gobs,
 * dimensions and labels into one OndarLayoutGeometry. Input that gives no drawable pillar returns
 * an empty geometry whose valid() is false.
 */
#include "retreat/ondar_layout_geometry.h"

#include <algorithm>
#include <cmath>

#include "base/text_format.h"
#include "project/settings.h"

namespace vesk {

namespace {

// Degrees-to-radians factor (pi / 180) for std::sin and std::cos.
constexpr double kDegree = 0.017453292519943278;

std::string Whole(double value) {
    return FormatNumber(value, "#0");
}

bool Finite(double value) {
    return std::isfinite(value);
}

// The plan dimensions the report prints for a pillar column: the smaller
// one is the width.
struct PlanSize {
    double Width = 0;
    double Length = 0;
};

// Gives the plan size printed in a label. With angle 90 (sine 1), centre 60, spacing 80 and entry
// 20, perpendicular is 60, giving 40x60. With spacing 50, perpendicular 30 is not above 40, so the
// sides swap to 30x40.
PlanSize PillarPlanSize(double centre, double spacing, double entryWidth, double sine) {
    const double perpendicular = (spacing - entryWidth / sine) * sine;
    PlanSize size{centre - entryWidth, perpendicular / sine};
    if (!(perpendicular > size.Width)) size = {perpendicular, (centre - entryWidth) / sine};
    return size;
}

// Every box starts at y = 0 and spans the given height.
OndarLayoutBox Box(double left, double width, double height) {
    return {left, 0, width, height};
}

}  // namespace

OndarLayoutInputs OndarLayoutInputsFromWork(const OndarParams& work, const Settings& options) {
    OndarLayoutInputs inputs;
    inputs.Work = work;
    // Slot 0 stays 0 because pillar columns are numbered 1..9.
    for (size_t i = 1; i < inputs.PillarCrosscutSpacingPlot.size(); ++i)
        inputs.PillarCrosscutSpacingPlot[i] = static_cast<float>(work.CrosscutSpacing);
    inputs.PillarCrosscutAnglePlot = static_cast<float>(work.CrosscutAngle);
    // The gobs are drawn to scale only when the loose-extent option is off.
    inputs.GobsToScale = options.OndarPlotGobExtLoose == 0;
    inputs.EntryDimensions = options.OndarPlotEntryDims != 0;
    inputs.CrosscutDimensions = options.OndarPlotXcutDims != 0;
    inputs.CrosscutDimensionOnce = options.OndarPlotSingleXcutDims != 0;
    inputs.BarrierDimensions = options.OndarPlotGobDims != 0;
    return inputs;
}

OndarLayoutGeometry OndarLayout(const OndarLayoutInputs& inputs) {
    const OndarParams& w = inputs.Work;
    OndarLayoutGeometry g;
    // Pillar columns sit between entries: 5 entries give 4 columns. The entry count is capped so
    // the 1..9 arrays are never overrun.
    const int columns = std::min<int>(w.NumberOfEntries, OndarParams::MaxEntries) - 1;
    const double angle = inputs.PillarCrosscutAnglePlot;
    const double entry = w.EntryWidth;
    // The angle must lie in (0, 90]. A NaN fails these comparisons and is rejected as well.
    if (columns < 1 || !Finite(angle) || !(angle > 0 && angle <= 90) || !Finite(entry) || entry < 0) return g;
    const double sine = std::sin(angle * kDegree);
    // How far a crosscut drops per unit of distance across the entries (to
    // the right, as in the dialog's sketch).
    const double climb = angle >= 90 ? 0.0 : std::cos(angle * kDegree) / sine;
    // Along an entry, a crosscut at angle a is entry / sin(a) wide. At 60 degrees with entry 20,
    // half of it is about 11.55.
    const double halfCrosscut = entry / sine / 2;  // half a crosscut's width along an entry

    double meanCentre = 0;
    double widestSpacing = 0;
    for (int i = 1; i <= columns; ++i) {
        const double centre = w.EntryCenters[static_cast<size_t>(i)];
        const double spacing = inputs.PillarCrosscutSpacingPlot[static_cast<size_t>(i)];
        // A pillar needs room between its entries and between its crosscuts.
        if (!Finite(centre) || !Finite(spacing) || !(centre > entry) || !(spacing > 2 * halfCrosscut))
            return g;
        // The mean centre distance is the width of a gob drawn not to scale.
        meanCentre += centre / columns;
        widestSpacing = std::max(widestSpacing, spacing);
    }

    // Condition 4 is drawn like condition 3, with gobs on both sides.
    const int loading = w.LoadingCondition == 4 ? 3 : w.LoadingCondition;
    const bool firstSide = loading >= 2;
    const bool secondSide = loading == 3;
    const bool rowC = firstSide && w.LeaveRowC == 1 && w.RowCPillarWidth > 0;
    const bool rowD = secondSide && w.LeaveRowD == 1 && w.RowDPillarWidth > 0;
    // A to-scale gob with a non-finite or non-positive extent gets width 0, so it is neither drawn
    // nor dimensioned.
    auto gobWidth = [&](double extent) {
        if (!inputs.GobsToScale) return meanCentre;
        return Finite(extent) && extent > 0 ? extent : 0.0;
    };
    auto barrierWidth = [](double width) { return Finite(width) && width > 0 ? width : 0.0; };
    const double firstGob = firstSide ? gobWidth(w.FirstGobExtent) : 0;
    const double secondGob = secondSide ? gobWidth(w.SecondGobExtent) : 0;
    const double firstBarrier = firstSide ? barrierWidth(w.FirstGobBarrierWidth) : 0;
    const double secondBarrier = secondSide ? barrierWidth(w.SecondGobBarrierWidth) : 0;
    const double rowCWidth = rowC ? w.RowCPillarWidth : 0;
    const double rowDWidth = rowD ? w.RowDPillarWidth : 0;

    // Left to right: first gob, row C and its entry, first barrier, the
    // panel's entries and pillars, then the second side mirrored.
    double x = firstGob;
    const double rowCLeft = x;
    // Row C comes with its own entry between it and the first barrier.
    if (rowC) x += rowCWidth + entry;
    const double firstBarrierLeft = x;
    x += firstBarrier;
    g.LeftRib = x;
    g.EntryWidth = entry;
    // The first entry centre lies half an entry right of the left rib. Each further centre adds
    // that column's centre distance.
    g.EntryCentres.push_back(x + entry / 2);
    for (int i = 1; i <= columns; ++i)
        g.EntryCentres.push_back(g.EntryCentres.back() + w.EntryCenters[static_cast<size_t>(i)]);
    g.RightRib = g.EntryCentres.back() + entry / 2;
    x = g.RightRib + secondBarrier;
    // Row D's entry lies between the second barrier and row D, so the row starts one entry width
    // further right.
    const double rowDLeft = rowD ? x + entry : x;
    if (rowD) x += entry + rowDWidth;
    const double secondGobLeft = x;
    g.Width = x + secondGob;
    // The plot window is about square: rows enough to fill it.
    g.Rows = static_cast<int>(std::clamp(std::ceil(g.Width / widestSpacing), double{OndarMinLayoutRows},
                                         double{OndarMaxLayoutRows}));
    // Rows is ceil(Width / widest spacing), clamped to 3..10: width 400 at spacing 80 gives 5, and
    // width 100 gives 2, raised to 3. The added term is the crosscuts' drop across the whole
    // panel, so the skewed rows still fit.
    g.Height = g.Rows * widestSpacing + (g.RightRib - g.LeftRib) * climb;
    // An overflow resets everything, so valid() reports no drawing.
    if (!Finite(g.Width) || !Finite(g.Height)) {
        g = OndarLayoutGeometry{};
        return g;
    }

    // Crosscut j of column i has its centre line at y = j x spacing, raised
    // by the drop of the crosscuts still to come up to the last entry's
    // outer side.
    for (int i = 1; i <= columns; ++i) {
        const double spacing = inputs.PillarCrosscutSpacingPlot[static_cast<size_t>(i)];
        const double left = g.EntryCentres[static_cast<size_t>(i - 1)] + entry / 2;
        const double right = g.EntryCentres[static_cast<size_t>(i)] - entry / 2;
        // A rib further left of the right rib is raised more. At 90 degrees climb is 0 and the
        // pillars are rectangles.
        const double riseLeft = (g.RightRib - left) * climb;
        const double riseRight = (g.RightRib - right) * climb;
        const PlanSize size = PillarPlanSize(w.EntryCenters[static_cast<size_t>(i)], spacing, entry, sine);
        for (int row = 1; row <= g.Rows; ++row) {
            // Pillars stop at the crosscut edges. With spacing 80 and halfCrosscut 10, row 1 runs
            // from 10 to 70 before the rise.
            const double bottom = (row - 1) * spacing + halfCrosscut;
            const double top = row * spacing - halfCrosscut;
            OndarLayoutPillar pillar;
            pillar.Corners = {
                OndarLayoutPoint{left, bottom + riseLeft}, OndarLayoutPoint{right, bottom + riseRight},
                OndarLayoutPoint{right, top + riseRight}, OndarLayoutPoint{left, top + riseLeft}};
            pillar.Column = i;
            pillar.Row = row;
            g.Pillars.push_back(pillar);
            // Only rows 2, 5 and 8 that exist get labels, so three rows carry one label.
            if (std::find(OndarLabelledRows.begin(), OndarLabelledRows.end(), row) !=
                OndarLabelledRows.end()) {
                const OndarLayoutPoint centre{(left + right) / 2,
                                              (bottom + top) / 2 + (riseLeft + riseRight) / 2};
                // The text is the plan size from PillarPlanSize. Across and Along are the drawn
                // extents, which differ from it at skewed angles.
                g.Labels.push_back(
                    {centre, i, 0, Whole(size.Width) + "x" + Whole(size.Length), right - left, top - bottom});
            }
        }
    }

    // Leave rows C and D: pillars as long as the pitch between crosscuts,
    // square to the entries like the model takes them.
    auto leaveRow = [&](int leaveRow, double left, double width, double spacing) {
        for (int row = 1; row <= g.Rows; ++row) {
            // Leave-row pillars are trimmed by half an entry at each end, as square crosscuts of
            // entry width. Their labelled length is therefore spacing - entry.
            const double bottom = (row - 1) * spacing + entry / 2;
            const double top = row * spacing - entry / 2;
            OndarLayoutPillar pillar;
            pillar.Corners = {OndarLayoutPoint{left, bottom}, OndarLayoutPoint{left + width, bottom},
                              OndarLayoutPoint{left + width, top}, OndarLayoutPoint{left, top}};
            pillar.LeaveRow = leaveRow;
            pillar.Row = row;
            g.Pillars.push_back(pillar);
            if (std::find(OndarLabelledRows.begin(), OndarLabelledRows.end(), row) != OndarLabelledRows.end())
                g.Labels.push_back({{left + width / 2, (bottom + top) / 2},
                                    0,
                                    leaveRow,
                                    Whole(width) + "x" + Whole(spacing - entry),
                                    width,
                                    top - bottom});
        }
    };
    // Row C follows the first column's spacing and row D the last column's.
    if (rowC) leaveRow(1, rowCLeft, rowCWidth, inputs.PillarCrosscutSpacingPlot[1]);
    if (rowD)
        leaveRow(2, rowDLeft, rowDWidth, inputs.PillarCrosscutSpacingPlot[static_cast<size_t>(columns)]);

    // Barriers against the outer entries; a slab cut is taken from the
    // barrier's panel side.
    auto slabCutX = [](double slab, double barrier, double panelEdge, double direction) {
        // The slab cut's edge is measured from the panel-side rib into the barrier: leftward for
        // the first barrier, rightward for the second. A cut missing, non-positive or wider than
        // the barrier gives -1.
        return Finite(slab) && slab > 0 && slab <= barrier ? panelEdge + direction * slab : -1.0;
    };
    if (firstBarrier > 0)
        g.Barriers.push_back({Box(firstBarrierLeft, firstBarrier, g.Height), OndarLayoutSide::First,
                              slabCutX(w.FirstGobSlabCut, firstBarrier, g.LeftRib, -1)});
    if (secondBarrier > 0)
        g.Barriers.push_back({Box(g.RightRib, secondBarrier, g.Height), OndarLayoutSide::Second,
                              slabCutX(w.SecondGobSlabCut, secondBarrier, g.RightRib, 1)});
    // The first gob starts at x = 0. It is marked schematic whenever it is not drawn to scale.
    if (firstGob > 0)
        g.Gobs.push_back({Box(0, firstGob, g.Height), OndarLayoutSide::First, !inputs.GobsToScale});
    if (secondGob > 0)
        g.Gobs.push_back(
            {Box(secondGobLeft, secondGob, g.Height), OndarLayoutSide::Second, !inputs.GobsToScale});

    // Dimensions: entry spacings on top, crosscut spacings along the first
    // entry, widths of the sides along the bottom (a schematic gob shows its
    // real extent).
    using Place = OndarDimensionPlace;
    // Each top dimension spans two neighbouring entry centres and quotes the input centre
    // distance.
    if (inputs.EntryDimensions)
        for (int i = 1; i <= columns; ++i)
            g.Dimensions.push_back({Place::Top,
                                    {g.EntryCentres[static_cast<size_t>(i - 1)], g.Height},
                                    {g.EntryCentres[static_cast<size_t>(i)], g.Height},
                                    Whole(w.EntryCenters[static_cast<size_t>(i)])});
    if (inputs.CrosscutDimensions) {
        // The crosscut dimensions use column 1's spacing at the first entry's centre line. They
        // are raised by that entry's rise so they run between crosscut centre lines.
        const double spacing = inputs.PillarCrosscutSpacingPlot[1];
        const double at = g.EntryCentres.front();
        const double rise = (g.RightRib - at) * climb;
        const int rows = inputs.CrosscutDimensionOnce ? 1 : g.Rows;
        for (int row = 1; row <= rows; ++row)
            g.Dimensions.push_back(
                {Place::Left, {at, (row - 1) * spacing + rise}, {at, row * spacing + rise}, Whole(spacing)});
    }
    if (inputs.BarrierDimensions) {
        // Parts of zero width get no dimension.
        auto across = [&](double left, double width, double value) {
            if (width > 0)
                g.Dimensions.push_back({Place::Bottom, {left, 0}, {left + width, 0}, Whole(value)});
        };
        // A schematic gob is dimensioned with its input extent, not its drawn width.
        across(0, firstGob, w.FirstGobExtent);
        across(rowCLeft, rowCWidth, rowCWidth);
        across(firstBarrierLeft, firstBarrier, firstBarrier);
        across(g.RightRib, secondBarrier, secondBarrier);
        across(rowDLeft, rowDWidth, rowDWidth);
        across(secondGobLeft, secondGob, w.SecondGobExtent);
    }
    return g;
}

}  // namespace vesk
