/*
 * Checks file-name wildcard matching and validation, the completion of typed names with a default
 * extension, and the listing of a folder's matching files.
 */
#include "base/file_pattern.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace vesk {
namespace {

// Case is ignored, a list splits on ';' with blanks after it ignored, and '?' stands for exactly
// one character, so "rn.out" fails. "*.*" also matches names without a dot, and the whole name
// must match, so "a.VSK.bak" fails.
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
    // Empty or blank-only lists, a path separator and '|' all make a pattern invalid.
    EXPECT_TRUE(IsValidFilePattern("*.VSK;*.in2"));
    EXPECT_FALSE(IsValidFilePattern(""));
    EXPECT_FALSE(IsValidFilePattern(" ; "));
    EXPECT_FALSE(IsValidFilePattern("sub/*.VSK"));
    EXPECT_FALSE(IsValidFilePattern("*.VSK|*.in2"));
}

// Every save dialog completes a typed name with its default extension: a
// name the Open filter would otherwise hide, never a second extension.
TEST(FilePattern, SaveDialogsAddTheDefaultExtensionOnlyWhereTheNameHasNone) {
    // Only the last path component is looked at, so the dot in "run.v2" does not count. Any
    // extension is kept ("a.b"), and a trailing dot is not doubled. A leading dot is not an
    // extension, and an empty name or a folder path stays as it is.
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"a", "a.VSK"},     {"a.VSK", "a.VSK"},
        {"a.vsk", "a.vsk"}, {"dir/a", "dir/a.VSK"},
        {"a.b", "a.b"},     {"/data/run.v2/Tester_LW", "/data/run.v2/Tester_LW.VSK"},
        {"a.", "a.VSK"},    {"dir/.hidden", "dir/.hidden.VSK"},
        {"", ""},           {"dir/", "dir/"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithDefaultExtension(c.typed, "VSK"), c.saved) << c.typed;
    EXPECT_EQ(WithDefaultExtension("Graph", "csv"), "Graph.csv");
}

// The hidden file and the folder named like a match are left out. A missing folder gives an empty
// list.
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
