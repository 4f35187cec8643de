// The pieces of exact_trig.h, for its tests and benchmarks: the fast double-double evaluation
// with its error bound, the rounding test, and the slow path that always decides.
#pragma once

#include <cstdint>

#include "math/exact_trig.h"

namespace exact_trig {

// hi + lo approximates f(x) with |f(x) - (hi + lo)| <= bound; |lo| <= ulp(hi) / 2.
struct Approx {
    double hi;
    double lo;
    double bound;
};

// pi/2 in three parts for the Cody-Waite reduction: 33 bits, 33 bits, 53 bits, so that k times
// either of the first two is exact for k < 2^20; the parts miss pi/2 by less than 2^-122.
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi3 = 0x1.3198a2e037073p-69;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi as a double-double.
constexpr double kPiHi = 0x1.921fb54442d18p+1;
constexpr double kPiLo = 0x1.1a62633145c07p-53;

// The fast paths, for 2^-27 <= |x| < kFastLimit (sin, cos) and |x| < 1 (acos). The quick ones
// keep only the leading terms exact (bound 2^-62 of the result) and decide all but about one
// call in 250; the others are double-double throughout (bound 2^-78).
constexpr double kFastLimit = 0x1p20;
Approx sinQuick(double x);
void sinCosQuick(double x, Approx& s, Approx& c);  // both from one reduction
Approx cosQuick(double x);
Approx acosQuick(double x);
Approx sinApprox(double x);
Approx cosApprox(double x);
Approx acosApprox(double x);
// sin and cos below kSmallLimit (and from 2^-26), by their series with no reduction; bound 2^-63.
constexpr double kSmallLimit = 0x1p-8;
void sinCosSmall(double x, Approx& s, Approx& c);
// The sin and cos brackets' relative width on either side of their value: their own error is
// below 2^-49 (acos's has its own, wider).
constexpr double kBracketBound = 0x1p-45;
// sin and cos brackets below it come from the table without a reduction.
constexpr double kTableLimit = 0.79;
// The brackets for 2^-26 <= |x| < kFastLimit (sin, cos) and |x| < 1 (acos).
void sinCosBracketOf(double x, TrigBracket& s, TrigBracket& c);
TrigBracket acosBracketOf(double x);

// The double nearest to every value within the bound of a.hi + a.lo, when one double is.
bool roundApprox(const Approx& a, double& out);

// The slow paths: interval arithmetic on fixed-point numbers of up to 1280 fraction bits,
// the precision raised until both ends of the interval round to the same double. sin and cos
// for |x| >= 2^-27 (any finite double), acos for |x| < 1.
double sinSlow(double x);
double cosSlow(double x);
double acosSlow(double x);

// The constants the slow path works from: the fraction bits of pi and of 2/pi, 32 a word, most
// significant first (checked against MPFR by the tests).
extern const uint32_t kPiFractionWords[44];
extern const uint32_t kTwoOverPiWords[76];

// The fast paths' tables: sin and cos of i/128 and atan of j/128 as double-doubles.
struct SinCosEntry {
    double sinHi, sinLo, cosHi, cosLo;
};
struct AtanEntry {
    double hi, lo;
};
// asin(c + h) = a0 + a1 h + a[0] h^2 + ... + a[7] h^9 + O(h^10) for c = j/128.
struct AsinEntry {
    double a0Hi, a0Lo, a1Hi, a1Lo;
    double a[8];
};
extern const SinCosEntry kSinCosTable[103];
extern const AtanEntry kAtanTable[129];
extern const AsinEntry kAsinTable[65];

}  // namespace exact_trig
