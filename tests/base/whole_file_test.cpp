/*
 * Tests the whole-file save and the size-limited read of a regular file by building files, links,
 * FIFOs and folders in a fresh temporary folder, then checking what the save or read leaves
 * behind. The helpers Names and ModeOf let each test compare folder listings before and after a
 * call, which shows that no temporary file was left. Success is 0; a failure is either an errno
 * value such as ELOOP or EISDIR or one of the named codes such as NotRegularFileError. The last
 * test covers the escaping of control bytes in text shown to the user.
 */
#include "base/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "base/text_format.h"
#include "support/test_support.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

// Lists the names in one folder without descending into subfolders, so a leftover temporary or an
// extra file shows up as a difference between two sets.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits. stat follows
// links, so a link's path gives its target's mode; if stat fails, the zeroed struct makes the
// result 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// What may sit at the save's path, and what the save must leave: the text at
// the file the user meant, links kept, modes kept, nothing else in the folder.
TEST(SaveWholeFile, WritesWhatThePathNamesAndLeavesNothingElse) {
    // 246 bytes plus the 4 of ".VSK" make 250, close to the usual 255-byte limit on a name, so a
    // temporary name made by adding to it must be shortened (checked below the loop).
    const std::string longName = std::string(246, 'p') + ".VSK";  // 250 bytes
    const struct {
        const char* name;
        // Runs before the save to place whatever must already sit at the path.
        std::function<void(const test::TempDir&)> plant;
        std::string path;     // relative to the folder
        // For a link this is the file the link resolves to; its name is added to the expected
        // listing, since a save may create it.
        std::string written;  // where the new text must be
        // With the umask set to 022 below, a file the save creates expects 0666 & ~022 = 0644.
        mode_t mode;
        std::set<std::string> links;  // names that must still be links
    } cases[] = {
        {"new file", [](const test::TempDir&) {}, "t.VSK", "t.VSK", 0644, {}},
        {"existing file keeps its mode",
         [](const test::TempDir& d) {
             // Set after writing so that the expected 0640 can only come from the save keeping the
             // old mode.
             test::WriteTextFile(d.file("t.VSK"), "old");
             ::chmod(d.file("t.VSK").c_str(), 0640);
         },
         "t.VSK",
         "t.VSK",
         0640,
         {}},
        {"link to a file",
         [](const test::TempDir& d) {
             fs::create_directory(d.file("real"));
             test::WriteTextFile(d.file("real/p.VSK"), "old");
             ::chmod(d.file("real/p.VSK").c_str(), 0600);
             // The relative target "real/p.VSK" resolves against the link's own folder, so the
             // text lands in a subfolder, and the listing check then looks there.
             fs::create_symlink("real/p.VSK", d.file("t.VSK"));
         },
         "t.VSK",
         "real/p.VSK",
         0600,
         {"t.VSK"}},
        {"chain of links, one absolute",
         [](const test::TempDir& d) {
             test::WriteTextFile(d.file("p.VSK"), "old");
             // An absolute link behind a relative one: the save must resolve both steps to reach
             // p.VSK.
             fs::create_symlink(d.file("p.VSK"), d.file("mid"));
             fs::create_symlink("mid", d.file("t.VSK"));
         },
         "t.VSK",
         "p.VSK",
         0644,
         {"t.VSK", "mid"}},
        {"link to a file not yet made",
         [](const test::TempDir& d) { fs::create_symlink("p.VSK", d.file("t.VSK")); },
         "t.VSK",
         "p.VSK",
         0644,
         {"t.VSK"}},
        {"the old fixed temporary name planted as a link",
         [](const test::TempDir& d) {
             test::WriteTextFile(d.file("victim"), "keep");
             // A link at a fixed temporary-style name points at "victim"; a save that wrote or
             // renamed through that name would change "victim" or remove the link.
             fs::create_symlink(d.file("victim"), d.file(".t.VSK.~sav"));
         },
         "t.VSK",
         "t.VSK",
         0644,
         {".t.VSK.~sav"}},
        {"a name of 250 bytes", [](const test::TempDir&) {}, longName, longName, 0644, {}},
    };
    // Fixes the umask so that the new-file cases have a known mode; the old mask is restored after
    // the loop.
    const mode_t previousMask = ::umask(022);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        c.plant(dir);
        // The names present before the save, plus the name of the file that must hold the text,
        // because the new-file and dangling-link cases add exactly that name.
        const std::set<std::string> before = [&] {
            std::set<std::string> names = Names(dir.path());
            names.insert(fs::path(c.written).filename().string());
            return names;
        }();
        ASSERT_EQ(SaveWholeFile(dir.file(c.path), "new text"), 0);
        EXPECT_EQ(test::ReadTextFile(dir.file(c.written)), "new text");
        EXPECT_EQ(ModeOf(dir.file(c.written)), c.mode);
        for (const std::string& link : c.links) EXPECT_TRUE(fs::is_symlink(dir.file(link))) << link;
        // Only the planted-temporary case makes "victim"; its text must be unchanged.
        if (fs::exists(dir.file("victim"))) {
            EXPECT_EQ(test::ReadTextFile(dir.file("victim")), "keep");
        }
        // For "link to a file", written is "real/p.VSK", so folder is dir/real and the expected
        // listing there is just {"p.VSK"}.
        const std::string folder = fs::path(dir.file(c.written)).parent_path().string();
        std::set<std::string> expected = before;
        if (folder != dir.path().string()) expected = {fs::path(c.written).filename().string()};
        EXPECT_EQ(Names(folder), expected);
    }
    ::umask(previousMask);
    // The folder "/x/" need not exist; only the length of the pattern's last name is checked.
    EXPECT_LE(fs::path(SaveTemporaryPattern("/x/" + longName)).filename().string().size(), 255u);
}

TEST(SaveWholeFile, RefusesWhatIsNotARegularFile) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo.VSK").c_str(), 0600), 0);
    fs::create_directory(dir.file("folder.VSK"));
    // A link to the FIFO must be refused as well, so the check applies to what the link resolves
    // to.
    fs::create_symlink(dir.file("fifo.VSK"), dir.file("link.VSK"));
    const struct {
        const char* name;
        int save;
        int read;
    } cases[] = {{"fifo.VSK", NotRegularFileError, NotRegularFileError},
                 {"link.VSK", NotRegularFileError, NotRegularFileError},
                 {"folder.VSK", EISDIR, NotRegularFileError}};
    const auto before = Names(dir.path());
    for (const auto& c : cases) {
        // A FIFO without a writer: a reader that waited would hang here.
        std::string bytes;
        // Returning at all shows the read did not block opening the FIFO.
        EXPECT_EQ(ReadRegularFile(dir.file(c.name), bytes, 1000), c.read) << c.name;
        EXPECT_EQ(SaveWholeFile(dir.file(c.name), "x"), c.save) << c.name;
        EXPECT_FALSE(IsRegularFile(dir.file(c.name))) << c.name;
    }
    std::string bytes;
    // A character device is refused even though it reads as empty.
    EXPECT_EQ(ReadRegularFile("/dev/null", bytes, 1000), NotRegularFileError);
    test::WriteTextFile(dir.file("big"), std::string(1001, 'x'));
    // The limit is inclusive: 1001 bytes fails at a limit of 1000 and succeeds at 1001.
    EXPECT_EQ(ReadRegularFile(dir.file("big"), bytes, 1000), FileTooLargeError);
    EXPECT_EQ(ReadRegularFile(dir.file("big"), bytes, 1001), 0);
    // Only "big" was added, so none of the refused saves left a file behind.
    EXPECT_EQ(Names(dir.path()).size(), before.size() + 1);
}

// A link planted where a working file goes is replaced, not followed.
TEST(SaveWholeFile, ReplacesALinkWhenAskedTo) {
    test::TempDir dir;
    test::WriteTextFile(dir.file("victim"), "keep");
    fs::create_symlink(dir.file("victim"), dir.file("run.in2"));
    // With LinkAtPath::Replace the link itself is replaced by a regular file, so the text never
    // reaches "victim".
    ASSERT_EQ(SaveWholeFile(dir.file("run.in2"), "model", LinkAtPath::Replace), 0);
    EXPECT_FALSE(fs::is_symlink(dir.file("run.in2")));
    EXPECT_EQ(test::ReadTextFile(dir.file("run.in2")), "model");
    EXPECT_EQ(test::ReadTextFile(dir.file("victim")), "keep");
}

// The kernel's protected_symlinks rule, which the save applies itself since
// it resolves links itself: in a sticky folder writable by all (/tmp),
// another user's link is not followed unless that user owns the folder too.
TEST(SaveWholeFile, FollowsALinkOnlyWhereTheKernelWould) {
    // A second uid to own the planted link or folder; giving ownership to it needs privilege,
    // hence the skip below.
    constexpr uid_t Other = 65534;
    const struct {
        const char* name;
        bool otherOwnsLink;
        mode_t folderMode;
        bool otherOwnsFolder;
        bool followed;
    } cases[] = {
        {"own link in a shared sticky folder", false, 01777, false, true},
        {"other's link in a shared sticky folder", true, 01777, false, false},
        {"other's link in the other's sticky folder", true, 01777, true, true},
        {"other's link in a folder that is not sticky", true, 0755, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string shared = dir.file("shared");
        fs::create_directory(shared);
        ::chmod(shared.c_str(), c.folderMode);
        const std::string victim = dir.file("authorized_keys");
        test::WriteTextFile(victim, "keep");
        const std::string link = shared + "/report.VSK";
        fs::create_symlink(victim, link);
        // lchown changes the link's own owner. GTEST_SKIP returns from the whole test, so without
        // root the cases after the first are skipped too.
        if (c.otherOwnsLink && ::lchown(link.c_str(), Other, Other) != 0)
            GTEST_SKIP() << "needs root to plant";
        if (c.otherOwnsFolder) {
            // Reached only in the case where the link's owner was already changed, so the
            // privilege is there.
            ASSERT_EQ(::chown(shared.c_str(), Other, Other), 0);
        }
        std::string refused;
        // refused receives the path that was not followed, so the message can name it.
        const int result = SaveWholeFile(link, "new", LinkAtPath::WriteTarget, &refused);
        if (c.followed) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(test::ReadTextFile(victim), "new");
        } else {
            EXPECT_EQ(result, LinkRefusedError);
            EXPECT_EQ(refused, link);
            EXPECT_NE(SaveFailureReason(result, refused).find(link), std::string::npos);
            EXPECT_EQ(test::ReadTextFile(victim), "keep");
        }
        // In every case the link stays a link and the shared folder holds no temporary.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Names(shared), std::set<std::string>{"report.VSK"});
    }
}

// A loop of links fails with the system's ELOOP; a file with two names keeps
// both (written in place); the file keeps its group; temporaries that killed
// saves of the same file left are cleared, those of a running save are not.
TEST(SaveWholeFile, LoopsHardLinksGroupsAndLeftoverTemporaries) {
    test::TempDir dir;
    fs::create_symlink("b", dir.file("a"));
    fs::create_symlink("a", dir.file("b"));
    // The two links point at each other, so resolving fails with ELOOP and nothing is created.
    EXPECT_EQ(SaveWholeFile(dir.file("a"), "x"), ELOOP);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"a", "b"}));

    const std::string path = dir.file("t.VSK");
    test::WriteTextFile(path, "old");
    // A second name for the same file: writing in place keeps both names on one file, while
    // replacing the file by rename would leave the count at 1 and "second.VSK" with the old text.
    ASSERT_EQ(::link(path.c_str(), dir.file("second.VSK").c_str()), 0);
    ASSERT_EQ(SaveWholeFile(path, "new"), 0);
    EXPECT_EQ(test::ReadTextFile(dir.file("second.VSK")), "new");
    EXPECT_EQ(fs::hard_link_count(path), 2u);
    fs::remove(dir.file("second.VSK"));

    // Changing a file's group to one of another user needs root, so this part runs only as root.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), 0, 65534), 0);
        ::chmod(path.c_str(), 0664);
        ASSERT_EQ(SaveWholeFile(path, "group"), 0);
        struct stat st {};
        ::stat(path.c_str(), &st);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
    }

    // Temporaries are named "." + file name + "~" + a suffix; "other" belongs to u.VSK, not t.VSK.
    const std::string killed = dir.file(".t.VSK~abc123"), running = dir.file(".t.VSK~def456"),
                      fresh = dir.file(".t.VSK~ghi789"), other = dir.file(".u.VSK~abc123");
    for (const std::string& name : {killed, running, fresh, other}) test::WriteTextFile(name, "part");
    // Ages three of the four by an hour; "fresh" keeps its current time and so stays.
    const timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    for (const std::string& name : {killed, running, other}) ::utimensat(AT_FDCWD, name.c_str(), old, 0);
    // An exclusive flock held on a temporary marks it as in use by a running save.
    const int lock = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    ASSERT_EQ(SaveWholeFile(path, "again"), 0);
    ::close(lock);
    // Only the old, unlocked temporary of the same file is removed.
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(other));
}

// Two writers at once, each saving its own text over and over, and a reader:
// the file is always one writer's whole text.
TEST(SaveWholeFile, TwoWritersAtOnceNeverMixTheirFiles) {
    test::TempDir dir;
    const std::string path = dir.file("t.VSK");
    const std::string small(100, 's');
    // A 200000-byte text is large enough that overlapping writes would give a file that matches
    // neither text.
    const std::string big(200000, 'B');
    ASSERT_EQ(SaveWholeFile(path, small), 0);
    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    const auto writer = [&](const std::string& text) {
        for (int i = 0; i < 60; ++i)
            if (SaveWholeFile(path, text) != 0) ++failures;
    };
    std::thread reader([&] {
        while (!done) {
            std::string bytes;
            // A failed read or any text other than one whole writer's text counts as a failure;
            // the 1 MiB limit is far above either size.
            if (ReadRegularFile(path, bytes, 1u << 20) != 0 || (bytes != small && bytes != big)) ++failures;
        }
    });
    std::thread a(writer, small), b(writer, big);
    a.join();
    b.join();
    done = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    // After both writers finish, no temporary remains.
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"t.VSK"});
}

// Control bytes, including DEL and the two UTF-8 bytes of a C1 control, appear as uppercase \xHH
// per byte, while CR, LF, tab and ordinary UTF-8 letters stay as they are.
TEST(EscapeControlCharacters, ShowsControlsAsHexAndKeepsLineBreaks) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"Panel 7", "Panel 7"},
        {"a\x1b[2Jb", "a\\x1B[2Jb"},
        {std::string("n\0l", 3), "n\\x00l"},
        {"bell\a", "bell\\x07"},
        {"line\r\nnext\ttab", "line\r\nnext\ttab"},
        {"del\x7f", "del\\x7F"},
        {"csi\xc2\x9b", "csi\\xC2\\x9B"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeControlCharacters(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace vesk
