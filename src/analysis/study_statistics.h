#pragma once
#include <vector>

namespace vesk {

// A proportion k of n with its 95% Wilson score interval.
struct Proportion {
    int Count = 0;
    int Total = 0;
    double P = 0;
    double Low = 0;
    double High = 0;
};
Proportion WilsonProportion(int count, int total);

// Mean, standard deviation (n - 1) and the 5th, 50th and 95th percentiles
// (linear between order statistics); all NaN without values, the SD NaN
// with one.
struct SpreadSummary {
    int Count = 0;
    double Mean, Sd, P5, P50, P95;
};
SpreadSummary SummarizeSpread(std::vector<double> values);

// The p-quantile (0..1) of sorted values, linear between order statistics.
double SortedQuantile(const std::vector<double>& sorted, double p);

// Spearman's rank correlation of paired values (ties share their mean rank);
// NaN when either side has no spread or there are fewer than 3 pairs.
double SpearmanCorrelation(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace vesk
