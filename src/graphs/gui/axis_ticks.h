#pragma once
#include <QString>

namespace vesk {

// The ticks of one chart axis: from Low to High every Step, Step a round
// value (1, 2, 2.5 or 5 times a power of ten), every label written with the
// same number of decimals, as few as show Step exactly.
struct AxisTicks {
    double Low = 0;
    double High = 1;
    double Step = 1;
    int Count = 2;
    int Decimals = 0;

    // About eight ticks over min..max with a little room on both sides;
    // values that are all positive do not get a negative axis.
    static AxisTicks Fit(double min, double max);
    // The value of tick `index` (0 = Low) as it is labelled.
    QString label(int index) const;
    // printf-style label format for the chart's axis.
    QString format() const { return QStringLiteral("%.%1f").arg(Decimals); }
};

}  // namespace vesk
