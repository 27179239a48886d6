// Replays the fuzzers' findings (fixtures/READER) and seed inputs
// (fuzz/corpus/READER, and the example projects) through the fuzz targets' own checks: every reader must
// return its status without a crash, a hang or a sanitizer report, and a
// project that reads must save and read again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "project/ini_file.h"
#include "support/test_support.h"

extern "C" int Replay_project_file(const uint8_t* data, size_t size);
extern "C" int Replay_settings_file(const uint8_t* data, size_t size);
extern "C" int Replay_solver_input(const uint8_t* data, size_t size);

namespace vesk::hardening {
namespace {

namespace fs = std::filesystem;

TEST(ReaderFixtures, FindingsAndSeedsReadWithoutAFault) {
    const struct {
        const char* reader;
        int (*replay)(const uint8_t*, size_t);
        fs::path seeds;
    } readers[] = {
        {"project_file", Replay_project_file, test::ExamplesDir()},
        {"settings_file", Replay_settings_file, fs::path(VESK_FUZZ_CORPUS_DIR) / "settings_file"},
        {"solver_input", Replay_solver_input, fs::path(VESK_FUZZ_CORPUS_DIR) / "solver_input"},
    };
    for (const auto& r : readers) {
        int replayed = 0;
        for (const fs::path& folder : {fs::path(VESK_FIXTURES_DIR) / r.reader, r.seeds}) {
            std::error_code error;
            for (const auto& entry : fs::directory_iterator(folder, error)) {
                if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
                SCOPED_TRACE(entry.path().string());
                const std::string bytes = test::ReadTextFile(entry.path().string());
                r.replay(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
                ++replayed;
            }
        }
        EXPECT_GT(replayed, 0) << r.reader;
    }
}

// Key lookups walk the profile's lines, so a huge settings file would stall
// start-up; one far beyond any real settings file reads as empty (and is then
// rewritten from the defaults).
TEST(ReaderFixtures, HugeSettingsFileReadsAsEmpty) {
    test::TempDir dir;
    const std::string header = "[Version]\r\nINIFileVersion=060326\r\n";
    test::WriteTextFile(dir.file("small.INI"), header);
    test::WriteTextFile(dir.file("huge.INI"), header + std::string(2u << 20, '\n'));
    EXPECT_EQ(IniFile::Load(dir.file("small.INI")).value("Version", "INIFileVersion"), "060326");
    EXPECT_FALSE(IniFile::Load(dir.file("huge.INI")).value("Version", "INIFileVersion").has_value());
}

}  // namespace
}  // namespace vesk::hardening
