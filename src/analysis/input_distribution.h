#pragma once
#include <limits>
#include <string>
#include <string_view>

namespace vesk {

// The distribution of one uncertain input, in the project's units:
//   normal:MEAN:SD
//   lognormal:MEAN:SD           mean and standard deviation of the value itself
//   uniform:LOW:HIGH
//   triangular:LOW:MODE:HIGH
// cut to the range [Low, High] the model accepts: a draw is the quantile of
// the cut distribution at its uniform number u, so Latin hypercube strata
// stay strata; the draws whose u the whole distribution would have put
// outside the range are the ones counted as drawn again inside it.
class InputDistribution {
public:
    enum class Kind { Normal, Lognormal, Uniform, Triangular };

    InputDistribution() = default;
    InputDistribution(Kind kind, double a, double b, double c = 0);

    // "normal:900:50" and the like; false with `error` naming the fault
    // (unknown kind, a parameter that is not a number, a missing or extra
    // parameter, then Check()'s faults).
    static bool Parse(std::string_view text, InputDistribution& out, std::string& error);

    // "" when the parameters make a distribution: SD above 0, a lognormal
    // mean above 0, LOW below HIGH, MODE within them, finite numbers.
    std::string Check() const;

    Kind kind() const { return kind_; }
    std::string_view kindName() const;
    // Mean and SD, LOW and HIGH, or LOW, MODE and HIGH.
    int parameterCount() const { return kind_ == Kind::Triangular ? 3 : 2; }
    double parameter(int i) const { return i == 0 ? a_ : i == 1 ? b_ : c_; }
    // "mean", "sd", "low", "mode", "high".
    std::string_view parameterName(int i) const;
    // "normal:900:50": the text Parse takes.
    std::string text() const;

    // The uncut distribution.
    double Cdf(double x) const;
    double Quantile(double u) const;

    // The range of the draws; the whole line unless set.
    void setRange(double low, double high);
    double low() const { return low_; }
    double high() const { return high_; }
    // The probability the uncut distribution gives the range; 0 when the
    // model refuses every value the distribution could take.
    double rangeProbability() const { return Cdf(high_) - Cdf(low_); }

    // The draw for uniform number u in (0, 1), within the range.
    double Draw(double u) const;
    // True when the uncut draw for u falls outside the range.
    bool Outside(double u) const;

private:
    Kind kind_ = Kind::Normal;
    double a_ = 0, b_ = 1, c_ = 0;
    double low_ = -std::numeric_limits<double>::infinity();
    double high_ = std::numeric_limits<double>::infinity();
};

}  // namespace vesk
