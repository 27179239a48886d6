#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "analysis/design_map_cell.h"
#include "analysis/map_axis.h"
#include "analysis/map_cell_store.h"
#include "project/data_paths.h"
#include "project/project_document.h"
#include "project/settings.h"
#include "stresslink/solver_library.h"

namespace vesk {

struct Workspace;
class ScratchFolder;

// A design map: the grid of two inputs of the project, every cell a complete
// quiet calculation (the checks, stress model, solver, pillar method and
// statistics of Calculate) of the project with the cell's two values set.
//
// The map copies what it needs when it is made, so the project may change
// while it runs. run() spreads the cells over worker threads; each worker has
// its own copy of the records and its own private folder for the solver
// files, so the results do not depend on the number of workers or the order
// the cells finish in. A cell that fails keeps its message and the map goes
// on.
//
// From any thread while run() works: cellsDone() and cancel(). Cancelling
// stops the map once the cells under way are done; those cells are kept.
//
//     DesignMap map(ws, {MapInput::Depth, 500, 1000, 11}, {MapInput::Interburden, 40, 120, 9});
//     if (!map.axisError().empty()) ...;           // a message for the user
//     map.run(2, [](const DesignMapCell& c) {...}); // blocks; cells as they finish
//     map.cell(x, y) ...
class DesignMap {
public:
    // Called once for every cell when its calculation has ended, from the
    // worker thread that calculated it, one call at a time; it must not
    // throw. A window posts the cell to its own thread from here.
    using CellSink = std::function<void(const DesignMapCell&)>;

    // Copies the stored records, the settings and the solver binding of the
    // workspace and loads the solver library (on the calling thread, which
    // must be the one that runs the workspace's calculations).
    DesignMap(const Workspace& ws, const MapAxis& x, const MapAxis& y);
    ~DesignMap();
    DesignMap(const DesignMap&) = delete;
    DesignMap& operator=(const DesignMap&) = delete;

    // "" when the axes can be mapped (CheckMapAxes); run() does nothing else.
    const std::string& axisError() const { return axisError_; }

    const MapAxis& xAxis() const { return x_; }
    const MapAxis& yAxis() const { return y_; }
    const std::vector<double>& xValues() const { return xValues_; }
    const std::vector<double>& yValues() const { return yValues_; }
    int cellCount() const { return cells_->size(); }

    // The project as it was when the map was made (stored copies, header with
    // UnitSystem and ActiveMiningMode in VeskInput).
    const ProjectDocument& project() const { return project_; }

    // Calculates every cell, with `workers` threads (0: one per core; never
    // more than there are cells), and returns when all are done or the map
    // was cancelled. Runs once; a second call does nothing.
    void run(int workers = 0, const CellSink& onCell = {});

    void cancel() { cancel_.store(true); }
    bool cancelled() const { return cancel_.load(); }
    int cellsDone() const { return done_.load(); }

    // The cells row by row, each a copy: cell (xIndex, yIndex) is number
    // yIndex * xValues().size() + xIndex. A cell whose calculation has not
    // ended reads as not run; read a cell under way only once the sink has
    // handed it over (or run() has returned).
    class CellRange {
    public:
        class Iterator {
        public:
            using value_type = DesignMapCell;
            using difference_type = std::ptrdiff_t;
            Iterator() = default;
            Iterator(const MapCellStore* store, int index) : store_(store), index_(index) {}
            DesignMapCell operator*() const { return store_->cell(index_); }
            Iterator& operator++() {
                ++index_;
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++index_;
                return before;
            }
            bool operator==(const Iterator& other) const { return index_ == other.index_; }

        private:
            const MapCellStore* store_ = nullptr;
            int index_ = 0;
        };
        explicit CellRange(const MapCellStore& store) : store_(store) {}
        Iterator begin() const { return {&store_, 0}; }
        Iterator end() const { return {&store_, store_.size()}; }

    private:
        const MapCellStore& store_;
    };
    CellRange cells() const { return CellRange(*cells_); }
    DesignMapCell cell(int xIndex, int yIndex) const;
    // Cell (xIndex, yIndex) as it is before its calculation: its indices and
    // axis values, not run. Safe to read at any time.
    DesignMapCell blankCell(int xIndex, int yIndex) const;
    // The stored cell itself, without a copy (a window repaints every cell);
    // nullptr while no worker has reached its block. Read it only once the
    // sink has handed it over (or run() has returned).
    const DesignMapCell* storedCell(int xIndex, int yIndex) const;

    // Asks run() to calculate, before the cells, the project at its own two
    // values as well (projectCell), where the grid may have no cell: the map
    // window marks the project with its own verdict. Not counted among the
    // cells, not handed to the sink. Call before run().
    void includeProjectCell() { projectCellWanted_ = true; }
    // The project's own calculation, once done (from any thread; empty
    // before, and when it was not asked for).
    const DesignMapCell* projectCell() const { return projectDone_.load() ? &projectCell_ : nullptr; }

    // Cells that ended with `status`.
    int count(MapCellStatus status) const;
    // The message of the first cell (row by row) that ended with `status`.
    std::string firstMessage(MapCellStatus status) const;

    // One worker per core of the machine (at least 1).
    static int DefaultWorkers();

private:
    void work(const ScratchFolder& mapFolder, const CellSink& onCell);
    void calculate(DesignMapCell& cell, const std::string& scratch, const std::string& scratchError) const;

    ProjectDocument project_;
    Settings options_;
    DataPaths paths_;
    SolverLibrary solver_;
    std::string solverError_;  // the library could not be loaded
    std::string folderError_;  // no folder for the solver files could be made
    MapAxis x_, y_;
    std::string axisError_;
    std::vector<double> xValues_, yValues_;
    // Made as the workers reach them: memory before the first cell is the
    // workers', not the cells'.
    std::unique_ptr<MapCellStore> cells_;
    std::atomic<int> next_{0};
    std::atomic<int> done_{0};
    std::atomic<bool> cancel_{false};
    std::atomic<bool> started_{false};
    bool projectCellWanted_ = false;
    DesignMapCell projectCell_;
    std::atomic<bool> projectDone_{false};
    std::atomic<bool> projectTaken_{false};
    std::mutex sinkMutex_;  // one cell handed over at a time
};

}  // namespace vesk
