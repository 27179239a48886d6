/*
 * Turns one run's stored critical-interburden and allowable-stress bounds into the values,
 * unit-suffixed texts and marker position the chart shows. MakeInterburdenChartCase divides by the
 * metric conversion factors in a metric project and formats each bound. It then hands the
 * displayed total stress and the two displayed stress bounds to InterburdenMarkerOffset, so the
 * marker sits on the same scale the texts describe.
 */
#include "graphs/interburden_chart_case.h"

#include <cmath>

#include "base/text_format.h"
#include "project/units.h"

namespace vesk {

std::optional<double> InterburdenMarkerOffset(double s, double s1, double s2, double zoneWidth) {
    const double interval = s2 - s1;
    // A zero interval would divide by zero in every branch below, and a non-finite input would
    // carry NaN or infinity into the offset.
    if (interval == 0 || !std::isfinite(interval) || !std::isfinite(s)) return std::nullopt;
    double offset;
    if (s >= s1 && s <= s2) {
        // Middle zone, worked: s1 = 100, s2 = 200, zoneWidth = 10, s = 150 gives 10 + 10 * 50 /
        // 100 = 15.
        offset = zoneWidth + zoneWidth * (s - s1) / interval;
    } else if (s > s2) {
        // Right zone, same numbers with s = 250: 20 + 10 * 50 / 100 = 25; s above 300 lands past
        // 30, right of the bar.
        offset = 2 * zoneWidth + zoneWidth * (s - s2) / interval;
    } else {
        // The left zone spans lowEnd..s1, as wide in stress as the middle zone; with s1 = 100 and
        // s2 = 200, s = 50 gives 10 * 50 / 100 = 5, and s below 0 gives a negative offset.
        const double lowEnd = s1 - interval;
        offset = zoneWidth * (s - lowEnd) / (s1 - lowEnd);
    }
    // Very large inputs can still overflow the arithmetic to infinity, which yields no offset as
    // well.
    if (!std::isfinite(offset)) return std::nullopt;
    return offset;
}

InterburdenChartCase MakeInterburdenChartCase(const InterburdenChartInputs& inputs, int16_t unitSystem,
                                              double zoneWidth) {
    const bool metric = unitSystem == Metric;
    const double lengthDivisor = metric ? FeetPerMetre : 1.0;
    const double stressDivisor = metric ? PsiPerMPa : 1.0;
    const char* pattern = metric ? "##0.0" : "##0";
    // Row 1 of UnitLabel holds the metric suffixes and row 0 the English ones; column 0 is length
    // and column 1 is stress.
    const int system = metric ? 1 : 0;
    const std::string& lengthSuffix = UnitLabel[system][0];
    const std::string& stressSuffix = UnitLabel[system][1];

    InterburdenChartCase chart;
    // Displayed bounds 0 and 1 come from stored indices 1 and 2, since the stored arrays are
    // 1-based.
    for (int bound = 0; bound < 2; ++bound) {
        // English values stay the stored Singles, so their texts round as the
        // statistics page rounds them.
        const float storedInterburden = inputs.CriticalInterburden[bound + 1];
        const float storedStress = inputs.AllowableStress[bound + 1];
        chart.Interburden[bound] = storedInterburden / lengthDivisor;
        chart.Stress[bound] = storedStress / stressDivisor;
        chart.InterburdenTexts[bound] = (metric ? FormatNumber(chart.Interburden[bound], pattern)
                                                : FormatNumber(storedInterburden, pattern)) +
                                        lengthSuffix;
        chart.StressTexts[bound] =
            (metric ? FormatNumber(chart.Stress[bound], pattern) : FormatNumber(storedStress, pattern)) +
            stressSuffix;
    }
    chart.TotalStress = inputs.TotalStress / stressDivisor;
    // In a metric project the stress and both bounds share one divisor, so the offset's ratios
    // match those of the stored values.
    chart.MarkerOffset =
        InterburdenMarkerOffset(chart.TotalStress, chart.Stress[0], chart.Stress[1], zoneWidth);
    return chart;
}

}  // namespace vesk
