/*
 * Writes solver log text to an output file. Create replaces any open file and makes it unbuffered,
 * Write ignores text while no file is open, and Close flushes.
 */
#include "solver_log.h"

#include "output_file.h"

namespace veskjirn {

bool SolverLog::Create(const std::string& path) {
    Close();
    file_ = CreateOutputFile(path);
    if (file_ == nullptr) return false;
    std::setvbuf(file_, nullptr, _IONBF, 0);
    return true;
}

void SolverLog::Write(std::string_view text) {
    if (file_ == nullptr || text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), file_);
}

void SolverLog::Close() {
    if (file_ == nullptr) return;
    std::fflush(file_);
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace veskjirn
