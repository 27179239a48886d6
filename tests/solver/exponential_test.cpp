// The solver's own exponential: its scalar, portable-array and vector forms
// give the same bits, and on processors with fused multiply-add the C
// library's exp gives them too.
#include "exponential.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "exp_arrays.h"

namespace veskjirn {
namespace {

// The same bits, or both NaN.
bool Same(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

// The C library takes its fused multiply-add variant of exp where the
// processor has FMA and AVX2; that variant is the algorithm of Exp.
bool LibraryExpIsTheFusedVariant() {
    return __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2");
}

// Every range the algorithm treats apart, its edges and a random sample of
// the whole double range: 16 million arguments in all.
std::vector<double> Arguments() {
    std::vector<double> x;
    const double inf = std::numeric_limits<double>::infinity();
    for (double edge : {0.0,
                        0x1p-1074,
                        0x1p-1022,
                        0x1p-55,
                        0x1p-54,
                        0x1.fffffffffffffp-55,
                        1.0,
                        0.5,
                        511.0,
                        512.0,
                        0x1.fffffffffffffp8,
                        708.0,
                        709.782712893384,
                        709.7827128933841,
                        710.0,
                        745.1332191019411,
                        745.1332191019412,
                        708.3964185322641,
                        1023.0,
                        1024.0,
                        1e300,
                        std::numeric_limits<double>::max(),
                        inf}) {
        x.push_back(edge);
        x.push_back(-edge);
        x.push_back(std::nextafter(edge, 0.0));
        x.push_back(-std::nextafter(edge, 0.0));
    }
    x.push_back(std::numeric_limits<double>::quiet_NaN());
    std::mt19937_64 random(20261213);
    // The gob law's arguments (hardening about 75 times strains of a few per
    // cent, tension included) and the coupling kernels' (0 down to -inf).
    std::uniform_real_distribution<double> law(-40.0, 40.0), kernel(-800.0, 0.0), whole(-746.0, 710.0);
    for (int k = 0; k < 10'000'000; ++k) x.push_back(law(random));
    for (int k = 0; k < 2'000'000; ++k) x.push_back(kernel(random));
    for (int k = 0; k < 2'000'000; ++k) x.push_back(whole(random));
    for (int k = 0; k < 2'000'000; ++k) x.push_back(std::bit_cast<double>(random()));
    return x;
}

TEST(Exponential, EveryFormGivesTheSameBitsAndTheLibrarysWhereItFuses) {
    const std::vector<double> x = Arguments();
    const int count = static_cast<int>(x.size());
    std::vector<double> portable(x.size()), best(x.size());
    ExpArray(x.data(), portable.data(), count, ArithmeticPath::Portable);
    ExpArray(x.data(), best.data(), count, ArithmeticPath::Best);
    const bool compareLibrary = LibraryExpIsTheFusedVariant();
    long differences = 0;
    for (int k = 0; k < count; ++k) {
        const double scalar = Exp(x[k]);
        const bool same = Same(portable[k], scalar) && Same(best[k], scalar) &&
                          (!compareLibrary || Same(std::exp(x[k]), scalar));
        if (!same && ++differences <= 5) {
            ADD_FAILURE() << std::hexfloat << "exp(" << x[k] << "): " << scalar << ", portable "
                          << portable[k] << ", best " << best[k] << ", C library " << std::exp(x[k]);
        }
    }
    EXPECT_EQ(differences, 0);
    if (!compareLibrary) std::printf("no FMA and AVX2: the C library's exp was not compared\n");
    if (!VectorExpAvailable()) std::printf("no AVX2 and FMA: the vector form was not run\n");
}

// The gob law over whole runs of elements: every length (the vector form
// works four at a time) and strains from tension to overflow.
TEST(Exponential, GobLawRunsGiveTheScalarLawsBits) {
    const GobLawConstants law{84.0, 1.0, (300000.0 - 100.0) / 4000.0, 100.0 / ((300000.0 - 100.0) / 4000.0)};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> closure(-2.0, 12.0);
    for (int count = 0; count <= 67; ++count) {
        std::vector<double> D(static_cast<std::size_t>(count));
        for (double& d : D) d = closure(random);
        if (count > 5) {
            D[1] = 0.0;
            D[2] = 1e6;  // overflows to infinity
            D[3] = std::numeric_limits<double>::quiet_NaN();
            D[4] = 1e-20;  // the argument below 2^-54
        }
        std::vector<double> best(D.size()), portable(D.size());
        GobLawStresses(D.data(), best.data(), count, law, ArithmeticPath::Best);
        GobLawStresses(D.data(), portable.data(), count, law, ArithmeticPath::Portable);
        for (int k = 0; k < count; ++k) {
            const double literal =
                law.scale * (Exp(law.hardening * ((D[k] / law.h) / law.heightFactor)) - 1.0);
            EXPECT_TRUE(Same(best[k], literal) && Same(portable[k], literal))
                << "count " << count << ", element " << k << ": " << best[k] << " " << portable[k] << " "
                << literal;
        }
    }
}

}  // namespace
}  // namespace veskjirn
