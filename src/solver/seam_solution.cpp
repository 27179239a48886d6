#include "seam_solution.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "element_stress.h"
#include "number_format.h"
#include "seam_laws.h"

namespace veskjirn {

namespace {

struct SweepResult {
    double error;  // largest change of the sweep, with its sign
    int position;  // element of that change
};

// One west-to-east sweep, written as the update reads.
void SweepLiteral(GridRow<double> D, GridRow<const double> sigma, GridRow<const double> p,
                  GridRow<const double> q, int n, double omega, double half, double F, SweepResult& r) {
    for (int i = 1; i <= n; ++i) {
        const double old = D[i];
        D[i] = (D[i - 1] + D[i + 1]) * half + (1.0 - omega) * D[i] - (sigma[i] - p[i] - q[i]) * F;
        const double delta = D[i] - old;
        if (std::fabs(r.error) < std::fabs(delta)) {
            r.error = delta;
            r.position = i;
        }
    }
}

// The sweeps of the fast path read one buffer and write another, so that the
// next sweep can follow the first one a block of elements behind: the two
// chains of dependent updates then run side by side. Each sweep does the
// same operations in the same order as the literal one.
constexpr int kBlock = 32;

// Load terms (sigma - p - q) * F of elements first..last; arrays hold element
// i at [i - 1].
void Loads(const double* sigma, const double* p, const double* q, double F, double* load, int first,
           int last) {
    for (int i = first - 1; i < last; ++i) load[i] = (sigma[i] - p[i] - q[i]) * F;
}

// One sweep under way: it reads `in` and writes `out` (element i at [i],
// boundary cells at [0] and [n + 1]).
struct Chain {
    const double* in;
    double* out;
    const double* load;  // element i at [i - 1]
    double west;         // the updated closure west of the next element
    double error;
    int position;
};

inline void Step(Chain& c, int i, double half, double keep) {
    const double old = c.in[i];
    const double updated = (c.west + c.in[i + 1]) * half + keep * old - c.load[i - 1];
    c.out[i] = updated;
    c.west = updated;
    const double delta = updated - old;
    const bool larger = std::fabs(c.error) < std::fabs(delta);
    c.error = larger ? delta : c.error;
    c.position = larger ? i : c.position;
}

void SetBoundary(const CVeskJirn2DDoc& doc, double* D, int n) {
    D[0] = doc.WestBoundary == 1 ? D[1] : 0.0;
    D[n + 1] = doc.EastBoundary == 1 ? D[n] : 0.0;
}

// What one seam solution works on: the doc's rows and two more buffers of
// closures, one more row of stresses, the load terms of two sweeps.
struct SweepState {
    const CVeskJirn2DDoc& doc;
    const SeamLaws& laws;
    int n;
    double half, keep, F;
    const double* p;
    const double* q;
    std::vector<double> loadK, loadK1;
};

// Sweep k from a into b (stresses sigmaK), and sweep k + 1 from b into c with
// the stresses sigmaK1 that it computes from b block by block, a block behind
// sweep k. Returns 0 or an element stress error code.
int SweepPair(SweepState& s, double* a, double* b, double* c, const double* sigmaK, double* sigmaK1,
              SweepResult& first, SweepResult& second) {
    const int n = s.n;
    SetBoundary(s.doc, a, n);
    Loads(sigmaK, s.p, s.q, s.F, s.loadK.data(), 1, n);
    Chain k0{a, b, s.loadK.data(), a[0], 0.0, first.position};
    const int head = std::min(kBlock, n);
    for (int i = 1; i <= head; ++i) Step(k0, i, s.half, s.keep);
    b[0] = s.doc.WestBoundary == 1 ? b[1] : 0.0;
    // No position yet: a sweep that changes nothing keeps the one before it.
    Chain k1{b, c, s.loadK1.data(), b[0], 0.0, -1};
    for (int start = kBlock + 1; start <= n; start += kBlock) {
        const int end = std::min(start + kBlock - 1, n);
        if (int error = s.laws.Stresses(b + 1, sigmaK, sigmaK1, start - kBlock, end - kBlock); error != 0) {
            return error;
        }
        Loads(sigmaK1, s.p, s.q, s.F, s.loadK1.data(), start - kBlock, end - kBlock);
        for (int i = start; i <= end; ++i) {
            Step(k0, i, s.half, s.keep);
            Step(k1, i - kBlock, s.half, s.keep);
        }
    }
    b[n + 1] = s.doc.EastBoundary == 1 ? b[n] : 0.0;
    const int rest = n > kBlock ? n - kBlock + 1 : 1;
    if (int error = s.laws.Stresses(b + 1, sigmaK, sigmaK1, rest, n); error != 0) return error;
    Loads(sigmaK1, s.p, s.q, s.F, s.loadK1.data(), rest, n);
    for (int j = rest; j <= n; ++j) Step(k1, j, s.half, s.keep);
    first = {k0.error, k0.position};
    second = {k1.error, k1.position < 0 ? k0.position : k1.position};
    return 0;
}

}  // namespace

void FindPillars(CVeskJirn2DDoc& doc, int s) {
    const int n = doc.ElementCount;
    GridRow<int32_t> marks = doc.PillarCodes.Row(s);
    GridRow<const int32_t> codes = doc.IntCodes.Row(s);
    bool inOpening = false;
    for (int i = 1; i <= n; ++i) {
        const int32_t m = codes[i];
        const int32_t type = doc.TypeOf(m);
        const bool coal = m != kOpeningMaterial && type >= 1 && type <= 3;
        if (!coal) {
            marks[i] = 0;
            if (i == 1) {
                inOpening = true;
            } else if (!inOpening) {
                marks[i - 1] = 3;
                inOpening = true;
            }
        } else {
            marks[i] = 1;
            if (inOpening || i == 1) {
                marks[i] = 2;
                inOpening = false;
            }
            if (i == n) marks[i] = 3;
        }
    }
}

void ApplyBoundaryConditions(const CVeskJirn2DDoc& doc, GridRow<double> D) {
    const int n = doc.ElementCount;
    D[0] = doc.WestBoundary == 1 ? D[1] : 0.0;
    D[n + 1] = doc.EastBoundary == 1 ? D[n] : 0.0;
}

namespace {

void WriteProgress(CVeskJirn2DDoc& doc, int k, const SweepResult& sweep) {
    if (k % 100 == 0) {
        doc.OutLog.Write(Format("Interation = %i, Maximum Displacement Error = %g, at grid element %i \n",
                                {k, sweep.error, sweep.position}));
    }
}

bool AtSweepLimit(CVeskJirn2DDoc& doc, int k) {
    if (k < doc.MaxIterations) return false;
    doc.ErrLog.Write(Format("Maximum Number of Iterations (%i) Reached \n", {doc.MaxIterations}));
    return true;
}

// SOR as written: stresses, boundary cells and one in-place sweep at a time.
int SORLiteral(CVeskJirn2DDoc& doc, int s) {
    const int n = doc.ElementCount;
    const double w = doc.ElementWidth;
    const double h = doc.SeamHeight[s];
    const double omega = doc.OverRelaxation;
    const double half = omega / 2.0;
    const double F = (2.0 / (doc.Lambda * doc.RockModulus)) * (w * w) * half;
    const double tolerance = doc.ConvergenceTolerance;
    GridRow<double> D = doc.Displacement.Row(s);
    GridRow<double> sigma = doc.ElementStressGrid.Row(s);
    GridRow<const double> p = doc.PreminingGrid.Row(s);
    GridRow<const double> q = doc.InducedStress.Row(s);
    GridRow<const int32_t> codes = doc.IntCodes.Row(s);

    SweepResult sweep{tolerance + 1.0, 0};
    int k = 1;
    for (;;) {
        if (std::fabs(sweep.error) <= tolerance) return k - 1;
        sweep.error = 0.0;
        if (ElementStress(doc, D, sigma, n, codes, h) != 0) return -kStatusElementStress;
        ApplyBoundaryConditions(doc, D);
        SweepLiteral(D, sigma, p, q, n, omega, half, F, sweep);
        WriteProgress(doc, k, sweep);
        if (AtSweepLimit(doc, k)) return -kStatusIterationLimit;
        ++k;
    }
}

// The same solution two sweeps at a time (SweepPair). When the first of the
// two meets the criterion or the sweep limit, the second is dropped: the
// closures, stresses, progress lines and sweep count are those of SORLiteral.
int SORPaired(CVeskJirn2DDoc& doc, int s) {
    const int n = doc.ElementCount;
    const double w = doc.ElementWidth;
    const double omega = doc.OverRelaxation;
    const double half = omega / 2.0;
    const double F = (2.0 / (doc.Lambda * doc.RockModulus)) * (w * w) * half;
    const double tolerance = doc.ConvergenceTolerance;
    const SeamLaws laws(doc, doc.IntCodes.Row(s), n, doc.SeamHeight[s]);
    SweepState state{doc,
                     laws,
                     n,
                     half,
                     1.0 - omega,
                     F,
                     doc.PreminingGrid.Row(s).data(),
                     doc.InducedStress.Row(s).data(),
                     std::vector<double>(static_cast<std::size_t>(n)),
                     std::vector<double>(static_cast<std::size_t>(n))};

    double* rowD = doc.Displacement.Row(s).data();
    double* rowSigma = doc.ElementStressGrid.Row(s).data();
    std::vector<double> spareD1(static_cast<std::size_t>(n) + 2), spareD2(static_cast<std::size_t>(n) + 2);
    std::vector<double> spareSigma(static_cast<std::size_t>(n));
    double* closures[3] = {rowD, spareD1.data(), spareD2.data()};
    double* sigmaK = rowSigma;
    double* sigmaK1 = spareSigma.data();

    // Leaves `D` and `sigma` in the doc's rows.
    auto finish = [&](const double* D, const double* sigma, int result) {
        if (D != rowD) std::copy(D, D + n + 2, rowD);
        if (sigma != rowSigma) std::copy(sigma, sigma + n, rowSigma);
        return result;
    };

    if (int error = laws.Stresses(rowD + 1, rowSigma, rowSigma, 1, n); error != 0) {
        WriteElementStressError(doc, error);
        return -kStatusElementStress;
    }
    SweepResult first{0.0, 0}, second{0.0, 0};
    int a = 0;
    int k = 1;
    for (;;) {
        double* A = closures[a];
        double* B = closures[(a + 1) % 3];
        double* C = closures[(a + 2) % 3];
        if (int error = SweepPair(state, A, B, C, sigmaK, sigmaK1, first, second); error != 0) {
            WriteElementStressError(doc, error);
            return finish(A, sigmaK, -kStatusElementStress);
        }
        // The closures after sweep k carry the boundary cells set before it.
        const double bWest = B[0], bEast = B[n + 1];
        B[0] = A[0];
        B[n + 1] = A[n + 1];
        WriteProgress(doc, k, first);
        if (AtSweepLimit(doc, k)) return finish(B, sigmaK, -kStatusIterationLimit);
        ++k;
        if (std::fabs(first.error) <= tolerance) return finish(B, sigmaK, k - 1);

        B[0] = bWest;
        B[n + 1] = bEast;
        C[0] = bWest;
        C[n + 1] = bEast;
        WriteProgress(doc, k, second);
        if (AtSweepLimit(doc, k)) return finish(C, sigmaK1, -kStatusIterationLimit);
        ++k;
        if (std::fabs(second.error) <= tolerance) return finish(C, sigmaK1, k - 1);

        // Stresses for the next pair, from C, relaxing from those of sweep k + 1.
        if (int error = laws.Stresses(C + 1, sigmaK1, sigmaK, 1, n); error != 0) {
            WriteElementStressError(doc, error);
            return finish(C, sigmaK, -kStatusElementStress);
        }
        first.position = second.position;
        a = (a + 2) % 3;
    }
}

}  // namespace

int SOR(CVeskJirn2DDoc& doc, int s) {
    return doc.Options.literalKernels ? SORLiteral(doc, s) : SORPaired(doc, s);
}

}  // namespace veskjirn
