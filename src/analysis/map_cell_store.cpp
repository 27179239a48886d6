/*
 * Holds the cells of a map in blocks of CellsPerBlock cells, each block made only when a cell in
 * it is first written. Readers call find or cell without locking; writers get a cell through
 * cellToWrite, which makes a missing block under a mutex, fills every cell from blank_ and then
 * publishes the block pointer. Cells in blocks not yet made read as blank_(index). The destructor
 * frees every block that was made.
 */
#include "analysis/map_cell_store.h"

#include <algorithm>
#include <utility>

namespace vesk {

namespace {

// Rounds up: CellsPerBlock cells need one block, one cell more needs two, and zero or fewer cells
// need none.
int BlockCount(int cells) {
    return cells <= 0 ? 0 : (cells - 1) / MapCellStore::CellsPerBlock + 1;
}

}  // namespace

// A negative count is taken as 0, which gives no blocks and makes find refuse every index.
MapCellStore::MapCellStore(int count, std::function<DesignMapCell(int)> blank)
    : count_(std::max(count, 0)),
      blank_(std::move(blank)),
      blocks_(std::make_unique<std::atomic<DesignMapCell*>[]>(static_cast<size_t>(BlockCount(count_)))) {
    for (int b = 0; b < BlockCount(count_); ++b) blocks_[static_cast<size_t>(b)].store(nullptr);
}

MapCellStore::~MapCellStore() {
    for (int b = 0; b < BlockCount(count_); ++b) delete[] blocks_[static_cast<size_t>(b)].load();
}

// The acquire load pairs with the release store in cellToWrite, so a block seen as non-null is
// already filled.
const DesignMapCell* MapCellStore::find(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    const DesignMapCell* block =
        blocks_[static_cast<size_t>(index / CellsPerBlock)].load(std::memory_order_acquire);
    return block == nullptr ? nullptr : block + index % CellsPerBlock;
}

// The index must be in 0 to count-1; unlike find, this method does not test it.
DesignMapCell& MapCellStore::cellToWrite(int index) {
    std::atomic<DesignMapCell*>& slot = blocks_[static_cast<size_t>(index / CellsPerBlock)];
    DesignMapCell* block = slot.load(std::memory_order_acquire);
    if (block == nullptr) {
        // The slot is loaded again under the lock, so two threads that both saw it empty make the
        // block only once.
        const std::lock_guard<std::mutex> lock(making_);
        block = slot.load(std::memory_order_acquire);
        if (block == nullptr) {
            const int first = index / CellsPerBlock * CellsPerBlock;
            // The last block holds only the cells that remain, count_ - first, and may be shorter
            // than the others.
            const int size = std::min(CellsPerBlock, count_ - first);
            block = new DesignMapCell[static_cast<size_t>(size)];
            for (int i = 0; i < size; ++i) block[i] = blank_(first + i);
            slot.store(block, std::memory_order_release);
        }
    }
    return block[index % CellsPerBlock];
}

// A copy of the cell; for a block not yet made, blank_ gives the same value the block would have
// been filled with.
DesignMapCell MapCellStore::cell(int index) const {
    const DesignMapCell* stored = find(index);
    return stored != nullptr ? *stored : blank_(index);
}

}  // namespace vesk
