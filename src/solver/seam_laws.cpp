/*
 * Computes the stresses of a range of one seam's elements from their closures. It walks runs of
 * one material so that each law is picked once per run. The constructor fixes the laws, the runs,
 * the seam height and which compiled form Stresses calls, and both forms share one inlined loop.
 * Types 1 and 3 are evaluated inline and type 5 by GobLawStresses over a whole run. Every other
 * case goes element by element through OneElement, which can end the call with an error code.
 */
#include "seam_laws.h"

#include <algorithm>

namespace veskjirn {

SeamLaws::SeamLaws(const CVeskJirn2DDoc& doc, GridRow<const int32_t> codes, int n, double h)
    : laws_(MakeLaws(doc)),
      runs_(MaterialRuns(codes, n)),
      h_(h),
      rockModulus_(doc.RockModulus),
      path_(doc.Options.portableArithmetic ? ArithmeticPath::Portable : ArithmeticPath::Best),
      vector_(UsesVectorForms(path_)) {}

int SeamLaws::Stresses(const double* D, const double* previous, double* sigma, int first, int last) const {
    return vector_ ? StressesAvx2(D, previous, sigma, first, last)
                   : StressesPlain(D, previous, sigma, first, last);
}

int SeamLaws::StressesOfRuns(const double* D, const double* previous, double* sigma, int first,
                             int last) const {
    const double h = h_;
    // The first run that reaches `first`.
    auto run = std::lower_bound(runs_.begin(), runs_.end(), first,
                                [](const MaterialRun& r, int element) { return r.last < element; });
    // The search finds the first run whose last element is at or past first, and the loop stops at
    // the first run that starts after last. Example: with runs 1..10 and 11..40, first 15 and last
    // 50 give from 15 and count 26.
    for (; run != runs_.end() && run->first <= last; ++run) {
        const int from = std::max(run->first, first);
        const int count = std::min(run->last, last) - from + 1;
        const int32_t m = run->material;
        // Numbers outside 0..25 read slot 0 only to stay in bounds; type -1 sends them to
        // OneElement with their own number.
        const bool inTable = m >= 0 && m < kMaterialSlots;
        const Law& law = laws_[static_cast<std::size_t>(inTable ? m : 0)];
        const double* d = D + (from - 1);
        const double* before = previous + (from - 1);
        double* sg = sigma + (from - 1);
        const int type = inTable ? law.type : -1;
        if (type == 1) {
            const double p1 = law.p1;
            for (int k = 0; k < count; ++k) sg[k] = p1 * (d[k] / h);
        } else if (type == 3) {
            const double p1 = law.p1, p2 = law.p2, p3 = law.p3, slope = law.initialSlope;
            for (int k = 0; k < count; ++k) {
                const double e = d[k] / h;
                sg[k] = e < p2 ? slope * e : p1 + p3 * (e - p2);
            }
        } else if (type == 5) {
            GobLawStresses(d, sg, count, {h, law.p4, law.hardening, law.scale}, path_);
        } else {
            for (int k = 0; k < count; ++k) {
                int error = 0;
                // before[k] is read before sg[k] is written, so previous may alias sigma; on an
                // error, the runs and elements already done keep their new stresses.
                const double stress = OneElement(law, m, d[k] / h, before[k], rockModulus_, error);
                if (error != 0) return error;
                sg[k] = stress;
            }
        }
    }
    return 0;
}

int SeamLaws::StressesPlain(const double* D, const double* previous, double* sigma, int first,
                            int last) const {
    return StressesOfRuns(D, previous, sigma, first, last);
}

// The same loops four wide; AVX2 without fused multiply-add gives the same
// stresses.
__attribute__((target("avx2"))) int SeamLaws::StressesAvx2(const double* D, const double* previous,
                                                           double* sigma, int first, int last) const {
    return StressesOfRuns(D, previous, sigma, first, last);
}

}  // namespace veskjirn
