/*
 * Deterministic random draws for studies: CounterUniform hashes seed, sample and stream through
 * three MixBits rounds into a uniform in (0, 1), and InverseNormalCdf turns such a uniform into a
 * standard normal draw, refined with NormalCdf.
 */
#include "analysis/counter_random.h"

#include <cmath>

namespace vesk {

// Each round xors the word with its own high bits, then multiplies by an odd constant; both steps
// are invertible modulo 2^64, so distinct inputs give distinct outputs.
uint64_t MixBits(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double CounterUniform(uint64_t seed, uint64_t sample, uint64_t stream) {
    // Each counter enters after a full mix of the ones before it, with the
    // golden-ratio increment of splitmix64 so that zero counters still move.
    constexpr uint64_t kGolden = 0x9e3779b97f4a7c15ULL;
    uint64_t h = MixBits(seed + kGolden);
    h = MixBits(h ^ (sample + 2 * kGolden));
    h = MixBits(h ^ (stream + 3 * kGolden));
    // The top 53 bits, centred in their step: never 0, never 1.
    return (static_cast<double>(h >> 11) + 0.5) * 0x1.0p-53;
}

// Written with erfc, which keeps relative precision far into the lower tail where 1 + erf would
// lose it; x = 0 gives 0.5 * erfc(0) = 0.5.
double NormalCdf(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

double InverseNormalCdf(double p) {
    static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                                   1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                   6.680131188771972e+01, -1.328068155288572e+01};
    static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                   -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                   3.754408661907416e+00};
    // Below low the tail formula in q = sqrt(-2 ln p) applies, above 1 - low the same formula
    // mirrored (log1p keeps 1 - p accurate near 1), between them the central formula in p - 0.5; p
    // = 0.5 gives q = 0 and x = 0.
    constexpr double low = 0.02425;
    double x = 0;
    if (p < low) {
        const double q = std::sqrt(-2 * std::log(p));
        x = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    } else if (p <= 1 - low) {
        const double q = p - 0.5;
        const double r = q * q;
        x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
    } else {
        const double q = std::sqrt(-2 * std::log1p(-p));
        x = -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    }
    // Halley's step on Phi(x) - p.
    const double e = NormalCdf(x) - p;
    // u is the error divided by the normal density, e / phi(x), so the return is one Halley update
    // using phi'(x) = -x phi(x).
    const double u = e * std::sqrt(2 * M_PI) * std::exp(x * x / 2);
    return x - u / (1 + x * u / 2);
}

}  // namespace vesk
