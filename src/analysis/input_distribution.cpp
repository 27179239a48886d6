/*
 * Describes one uncertain input as a normal, lognormal, uniform or triangular distribution with up
 * to three parameters in a_, b_ and c_, and turns uniform numbers into draws. Parse reads the text
 * form kind:number:..., checks the number of values and their ranges, and text writes the same
 * form back. Cdf and Quantile give closed forms for each kind, the lognormal through the normal of
 * its log. Draw maps u linearly between the probabilities at low_ and high_ from setRange, so that
 * each draw falls within that range.
 */
#include "analysis/input_distribution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/counter_random.h"
#include "base/text_format.h"

namespace vesk {
namespace {

// This table pairs each kind with its text name; Parse searches it by name and kindName searches
// it by kind.
struct KindName {
    InputDistribution::Kind kind;
    const char* name;
};
constexpr std::array<KindName, 4> kKinds = {{{InputDistribution::Kind::Normal, "normal"},
                                             {InputDistribution::Kind::Lognormal, "lognormal"},
                                             {InputDistribution::Kind::Uniform, "uniform"},
                                             {InputDistribution::Kind::Triangular, "triangular"}}};

// The normal distribution of the log of a lognormal value with this mean and
// standard deviation.
void LogParameters(double mean, double sd, double& mu, double& sigma) {
    // The variance of the log is s2 = ln(1 + (sd/mean)²); log1p keeps precision when sd/mean is
    // small. For example, mean 10 and sd 5 give s2 = ln 1.25 ≈ 0.2231, sigma ≈ 0.4724 and mu = ln
    // 10 − 0.1116 ≈ 2.1910.
    const double s2 = std::log1p((sd / mean) * (sd / mean));
    sigma = std::sqrt(s2);
    mu = std::log(mean) - s2 / 2;
}

}  // namespace

InputDistribution::InputDistribution(Kind kind, double a, double b, double c)
    : kind_(kind), a_(a), b_(b), c_(c) {}

bool InputDistribution::Parse(std::string_view text, InputDistribution& out, std::string& error) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The text is split at every colon: "triangular:1:2:4" gives four parts, and text without a
    // colon gives one part, so parts[0] always exists.
    while (true) {
        const size_t colon = text.find(':', start);
        parts.emplace_back(text.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    const auto found =
        std::find_if(kKinds.begin(), kKinds.end(), [&](const KindName& k) { return parts[0] == k.name; });
    if (found == kKinds.end()) {
        error = "unknown distribution '" + parts[0] + "' (normal, lognormal, uniform, triangular)";
        return false;
    }
    // Results go into a local copy; out is assigned only once every check passes, so failing input
    // leaves it unchanged.
    InputDistribution d;
    d.kind_ = found->kind;
    // kind_ is set first because the number of parameters depends on it.
    const size_t wanted = static_cast<size_t>(d.parameterCount());
    if (parts.size() != wanted + 1) {
        error = "the " + parts[0] + " distribution takes " + std::to_string(wanted) + " numbers, not '" +
                std::string(text) + "'";
        return false;
    }
    // For the two-parameter kinds the third value stays 0.
    double values[3] = {0, 0, 0};
    for (size_t i = 0; i < wanted; ++i) {
        if (!ParseNumber(parts[i + 1], values[i])) {
            error = "'" + parts[i + 1] + "' is not a number in '" + std::string(text) + "'";
            return false;
        }
    }
    d.a_ = values[0];
    d.b_ = values[1];
    d.c_ = values[2];
    // An empty string from Check means the parameters are accepted.
    error = d.Check();
    if (!error.empty()) return false;
    out = d;
    return true;
}

std::string InputDistribution::Check() const {
    for (int i = 0; i < parameterCount(); ++i)
        if (!std::isfinite(parameter(i))) return "the parameters must be finite numbers";
    switch (kind_) {
        case Kind::Lognormal:
            if (a_ <= 0) return "the mean of a lognormal distribution must be more than 0";
            // A lognormal also needs a positive standard deviation, so it falls through to the
            // normal's check.
            [[fallthrough]];
        case Kind::Normal:
            if (b_ <= 0) return "the standard deviation must be more than 0";
            break;
        case Kind::Uniform:
            if (a_ >= b_) return "LOW must be less than HIGH";
            break;
        case Kind::Triangular:
            if (a_ >= c_) return "LOW must be less than HIGH";
            // The mode may equal LOW or HIGH, which gives a right-angled triangle.
            if (b_ < a_ || b_ > c_) return "the MODE must lie from LOW to HIGH";
            break;
    }
    return "";
}

std::string_view InputDistribution::kindName() const {
    for (const KindName& k : kKinds)
        if (k.kind == kind_) return k.name;
    return "";
}

std::string_view InputDistribution::parameterName(int i) const {
    switch (kind_) {
        case Kind::Normal:
        case Kind::Lognormal: return i == 0 ? "mean" : "sd";
        case Kind::Uniform: return i == 0 ? "low" : "high";
        case Kind::Triangular: break;
    }
    return i == 0 ? "low" : i == 1 ? "mode" : "high";
}

std::string InputDistribution::text() const {
    std::string out(kindName());
    for (int i = 0; i < parameterCount(); ++i) out += ":" + FormatGeneral(parameter(i));
    return out;
}

double InputDistribution::Cdf(double x) const {
    // NaN maps to probability 0 rather than passing NaN on.
    if (std::isnan(x)) return 0;
    switch (kind_) {
        case Kind::Normal: return NormalCdf((x - a_) / b_);
        case Kind::Lognormal: {
            // A lognormal has no probability at or below 0, and the log below would not be defined
            // there.
            if (x <= 0) return 0;
            double mu = 0, sigma = 0;
            LogParameters(a_, b_, mu, sigma);
            return NormalCdf((std::log(x) - mu) / sigma);
        }
        // Values outside the range clamp to probability 0 or 1.
        case Kind::Uniform: return std::clamp((x - a_) / (b_ - a_), 0.0, 1.0);
        case Kind::Triangular: {
            const double low = a_, mode = b_, high = c_;
            if (x <= low) return 0;
            if (x >= high) return 1;
            // For low 1, mode 2 and high 4, x = 2 gives 1·1/(3·1) = 1/3 on both pieces, so the CDF
            // is continuous at the mode.
            if (x <= mode) return (x - low) * (x - low) / ((high - low) * (mode - low));
            return 1 - (high - x) * (high - x) / ((high - low) * (high - mode));
        }
    }
    return 0;
}

double InputDistribution::Quantile(double u) const {
    switch (kind_) {
        case Kind::Normal: return a_ + b_ * InverseNormalCdf(u);
        case Kind::Lognormal: {
            double mu = 0, sigma = 0;
            LogParameters(a_, b_, mu, sigma);
            return std::exp(mu + sigma * InverseNormalCdf(u));
        }
        case Kind::Uniform: return a_ + u * (b_ - a_);
        case Kind::Triangular: {
            const double low = a_, mode = b_, high = c_;
            // atMode is the CDF at the mode, and it chooses which piece to invert.
            const double atMode = (mode - low) / (high - low);
            // Each branch inverts its CDF piece: with low 1, mode 2 and high 4, u = 1/3 gives 1 +
            // √(1/3·3·1) = 2, the mode.
            if (u < atMode) return low + std::sqrt(u * (high - low) * (mode - low));
            return high - std::sqrt((1 - u) * (high - low) * (high - mode));
        }
    }
    return 0;
}

void InputDistribution::setRange(double low, double high) {
    low_ = low;
    high_ = high;
}

double InputDistribution::Draw(double u) const {
    const double pLow = Cdf(low_);
    const double pHigh = Cdf(high_);
    // For a uniform on 0 to 10 with the range 2 to 5, pLow is 0.2 and pHigh is 0.5, so u = 0.5
    // gives p = 0.35 and a draw of 3.5.
    double p = pLow + u * (pHigh - pLow);
    // Inside (0, 1) for the quantiles that have infinite tails.
    p = std::clamp(p, 0x1.0p-60, 1 - 0x1.0p-53);
    // The final clamp keeps rounding in the quantile from landing just outside the range.
    return std::clamp(Quantile(p), low_, high_);
}

bool InputDistribution::Outside(double u) const {
    // True when u, read as a probability, lies below Cdf(low_) or above Cdf(high_), outside the
    // band of probabilities inside the range.
    return u < Cdf(low_) || u > Cdf(high_);
}

}  // namespace vesk
