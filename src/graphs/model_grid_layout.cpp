#include "graphs/model_grid_layout.h"

#include <algorithm>

namespace vesk {
namespace {

// n / 2 rounded to the nearest integer, an exact half to the even neighbour.
int HalfRoundedToEven(int n) {
    const int down = n / 2;
    if (n % 2 == 0) return down;
    return down % 2 == 0 ? down : down + 1;
}

int DigitCount(int value) {
    int digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

}  // namespace

GridElementRange FullGridRange(int elementCount) {
    return {1, elementCount};
}

GridElementRange DetailGridRange(int criticalElement, int elementCount) {
    // A critical element of 1 would start the range at element 0, which the
    // model does not have.
    const int first = std::max(1, HalfRoundedToEven(criticalElement));
    const int last = std::min(elementCount, HalfRoundedToEven(3 * criticalElement));
    return {first, last};
}

int CriticalEdgeColumn(const GridElementRange& range, int criticalElement) {
    if (criticalElement < range.First || criticalElement > range.Last) return -1;
    return criticalElement - range.First;
}

GridRowSpan EdgeMarkerRows(int criticalSeam) {
    if (criticalSeam == 1) return {0, ModelGridSeamRow1 - 1};
    return {ModelGridSeamRow1 + 1, ModelGridSeamRow2 - 1};
}

int16_t DoCalcColWidth(const GridElementRange& range, int fontSize) {
    const int widest = range.columnCount() > 10 ? range.Last : 10;
    if (fontSize <= 1) return 4;
    return static_cast<int16_t>(15 * DigitCount(widest) * fontSize);
}

}  // namespace vesk
