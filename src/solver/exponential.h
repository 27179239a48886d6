#pragma once
// The exponential of the solver's material laws and coupling kernels.
//
// The C library picks its exp by processor, and its variants differ in the
// last bit for many arguments; these give one result on every machine: the
// table-driven algorithm with 128 steps per octave and a degree-5 polynomial,
// every multiply-add fused. On processors with fused multiply-add that is, bit
// for bit, the exp the C library picks there (the tests compare the two over
// many millions of arguments).
#include <cstdint>

namespace veskjirn {

// exp(x) for any x; infinities and NaN as the C library gives them, without
// touching errno.
double Exp(double x);

// The parts of the algorithm that the vector forms share with Exp.
namespace exponential {

inline constexpr int kTableBits = 7;
inline constexpr int kSteps = 1 << kTableBits;
inline constexpr double kInvLn2N = 0x1.71547652b82fep0 * kSteps;
inline constexpr double kNegLn2HiN = -0x1.62e42fefa0000p-8;  // k * kNegLn2HiN is exact
inline constexpr double kNegLn2LoN = -0x1.cf79abc9e3b3ap-47;
inline constexpr double kShift = 0x1.8p52;
inline constexpr double kC2 = 0x1.ffffffffffdbdp-2;
inline constexpr double kC3 = 0x1.555555555543cp-3;
inline constexpr double kC4 = 0x1.55555cf172b91p-5;
inline constexpr double kC5 = 0x1.1111167a4d017p-7;
// The polynomial path covers kSmallest <= |x| < kLargest; the rest takes Exp's
// special cases.
inline constexpr double kSmallest = 0x1p-54;
inline constexpr double kLargest = 512.0;

// Table[2i] holds the bits of t_i and Table[2i + 1] those of h_i minus
// i << 45, where 2^(i/128) = h_i (1 + t_i), h_i the nearest double and t_i
// rounded to nearest; adding k << 45 to the second rebuilds 2^(k/128).
extern const uint64_t kTable[2 * kSteps];

}  // namespace exponential

}  // namespace veskjirn
