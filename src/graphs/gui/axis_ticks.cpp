#include "graphs/gui/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace vesk {

AxisTicks AxisTicks::Fit(double min, double max) {
    const double room = max > min ? (max - min) * 0.05 : std::max(1.0, std::abs(max) * 0.05);
    double low = min - room;
    const double high = max + room;
    if (min >= 0 && low < 0) low = 0;
    const double rough = (high - low) / 8;
    int power = static_cast<int>(std::floor(std::log10(rough)));
    // Mantissas in tenths, so that 2.5 is exact and decides the decimals.
    int tenths = 10;
    for (int candidate : {10, 20, 25, 50, 100}) {
        tenths = candidate;
        if (candidate / 10.0 * std::pow(10.0, power) >= rough * (1 - 1e-12)) break;
    }
    if (tenths == 100) {
        tenths = 10;
        ++power;
    }
    AxisTicks t;
    t.Step = tenths / 10.0 * std::pow(10.0, power);
    // 2.5 x 10^k needs one decimal more than 10^k.
    const int lastDigit = tenths == 25 ? power - 1 : power;
    t.Decimals = std::max(0, -lastDigit);
    t.Low = std::floor(low / t.Step + 1e-9) * t.Step;
    t.High = std::ceil(high / t.Step - 1e-9) * t.Step;
    t.Count = static_cast<int>(std::lround((t.High - t.Low) / t.Step)) + 1;
    return t;
}

QString AxisTicks::label(int index) const {
    // As the chart spaces its fixed ticks: evenly from Low to High.
    double value = Count > 1 ? Low + (High - Low) * index / (Count - 1) : Low;
    // Rounding on the way to zero would label it "-0".
    if (std::abs(value) < Step * 1e-9) value = 0;
    return QString::asprintf(format().toLatin1().constData(), value);
}

}  // namespace vesk
