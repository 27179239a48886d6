#include "analysis/design_map.h"

#include <thread>
#include <utility>

#include "analysis/cell_calculation.h"
#include "analysis/workspace.h"
#include "base/scratch_folder.h"

namespace vesk {

DesignMap::DesignMap(const Workspace& ws, const MapAxis& x, const MapAxis& y)
    : project_(ws), options_(ws.Options), paths_(ws.Paths), solver_(ws.Solver), x_(x), y_(y) {
    axisError_ = CheckMapAxes(x, y);
    if (!axisError_.empty()) {
        cells_ = std::make_unique<MapCellStore>(0, [](int) { return DesignMapCell{}; });
        return;
    }
    xValues_ = MapAxisValues(project_, x_);
    yValues_ = MapAxisValues(project_, y_);
    // CheckMapAxes bounds the cell count (MaxMapCells).
    const size_t nx = xValues_.size();
    cells_ = std::make_unique<MapCellStore>(static_cast<int>(nx * yValues_.size()), [this, nx](int index) {
        DesignMapCell c;
        c.XIndex = static_cast<int>(static_cast<size_t>(index) % nx);
        c.YIndex = static_cast<int>(static_cast<size_t>(index) / nx);
        c.X = xValues_[static_cast<size_t>(c.XIndex)];
        c.Y = yValues_[static_cast<size_t>(c.YIndex)];
        return c;
    });
    // Loaded here, on the thread that owns the workspace's binding: the
    // workers then only call it.
    if (!solver_.load(solverError_) && solverError_.empty()) solverError_ = "unknown error";
}

DesignMap::~DesignMap() = default;

int DesignMap::DefaultWorkers() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

DesignMapCell DesignMap::cell(int xIndex, int yIndex) const {
    return cells_->cell(yIndex * static_cast<int>(xValues_.size()) + xIndex);
}

const DesignMapCell* DesignMap::storedCell(int xIndex, int yIndex) const {
    return cells_->find(yIndex * static_cast<int>(xValues_.size()) + xIndex);
}

DesignMapCell DesignMap::blankCell(int xIndex, int yIndex) const {
    return cells_->blank(yIndex * static_cast<int>(xValues_.size()) + xIndex);
}

int DesignMap::count(MapCellStatus status) const {
    int n = 0;
    for (int i = 0; i < cells_->size(); ++i) {
        const DesignMapCell* c = cells_->find(i);
        n += (c != nullptr ? c->Status : MapCellStatus::NotRun) == status ? 1 : 0;
    }
    return n;
}

std::string DesignMap::firstMessage(MapCellStatus status) const {
    for (int i = 0; i < cells_->size(); ++i) {
        const DesignMapCell* c = cells_->find(i);
        if (c != nullptr && c->Status == status) return c->Message;
    }
    return "";
}

void DesignMap::run(int workers, const CellSink& onCell) {
    if (!axisError_.empty() || cellCount() == 0 || started_.exchange(true)) return;
    if (workers <= 0) workers = DefaultWorkers();
    if (workers > cellCount()) workers = cellCount();
    // The solver files of the map go to a private folder of its own in the
    // program's scratch folder, one subfolder per worker.
    std::string error;
    const ScratchFolder folder = ProgramScratchFolder().Subfolder("map-", error);
    if (!folder.Valid()) folderError_ = error;
    if (workers == 1) {
        work(folder, onCell);
        return;
    }
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(workers));
    for (int w = 0; w < workers; ++w) {
        // A thread the system will not start (a process limit) leaves the
        // map to the workers that did start, or to this thread.
        try {
            pool.emplace_back([this, &folder, &onCell] { work(folder, onCell); });
        } catch (const std::system_error&) {
            break;
        }
    }
    if (pool.empty()) work(folder, onCell);
    for (std::thread& t : pool) t.join();
}

void DesignMap::work(const ScratchFolder& mapFolder, const CellSink& onCell) {
    // Each worker's own folder: no two solver runs share a file name.
    std::string error;
    const ScratchFolder scratch = mapFolder.Subfolder("worker-", error);
    // The first worker free takes the project's own values first.
    if (projectCellWanted_ && !cancel_.load() && !projectTaken_.exchange(true)) {
        projectCell_.X = MapInputValue(project_, x_.Input);
        projectCell_.Y = MapInputValue(project_, y_.Input);
        projectCell_.XIndex = projectCell_.YIndex = -1;
        calculate(projectCell_, scratch.Path(), error);
        projectDone_.store(true);
    }
    while (!cancel_.load()) {
        const int index = next_.fetch_add(1);
        if (index >= cellCount()) break;
        DesignMapCell& c = cells_->cellToWrite(index);
        calculate(c, scratch.Path(), error);
        done_.fetch_add(1);
        if (onCell) {
            const std::lock_guard<std::mutex> lock(sinkMutex_);
            onCell(c);
        }
    }
}

void DesignMap::calculate(DesignMapCell& cell, const std::string& scratch,
                          const std::string& scratchError) const {
    CalculateCell({project_, options_, paths_, solver_, solverError_, folderError_},
                  {{x_.Input, cell.X}, {y_.Input, cell.Y}}, scratch, scratchError, cell);
}

}  // namespace vesk
