#pragma once
// The material laws of one seam's elements, prepared once per seam solution:
// the elements grouped in runs of one material, each law chosen once per run,
// its loop without dispatch (the gob law through the array exponential). Same
// operations on every element as ElementStress, same results.
#include <array>
#include <vector>

#include "element_stress.h"
#include "exp_arrays.h"
#include "material_law.h"

namespace veskjirn {

class SeamLaws {
public:
    SeamLaws(const CVeskJirn2DDoc& doc, GridRow<const int32_t> codes, int n, double h);

    // The stresses of elements first..last (1-based) from their closures D;
    // `previous` holds the stresses before this call (the openings relax from
    // them) and may be `sigma` itself. Each array holds element i at [i - 1].
    // Returns 0, or the code 1 / 2 / 3 of the first element without a law
    // (elements before it keep their new stresses).
    int Stresses(const double* D, const double* previous, double* sigma, int first, int last) const;

private:
    int StressesPlain(const double* D, const double* previous, double* sigma, int first, int last) const;
    int StressesAvx2(const double* D, const double* previous, double* sigma, int first, int last) const;
    [[gnu::always_inline]] inline int StressesOfRuns(const double* D, const double* previous, double* sigma,
                                                     int first, int last) const;

    std::array<Law, kMaterialSlots> laws_;
    std::vector<MaterialRun> runs_;
    double h_;
    double rockModulus_;
    ArithmeticPath path_;
    bool vector_;
};

}  // namespace veskjirn
