#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "analysis/design_map_cell.h"

namespace vesk {

// The cells of a design map, kept in blocks that are made when a worker
// takes the first cell of one. A map of a million cells therefore holds
// memory for the blocks under way, not for every cell, before its first
// cell is done; the blocks are there for good once made.
//
// Workers take cells with cellToWrite() (each index by one worker only);
// any thread may read with find() the cells whose calculation has ended.
class MapCellStore {
public:
    static constexpr int CellsPerBlock = 1024;

    // `count` cells; `blank` makes cell `index` as it is before its
    // calculation (indices and axis values set, not run).
    MapCellStore(int count, std::function<DesignMapCell(int index)> blank);
    ~MapCellStore();
    MapCellStore(const MapCellStore&) = delete;
    MapCellStore& operator=(const MapCellStore&) = delete;

    int size() const { return count_; }

    // The stored cell, or nullptr while its block has not been made (the
    // cell then is blank(index)).
    const DesignMapCell* find(int index) const;

    // The cell a worker is about to calculate, its block made on first use.
    DesignMapCell& cellToWrite(int index);

    // The cell as stored, or blank(index).
    DesignMapCell cell(int index) const;
    // The cell as it is before its calculation.
    DesignMapCell blank(int index) const { return blank_(index); }

private:
    int count_ = 0;
    std::function<DesignMapCell(int)> blank_;
    std::unique_ptr<std::atomic<DesignMapCell*>[]> blocks_;
    std::mutex making_;  // one thread makes a block
};

}  // namespace vesk
