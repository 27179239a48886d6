#pragma once
#include <array>
#include <string>
#include <vector>

#include "project/ondar_params.h"

namespace vesk {

struct Settings;

// What the retreat layout drawing is made from: the working copy in project
// units, the crosscut spacing of each pillar column and the crosscut angle
// (degrees between crosscuts and entries), and the plot options.
struct OndarLayoutInputs {
    OndarParams Work;
    std::array<float, 10> PillarCrosscutSpacingPlot{};  // [1..9], one per pillar column
    float PillarCrosscutAnglePlot = 90;
    bool GobsToScale = false;  // else a side gob is drawn with the schematic width
    bool EntryDimensions = true;
    bool CrosscutDimensions = true;
    bool CrosscutDimensionOnce = true;
    bool BarrierDimensions = true;
};

// The drawing inputs of a working copy: every column's crosscut spacing is
// the crosscut spacing and the angle is the crosscut angle.
OndarLayoutInputs OndarLayoutInputsFromWork(const OndarParams& work, const Settings& options);

struct OndarLayoutPoint {
    double X = 0;
    double Y = 0;
};

// A rectangle of the layout, x to the right, y upward from Bottom.
struct OndarLayoutBox {
    double Left = 0;
    double Bottom = 0;
    double Width = 0;
    double Height = 0;
};

// One pillar in its plan shape: corners counter-clockwise from the lower
// left; the left and right edges run along the entries.
struct OndarLayoutPillar {
    std::array<OndarLayoutPoint, 4> Corners;
    int Column = 0;    // 1..n for the pillars between the entries, 0 for a leave row
    int LeaveRow = 0;  // 1 row C, 2 row D, 0 for the pillar columns
    int Row = 0;       // 1..10 from the bottom
};

enum class OndarLayoutSide { First, Second };

struct OndarLayoutGob {
    OndarLayoutBox Box;
    OndarLayoutSide Side = OndarLayoutSide::First;
    bool Schematic = false;  // not to scale: its outer edge is drawn as a break line
};

struct OndarLayoutBarrier {
    OndarLayoutBox Box;
    OndarLayoutSide Side = OndarLayoutSide::First;
    double SlabCutX = -1;  // the slab cut's edge inside the barrier; < 0 without a slab cut
};

// A dimension between two measured points of the drawing. Top and Bottom
// dimensions measure along x and stand above (below) the drawing; Left
// dimensions measure along y and stand left of it.
enum class OndarDimensionPlace { Top, Left, Bottom };

struct OndarLayoutDimension {
    OndarDimensionPlace Place = OndarDimensionPlace::Top;
    OndarLayoutPoint From;
    OndarLayoutPoint To;
    std::string Text;
};

// Where a pillar's value is written: the centre of a pillar of a labelled
// row, with its column (or leave row) and its plan dimensions as text.
struct OndarLayoutLabel {
    OndarLayoutPoint Anchor;
    int Column = 0;
    int LeaveRow = 0;
    std::string DimensionText;  // "width" + "x" + "length", whole numbers
    double Across = 0;          // the pillar's width across the entries
    double Along = 0;           // and its length along them
};

// The layout in project length units. Width and Height are the extent; both
// are 0 (and nothing else is filled) when the pillars have no drawable shape.
struct OndarLayoutGeometry {
    double Width = 0;
    double Height = 0;
    int Rows = 0;  // pillars along each entry
    double EntryWidth = 0;
    double LeftRib = 0;  // the outer sides of the first and last entry
    double RightRib = 0;
    std::vector<double> EntryCentres;  // x of entries 1..NumberOfEntries
    std::vector<OndarLayoutPillar> Pillars;
    std::vector<OndarLayoutBarrier> Barriers;
    std::vector<OndarLayoutGob> Gobs;
    std::vector<OndarLayoutDimension> Dimensions;
    std::vector<OndarLayoutLabel> Labels;

    bool valid() const { return Width > 0 && Height > 0; }
};

// At most this many rows of pillars are drawn along the entries: as many as
// make the drawing about as tall as it is wide, at least three. Labels go on
// the rows of OndarLabelledRows that are drawn.
inline constexpr int OndarMaxLayoutRows = 10;
inline constexpr int OndarMinLayoutRows = 3;
inline constexpr std::array<int, 3> OndarLabelledRows{2, 5, 8};

// The drawing: the entries from left to right with a pillar column between
// each pair, Rows pillars along them, crosscuts at the crosscut
// angle; by loading condition the first side barrier and gob on the left
// (condition 2 and 3) and the second on the right (condition 3), with leave
// row C (D) between barrier and gob when that row is left; slab cuts as
// lines in the barriers; dimensions by the options.
OndarLayoutGeometry OndarLayout(const OndarLayoutInputs& inputs);

}  // namespace vesk
