#pragma once
// Exponentials over arrays: four at a time where the processor has AVX2 and
// fused multiply-add, one at a time elsewhere. Every path gives, element for
// element, the results of Exp (exponential.h), so a run's files do not depend
// on the path taken.
namespace veskjirn {

// Which code the element-wise loops of a run take.
enum class ArithmeticPath {
    Best,      // the AVX2 forms when the processor has AVX2 and FMA
    Portable,  // plain x86-64 code only
};

// True when this processor runs the AVX2 forms.
bool VectorExpAvailable();
// True when `path` takes the AVX2 forms on this processor.
bool UsesVectorForms(ArithmeticPath path);

// y[k] = Exp(x[k]) for k = 0..count-1.
void ExpArray(const double* x, double* y, int count, ArithmeticPath path);

// The strain hardening gob law (material type 5) of one run of elements:
// sigma[k] = scale * (Exp(hardening * ((D[k] / h) / heightFactor)) - 1),
// operation for operation.
struct GobLawConstants {
    double h;             // seam height
    double heightFactor;  // p4
    double hardening;     // b = (p2 - p1) / p3
    double scale;         // p1 / b
};
void GobLawStresses(const double* D, double* sigma, int count, const GobLawConstants& law,
                    ArithmeticPath path);

}  // namespace veskjirn
