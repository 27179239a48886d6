// Whole runs: the result files' layout, an independently derived small model,
// the fast and literal kernels side by side, output units and locales.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <thread>

#include "solver_fixture.h"

namespace veskjirn {
namespace {

using vesk::test::ReadTextFile;
using vesk::test::TempDir;
using veskjirn::test::ModelSpec;
using veskjirn::test::ParseNumbers;
using veskjirn::test::SplitLines;

// The whole text of each of the five files a run leaves beside its input, one string per
// extension.
struct RunFiles {
    std::string out, err, dat, vk1, vk2;
};

// Reads the five files named `base` plus each extension from `folder`, in the member order of
// RunFiles.
RunFiles ReadRun(const TempDir& folder, const std::string& base) {
    return {ReadTextFile(folder.file(base + ".out")), ReadTextFile(folder.file(base + ".err")),
            ReadTextFile(folder.file(base + ".dat")), ReadTextFile(folder.file(base + ".vk1")),
            ReadTextFile(folder.file(base + ".vk2"))};
}

TEST(ResultFiles, LayoutTheProgramReadersRelyOn) {
    TempDir folder;
    ModelSpec layout;
    // Element count of the layout: the two margins plus the gob. The element count in the .dat
    // header must equal this for the size checks below to hold.
    const int n = 2 * layout.margin + layout.gob;
    ASSERT_EQ(test::RunText(folder, "model.in2", test::ModelText(layout)), 0);
    RunFiles files = ReadRun(folder, "model");
    EXPECT_EQ(files.err, "");

    std::vector<std::string> dat = SplitLines(files.dat);
    // 32 header lines come before seam 1's block of n rows, then one blank separator line and seam
    // 2's n rows. With the 350 elements the header shows, that is 32 + 350 + 1 + 350 = 733 lines.
    ASSERT_EQ(dat.size(), static_cast<std::size_t>(32 + n + 1 + n));
    EXPECT_EQ(files.dat.back(), '\n');
    // The first line holds the input's base name, without folder or extension.
    EXPECT_EQ(dat[0], "model");
    EXPECT_EQ(dat[1], "");
    EXPECT_EQ(dat[2], "2,   19,    1,    1,    1,    1,   18,   19,    1,  0.2,    0, 0.33");
    EXPECT_EQ(dat[3], "0.250000, 3000000.000000, 50.000000, 1.125000");
    EXPECT_EQ(dat[4], "2.0000000,  350, 500.0, 550.0,  7.0,  6.0,    0,    0");
    EXPECT_EQ(dat[5], "1, 240000.00000,    0.33000,    0.00000,    0.00000,    0.00000");
    EXPECT_EQ(dat[23], "5,  100.00000, 300000.00000, 4000.00000,    1.00000,    0.33000");
    EXPECT_EQ(dat[24], "1.650000, 0.00000100, 20000,    0");
    EXPECT_EQ(dat[25], "");
    // This row has exactly one character per element.
    EXPECT_EQ(dat[26].size(), static_cast<std::size_t>(n));
    EXPECT_EQ(dat[28].substr(0, 8), "00000211");
    EXPECT_EQ(dat[29].substr(0, 3), "211");
    EXPECT_EQ(dat[30], "");
    EXPECT_EQ(dat[31], "");
    EXPECT_EQ(dat[32 + n], "");
    // Checks the first and last row of each seam block: indices 32 and 31 + n for seam 1, and 33 +
    // n and the final line for seam 2.
    for (std::size_t k : {std::size_t{32}, static_cast<std::size_t>(32 + n - 1),
                          static_cast<std::size_t>(33 + n), dat.size() - 1}) {
        EXPECT_EQ(ParseNumbers(dat[k]).size(), 9u) << "line " << k + 1;
        // Nine numbers in 13-character fields joined by eight two-character separators: 9 * 13 + 8
        // * 2 = 133 characters per row.
        EXPECT_EQ(dat[k].size(), 9 * 13 + 8 * 2u) << "line " << k + 1;
    }

    // The .vk1 file is a single unterminated line: three 13-character fields and two separators,
    // 43 characters.
    EXPECT_EQ(files.vk1.find('\n'), std::string::npos);
    EXPECT_EQ(files.vk1.size(), 3 * 13 + 2 * 2u);
    EXPECT_EQ(ParseNumbers(files.vk1).size(), 3u);
    std::vector<std::string> vk2 = SplitLines(files.vk2);
    EXPECT_EQ(vk2.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(files.vk2.back(), '\n');

    // The critical pillar's stress in the profile file equals the .vk1 value.
    const int critical = test::CriticalElementOf(layout);
    // Elements count from 1 while the vectors are zero-based. Seam 1's row for element e sits at
    // dat index 31 + e, because element 1 is at index 32.
    EXPECT_EQ(ParseNumbers(vk2[static_cast<std::size_t>(critical - 1)])[0] > 0, true);
    // The doubles are compared exactly: both are parsed from printed text, so they are equal only
    // when the printed digits match.
    EXPECT_EQ(ParseNumbers(dat[static_cast<std::size_t>(31 + critical)])[3], ParseNumbers(files.vk1)[2]);

    // Each piece is searched for anywhere in the .out text, not in order. "Seam 2 took " stops
    // before the sweep count because the count varies.
    const char* progress[] = {
        "Calculating Seam 1 Displacements \n",
        "Seam 2 took ",
        "Calculating MultiSeam Stresses 1 -> 2 \n\n",
        "Adjusting the Stress Values for the Extraction Ratio for Seam - 2\n\n",
        "Calculating Safety Factors for Seam - 1\n\nCalculating Average Pillar Stresses for Seam - 1\n\n",
        "Calculating the Remote Displacements between the Seams \n\n"
        "Calculating the Horizontal Strains in the Seams \n\n"
        "Converting the Output Values to Requested Units - 1 \n\n"
        "Printing the Jirn2D Compatible File\n\nPrinting the Vesk Critical Parameter Files\n\n"
        "Freeing Program Memory\n\n"};
    for (const char* piece : progress) EXPECT_NE(files.out.find(piece), std::string::npos) << piece;
}

// Dense Gaussian elimination with partial pivoting.
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> b) {
    // Takes `a` and `b` by value, so the caller's matrices are left unchanged. Example: a =
    // {{1,2},{3,4}}, b = {5,6} swaps the rows, then f = 1/3 leaves {0, 2/3} with b = 3, so x =
    // {-4, 4.5}.
    const std::size_t m = b.size();
    for (std::size_t col = 0; col < m; ++col) {
        // Partial pivoting: picks the row at or below the diagonal with the largest magnitude in
        // this column.
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < m; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (std::size_t r = col + 1; r < m; ++r) {
            const double f = a[r][col] / a[col][col];
            // Starts at `col` because the columns to its left are already zero in every row below
            // the pivot.
            for (std::size_t c = col; c < m; ++c) a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> x(m);
    // `r-- > 0` visits m - 1 down to 0 without the unsigned index wrapping past zero.
    for (std::size_t r = m; r-- > 0;) {
        double sum = b[r];
        for (std::size_t c = r + 1; c < m; ++c) sum -= a[r][c] * x[c];
        x[r] = sum / a[r][r];
    }
    return x;
}

// Twenty elements per seam, everything linear: an active seam with one
// crosscut over solid coal. At rest every element satisfies
//   D_i - (D_(i-1) + D_(i+1)) / 2 + c (k_i D_i - q_i) = c p,   c = w^2 / (Lambda E),
// with the stiffness k_i = (1 - ER) E_coal / h (0 in the opening), q the stress
// induced by the other seam through the Gaussian kernel, D_0 = D_(n+1) = 0. The
// .vk1 values follow from the solutions of that linear system with and
// without coupling.
TEST(SmallModel, CriticalStressesMatchAnIndependentSolution) {
    const int n = 20;
    // Seam 1 is a pillar of elements 1–7, six openings, then seven more coal elements. The control
    // line names element 7 of seam 1 as critical.
    const std::string seam1 = "AAAAAAA111111AAAAAAA", seam2(n, 'J');
    TempDir folder;
    ASSERT_EQ(
        test::RunText(folder, "small.in2", test::InputText("1,0.2,0,2,20,500,550,7,6,7,1", seam1, seam2)), 0);
    std::vector<double> vk1 = ParseNumbers(ReadTextFile(folder.file("small.vk1")));
    ASSERT_EQ(vk1.size(), 3u);

    // The input's lengths 2, 7, 6, 500 and 550 enter the model times 12. That gives w = 24,
    // heights 84 and 72, depths 6000 and 6600, and a seam gap of 600.
    const double E = 3.0e6, lambda = std::sqrt(600.0 * 600.0 / (12 * (1 - 0.0625))), w = 24.0;
    const double er = 0.2, c = w * w / (lambda * E), gap = 600.0;
    // The pre-mining load grows linearly with depth: 562.5 for seam 1 and 618.75 for seam 2.
    const double p[2] = {0.09375 * 6000.0, 0.09375 * 6600.0};
    double k[2][n];
    for (int i = 0; i < n; ++i) {
        // Seam 1's coal carries the extraction-ratio factor: 0.8 * 300000 / 84 ≈ 2857.1. Openings
        // carry nothing. Seam 2 is solid J at 300000 / 72 ≈ 4166.7, with no such factor.
        k[0][i] = seam1[static_cast<std::size_t>(i)] == 'A' ? (1 - er) * 300000.0 / 84.0 : 0.0;
        k[1][i] = 300000.0 / 72.0;
    }
    // At d = 0 the value is negative, so closure relieves the element straight across. It turns
    // positive once d² exceeds 2 λ gap.
    auto kernel = [&](int i, int j) {
        const double d = (i - j) * w;
        return std::exp(-d * d / (4 * lambda * gap)) * (d * d / (2 * lambda * gap) - 1) * E * w /
               (8 * std::sqrt(std::numbers::pi * lambda * gap * gap * gap));
    };
    // Builds the 40-by-40 system, with seam s's element i in row s * n + i. The ends have no
    // neighbour entry, which is how D_0 = D_(n+1) = 0 enters.
    auto system = [&](bool coupled) {
        std::vector<std::vector<double>> a(2 * n, std::vector<double>(2 * n, 0.0));
        std::vector<double> b(2 * n);
        for (int s = 0; s < 2; ++s) {
            for (int i = 0; i < n; ++i) {
                const int r = s * n + i;
                a[r][r] = 1 + c * k[s][i];
                if (i > 0) a[r][r - 1] = -0.5;
                if (i < n - 1) a[r][r + 1] = -0.5;
                if (coupled) {
                    // Coupling subtracts c times the kernel-weighted closures of the other seam's
                    // every element.
                    for (int j = 0; j < n; ++j) a[r][(1 - s) * n + j] -= c * kernel(i, j);
                }
                b[r] = c * p[s];
            }
        }
        return Solve(a, b);
    };
    // `single` ignores the other seam; `coupled` solves both seams together.
    const std::vector<double> single = system(false), coupled = system(true);
    double singleStress = 0, pillarStress = 0, induced = 0;
    // Averages over elements 1–7, the pillar that holds critical element 7. `induced` applies the
    // kernel to seam 2's coupled closures.
    for (int i = 0; i < 7; ++i) {
        singleStress += k[0][i] * single[static_cast<std::size_t>(i)] / 7;
        pillarStress += k[0][i] * coupled[static_cast<std::size_t>(i)] / 7;
        for (int j = 0; j < n; ++j) induced += kernel(i, j) * coupled[static_cast<std::size_t>(n + j)] / 7;
    }
    // k carries the factor 1 - ER, so dividing by 0.8 leaves 300000 / 84 times the mean closure.
    singleStress /= 1 - er;
    pillarStress /= 1 - er;
    EXPECT_NEAR(vk1[0], singleStress, 2e-4 * singleStress);
    // The absolute 1e-3 keeps the bound usable if the induced stress is near zero.
    EXPECT_NEAR(vk1[1], induced, 2e-4 * std::fabs(induced) + 1e-3);
    EXPECT_NEAR(vk1[2], pillarStress, 2e-4 * pillarStress);
}

// The table-driven kernels, the branch-free sweep and the vector exponential
// must not change a single character of any file; nor may a processor without
// AVX2 (the portable path).
TEST(FastKernels, WholeRunsMatchTheLiteralKernelsCharacterForCharacter) {
    ModelSpec program;
    ModelSpec inches;
    // Units code 0 with a shallower second seam. The third layout uses units code 3 with small
    // metric-looking lengths.
    inches.unitsCode = 0;
    inches.width = 24;
    inches.depth1 = 6000;
    inches.depth2 = 5400;  // the active seam under the previous one
    inches.height1 = 84;
    inches.height2 = 72;
    inches.margin = 60;
    inches.gob = 90;
    ModelSpec megapascals;
    megapascals.unitsCode = 3;
    megapascals.width = 0.5;
    megapascals.depth1 = 150;
    megapascals.depth2 = 165;
    megapascals.height1 = 2.1;
    megapascals.height2 = 1.8;
    megapascals.margin = 70;
    megapascals.gob = 60;
    int index = 0;
    for (const ModelSpec& layout : {program, inches, megapascals}) {
        TempDir folder;
        const std::string text = test::ModelText(layout);
        // "fast" is the default run. The other two add portable arithmetic, and then the literal
        // kernels on top of it.
        ASSERT_EQ(test::RunText(folder, "fast.in2", text, false), 0) << index;
        RunOptions portable;
        portable.portableArithmetic = true;
        ASSERT_EQ(test::RunText(folder, "portable.in2", text, portable), 0) << index;
        // A copy of `portable`, so the literal run also uses portable arithmetic.
        RunOptions literalPortable = portable;
        literalPortable.literalKernels = true;
        ASSERT_EQ(test::RunText(folder, "literal.in2", text, literalPortable), 0) << index;
        const RunFiles fast = ReadRun(folder, "fast");
        for (const char* other : {"portable", "literal"}) {
            const RunFiles slow = ReadRun(folder, other);
            EXPECT_EQ(fast.out, slow.out) << index << other;
            EXPECT_EQ(fast.err, slow.err) << index << other;
            // Each .dat is compared from its first newline on, because its first line holds the
            // run's own name and differs between runs.
            EXPECT_EQ(fast.dat.substr(fast.dat.find('\n')), slow.dat.substr(slow.dat.find('\n')))
                << index << other;
            EXPECT_EQ(fast.vk1, slow.vk1) << index << other;
            EXPECT_EQ(fast.vk2, slow.vk2) << index << other;
        }
        ++index;
    }
}

// The seams are solved alternately until a pass in which neither needs more
// than ten sweeps; every solution does at least one sweep.
TEST(Coupling, PassesEndAfterTheFirstSettledPass) {
    // `far` moves seam 2 to depth 50000, so the coupling is weak and passes may settle sooner.
    ModelSpec near, far;
    far.depth2 = 50000;
    for (const ModelSpec& layout : {near, far}) {
        TempDir folder;
        ASSERT_EQ(test::RunText(folder, "m.in2", test::ModelText(layout)), 0);
        const std::string out = ReadTextFile(folder.file("m.out"));
        std::vector<int> sweeps;
        for (const std::string& line : SplitLines(out)) {
            int seam = 0, count = 0;
            // Each count line must alternate seam 1, seam 2, seam 1…, which the parity of the
            // lines already collected checks.
            if (std::sscanf(line.c_str(), "Seam %d took %d Iterations to Converge ", &seam, &count) == 2) {
                EXPECT_EQ(seam, static_cast<int>(sweeps.size() % 2) + 1);
                sweeps.push_back(count);
            }
        }
        ASSERT_GE(sweeps.size(), 4u);
        ASSERT_EQ(sweeps.size() % 2, 0u);
        for (int count : sweeps) EXPECT_GE(count, 1);
        // Every pass from the second up to the one before last must still have a seam that needs
        // more than ten sweeps. The last pass must be within ten.
        for (std::size_t pass = 2; pass + 2 < sweeps.size(); pass += 2)
            EXPECT_GT(std::max(sweeps[pass], sweeps[pass + 1]), 10) << "pass " << pass / 2;
        EXPECT_LE(std::max(sweeps[sweeps.size() - 2], sweeps.back()), 10);
        // All sweep reports come before the extraction-ratio adjustment step.
        EXPECT_LT(out.rfind("Iterations to Converge"), out.find("Adjusting the Stress Values"));
    }
}

// Runs share nothing: two at once give what each gives alone.
TEST(Coupling, SimultaneousRunsOnOtherFilesDoNotInterfere) {
    TempDir folder;
    ModelSpec other;
    other.depth2 = 520;
    // The two models differ only in seam 2's depth, so mixed-up state between runs would show in
    // the results.
    const std::string texts[2] = {test::ModelText(ModelSpec{}), test::ModelText(other)};
    for (int k = 0; k < 2; ++k)
        ASSERT_EQ(test::RunText(folder, "alone" + std::to_string(k) + ".in2", texts[k]), 0);
    // Starts at -1, so a thread that never stored its status fails the check against 0.
    int32_t status[2] = {-1, -1};
    std::thread first([&] { status[0] = test::RunText(folder, "together0.in2", texts[0]); });
    std::thread second([&] { status[1] = test::RunText(folder, "together1.in2", texts[1]); });
    first.join();
    second.join();
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(status[k], 0);
        EXPECT_EQ(ReadTextFile(folder.file("alone" + std::to_string(k) + ".vk2")),
                  ReadTextFile(folder.file("together" + std::to_string(k) + ".vk2")));
    }
}

// Units codes 2 and 3 run on the same metric layout.
TEST(OutputUnits, MegapascalsDivideTheStressesOnly) {
    ModelSpec layout;
    layout.unitsCode = 2;
    layout.width = 0.5;
    layout.depth1 = 150;
    layout.depth2 = 165;
    layout.height1 = 2.1;
    layout.height2 = 1.8;
    layout.margin = 70;
    layout.gob = 60;
    TempDir folder;
    ASSERT_EQ(test::RunText(folder, "pa.in2", test::ModelText(layout)), 0);
    layout.unitsCode = 3;
    ASSERT_EQ(test::RunText(folder, "mpa.in2", test::ModelText(layout)), 0);
    RunFiles pa = ReadRun(folder, "pa"), mpa = ReadRun(folder, "mpa");
    std::vector<double> vk1Pa = ParseNumbers(pa.vk1), vk1MPa = ParseNumbers(mpa.vk1);
    ASSERT_EQ(vk1MPa.size(), 3u);
    // Each .vk1 value in MPa must equal the Pa value divided by 1e6, within a relative 1e-4.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(vk1MPa[k], vk1Pa[k] / 1e6, 1e-4 * std::fabs(vk1MPa[k]));
    // 2 * 70 + 60 = 200 elements per seam.
    const int n = 2 * layout.margin + layout.gob;
    for (int s = 1; s <= 2; ++s) {
        // Columns 0 and 5 hold no stresses, so their text must be identical in both runs.
        EXPECT_EQ(test::DatColumn(pa.dat, n, s, 0), test::DatColumn(mpa.dat, n, s, 0));  // displacements
        EXPECT_EQ(test::DatColumn(pa.dat, n, s, 5), test::DatColumn(mpa.dat, n, s, 5));  // safety factors
        std::vector<double> stressPa = test::DatColumn(pa.dat, n, s, 1),
                            stressMPa = test::DatColumn(mpa.dat, n, s, 1);
        for (int i = 0; i < n; ++i) {
            // The tiny absolute term allows stresses of zero, as in openings.
            EXPECT_NEAR(stressMPa[static_cast<std::size_t>(i)], stressPa[static_cast<std::size_t>(i)] / 1e6,
                        1e-4 * std::fabs(stressMPa[static_cast<std::size_t>(i)]) + 1e-12);
        }
    }
}

TEST(Locale, CommaLocaleChangesNoCharacterOfAnyFile) {
    TempDir folder;
    const std::string text = test::ModelText(ModelSpec{});
    ASSERT_EQ(test::RunText(folder, "plain.in2", text), 0);
    {
        // The comma locale holds only inside this block, so the reads below run in the usual
        // locale.
        vesk::test::CommaLocale comma;
        if (!comma.available()) GTEST_SKIP() << "no comma locale installed";
        ASSERT_EQ(test::RunText(folder, "comma.in2", text), 0);
    }
    RunFiles plain = ReadRun(folder, "plain"), comma = ReadRun(folder, "comma");
    EXPECT_EQ(plain.out, comma.out);
    EXPECT_EQ(plain.dat.substr(plain.dat.find('\n')), comma.dat.substr(comma.dat.find('\n')));
    EXPECT_EQ(plain.vk1, comma.vk1);
    EXPECT_EQ(plain.vk2, comma.vk2);
    // Under the comma locale the .vk1 still uses '.' as its decimal mark.
    EXPECT_NE(comma.vk1.find('.'), std::string::npos);
}

}  // namespace
}  // namespace veskjirn

namespace veskjirn {
namespace {

// The solver's outputs are the user's alone and never written through a link
// planted at their names (the link stays a link; what it names is untouched).
// Each output is a new file of this run: a link or a file that someone else
// made at an output's name (0666, in a shared folder) is replaced, never
// written through, and what it named keeps its text.
TEST(ResultFiles, AreNewFilesNeverWrittenThroughWhatWasPlanted) {
    // The empty extension plants nothing, giving a baseline run. Each other name gets a symbolic
    // link or a hard link to `victim` in another folder.
    for (const char* planted : {"", ".out", ".err", ".dat", ".vk1", ".vk2"}) {
        for (const bool link : {true, false}) {
            SCOPED_TRACE(std::string(planted) + (link ? " link" : " file"));
            TempDir folder, elsewhere;
            const std::string victim = elsewhere.file("project.VSK");
            vesk::test::WriteTextFile(victim, "keep");
            const std::string plantedPath = folder.file(std::string("model") + planted);
            if (*planted != '\0' && link) std::filesystem::create_symlink(victim, plantedPath);
            if (*planted != '\0' && !link) {
                // Another user's file, open to all; the victim name is a
                // second name of the same file.
                ASSERT_EQ(::link(victim.c_str(), plantedPath.c_str()), 0);
                ::chmod(victim.c_str(), 0666);
                // Under root the file is handed to uid and gid 65534 so it belongs to another
                // user. The `(void)!` discards chown's result.
                if (::geteuid() == 0) (void)!::chown(victim.c_str(), 65534, 65534);
            }
            // After the run, the file behind the planted name must still read "keep".
            ASSERT_EQ(test::RunText(folder, "model.in2", test::ModelText(ModelSpec{})), 0);
            EXPECT_EQ(ReadTextFile(victim), "keep");
            for (const char* extension : {".out", ".err", ".dat", ".vk1", ".vk2"}) {
                struct stat st {};
                const std::string output = folder.file(std::string("model") + extension);
                // lstat does not follow a link, so a link left at the name would fail the
                // regular-file check.
                ASSERT_EQ(::lstat(output.c_str(), &st), 0) << extension;
                EXPECT_TRUE(S_ISREG(st.st_mode)) << extension;
                // Each output must be a regular file with mode 0600, owned by the user running the
                // test.
                EXPECT_EQ(st.st_mode & 0777, 0600u) << extension;
                EXPECT_EQ(st.st_uid, ::geteuid()) << extension;
            }
            // Nothing but the input and the five outputs is left.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 6);
        }
    }
}

}  // namespace
}  // namespace veskjirn
