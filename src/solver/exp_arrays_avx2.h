#pragma once
// The AVX2 and FMA forms behind exp_arrays.h; call them only when
// VectorExpAvailable() is true.
#include "exp_arrays.h"

namespace veskjirn::avx2 {

void ExpArray(const double* x, double* y, int count);
void GobLawStresses(const double* D, double* sigma, int count, const GobLawConstants& law);

}  // namespace veskjirn::avx2
