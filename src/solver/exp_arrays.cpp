/*
 * Each call picks the AVX2 forms or a scalar loop that calls Exp once per element, for plain
 * exponential arrays and for the type 5 gob law.
 */
#include "exp_arrays.h"

#include "exp_arrays_avx2.h"
#include "exponential.h"

namespace veskjirn {

bool VectorExpAvailable() {
#ifdef VESKJIRN_PLAIN_X86_64
    return false;
#else
    // The processor is checked once per process, on first use; both AVX2 and FMA are needed
    // because the vector forms fuse multiplies and adds.
    static const bool available = [] {
        __builtin_cpu_init();  // harmless if done; needed if called before the library's constructors
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    }();
    return available;
#endif
}

bool UsesVectorForms(ArithmeticPath path) {
    // Portable keeps to the scalar loops even on a processor that has AVX2.
    return path == ArithmeticPath::Best && VectorExpAvailable();
}

void ExpArray(const double* x, double* y, int count, ArithmeticPath path) {
    if (UsesVectorForms(path)) {
        avx2::ExpArray(x, y, count);
        return;
    }
    for (int k = 0; k < count; ++k) y[k] = Exp(x[k]);
}

void GobLawStresses(const double* D, double* sigma, int count, const GobLawConstants& law,
                    ArithmeticPath path) {
    if (UsesVectorForms(path)) {
        avx2::GobLawStresses(D, sigma, count, law);
        return;
    }
    for (int k = 0; k < count; ++k) {
        // The strain is divided by h and then by heightFactor, in that order, matching D / h in
        // ElementStress followed by e / p4 in OneElement.
        const double eg = (D[k] / law.h) / law.heightFactor;
        sigma[k] = law.scale * (Exp(law.hardening * eg) - 1.0);
    }
}

}  // namespace veskjirn
