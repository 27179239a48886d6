#pragma once
#include <cstdint>

namespace vesk {

// Where things sit in the model grid display. The grid starts with 20 empty
// rows; the row of seam 1 is inserted at row 10 and the row of seam 2 at row
// 19, which leaves 22 rows: 0..9 overburden, 10 seam 1, 11..18 interburden,
// 19 seam 2, 20..21 floor. Rows and columns count from 0.
inline constexpr int ModelGridRowCount = 22;
inline constexpr int ModelGridSeamRow1 = 10;
inline constexpr int ModelGridSeamRow2 = 19;
inline constexpr int InterburdenLabelRow = 11;

// The model elements a grid shows, First..Last (1-based element numbers), one
// column each.
struct GridElementRange {
    int First = 1;
    int Last = 0;
    int columnCount() const { return Last >= First ? Last - First + 1 : 0; }
    int elementAt(int column) const { return First + column; }
    bool operator==(const GridElementRange&) const = default;
};

// "Full Grid": every element.
GridElementRange FullGridRange(int elementCount);

// "Detail Grid": the elements from half to one and a half times the critical
// element, both ends rounded to the nearest element (halves to even), the
// first element at least 1 and the last cut to the element count.
GridElementRange DetailGridRange(int criticalElement, int elementCount);

// Column of the critical element in a grid of `range`; -1 when the range does
// not hold it. (The column is counted from the range's first element, so the
// marker stays on the critical element in the detail grid for odd elements as
// well, where half the element number would point one column short.)
int CriticalEdgeColumn(const GridElementRange& range, int criticalElement);

// The rows of the edge marker strip: the rows above the critical seam's row
// (0..9 for seam 1, 11..18 for seam 2).
struct GridRowSpan {
    int First = 0;
    int Last = -1;
};
GridRowSpan EdgeMarkerRows(int criticalSeam);

// Width of every grid column in twips: 15 twips per digit of the last element
// shown (at least two digits, and exactly two when 10 or fewer columns are
// shown) per point of font size; 4 twips at font size 1.
int16_t DoCalcColWidth(const GridElementRange& range, int fontSize);

}  // namespace vesk
