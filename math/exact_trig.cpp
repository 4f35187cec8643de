// Correctly rounded sin, cos and acos: a quick evaluation, then if need be a double-double one,
// each with an error bound and the rounding test, and the slow path (exact_trig_slow.cpp) when
// neither can decide.
//
// Only +, -, *, / and sqrt on doubles, each rounded to nearest as IEEE 754 says, so the same on
// every machine; the build keeps the compiler from fusing a multiply and an add
// (-ffp-contract=off), which would change the error-free transformations below.
#include "math/exact_trig.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "math/exact_trig_parts.h"
#include "math/float_rules.h"


namespace exact_trig {
namespace {

// --- Double-double arithmetic (Dekker, Knuth): exact sums and products as two doubles -------

struct DD {
    double hi;
    double lo;
};

// a + b = s.hi + s.lo exactly.
inline DD twoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// The same when |a| >= |b| (or a is 0).
inline DD fastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a = hi + lo with hi and lo of at most 26 significant bits each (Veltkamp).
inline void split(double a, double& hi, double& lo) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    hi = c - (c - a);
    lo = a - hi;
}

// a * b = p.hi + p.lo exactly, barring underflow (no fused multiply-add: Dekker's product).
inline DD twoProd(double a, double b) {
    const double p = a * b;
    double ah, al, bh, bl;
    split(a, ah, al);
    split(b, bh, bl);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// h + l += v, the rounding error of the high sum kept in l.
inline void accumulate(double& h, double& l, double v) {
    const DD s = twoSum(h, v);
    h = s.hi;
    l += s.lo;
}

inline double magnitude(double x) { return x < 0 ? -x : x; }

// v c for a double-double constant c, within 2^-104 of it (no division: it is the slowest step).
inline DD multiplyByConstant(DD v, DD c) {
    DD p = twoProd(v.hi, c.hi);
    p.lo += v.hi * c.lo + v.lo * c.hi;
    return p;
}

constexpr DD kOneThird = {0x1.5555555555555p-2, 0x1.5555555555555p-56};
constexpr DD kOneSixth = {0x1.5555555555555p-3, 0x1.5555555555555p-57};

// --- sin and cos --------------------------------------------------------------------------

// Relative error bound of the kernels below, with a wide margin: the terms add up to about
// 2^-84.5 (the largest, 2^-85.6, is the rounding of the degree-4 part of cos t - 1 weighed by
// sin a), and every other step is exact or within 2^-100.
constexpr double kKernelBound = 0x1p-78;

// p cos t + q sin t for t = tH + tL, |t| <= 2^-8 (and a hair), |tL| <= ulp(tH) / 2.
//   cos t = 1 + ct, sin t = t + st, so the value is p + q t + p ct + q st,
// where |ct| <= 2^-17 and |st| <= 2^-26 are needed to about 2^-70 of themselves: their leading
// terms t^2/2 and t^3/6 are exact double-doubles, the rest (below 2^-36) is a double Horner
// sum of the Taylor series, whose next terms (t^12/12!, t^13/13!) are below 2^-124.
DD kernel(DD p, DD q, double tH, double tL) {
    const DD t2 = twoProd(tH, tH);
    const double w = t2.hi;
    const double ps =
        w * w * (1.0 / 120 + w * (-1.0 / 5040 + w * (1.0 / 362880 + w * (-1.0 / 39916800))));
    const double pc =
        w * w * (1.0 / 24 + w * (-1.0 / 720 + w * (1.0 / 40320 + w * (-1.0 / 3628800))));
    DD t3 = twoProd(tH, t2.hi);
    t3.lo += tH * t2.lo;
    const DD sixth = multiplyByConstant(t3, kOneSixth);  // tH^3 / 6
    // st = -tH^3/6 + tH ps + tL (cos tH - 1); ct = -t^2/2 + pc - tL sin tH, to first order in tL.
    const double stH = -sixth.hi;
    const double stL = -sixth.lo + tH * ps - 0.5 * (tL * w);
    const double ctH = -0.5 * t2.hi;
    const double ctL = -0.5 * t2.lo + pc - tL * tH;

    DD b = twoProd(q.hi, tH);
    b.lo += q.hi * tL + q.lo * tH;
    DD d = twoProd(p.hi, ctH);
    d.lo += p.hi * ctL + p.lo * ctH;
    DD e = twoProd(q.hi, stH);
    e.lo += q.hi * stL + q.lo * stH;
    double h = p.hi;
    double l = p.lo;
    accumulate(h, l, b.hi);
    accumulate(h, l, d.hi);
    accumulate(h, l, e.hi);
    l += (e.lo + d.lo) + b.lo;
    return twoSum(h, l);
}

// Relative error bound of quickKernel, with a margin of 16: the double-rounded terms p ct and
// q st (each below 2^-16 of the result) and the sum of the low parts add up to about 2^-66.
constexpr double kQuickBound = 0x1p-62;

// The quick path's pieces are inlined into each caller, so that the sine and cosine flags are
// constants there: called, they took half again the time of the whole evaluation.

// The parts of the quick kernel that depend on t alone: st = sin t - t and ct = cos t - 1 for
// t = tH, in plain doubles (they are below 2^-16 of the value).
struct QuickParts {
    double st;
    double ct;
};

[[gnu::always_inline]] inline QuickParts quickParts(double tH) {
    const double w = tH * tH;
    const double ps = w * w * (1.0 / 120 + w * (-1.0 / 5040 + w * (1.0 / 362880)));
    const double pc = w * w * (1.0 / 24 + w * (-1.0 / 720 + w * (1.0 / 40320)));
    return {tH * (ps - w * (1.0 / 6)), pc - 0.5 * w};
}

// p cos t + q sin t as kernel() has it, but only p + q tH exact.
[[gnu::always_inline]] inline DD quickKernel(DD p, DD q, const QuickParts& s, double tH,
                                             double tL) {
    const DD b = twoProd(q.hi, tH);
    const DD h = twoSum(p.hi, b.hi);
    return twoSum(h.hi,
                  h.lo + (b.lo + ((p.lo + (q.hi * tL + q.lo * tH)) + (p.hi * s.ct + q.hi * s.st))));
}

// |x| = k pi/2 + r, |r| = i/128 + t, for 2^-27 <= |x| < 2^20.
struct Reduced {
    int quadrant;          // k mod 4
    bool negative;         // r < 0
    const SinCosEntry* a;  // sin and cos of i/128
    double tH, tL;
    double error;  // of r, from the reduction
};

[[gnu::always_inline]] inline Reduced reduce(double ax) {
    // k = the integer nearest |x| 2/pi (give or take one near a half: either is fine, r stays
    // within pi/4 and a hair), r = |x| - k pi/2 as a double-double.
    const int64_t k = static_cast<int64_t>(ax * kTwoOverPi + 0.5);
    double rh = ax;
    double rl = 0.0;
    Reduced out;
    out.error = 0.0;
    if (k != 0) {
        const double kd = static_cast<double>(k);
        // Exact: k kHalfPi1 has at most 53 bits and lies within 1 of |x|, a multiple of ulp(|x|).
        const double s1 = ax - kd * kHalfPi1;
        const DD s2 = twoSum(s1, -(kd * kHalfPi2));  // k kHalfPi2 is exact too
        const DD p3 = twoProd(kd, kHalfPi3);
        DD r = twoSum(s2.hi, -p3.hi);
        r.lo += s2.lo - p3.lo;
        r = twoSum(r.hi, r.lo);
        rh = r.hi;
        rl = r.lo;
        // pi/2 beyond the three parts (< 2^-122.9 each k) and the two roundings of r.lo (below
        // 2^-105 of r), each bound taken 8 times over.
        out.error = (kd + 1.0) * 0x1p-119 + magnitude(rh) * 0x1p-102;
    }
    out.quadrant = static_cast<int>(k & 3);
    out.negative = rh < 0;
    if (out.negative) {
        rh = -rh;
        rl = -rl;
    }
    // |r| = i/128 + t, |t| <= 1/256; rh - i/128 is exact (Sterbenz) when i > 0.
    const int i = static_cast<int>(rh * 128.0 + 0.5);
    out.a = &kSinCosTable[i];
    out.tH = rh;
    out.tL = rl;
    if (i != 0) {
        const DD t = twoSum(rh - i * (1.0 / 128), rl);
        out.tH = t.hi;
        out.tL = t.lo;
    }
    return out;
}

// sin |x| (cosine false) or cos |x| = +-(p cos t + q sin t): sin |x| = sin r, cos r, -sin r,
// -cos r by quadrant, cos |x| is sin |x| a quadrant on, and sin r = -sin |r| for r < 0.
struct Terms {
    DD p, q;
    bool negate;
};

[[gnu::always_inline]] inline Terms termsOf(const Reduced& r, bool cosine) {
    const SinCosEntry& a = *r.a;
    const int m = (r.quadrant + (cosine ? 1 : 0)) & 3;
    if (m & 1) return {{a.cosHi, a.cosLo}, {-a.sinHi, -a.sinLo}, (m & 2) != 0};
    return {{a.sinHi, a.sinLo}, {a.cosHi, a.cosLo}, ((m & 2) != 0) != r.negative};
}

// y, negated if asked, with its bound: relative, and the error of r passed on as it is, for
// |d sin/dr| and |d cos/dr| are at most 1.
[[gnu::always_inline]] inline Approx finish(DD y, bool negate, double relativeBound,
                                            double reductionError) {
    if (negate) y = {-y.hi, -y.lo};
    return {y.hi, y.lo, magnitude(y.hi) * relativeBound + 2.0 * reductionError};
}

// sin x (cosine false) or cos x, quick or double-double throughout.
[[gnu::always_inline]] inline Approx sinCos(double x, bool cosine, bool quick) {
    const Reduced r = reduce(magnitude(x));
    const Terms f = termsOf(r, cosine);
    const bool negate = f.negate != (!cosine && x < 0);
    if (quick) {
        return finish(quickKernel(f.p, f.q, quickParts(r.tH), r.tH, r.tL), negate, kQuickBound,
                      r.error);
    }
    return finish(kernel(f.p, f.q, r.tH, r.tL), negate, kKernelBound, r.error);
}

// --- acos ---------------------------------------------------------------------------------

// Relative error bound of acosApprox, with a wide margin: about 2^-84 from the rounding of the
// degree-5 part of atan u, the rest (the quotient, the square root, the table) within 2^-99.
constexpr double kAcosBound = 0x1p-78;

// n / d for double-doubles, within 2^-103 of the quotient: q = n.hi / d.hi to 2 ulps, its
// rest n - q d exact to first order (n.hi - q d.hi is exact by Sterbenz), and rest / d to 2 ulps.
inline DD divide(DD n, DD d) {
    const double inverse = 1.0 / d.hi;
    const double q = n.hi * inverse;
    const DD back = twoProd(q, d.hi);
    const double rest = (((n.hi - back.hi) - back.lo) + n.lo) - q * d.lo;
    return fastTwoSum(q, rest * inverse);
}

// The square root of v > 0, within 2^-104 of it.
inline DD squareRoot(DD v) {
    const double s = std::sqrt(v.hi);  // correctly rounded by IEEE 754, as + - * /
    const DD square = twoProd(s, s);
    const double rest = ((v.hi - square.hi) - square.lo) + v.lo;
    return fastTwoSum(s, rest / (2.0 * s));
}

}  // namespace

void sinCosQuick(double x, Approx& s, Approx& c) {
    const Reduced r = reduce(magnitude(x));
    const QuickParts parts = quickParts(r.tH);
    const Terms fs = termsOf(r, false);
    const Terms fc = termsOf(r, true);
    s = finish(quickKernel(fs.p, fs.q, parts, r.tH, r.tL), fs.negate != (x < 0), kQuickBound,
               r.error);
    c = finish(quickKernel(fc.p, fc.q, parts, r.tH, r.tL), fc.negate, kQuickBound, r.error);
}

Approx sinQuick(double x) { return sinCos(x, false, true); }
Approx cosQuick(double x) { return sinCos(x, true, true); }
Approx sinApprox(double x) { return sinCos(x, false, false); }
Approx cosApprox(double x) { return sinCos(x, true, false); }

// acos x = pi/2 -+ asin |x| for |x| <= 1/2, else 2 asin w, w = sqrt((1 - |x|) / 2) (exactly
// halved), and pi less that for x < 0; asin from its Taylor series at the nearest j/128, to h^9
// (the next term is below 2^-75 of the value), p0 + p1 h exact and the rest in doubles: their
// roundings (the h^2.. terms are below 2^-16 of the value) add up to about 2^-66, within
// kQuickBound as sin's and cos's.
Approx acosQuick(double x) {
    const double ax = magnitude(x);
    double w = ax;
    double wl = 0.0;
    if (ax > 0.5) {
        const double v = (1.0 - ax) * 0.5;
        w = std::sqrt(v);
        const DD square = twoProd(w, w);
        wl = ((v - square.hi) - square.lo) / (2.0 * w);
    }
    const int j = static_cast<int>(w * 128.0 + 0.5);
    const double h = w - j * (1.0 / 128);  // exact (Sterbenz) when j > 0
    const AsinEntry& e = kAsinTable[j];
    const double* a = e.a;
    // The h^2..h^9 terms in a tree (Estrin), of h without wl: wl moves them by wl 2 a[0] h,
    // added below, and by less than 2^-69 of the value beyond that.
    const double h2 = h * h;
    const double h4 = h2 * h2;
    const double tail = h2 * (((a[0] + a[1] * h) + h2 * (a[2] + a[3] * h)) +
                              h4 * ((a[4] + a[5] * h) + h2 * (a[6] + a[7] * h)));
    DD p1 = twoProd(e.a1Hi, h);
    p1.lo += (e.a1Hi + 2.0 * a[0] * h) * wl + e.a1Lo * h;
    DD s = twoSum(e.a0Hi, p1.hi);
    s.lo += (e.a0Lo + p1.lo) + tail;
    DD r;
    double hi, lo;
    if (ax <= 0.5) {
        hi = 0.5 * kPiHi;
        lo = 0.5 * kPiLo;
        const double sign = x < 0 ? 1.0 : -1.0;
        accumulate(hi, lo, sign * s.hi);
        lo += sign * s.lo;
        r = twoSum(hi, lo);
    } else if (x < 0) {
        hi = kPiHi;
        lo = kPiLo;
        accumulate(hi, lo, -2.0 * s.hi);
        lo -= 2.0 * s.lo;
        r = twoSum(hi, lo);
    } else {
        r = twoSum(2.0 * s.hi, 2.0 * s.lo);
    }
    return {r.hi, r.lo, magnitude(r.hi) * kQuickBound};
}

// acos x = 2 atan y, y = sqrt((1 - |x|) / (1 + |x|)) in [0, 1], and pi less that for x < 0.
// atan y = atan(j/128) + atan u, u = (y - j/128) / (1 + y j/128), |u| <= 2^-8.
Approx acosApprox(double x) {
    const double ax = magnitude(x);
    const DD num = fastTwoSum(1.0, -ax);  // exact
    const DD den = fastTwoSum(1.0, ax);   // exact
    const DD y = squareRoot(divide(num, den));
    const int j = static_cast<int>(y.hi * 128.0 + 0.5);
    const double b = j * (1.0 / 128);
    const DD n = twoSum(y.hi - b, y.lo);  // y.hi - b is exact (Sterbenz) for j > 0
    DD m = twoProd(y.hi, b);
    m.lo += y.lo * b;
    const DD one = fastTwoSum(1.0, m.hi);
    const DD u = divide(n, {one.hi, one.lo + m.lo});
    // atan u = u - u^3/3 + u pa, pa = u^4/5 - u^6/7 + ..., the next term u^13/13 below 2^-107.
    const DD u2 = twoProd(u.hi, u.hi);
    const double w = u2.hi;
    const double pa = w * w * (1.0 / 5 + w * (-1.0 / 7 + w * (1.0 / 9 + w * (-1.0 / 11))));
    DD u3 = twoProd(u.hi, u2.hi);
    u3.lo += u.hi * u2.lo;
    const DD third = multiplyByConstant(u3, kOneThird);
    const AtanEntry& a = kAtanTable[j];
    double h = a.hi;
    double l = a.lo;
    accumulate(h, l, u.hi);
    accumulate(h, l, -third.hi);
    l += ((u.hi * pa - third.lo) - u.lo * w) + u.lo;
    DD theta = twoSum(h, l);
    DD r;
    if (x < 0) {
        h = kPiHi;
        l = kPiLo;
        accumulate(h, l, -2.0 * theta.hi);
        l -= 2.0 * theta.lo;
        r = twoSum(h, l);
    } else {
        r = {2.0 * theta.hi, 2.0 * theta.lo};
    }
    return {r.hi, r.lo, magnitude(r.hi) * kAcosBound};
}

// Below 2^-8 the series need no reduction and no table: sin x = x + st, cos x = 1 + ct, where
// |st| < 2^-18 |x| and |ct| < 2^-17 are needed to 2^-50 of themselves, which a double Horner sum
// gives (the next terms, x^9/9! and x^10/10!, are below 2^-90 of the value); x + st and 1 + ct
// are then exact double-doubles. Their error, below 2^-68 of the value, is kept 32 times over.
void sinCosSmall(double x, Approx& s, Approx& c) {
    const double w = x * x;
    const double st = (x * w) * (-1.0 / 6 + w * (1.0 / 120 + w * (-1.0 / 5040)));
    const double ct = w * (-0.5 + w * (1.0 / 24 + w * (-1.0 / 720 + w * (1.0 / 40320))));
    const DD sum = fastTwoSum(x, st);
    const DD one = fastTwoSum(1.0, ct);
    s = {sum.hi, sum.lo, magnitude(x) * 0x1p-63};
    c = {one.hi, one.lo, 0x1p-63};
}

namespace {

// v -+ its bound, widened by the rounding of the two sums themselves.
TrigBracket bracketAround(double v, double bound) {
    return {v - 2.0 * bound, v + 2.0 * bound};
}

// sin |x| (cosine false) or cos |x| from the quick path's pieces, all in plain doubles: the
// leading p + q tH rounded once, as everything else; below 2^-50 of the value in all (at most a
// factor 2 of cancellation, for |r| >= i/128 - 1/256 >= i/256).
[[gnu::always_inline]] inline double plainKernel(const Terms& f, const QuickParts& s,
                                                 const Reduced& r) {
    const double rest = (f.p.lo + (f.q.hi * r.tL + f.q.lo * r.tH)) +
                        (f.p.hi * s.ct + f.q.hi * s.st);
    const double v = f.p.hi + (f.q.hi * r.tH + rest);
    return f.negate ? -v : v;
}

}  // namespace

void sinCosBracketOf(double x, TrigBracket& s, TrigBracket& c) {
    const double ax = magnitude(x);
    if (ax < kSmallLimit) {
        // The small path is within 2^-63 of the value; its double hi within 2^-52.
        Approx as, ac;
        sinCosSmall(x, as, ac);
        s = bracketAround(as.hi, magnitude(as.hi) * kBracketBound);
        c = bracketAround(ac.hi, ac.hi * kBracketBound);
        return;
    }
    if (ax < kTableLimit) {
        // |x| = i/128 + t with no reduction: i >= 1, |t| <= 1/256, and |x| - i/128 exact.
        const int i = static_cast<int>(ax * 128.0 + 0.5);
        const double t = ax - i * (1.0 / 128);
        const SinCosEntry& e = kSinCosTable[i];
        // sin t - t and cos t - 1 to t^5 and t^4: the next terms are below 2^-57.
        const double w = t * t;
        const double st = t * (w * (-1.0 / 6 + w * (1.0 / 120)));
        const double ct = w * (-0.5 + w * (1.0 / 24));
        const double sv = e.sinHi + (e.cosHi * t + (e.sinHi * ct + e.cosHi * st));
        const double cv = e.cosHi - (e.sinHi * t - (e.cosHi * ct - e.sinHi * st));
        const double signedSv = x < 0 ? -sv : sv;
        s = bracketAround(signedSv, sv * kBracketBound);
        c = bracketAround(cv, cv * kBracketBound);
        return;
    }
    const Reduced r = reduce(ax);
    const QuickParts parts = quickParts(r.tH);
    Terms fs = termsOf(r, false);
    if (x < 0) fs.negate = !fs.negate;
    const double sv = plainKernel(fs, parts, r);
    const double cv = plainKernel(termsOf(r, true), parts, r);
    s = bracketAround(sv, magnitude(sv) * kBracketBound + 2.0 * r.error);
    c = bracketAround(cv, magnitude(cv) * kBracketBound + 2.0 * r.error);
}

// asin w = w G(w^2) with G(u) = sum (2n)! / (4^n n!^2 (2n + 1)) u^n, every coefficient
// positive; for u <= 1/4 the terms from u^18 on add up to less than 2^-43.6 (each below a
// quarter of the last), and the sum of the first 18, taken in a tree (Estrin), rounds 2^-50
// or less of itself. So acos x = pi/2 - x G(x^2) for |x| <= 1/2 (at least pi/3), and
// 2 w G(w^2), w = sqrt((1 - |x|) / 2) (pi less that for x < 0) above, are within 2^-43 of
// the result: kept a hundred times over. The square root and G run side by side.
constexpr double kAcosBracketBound = 0x1p-36;

constexpr double kAsinSeries[18] = {
    0x1.0000000000000p+0, 0x1.5555555555555p-3, 0x1.3333333333333p-4, 0x1.6db6db6db6db7p-5,
    0x1.f1c71c71c71c7p-6, 0x1.6e8ba2e8ba2e9p-6, 0x1.1c4ec4ec4ec4fp-6, 0x1.c99999999999ap-7,
    0x1.7a87878787878p-7, 0x1.3fde50d79435ep-7, 0x1.12ef3cf3cf3cfp-7, 0x1.df3bd37a6f4dfp-8,
    0x1.a6863d70a3d71p-8, 0x1.782dda12f684cp-8, 0x1.51ba308d3dcb1p-8, 0x1.31683bdef7bdfp-8,
    0x1.15ee9d45d1746p-8, 0x1.fcaf8fb6db6dbp-9};

// G(u) for 0 <= u <= 1/4.
inline double asinOverArgument(double u) {
    const double* c = kAsinSeries;
    const double u2 = u * u;
    const double u4 = u2 * u2;
    const double u8 = u4 * u4;
    const double q0 = (c[0] + c[1] * u) + u2 * (c[2] + c[3] * u);
    const double q1 = (c[4] + c[5] * u) + u2 * (c[6] + c[7] * u);
    const double q2 = (c[8] + c[9] * u) + u2 * (c[10] + c[11] * u);
    const double q3 = (c[12] + c[13] * u) + u2 * (c[14] + c[15] * u);
    const double q4 = c[16] + c[17] * u;
    return ((q0 + u4 * q1) + u8 * (q2 + u4 * q3)) + (u8 * u8) * q4;
}

TrigBracket acosBracketOf(double x) {
    const double ax = magnitude(x);
    double v;
    if (ax <= 0.5) {
        v = 0.5 * kPiHi - x * asinOverArgument(x * x);
    } else {
        const double u = (1.0 - ax) * 0.5;  // exact
        const double twiceAsin = 2.0 * (std::sqrt(u) * asinOverArgument(u));
        v = x < 0 ? kPiHi - twiceAsin : twiceAsin;
    }
    return bracketAround(v, v * kAcosBracketBound);
}

// Valid when the bound is more than 2^-100 |a.hi| (it is here, 2^-78 |a.hi| at least): then
// l -+ bound, rounded, stays beyond the true value's distance from hi, and rounding to nearest
// is monotonic, so a.hi + (a.lo -+ bound) bracket the rounding of every value in the interval.
bool roundApprox(const Approx& a, double& out) {
    const double down = a.hi + (a.lo - a.bound);
    const double up = a.hi + (a.lo + a.bound);
    if (down != up) return false;
    out = down;
    return true;
}

}  // namespace exact_trig

using exact_trig::Approx;

double exactSin(double x) {
    const double ax = exact_trig::magnitude(x);
    // |sin x - x| < x^3/6 < ulp(x)/4 below 2^-26: x is the nearest double (and keeps -0).
    if (ax < 0x1p-26) return x;
    if (!(ax < std::numeric_limits<double>::infinity())) return x - x;  // NaN for inf and NaN
    double out;
    if (ax < exact_trig::kFastLimit) {
        if (exact_trig::roundApprox(exact_trig::sinQuick(x), out)) return out;
        if (exact_trig::roundApprox(exact_trig::sinApprox(x), out)) return out;
    }
    return exact_trig::sinSlow(x);
}

double exactCos(double x) {
    const double ax = exact_trig::magnitude(x);
    // 1 - cos x < x^2/2 < 2^-55 below 2^-27, nearer 1 than the midpoint 1 - 2^-54.
    if (ax < 0x1p-27) return 1.0;
    if (!(ax < std::numeric_limits<double>::infinity())) return x - x;
    double out;
    if (ax < exact_trig::kFastLimit) {
        if (exact_trig::roundApprox(exact_trig::cosQuick(x), out)) return out;
        if (exact_trig::roundApprox(exact_trig::cosApprox(x), out)) return out;
    }
    return exact_trig::cosSlow(x);
}

void exactSinCos(double x, double& s, double& c) {
    const double ax = exact_trig::magnitude(x);
    if (ax < 0x1p-27) {  // as exactSin and exactCos have it; often 0
        s = x;
        c = 1.0;
        return;
    }
    if (ax < 0x1p-26 || !(ax < exact_trig::kFastLimit)) {
        s = exactSin(x);
        c = exactCos(x);
        return;
    }
    Approx as, ac;
    if (ax < exact_trig::kSmallLimit) {
        exact_trig::sinCosSmall(x, as, ac);
    } else {
        exact_trig::sinCosQuick(x, as, ac);
    }
    if (!exact_trig::roundApprox(as, s)) {
        if (!exact_trig::roundApprox(exact_trig::sinApprox(x), s)) s = exact_trig::sinSlow(x);
    }
    if (!exact_trig::roundApprox(ac, c)) {
        if (!exact_trig::roundApprox(exact_trig::cosApprox(x), c)) c = exact_trig::cosSlow(x);
    }
}

double exactAcos(double x) {
    if (x != x) return x + x;  // NaN
    const double ax = exact_trig::magnitude(x);
    if (ax > 1.0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 1.0) return 0.0;
    if (x == -1.0) return exact_trig::kPiHi;  // pi rounded to nearest
    double out;
    if (exact_trig::roundApprox(exact_trig::acosQuick(x), out)) return out;
    if (exact_trig::roundApprox(exact_trig::acosApprox(x), out)) return out;
    return exact_trig::acosSlow(x);
}

void sinCosBracket(double x, TrigBracket& s, TrigBracket& c) {
    const double ax = exact_trig::magnitude(x);
    if (ax < 0x1p-26 || !(ax < exact_trig::kFastLimit)) {
        const double sx = exactSin(x), cx = exactCos(x);
        s = {sx, sx};
        c = {cx, cx};
        return;
    }
    exact_trig::sinCosBracketOf(x, s, c);
}

TrigBracket acosBracket(double x) {
    if (!(exact_trig::magnitude(x) < 1.0)) {
        const double v = exactAcos(x);
        return {v, v};
    }
    return exact_trig::acosBracketOf(x);
}
