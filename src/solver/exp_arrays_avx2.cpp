// Compiled with -mavx2 -mfma (see CMakeLists.txt) and called only on
// processors that have both. Nothing here is inline or a template shared with
// other files, so no code built for these instructions can end up serving the
// rest of the library.
#include "exp_arrays_avx2.h"

#include <immintrin.h>

#include "exponential.h"

namespace veskjirn::avx2 {

namespace {

using namespace exponential;

// Exp of four arguments, the same operations as the scalar form. Lanes outside
// kSmallest <= |x| < kLargest (NaN included) are marked in `outside` and left
// for the scalar form.
__m256d ExpFour(__m256d x, int& outside) {
    const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), x);
    const __m256d inside = _mm256_and_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(kSmallest), _CMP_GE_OQ),
                                         _mm256_cmp_pd(magnitude, _mm256_set1_pd(kLargest), _CMP_LT_OQ));
    outside = ~_mm256_movemask_pd(inside) & 0xf;

    __m256d kd = _mm256_fmadd_pd(_mm256_set1_pd(kInvLn2N), x, _mm256_set1_pd(kShift));
    const __m256i ki = _mm256_castpd_si256(kd);
    kd = _mm256_sub_pd(kd, _mm256_set1_pd(kShift));
    const __m256d r =
        _mm256_fmadd_pd(kd, _mm256_set1_pd(kNegLn2LoN), _mm256_fmadd_pd(kd, _mm256_set1_pd(kNegLn2HiN), x));
    const __m256i index = _mm256_slli_epi64(_mm256_and_si256(ki, _mm256_set1_epi64x(kSteps - 1)), 1);
    const auto* table = reinterpret_cast<const long long*>(kTable);
    const __m256d tail = _mm256_castsi256_pd(_mm256_i64gather_epi64(table, index, 8));
    const __m256i sbits =
        _mm256_add_epi64(_mm256_i64gather_epi64(table + 1, index, 8), _mm256_slli_epi64(ki, 52 - kTableBits));
    const __m256d r2 = _mm256_mul_pd(r, r);
    const __m256d low = _mm256_fmadd_pd(r2, _mm256_fmadd_pd(r, _mm256_set1_pd(kC3), _mm256_set1_pd(kC2)),
                                        _mm256_add_pd(tail, r));
    const __m256d tmp = _mm256_fmadd_pd(_mm256_mul_pd(r2, r2),
                                        _mm256_fmadd_pd(r, _mm256_set1_pd(kC5), _mm256_set1_pd(kC4)), low);
    const __m256d scale = _mm256_castsi256_pd(sbits);
    return _mm256_fmadd_pd(scale, tmp, scale);
}

}  // namespace

void ExpArray(const double* x, double* y, int count) {
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        int outside = 0;
        _mm256_storeu_pd(y + k, ExpFour(_mm256_loadu_pd(x + k), outside));
        for (int lane = 0; outside != 0; ++lane, outside >>= 1) {
            if (outside & 1) y[k + lane] = Exp(x[k + lane]);
        }
    }
    for (; k < count; ++k) y[k] = Exp(x[k]);
}

void GobLawStresses(const double* D, double* sigma, int count, const GobLawConstants& law) {
    const __m256d h = _mm256_set1_pd(law.h);
    const __m256d heightFactor = _mm256_set1_pd(law.heightFactor);
    const __m256d hardening = _mm256_set1_pd(law.hardening);
    const __m256d scale = _mm256_set1_pd(law.scale);
    const __m256d one = _mm256_set1_pd(1.0);
    // Dividing by 1 gives its dividend exactly; the gob height factor is 1.
    const bool unitFactor = law.heightFactor == 1.0;
    alignas(32) double arguments[4];
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        const __m256d e = _mm256_div_pd(_mm256_loadu_pd(D + k), h);
        const __m256d eg = unitFactor ? e : _mm256_div_pd(e, heightFactor);
        const __m256d x = _mm256_mul_pd(hardening, eg);
        int outside = 0;
        __m256d exp = ExpFour(x, outside);
        if (outside != 0) {
            alignas(32) double values[4];
            _mm256_store_pd(values, exp);
            _mm256_store_pd(arguments, x);
            for (int lane = 0; lane < 4; ++lane) {
                if (outside & (1 << lane)) values[lane] = Exp(arguments[lane]);
            }
            exp = _mm256_load_pd(values);
        }
        _mm256_storeu_pd(sigma + k, _mm256_mul_pd(scale, _mm256_sub_pd(exp, one)));
    }
    for (; k < count; ++k) {
        const double eg = (D[k] / law.h) / law.heightFactor;
        sigma[k] = law.scale * (Exp(law.hardening * eg) - 1.0);
    }
}

}  // namespace veskjirn::avx2
