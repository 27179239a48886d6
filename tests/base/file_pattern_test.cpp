#include "base/file_pattern.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace vesk {
namespace {

TEST(FilePattern, MatchesWildcardsWithoutRegardToCase) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"Longwall.VSK", "*.VSK", true},   {"longwall.vsk", "*.VSK", true},
        {"run.in2", "*.VSK", false},       {"run.in2", "*.VSK;*.in2", true},
        {"run.in2", "*.VSK; *.IN?", true}, {"README", "*.*", true},
        {"run.out", "*.*", true},          {"run", "run.*", true},
        {"run.out", "r?n.o*", true},       {"rn.out", "r?n.o*", false},
        {"a.VSK.bak", "*.VSK", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
    EXPECT_TRUE(IsValidFilePattern("*.VSK;*.in2"));
    EXPECT_FALSE(IsValidFilePattern(""));
    EXPECT_FALSE(IsValidFilePattern(" ; "));
    EXPECT_FALSE(IsValidFilePattern("sub/*.VSK"));
    EXPECT_FALSE(IsValidFilePattern("*.VSK|*.in2"));
}

TEST(FilePattern, ListsTheMatchingFilesOfAFolderSorted) {
    test::TempDir dir;
    for (const char* name : {"b.VSK", "A.vsk", "run.in2", ".hidden.VSK"})
        test::WriteTextFile(dir.file(name), "x");
    std::filesystem::create_directory(dir.path() / "folder.VSK");
    EXPECT_EQ(ListMatchingFiles(dir.path().string(), "*.VSK"), (std::vector<std::string>{"A.vsk", "b.VSK"}));
    EXPECT_EQ(ListMatchingFiles(dir.path().string(), "*.*"),
              (std::vector<std::string>{"A.vsk", "b.VSK", "run.in2"}));
    EXPECT_TRUE(ListMatchingFiles((dir.path() / "missing").string(), "*.*").empty());
}

}  // namespace
}  // namespace vesk
