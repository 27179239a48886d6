// The batch program on malformed and hostile project files: each must end with
// a message that says what is wrong, exit status 1, and no file written (no
// output file, nothing left in the working or the temporary folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "child_process.h"
#include "support/test_support.h"

namespace vesk::hardening {
namespace {

namespace fs = std::filesystem;

// The lines of an example project (CR LF) with one line replaced.
std::string ExampleWith(const std::string& marker, size_t offset, const std::string& replacement) {
    // Splits the example on CR LF; a last line without CR LF is kept too, and every line gets CR
    // LF back on output, so the text comes back as it was except for the replaced line.
    const std::string text = test::ReadTextFile((test::ExamplesDir() / "Longwall_Gob_Over.VSK").string());
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    std::string out;
    // Starts at lines.size(), which means the marker has not been seen yet; nothing is replaced
    // until it appears, and a missing marker leaves the whole example unchanged.
    size_t markerLine = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == marker) markerLine = i;
        out += (markerLine < lines.size() && i == markerLine + offset ? replacement : lines[i]) + "\r\n";
    }
    return out;
}

// A fixed seed gives the same 4096 bytes on every run; unsigned arithmetic wraps, and the char
// cast keeps bits 16 to 23 of each state.
std::string BinaryJunk() {
    std::string bytes;
    unsigned state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>(state >> 16);
    }
    return bytes;
}

struct BadInput {
    const char* name;
    std::function<void(const std::string& path)> make;  // creates the input at `path`
    const char* message;                                // part of what stderr must say
    // Cases set to false reach the calculation, so the test runs them only with calc and never
    // with convert.
    bool unreadable = true;  // refused by the reader (else by the calculation's input checks)
};

void WriteFile(const std::string& path, const std::string& text) {
    test::WriteTextFile(path, text);
}

// Built once on first call and shared by reference for the whole test.
const std::vector<BadInput>& BadInputs() {
    // Offsets count lines after the section marker: Vesk +4 interburden,
    // +5 seam thickness; Kavo +2 depth, +4 entry width, +5 crosscut spacing,
    // +6 number of entries.
    static const std::vector<BadInput> cases = {
        {"missing file", [](const std::string&) {}, "File not found"},
        {"directory", [](const std::string& p) { fs::create_directory(p); }, "Not a regular file"},
        {"empty file", [](const std::string& p) { WriteFile(p, ""); }, "Invalid File Type"},
        {"binary", [](const std::string& p) { WriteFile(p, BinaryJunk()); }, "Invalid File Type"},
        {"binary after the tag", [](const std::string& p) { WriteFile(p, "Vesk_103\r\n" + BinaryJunk()); },
         "Procedure Terminated"},
        {"truncated in the description",
         [](const std::string& p) { WriteFile(p, "Vesk_103\r\n 0 \r\nT\r\n##StartDesc##\r\nline\r\n"); },
         "Input past end of file"},
        {"truncated in a section",
         [](const std::string& p) {
             // Offset 0 with the marker as its own replacement gives the unchanged example text.
             const std::string text = ExampleWith("##Kavo START##", 0, "##Kavo START##");
             // Cutting 10 bytes before the Kavo end marker makes the file stop partway through the
             // Kavo section.
             WriteFile(p, text.substr(0, text.find("##Kavo END##") - 10));
         },
         "Input past end of file"},
        {"huge entry count",
         [](const std::string& p) { WriteFile(p, ExampleWith("##Kavo START##", 6, " 30000 ")); },
         "Subscript out of range"},
        {"entry count past Integer",
         [](const std::string& p) { WriteFile(p, ExampleWith("##Kavo START##", 6, "99999999999")); },
         "Overflow"},
        {"NaN", [](const std::string& p) { WriteFile(p, ExampleWith("##Kavo START##", 2, "nan")); },
         "is not a number"},
        {"infinite", [](const std::string& p) { WriteFile(p, ExampleWith("##Vesk START##", 4, "inf")); },
         "is not a number"},
        {"beyond Single",
         [](const std::string& p) { WriteFile(p, ExampleWith("##Vesk START##", 5, "1e300")); }, "Overflow"},
        {"negative interburden",
         [](const std::string& p) { WriteFile(p, ExampleWith("##Vesk START##", 4, "-60")); },
         "Invalid interburden thickness", false},
        {"zero seam thickness",
         [](const std::string& p) { WriteFile(p, ExampleWith("##Vesk START##", 5, "0")); },
         "Invalid seam thickness", false},
        {"zero depth", [](const std::string& p) { WriteFile(p, ExampleWith("##Kavo START##", 2, "0")); },
         "Invalid depth of cover", false},
        {"zero entry width",
         [](const std::string& p) { WriteFile(p, ExampleWith("##Kavo START##", 4, "0")); },
         "Invalid entry width", false},
        {"zero crosscut spacing",
         [](const std::string& p) { WriteFile(p, ExampleWith("##Kavo START##", 5, "0")); },
         "Grid Generation Error", false},
        {"very long number line",
         [](const std::string& p) {
             // Two hundred thousand digits in place of the depth, far more than any number field
             // holds.
             WriteFile(p, ExampleWith("##Kavo START##", 2, std::string(200000, '7')));
         },
         "is not a number"},
        {"larger than any project",
         [](const std::string& p) {
             // 17u << 20 is 17 × 1,048,576 = 17,825,792 bytes of description, which the batch
             // program must refuse as too large.
             WriteFile(p, ExampleWith("##StartDesc##", 1, std::string(17u << 20, 'x')));
         },
         "File too large"},
    };
    return cases;
}

// Runs vesk-cli in an empty working folder with an empty temporary folder.
struct CliRun {
    ChildResult result;
    std::string err;
    std::string out;
};

// Each run gets fresh work, tmp and logs folders under its own temporary directory.
CliRun RunIn(const test::TempDir& dir, const std::vector<std::string>& args) {
    fs::create_directories(dir.path() / "work");
    fs::create_directories(dir.path() / "tmp");
    fs::create_directories(dir.path() / "logs");
    ChildOptions options;
    options.workingFolder = dir.file("work");
    options.temporaryFolder = dir.file("tmp");
    // The captured streams go to logs, so they never land in the work or tmp folders that the test
    // checks are empty.
    options.stdoutPath = dir.file("logs/out.txt");
    options.stderrPath = dir.file("logs/err.txt");
    // The program path comes first, then the subcommand and its arguments.
    std::vector<std::string> argv = {VESK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    CliRun run;
    run.result = RunChild(argv, options);
    run.out = test::ReadTextFile(options.stdoutPath);
    run.err = test::ReadTextFile(options.stderrPath);
    return run;
}

TEST(BadInput, BatchProgramRefusesEachFileWithAMessageAndWritesNothing) {
    for (const BadInput& c : BadInputs()) {
        // A file the reader refuses must not be converted either; one that
        // reads but cannot be calculated is a project like any other there.
        std::vector<std::vector<std::string>> commands = {{"calc"}};
        // Readable but incalculable inputs skip convert, since a converter does not run the
        // calculation's input checks.
        if (c.unreadable) commands.push_back({"convert", "--to", "metric", "-o", "out.VSK"});
        for (const std::vector<std::string>& command : commands) {
            SCOPED_TRACE(std::string(c.name) + ", " + command[0]);
            test::TempDir dir;
            // The input lives in its own folder, outside work and tmp, so creating it leaves both
            // of them empty.
            fs::create_directories(dir.path() / "in");
            const std::string input = dir.file("in/project.VSK");
            c.make(input);
            std::vector<std::string> args = command;
            // The input path goes right after the subcommand, e.g. {"convert", path, "--to",
            // "metric", "-o", "out.VSK"}.
            args.insert(args.begin() + 1, input);

            const CliRun run = RunIn(dir, args);
            // A run ended by a signal has no meaningful exit code, so the case stops here and
            // reports the signal and stderr.
            ASSERT_TRUE(run.result.exited) << "signal " << run.result.signal << "\n" << run.err;
            EXPECT_EQ(run.result.exitCode, 1) << run.err;
            // The message only has to appear somewhere in stderr, not match it whole.
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "");
            // out.VSK is relative to the working folder, so an empty work folder shows that
            // convert wrote no output; logs is not checked.
            EXPECT_TRUE(fs::is_empty(dir.path() / "work"));
            EXPECT_TRUE(fs::is_empty(dir.path() / "tmp"));
        }
    }
}

}  // namespace
}  // namespace vesk::hardening
