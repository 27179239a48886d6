#pragma once
#include <Qt>

namespace vesk {

// The flags of a program window that belongs to another one (results, plots,
// graphs, the grid, the chart, the map, the manual). Window managers keep
// only dialog-type windows above their owner (the transient-for hint), so
// such a window is a dialog in type that still has the frame buttons of a
// window; a plain Qt::Window with a parent would be free to fall behind a
// main window that its modality blocks.
inline Qt::WindowFlags OwnedWindowFlags() {
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
           Qt::WindowCloseButtonHint;
}

}  // namespace vesk
