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
// next sweeps can follow the first one, each a block of elements behind the
// one before it: their chains of dependent updates then run side by side.
// Each sweep does the same operations in the same order as the literal one.
constexpr int kInFlight = 4;  // sweeps under way at once
constexpr int kBlock = 32;

// Load terms (sigma - p - q) * F of elements first..last; arrays hold element
// i at [i - 1].
[[gnu::always_inline]] inline void LoadsLoop(const double* sigma, const double* p, const double* q, double F,
                                             double* load, int first, int last) {
    for (int i = first - 1; i < last; ++i) load[i] = (sigma[i] - p[i] - q[i]) * F;
}

void LoadsPlain(const double* sigma, const double* p, const double* q, double F, double* load, int first,
                int last) {
    LoadsLoop(sigma, p, q, F, load, first, last);
}

// The same loop four wide (no fused multiply-add: the same loads).
__attribute__((target("avx2"))) void LoadsAvx2(const double* sigma, const double* p, const double* q,
                                               double F, double* load, int first, int last) {
    LoadsLoop(sigma, p, q, F, load, first, last);
}

// One sweep under way: the updated closure west of its next element and the
// largest change so far (with its size, so that it is not taken again for
// every comparison).
struct Chain {
    double west;
    double error;
    double size;
    int position;
};

// Updates element i: reads `in`, writes `out` (element i at [i], boundary
// cells at [0] and [n + 1]); `load` holds element i at [i - 1].
inline void Step(Chain& c, const double* in, double* out, const double* load, int i, double half,
                 double keep) {
    const double old = in[i];
    const double updated = (c.west + in[i + 1]) * half + keep * old - load[i - 1];
    out[i] = updated;
    c.west = updated;
    const double delta = updated - old;
    const double size = std::fabs(delta);
    const bool larger = c.size < size;
    c.error = larger ? delta : c.error;
    c.size = larger ? size : c.size;
    c.position = larger ? i : c.position;
}

void SetBoundary(const CVeskJirn2DDoc& doc, double* D, int n) {
    D[0] = doc.WestBoundary == 1 ? D[1] : 0.0;
    D[n + 1] = doc.EastBoundary == 1 ? D[n] : 0.0;
}

// What one seam solution works on: the laws, the constants of the update and
// the load terms of each sweep under way.
struct SweepState {
    const CVeskJirn2DDoc& doc;
    const SeamLaws& laws;
    int n;
    double half, keep, F;
    const double* p;
    const double* q;
    std::vector<double> loads[kInFlight];
    bool vector;  // the AVX2 form of the loads

    void Loads(const double* sigma, double* load, int first, int last) const {
        if (vector) {
            LoadsAvx2(sigma, p, q, F, load, first, last);
        } else {
            LoadsPlain(sigma, p, q, F, load, first, last);
        }
    }
};

// Sweeps k .. k + kInFlight - 1 at once: sweep k + c reads X[c] and writes
// X[c + 1] with the stresses sigma[c]. sigma[0] is given; sigma[c] for c >= 1
// is computed block by block from X[c], relaxing from sigma[c - 1], as soon as
// sweep k + c - 1 has finished the block. Sweep k + c works on block t - c at
// step t; within a step the blocks are done element by element side by side
// when they are all whole, else one sweep after the other in order. On entry
// results[0].position is the position of the sweep before. Returns 0 or an
// element stress error code.
int SweepGroup(SweepState& s, double* const* X, double* const* sigma, SweepResult* results) {
    const int n = s.n;
    const int blocks = (n + kBlock - 1) / kBlock;
    SetBoundary(s.doc, X[0], n);
    s.Loads(sigma[0], s.loads[0].data(), 1, n);
    const double half = s.half, keep = s.keep;
    const double* loads[kInFlight];
    Chain chains[kInFlight];
    for (int c = 0; c < kInFlight; ++c) {
        loads[c] = s.loads[c].data();
        // No position yet (-1): a sweep that changes nothing keeps the one before it.
        chains[c] = {0.0, 0.0, 0.0, c == 0 ? results[0].position : -1};
    }
    chains[0].west = X[0][0];
    for (int step = 0; step < blocks + kInFlight - 1; ++step) {
        bool whole = true;
        for (int c = 0; c < kInFlight; ++c) {
            const int block = step - c;
            if (block < 0 || block >= blocks) {
                whole = false;
                continue;
            }
            const int first = block * kBlock + 1;
            const int last = std::min(first + kBlock - 1, n);
            whole = whole && last - first + 1 == kBlock;
            if (c == 0) continue;
            if (block == 0) {
                X[c][0] = s.doc.WestBoundary == 1 ? X[c][1] : 0.0;
                chains[c].west = X[c][0];
            }
            if (int error = s.laws.Stresses(X[c] + 1, sigma[c - 1], sigma[c], first, last); error != 0) {
                return error;
            }
            s.Loads(sigma[c], s.loads[c].data(), first, last);
        }
        if (whole) {
            const int base = step * kBlock + 1;
            for (int m = 0; m < kBlock; ++m) {
                for (int c = 0; c < kInFlight; ++c) {
                    Step(chains[c], X[c], X[c + 1], loads[c], base - c * kBlock + m, half, keep);
                }
            }
        } else {
            for (int c = 0; c < kInFlight; ++c) {
                const int block = step - c;
                if (block < 0 || block >= blocks) continue;
                const int last = std::min((block + 1) * kBlock, n);
                for (int i = block * kBlock + 1; i <= last; ++i) {
                    Step(chains[c], X[c], X[c + 1], loads[c], i, half, keep);
                }
            }
        }
        // A sweep that has done its last block sets the east boundary cell the
        // next one reads.
        const int finished = step - (blocks - 1);
        if (finished >= 0 && finished + 1 < kInFlight) {
            double* next = X[finished + 1];
            next[n + 1] = s.doc.EastBoundary == 1 ? next[n] : 0.0;
        }
    }
    for (int c = 0; c < kInFlight; ++c) {
        const int previous = c == 0 ? results[0].position : results[c - 1].position;
        results[c] = {chains[c].error, chains[c].position < 0 ? previous : chains[c].position};
    }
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

// The same solution kInFlight sweeps at a time (SweepGroup). When one of them
// meets the criterion or the sweep limit, those after it are dropped: the
// closures, stresses, progress lines and sweep count are those of SORLiteral.
int SORGrouped(CVeskJirn2DDoc& doc, int s) {
    const int n = doc.ElementCount;
    const double w = doc.ElementWidth;
    const double omega = doc.OverRelaxation;
    const double half = omega / 2.0;
    const double F = (2.0 / (doc.Lambda * doc.RockModulus)) * (w * w) * half;
    const double tolerance = doc.ConvergenceTolerance;
    const SeamLaws laws(doc, doc.IntCodes.Row(s), n, doc.SeamHeight[s]);
    SweepState state{
        doc,
        laws,
        n,
        half,
        1.0 - omega,
        F,
        doc.PreminingGrid.Row(s).data(),
        doc.InducedStress.Row(s).data(),
        {},
        UsesVectorForms(doc.Options.portableArithmetic ? ArithmeticPath::Portable : ArithmeticPath::Best)};
    for (std::vector<double>& load : state.loads) load.resize(static_cast<std::size_t>(n));

    double* rowD = doc.Displacement.Row(s).data();
    double* rowSigma = doc.ElementStressGrid.Row(s).data();
    std::vector<double> spareD[kInFlight], spareSigma[kInFlight - 1];
    double* X[kInFlight + 1] = {rowD};
    double* sigma[kInFlight] = {rowSigma};
    for (int c = 0; c < kInFlight; ++c) {
        spareD[c].resize(static_cast<std::size_t>(n) + 2);
        X[c + 1] = spareD[c].data();
    }
    for (int c = 1; c < kInFlight; ++c) {
        spareSigma[c - 1].resize(static_cast<std::size_t>(n));
        sigma[c] = spareSigma[c - 1].data();
    }

    // Ends the solution with the closures after sweep k + c (with the
    // boundary cells set before it) and the stresses it used.
    auto finish = [&](int c, int result) {
        const double* D = X[c + 1];
        rowD[0] = X[c][0];
        rowD[n + 1] = X[c][n + 1];
        if (D != rowD) std::copy(D + 1, D + n + 1, rowD + 1);
        if (sigma[c] != rowSigma) std::copy(sigma[c], sigma[c] + n, rowSigma);
        return result;
    };

    if (int error = laws.Stresses(rowD + 1, rowSigma, rowSigma, 1, n); error != 0) {
        WriteElementStressError(doc, error);
        return -kStatusElementStress;
    }
    SweepResult results[kInFlight] = {{0.0, 0}};
    int k = 1;
    for (;;) {
        if (int error = SweepGroup(state, X, sigma, results); error != 0) {
            WriteElementStressError(doc, error);
            return -kStatusElementStress;
        }
        for (int c = 0; c < kInFlight; ++c) {
            WriteProgress(doc, k, results[c]);
            if (AtSweepLimit(doc, k)) return finish(c, -kStatusIterationLimit);
            ++k;
            if (std::fabs(results[c].error) <= tolerance) return finish(c, k - 1);
        }
        // The next group starts from the last closures, with stresses computed
        // from them relaxing from those of the last sweep.
        if (int error = laws.Stresses(X[kInFlight] + 1, sigma[kInFlight - 1], sigma[0], 1, n); error != 0) {
            WriteElementStressError(doc, error);
            return -kStatusElementStress;
        }
        std::rotate(X, X + kInFlight, X + kInFlight + 1);
        results[0].position = results[kInFlight - 1].position;
    }
}

}  // namespace

int SOR(CVeskJirn2DDoc& doc, int s) {
    return doc.Options.literalKernels ? SORLiteral(doc, s) : SORGrouped(doc, s);
}

}  // namespace veskjirn
