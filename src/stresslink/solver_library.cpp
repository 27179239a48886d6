/*
 * Finds and binds the solver's shared library on demand and calls its one entry point with the
 * path of an input file. The handle, the entry and the place it came from are held in a shared
 * State, so copies of a SolverLibrary share one load, and the library is closed when the last copy
 * goes away. load tries candidate paths in order and keeps the first that has the entry symbol.
 * call loads first when needed, and useEntryPoint swaps in a fresh State that uses a given
 * function instead.
 */
#include "stresslink/solver_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace vesk {

struct SolverLibrary::State {
    std::string folder;
    void* handle = nullptr;
    EntryPoint entry = nullptr;
    std::string from;

    // A state made by useEntryPoint has no handle and closes nothing.
    ~State() {
        if (handle != nullptr) dlclose(handle);
    }
};

SolverLibrary::SolverLibrary() : SolverLibrary(ProgramFolder()) {}

SolverLibrary::SolverLibrary(std::string folder) : state_(std::make_shared<State>()) {
    state_->folder = std::move(folder);
}

std::string ProgramFolder() {
    std::error_code error;
    // /proc/self/exe links to the running executable; any error gives an empty folder.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) return "";
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool SolverLibrary::load(std::string& error) {
    // Already bound by an earlier load or by useEntryPoint: nothing is retried.
    if (state_->entry != nullptr) return true;
    std::string details;
    const std::string beside = state_->folder + FileName;
    // The installed place is tried by path as well as through the run path,
    // since a dlopen() seen through a sanitizer's interceptor does not use the
    // program's run path.
    const std::string installed = state_->folder + InstalledFolder + FileName;
    // The bare file name has no '/', so dlopen searches the run path and the system's library path
    // for it. The dlerror text of each failure is joined with "; " into the message returned when
    // all three candidates fail.
    for (const std::string& candidate : {beside, installed, std::string(FileName)}) {
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = dlerror();
            if (!details.empty()) details += "; ";
            details += why != nullptr ? why : candidate;
            continue;
        }
        // Clears any pending error, so that the dlerror after dlsym reports only this lookup.
        dlerror();
        void* symbol = dlsym(handle, EntryName);
        if (symbol == nullptr) {
            const char* why = dlerror();
            if (!details.empty()) details += "; ";
            details += why != nullptr ? why : std::string(EntryName) + " not found in " + candidate;
            // A library without the entry point is closed, and the next candidate is tried.
            dlclose(handle);
            continue;
        }
        state_->handle = handle;
        state_->entry = reinterpret_cast<EntryPoint>(symbol);
        state_->from = candidate;
        return true;
    }
    error = details;
    return false;
}

bool SolverLibrary::call(const std::string& inputPath, int32_t& status, std::string& error) {
    if (!load(error)) return false;
    // status is whatever the solver returns; true here only means that the call was made.
    status = state_->entry(inputPath.c_str());
    return true;
}

void SolverLibrary::useEntryPoint(EntryPoint entry) {
    // The state is replaced rather than changed, so other copies keep the loaded library while
    // this object alone uses the given entry; only the folder carries over.
    std::string folder = state_->folder;
    state_ = std::make_shared<State>();
    state_->folder = folder;
    state_->entry = entry;
    state_->from = "(built in)";
}

bool SolverLibrary::loaded() const {
    return state_->entry != nullptr;
}

std::string SolverLibrary::loadedFrom() const {
    return state_->from;
}

}  // namespace vesk
