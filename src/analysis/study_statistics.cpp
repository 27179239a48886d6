/*
 * Computes the statistics a risk summary reports. These are Wilson 95% intervals for proportions,
 * and the mean, sample standard deviation and interpolated 5th, 50th and 95th percentiles of a
 * spread. It also gives Spearman's correlation of tie-averaged ranks. Empty or too-small inputs
 * give NaN.
 */
#include "analysis/study_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace vesk {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Ranks start at 1, and tied values share their mean rank: {3, 1, 3} gives 2.5, 1, 2.5. Because
// ties share one rank, the unstable sort's order among them is harmless.
std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        const double mean = (static_cast<double>(i) + static_cast<double>(j)) / 2 + 1;
        for (size_t m = i; m <= j; ++m) ranks[order[m]] = mean;
        i = j + 1;
    }
    return ranks;
}

}  // namespace

Proportion WilsonProportion(int count, int total) {
    Proportion out;
    out.Count = count;
    out.Total = total;
    // With no trials, Count and Total are kept but P and both bounds are NaN.
    if (total <= 0) {
        out.P = out.Low = out.High = kNaN;
        return out;
    }
    constexpr double z = 1.959963984540054;  // the normal's 97.5th percentile
    const double n = total;
    const double p = count / n;
    // For 5 of 100, p is 0.05, the centre is about 0.067 and half is about 0.045, giving roughly
    // 0.022 to 0.112.
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    out.P = p;
    // At no count (or every one) the interval ends exactly at 0 (or 1); the
    // formula's rounding would print a bound such as 3.5e-18.
    out.Low = count <= 0 ? 0.0 : std::max(0.0, centre - half);
    out.High = count >= total ? 1.0 : std::min(1.0, centre + half);
    return out;
}

double SortedQuantile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return kNaN;
    // Interpolates at position p·(size−1) of ascending data: {1,2,3,4,5} gives 1.2 at 0.05 and 4.8
    // at 0.95, and p = 1 lands on the last value.
    const double at = p * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<size_t>(std::floor(at));
    if (below + 1 >= sorted.size()) return sorted.back();
    return sorted[below] + (at - static_cast<double>(below)) * (sorted[below + 1] - sorted[below]);
}

// Sorts its own by-value copy. A single value gives an Sd of NaN, with the mean and percentiles
// equal to that value.
SpreadSummary SummarizeSpread(std::vector<double> values) {
    SpreadSummary s{static_cast<int>(values.size()), kNaN, kNaN, kNaN, kNaN, kNaN};
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    const double n = static_cast<double>(values.size());
    s.Mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    if (values.size() > 1) {
        double squares = 0;
        for (double v : values) squares += (v - s.Mean) * (v - s.Mean);
        s.Sd = std::sqrt(squares / (n - 1));
    }
    s.P5 = SortedQuantile(values, 0.05);
    s.P50 = SortedQuantile(values, 0.50);
    s.P95 = SortedQuantile(values, 0.95);
    return s;
}

double SpearmanCorrelation(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() != y.size() || x.size() < 3) return kNaN;
    const std::vector<double> rx = Ranks(x), ry = Ranks(y);
    // The mean rank is (n+1)/2 even with ties, since averaging keeps the rank sum. For example, x
    // {1,2,3} against y {30,20,10} gives sxy −2 and sxx = syy = 2, so the result is −1.
    const double mean = (static_cast<double>(x.size()) + 1) / 2;
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (rx[i] - mean) * (ry[i] - mean);
        sxx += (rx[i] - mean) * (rx[i] - mean);
        syy += (ry[i] - mean) * (ry[i] - mean);
    }
    if (sxx == 0 || syy == 0) return kNaN;
    return sxy / std::sqrt(sxx * syy);
}

}  // namespace vesk
