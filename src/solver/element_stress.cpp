/*
 * Works out the stress of every element of one seam from its closure through the law of its
 * material number, and splits a seam's codes into runs of equal material number.
 */
#include "element_stress.h"

#include "material_law.h"

namespace veskjirn {

std::vector<MaterialRun> MaterialRuns(GridRow<const int32_t> codes, int n) {
    std::vector<MaterialRun> runs;
    for (int i = 1; i <= n; ++i) {
        // A run starts at element 1 and wherever a code differs from the one before, so codes
        // 7,7,9 give runs {1,2,7} and {3,3,9}; n below 1 gives no runs.
        if (runs.empty() || runs.back().material != codes[i]) {
            runs.push_back({i, i, codes[i]});
        } else {
            runs.back().last = i;
        }
    }
    return runs;
}

int ElementStress(CVeskJirn2DDoc& doc, GridRow<const double> D, GridRow<double> sigma, int n,
                  GridRow<const int32_t> codes, double h) {
    const std::array<Law, kMaterialSlots> laws = MakeLaws(doc);
    for (int i = 1; i <= n; ++i) {
        const int32_t m = codes[i];
        // A code outside 0..kMaterialSlots-1 reads slot 0 so the array index stays in range;
        // OneElement decides such a code's case from m itself.
        const Law& law = laws[static_cast<std::size_t>(m >= 0 && m < kMaterialSlots ? m : 0)];
        int error = 0;
        const double stress = OneElement(law, m, D[i] / h, sigma[i], doc.RockModulus, error);
        // The loop stops at the first error, so later elements keep their old stress.
        if (error != 0) {
            WriteElementStressError(doc, error);
            return error;
        }
        sigma[i] = stress;
    }
    return 0;
}

}  // namespace veskjirn
