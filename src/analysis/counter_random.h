#pragma once
#include <cstdint>

namespace vesk {

// The random numbers of a study, written out here rather than taken from the
// standard library, whose generators and distributions differ between
// implementations: the same seed gives the same draws on every platform.
//
// The generator is counter-based: a draw is a hash (rounds of splitmix64's
// finaliser) of its seed, its sample index and its stream (which input, and
// what for), so any draw can be had on its own, by any worker, in any order.

// The splitmix64 finaliser: a bijection of 64-bit words that mixes every bit.
uint64_t MixBits(uint64_t z);

// A uniform draw in the open interval (0, 1), one of 2^53 equally spaced
// values: a pure function of its three counters.
double CounterUniform(uint64_t seed, uint64_t sample, uint64_t stream);

// The standard normal distribution function, Phi(x).
double NormalCdf(double x);

// Its inverse for p in (0, 1): Acklam's rational approximation (relative
// error below 1.2e-9) refined by one step of Halley's method.
double InverseNormalCdf(double p);

}  // namespace vesk
