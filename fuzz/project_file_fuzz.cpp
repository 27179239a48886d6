// libFuzzer target for the project file reader: any byte sequence must read
// as Ok, InvalidFileType or Malformed without a crash, a sanitizer report or a
// hang. A file that reads Ok must keep its entry counts inside the arrays, and
// the text the writer makes of it must read Ok again, so that a project that
// opens can always be saved and reopened.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "project/project_file_format.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vesk::ProjectFileContents contents;
    vesk::FileError error;
    const vesk::ProjectFileReadStatus status = vesk::ParseProjectFile(text, contents, error);
    if (status == vesk::ProjectFileReadStatus::Malformed) Require(!error.Description.empty());
    if (status != vesk::ProjectFileReadStatus::Ok) return 0;

    const vesk::ProjectRecords& records = contents.Records;
    Require(records.Kavo.NumberOfEntries >= 1 &&
            records.Kavo.NumberOfEntries <= vesk::KavoParams::MaxEntries);
    Require(records.Ondar.NumberOfEntries >= 1 &&
            records.Ondar.NumberOfEntries <= vesk::OndarParams::MaxEntries);
    Require(contents.UnitSystem == 0 || contents.UnitSystem == 1);

    const std::string saved = vesk::FormatProjectFile(contents);
    vesk::ProjectFileContents reopened;
    vesk::FileError reopenError;
    Require(vesk::ParseProjectFile(saved, reopened, reopenError) == vesk::ProjectFileReadStatus::Ok);
    return 0;
}
