// libFuzzer target for the solver's input reader, and for whole runs of small
// models: any byte sequence as an input file must end in a status, without a
// crash, an out-of-bounds access or a hang. Run it with fuzz/run.sh.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "input_reader.h"
#include "model_echo.h"
#include "run_model.h"
#include "solve_model.h"

namespace {

// One scratch folder per fuzzing process, in $TMPDIR (else /tmp), removed
// with its files when the process exits (the replay of the findings in the
// test program runs it in every test run).
class Scratch {
public:
    Scratch() {
        const char* temp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(temp != nullptr && temp[0] == '/' ? temp : "/tmp") + "/veskjirn-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
    }
    ~Scratch() {
        if (getpid() != owner_) return;  // a forked child's exit leaves it
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    pid_t owner_ = getpid();
};

const std::string& ScratchFolder() {
    static const Scratch scratch;
    return scratch.folder();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = ScratchFolder() + "/model.in2";
    std::FILE* file = std::fopen(input.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    veskjirn::CVeskJirn2DDoc doc;  // logs left closed: their lines go nowhere
    veskjirn::SetFileNames(doc, input);
    if (veskjirn::ReadInput(doc) != 0) return 0;
    veskjirn::EchoInput(doc);
    // Whole solutions only for small grids, so that each input stays quick.
    if (doc.ElementCount <= 48) veskjirn::SolveModel(doc);
    return 0;
}
