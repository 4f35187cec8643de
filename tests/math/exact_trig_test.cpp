// exactSin, exactCos and exactAcos against MPFR (the exact value rounded to nearest): special
// values, the constants, random arguments region by region, the simulation's own arguments,
// and arguments whose value lies within a hair of a midpoint between two doubles. The fast
// path's error bound and the slow path are checked on their own too, since the slow path is
// rarely taken otherwise.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "math/exact_trig.h"
#include "math/exact_trig_parts.h"
#include "tests/math/exact_trig_hard_cases.h"
#include "tests/math/simulation_trig_args.h"

namespace {

using exact_trig::Approx;

enum class Fn { Sin, Cos, Acos };

const char* nameOf(Fn f) { return f == Fn::Sin ? "sin" : f == Fn::Cos ? "cos" : "acos"; }

double exact(Fn f, double x) {
    return f == Fn::Sin ? exactSin(x) : f == Fn::Cos ? exactCos(x) : exactAcos(x);
}

double slow(Fn f, double x) {
    return f == Fn::Sin   ? exact_trig::sinSlow(x)
           : f == Fn::Cos ? exact_trig::cosSlow(x)
                          : exact_trig::acosSlow(x);
}

// The quick fast path (quick true) or the double-double one.
Approx approx(Fn f, double x, bool quick) {
    if (quick) {
        return f == Fn::Sin   ? exact_trig::sinQuick(x)
               : f == Fn::Cos ? exact_trig::cosQuick(x)
                              : exact_trig::acosQuick(x);
    }
    return f == Fn::Sin   ? exact_trig::sinApprox(x)
           : f == Fn::Cos ? exact_trig::cosApprox(x)
                          : exact_trig::acosApprox(x);
}

// MPFR numbers that free themselves.
struct Big {
    mpfr_t v;
    explicit Big(mpfr_prec_t bits) { mpfr_init2(v, bits); }
    ~Big() { mpfr_clear(v); }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
};

void evaluate(Fn f, double x, Big& out) {
    Big in(53);
    mpfr_set_d(in.v, x, MPFR_RNDN);
    if (f == Fn::Sin) mpfr_sin(out.v, in.v, MPFR_RNDN);
    if (f == Fn::Cos) mpfr_cos(out.v, in.v, MPFR_RNDN);
    if (f == Fn::Acos) mpfr_acos(out.v, in.v, MPFR_RNDN);
}

// The exact value rounded to the nearest double, by MPFR (which rounds correctly).
double oracle(Fn f, double x) {
    Big y(53);
    evaluate(f, x, y);
    return mpfr_get_d(y.v, MPFR_RNDN);
}

bool sameDouble(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string hex(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

// Compares `result` with MPFR on every argument; reports the first few differences.
void expectAllRounded(Fn f, const std::vector<double>& xs,
                      const std::function<double(double)>& result, const std::string& what) {
    int wrong = 0;
    for (double x : xs) {
        const double want = oracle(f, x);
        const double got = result(x);
        if (sameDouble(got, want)) continue;
        if (++wrong <= 5) {
            ADD_FAILURE() << what << ": " << nameOf(f) << "(" << hex(x) << ") = " << hex(got)
                          << ", rounded correctly " << hex(want);
        }
    }
    EXPECT_EQ(wrong, 0) << what << ": " << nameOf(f) << " wrong on " << wrong << " of "
                        << xs.size();
}

// exactSinCos gives exactSin and exactCos, to the bit (which the tests check against MPFR).
void expectSinCosAgrees(const std::vector<double>& xs, const std::string& what) {
    int wrong = 0;
    for (double x : xs) {
        double s, c;
        exactSinCos(x, s, c);
        if (sameDouble(s, exactSin(x)) && sameDouble(c, exactCos(x))) continue;
        if (++wrong <= 5) {
            ADD_FAILURE() << what << ": exactSinCos(" << hex(x) << ") = " << hex(s) << ", "
                          << hex(c) << "; exactSin, exactCos " << hex(exactSin(x)) << ", "
                          << hex(exactCos(x));
        }
    }
    EXPECT_EQ(wrong, 0) << what << ": exactSinCos wrong on " << wrong << " of " << xs.size();
}

// --- Special values ----------------------------------------------------------------------

struct Special {
    Fn f;
    double x;
    double want;  // NaN: any NaN
};

TEST(ExactTrig, SpecialValuesAsTheCLibrary) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const Special cases[] = {
        {Fn::Sin, 0.0, 0.0},
        {Fn::Sin, -0.0, -0.0},
        {Fn::Sin, tiny, tiny},
        {Fn::Sin, -tiny, -tiny},
        {Fn::Sin, 0x1p-1022, 0x1p-1022},
        {Fn::Sin, -0x1.fffffffffffffp-27, -0x1.fffffffffffffp-27},
        {Fn::Sin, inf, nan},
        {Fn::Sin, -inf, nan},
        {Fn::Sin, nan, nan},
        {Fn::Cos, 0.0, 1.0},
        {Fn::Cos, -0.0, 1.0},
        {Fn::Cos, tiny, 1.0},
        {Fn::Cos, -0x1.fffffffffffffp-28, 1.0},
        {Fn::Cos, inf, nan},
        {Fn::Cos, -inf, nan},
        {Fn::Cos, nan, nan},
        {Fn::Acos, 1.0, 0.0},
        {Fn::Acos, -1.0, 0x1.921fb54442d18p+1},
        {Fn::Acos, 0.0, 0x1.921fb54442d18p+0},
        {Fn::Acos, -0.0, 0x1.921fb54442d18p+0},
        {Fn::Acos, tiny, 0x1.921fb54442d18p+0},
        {Fn::Acos, 0x1.0000000000001p+0, nan},
        {Fn::Acos, -0x1.0000000000001p+0, nan},
        {Fn::Acos, 2.0, nan},
        {Fn::Acos, inf, nan},
        {Fn::Acos, -inf, nan},
        {Fn::Acos, nan, nan},
    };
    for (const Special& c : cases) {
        EXPECT_PRED2(sameDouble, exact(c.f, c.x), c.want) << nameOf(c.f) << "(" << hex(c.x) << ")";
        if (c.f == Fn::Acos) continue;
        double s, co;
        exactSinCos(c.x, s, co);
        EXPECT_PRED2(sameDouble, c.f == Fn::Sin ? s : co, c.want)
            << "exactSinCos, " << nameOf(c.f) << "(" << hex(c.x) << ")";
    }
}

// --- The rounding test ------------------------------------------------------------------

struct RoundingCase {
    Approx a;
    bool decided;
    double want;
};

// Around the midpoints above 1 (1 + 2^-53) and below it (1 - 2^-54, the spacing halves there).
TEST(ExactTrig, RoundingTestDecidesOnlyWhenTheIntervalRoundsAlike) {
    const double below = 1.0 - 0x1p-53;
    const double above = 1.0 + 0x1p-52;
    const RoundingCase cases[] = {
        {{1.0, 0.0, 0x1p-80}, true, 1.0},
        {{1.0, 0x1p-53, 0x1p-80}, false, 0.0},
        {{1.0, 0x1p-53 - 0x1p-70, 0x1p-80}, true, 1.0},
        {{1.0, 0x1p-53 + 0x1p-70, 0x1p-80}, true, above},
        {{1.0, 0x1p-53 - 0x1p-70, 0x1p-69}, false, 0.0},
        {{1.0, -0x1p-54, 0x1p-80}, false, 0.0},
        {{1.0, -0x1p-54 + 0x1p-75, 0x1p-80}, true, 1.0},
        {{1.0, -0x1p-54 - 0x1p-75, 0x1p-80}, true, below},
        {{1.0, -0x1p-54 + 0x1p-75, 0x1p-74}, false, 0.0},
        {{-1.0, -0x1p-53 + 0x1p-70, 0x1p-80}, true, -1.0},
        {{-1.0, -0x1p-53 - 0x1p-70, 0x1p-80}, true, -above},
        {{-1.0, 0x1p-54, 0x1p-80}, false, 0.0},
    };
    for (const RoundingCase& c : cases) {
        double out = 0.0;
        const bool decided = exact_trig::roundApprox(c.a, out);
        EXPECT_EQ(decided, c.decided)
            << hex(c.a.hi) << " + " << hex(c.a.lo) << " +- " << hex(c.a.bound);
        if (decided && c.decided) {
            EXPECT_PRED2(sameDouble, out, c.want) << hex(c.a.lo);
        }
    }
}

// --- Constants ---------------------------------------------------------------------------

// The first `count` 32-bit words of the fraction of v >= 0.
std::vector<uint32_t> fractionWords(mpfr_t v, int count) {
    Big f(v[0]._mpfr_prec);
    mpfr_frac(f.v, v, MPFR_RNDN);
    std::vector<uint32_t> words;
    for (int i = 0; i < count; ++i) {
        mpfr_mul_2ui(f.v, f.v, 32, MPFR_RNDN);
        const unsigned long w = mpfr_get_ui(f.v, MPFR_RNDZ);
        words.push_back(static_cast<uint32_t>(w));
        mpfr_sub_ui(f.v, f.v, w, MPFR_RNDN);
    }
    return words;
}

TEST(ExactTrig, PiAndTwoOverPiWordsMatchMpfr) {
    Big pi(4000), twoOverPi(4000);
    mpfr_const_pi(pi.v, MPFR_RNDN);
    mpfr_ui_div(twoOverPi.v, 2, pi.v, MPFR_RNDN);
    const std::vector<uint32_t> piWords = fractionWords(pi.v, 44);
    const std::vector<uint32_t> twoOverPiWords = fractionWords(twoOverPi.v, 76);
    for (int i = 0; i < 44; ++i) EXPECT_EQ(exact_trig::kPiFractionWords[i], piWords[i]) << i;
    for (int i = 0; i < 76; ++i) EXPECT_EQ(exact_trig::kTwoOverPiWords[i], twoOverPiWords[i]) << i;
}

// hi is v rounded to nearest and lo the rest rounded to nearest.
void expectDoubleDouble(mpfr_t v, double hi, double lo, const std::string& what) {
    Big rest(400);
    EXPECT_PRED2(sameDouble, hi, mpfr_get_d(v, MPFR_RNDN)) << what;
    mpfr_sub_d(rest.v, v, hi, MPFR_RNDN);
    EXPECT_PRED2(sameDouble, lo, mpfr_get_d(rest.v, MPFR_RNDN)) << what;
}

TEST(ExactTrig, TablesMatchMpfr) {
    Big a(400), v(400);
    for (int i = 0; i < 103; ++i) {
        const exact_trig::SinCosEntry& e = exact_trig::kSinCosTable[i];
        mpfr_set_ui(a.v, i, MPFR_RNDN);
        mpfr_div_ui(a.v, a.v, 128, MPFR_RNDN);
        mpfr_sin(v.v, a.v, MPFR_RNDN);
        expectDoubleDouble(v.v, e.sinHi, e.sinLo, "sin " + std::to_string(i) + "/128");
        mpfr_cos(v.v, a.v, MPFR_RNDN);
        expectDoubleDouble(v.v, e.cosHi, e.cosLo, "cos " + std::to_string(i) + "/128");
    }
    for (int j = 0; j < 129; ++j) {
        mpfr_set_ui(a.v, j, MPFR_RNDN);
        mpfr_div_ui(a.v, a.v, 128, MPFR_RNDN);
        mpfr_atan(v.v, a.v, MPFR_RNDN);
        expectDoubleDouble(v.v, exact_trig::kAtanTable[j].hi, exact_trig::kAtanTable[j].lo,
                           "atan " + std::to_string(j) + "/128");
    }
    // asin(c + h) = sum a_n h^n: a_0 = asin c, a_(n+1) = b_n / (n + 1) for the coefficients b_n
    // of asin' = (1 - x^2)^(-1/2), which (1 - x^2) g' = x g gives:
    // b_(n+1) = ((2n + 1) c b_n + n b_(n-1)) / ((n + 1) (1 - c^2)).
    Big c(400), oneLessSquare(400), previous(400), current(400), next(400), t(400);
    for (int j = 0; j < 65; ++j) {
        const exact_trig::AsinEntry& e = exact_trig::kAsinTable[j];
        const std::string at = " at " + std::to_string(j) + "/128";
        mpfr_set_ui(c.v, j, MPFR_RNDN);
        mpfr_div_ui(c.v, c.v, 128, MPFR_RNDN);
        mpfr_asin(v.v, c.v, MPFR_RNDN);
        expectDoubleDouble(v.v, e.a0Hi, e.a0Lo, "asin" + at);
        mpfr_sqr(oneLessSquare.v, c.v, MPFR_RNDN);
        mpfr_ui_sub(oneLessSquare.v, 1, oneLessSquare.v, MPFR_RNDN);
        mpfr_rec_sqrt(current.v, oneLessSquare.v, MPFR_RNDN);
        mpfr_set_ui(previous.v, 0, MPFR_RNDN);
        expectDoubleDouble(current.v, e.a1Hi, e.a1Lo, "asin'" + at);
        for (int n = 0; n < 8; ++n) {
            mpfr_mul(next.v, current.v, c.v, MPFR_RNDN);
            mpfr_mul_ui(next.v, next.v, 2 * n + 1, MPFR_RNDN);
            mpfr_mul_ui(t.v, previous.v, n, MPFR_RNDN);
            mpfr_add(next.v, next.v, t.v, MPFR_RNDN);
            mpfr_div_ui(next.v, next.v, n + 1, MPFR_RNDN);
            mpfr_div(next.v, next.v, oneLessSquare.v, MPFR_RNDN);
            mpfr_swap(previous.v, current.v);
            mpfr_swap(current.v, next.v);
            mpfr_div_ui(t.v, current.v, n + 2, MPFR_RNDN);  // a_(n+2) = b_(n+1) / (n + 2)
            EXPECT_PRED2(sameDouble, e.a[n], mpfr_get_d(t.v, MPFR_RNDN))
                << "asin coefficient " << n + 2 << at;
        }
    }
}

int significantBits(double x) {
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    int n = 53;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        --n;
    }
    return n;
}

TEST(ExactTrig, ReductionConstantsMatchMpfr) {
    Big pi(400), rest(400);
    mpfr_const_pi(pi.v, MPFR_RNDN);
    // pi/2 - the three parts < 2^-122, and k times either of the first two exact for k < 2^20.
    mpfr_div_2ui(rest.v, pi.v, 1, MPFR_RNDN);
    mpfr_sub_d(rest.v, rest.v, exact_trig::kHalfPi1, MPFR_RNDN);
    mpfr_sub_d(rest.v, rest.v, exact_trig::kHalfPi2, MPFR_RNDN);
    mpfr_sub_d(rest.v, rest.v, exact_trig::kHalfPi3, MPFR_RNDN);
    EXPECT_LT(std::fabs(mpfr_get_d(rest.v, MPFR_RNDN)), 0x1p-122);
    EXPECT_LE(significantBits(exact_trig::kHalfPi1), 33);
    EXPECT_LE(significantBits(exact_trig::kHalfPi2), 33);
    expectDoubleDouble(pi.v, exact_trig::kPiHi, exact_trig::kPiLo, "pi");
    Big twoOverPi(400);
    mpfr_ui_div(twoOverPi.v, 2, pi.v, MPFR_RNDN);
    EXPECT_PRED2(sameDouble, exact_trig::kTwoOverPi, mpfr_get_d(twoOverPi.v, MPFR_RNDN));
}

// --- Random arguments, region by region --------------------------------------------------

struct Region {
    const char* name;
    Fn f;  // Sin: sin and cos both
    int count;
    std::function<double(std::mt19937_64&)> draw;
};

double uniform(std::mt19937_64& g, double lo, double hi) {
    // From the generator's bits, not std::uniform_real_distribution, whose long double
    // arithmetic gives other numbers where long double is wider: the same arguments everywhere.
    return lo + (hi - lo) * (static_cast<double>(g() >> 11) * 0x1p-53);
}

// m 2^e for a random m in [1, 2) and e in [lo, hi], either sign.
double logUniform(std::mt19937_64& g, int lo, int hi) {
    const double m = uniform(g, 1.0, 2.0);
    const int e = lo + static_cast<int>(g() % static_cast<uint64_t>(hi - lo + 1));
    return (g() & 1) ? std::ldexp(m, e) : -std::ldexp(m, e);
}

// A double within `ulps` ulps of v.
double near(std::mt19937_64& g, double v, int ulps) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    bits += static_cast<uint64_t>(static_cast<int64_t>(g() % (2 * ulps + 1)) - ulps);
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::vector<Region> regions() {
    return {
        {"uniform in [-pi, pi]", Fn::Sin, 60000, [](auto& g) { return uniform(g, -M_PI, M_PI); }},
        {"2^-30 to 2^20", Fn::Sin, 60000, [](auto& g) { return logUniform(g, -30, 19); }},
        {"tiny: 2^-28 to 2^-24", Fn::Sin, 15000, [](auto& g) { return logUniform(g, -28, -25); }},
        {"near k pi/2, k < 2^20", Fn::Sin, 40000,
         [](auto& g) {
             const double k = static_cast<double>(g() % (1u << 20));
             return near(g, k * M_PI_2, (g() & 1) ? 4 : 1 << 20);
         }},
        {"half-angles of float degrees", Fn::Sin, 40000,
         [](auto& g) {
             const float degrees = static_cast<float>(uniform(g, -360.0, 360.0));
             return static_cast<double>(degrees) * 0.008726646f;
         }},
        {"huge: 2^20 to 2^1023", Fn::Sin, 2000, [](auto& g) { return logUniform(g, 20, 1023); }},
        {"uniform in [-1, 1]", Fn::Acos, 60000, [](auto& g) { return uniform(g, -1.0, 1.0); }},
        {"near -1 and 1", Fn::Acos, 40000,
         [](auto& g) {
             const double m = uniform(g, 0.0, 1.0);
             const double d = std::ldexp(m, -static_cast<int>(g() % 54));
             return (g() & 1) ? 1.0 - d : d - 1.0;
         }},
        {"near 0", Fn::Acos, 20000, [](auto& g) { return logUniform(g, -1074, -1); }},
        {"the simulation's range", Fn::Acos, 20000, [](auto& g) { return uniform(g, 0.68, 1.0); }},
    };
}

std::vector<double> drawAll(const Region& r, uint64_t seed) {
    std::mt19937_64 g(seed);
    std::vector<double> xs;
    for (int i = 0; i < r.count; ++i) xs.push_back(r.draw(g));
    return xs;
}

TEST(ExactTrig, RandomArgumentsRoundedCorrectly) {
    uint64_t seed = 20240601;
    for (const Region& r : regions()) {
        const std::vector<double> xs = drawAll(r, seed++);
        if (r.f == Fn::Acos) {
            expectAllRounded(Fn::Acos, xs, exactAcos, r.name);
        } else {
            expectAllRounded(Fn::Sin, xs, exactSin, r.name);
            expectAllRounded(Fn::Cos, xs, exactCos, r.name);
            expectSinCosAgrees(xs, r.name);
        }
    }
}

// The slow path alone on every 20th of those arguments: it decides the rare cases the fast
// path leaves, so it must be right everywhere too.
TEST(ExactTrig, SlowPathRoundedCorrectly) {
    uint64_t seed = 20240601;
    for (const Region& r : regions()) {
        std::vector<double> xs;
        const std::vector<double> all = drawAll(r, seed++);
        for (size_t i = 0; i < all.size(); i += 20) {
            if (r.f == Fn::Acos || std::fabs(all[i]) >= 0x1p-26) xs.push_back(all[i]);
        }
        for (Fn f : {Fn::Sin, Fn::Cos, Fn::Acos}) {
            if ((f == Fn::Acos) != (r.f == Fn::Acos)) continue;
            expectAllRounded(
                f, xs, [f](double x) { return slow(f, x); }, std::string("slow path, ") + r.name);
        }
    }
}

// |f(x) - (hi + lo)| <= bound / 8 (the bounds claim a margin of 8 at least: what the rounding
// test assumes, with room for a slip in their sums), and lo within half an ulp of hi: both fast
// paths on every 4th of the random arguments.
TEST(ExactTrig, FastPathsWithinTheirErrorBounds) {
    uint64_t seed = 20240601;
    Big value(300), error(300);
    for (const Region& r : regions()) {
        const std::vector<double> all = drawAll(r, seed++);
        for (Fn f : {Fn::Sin, Fn::Cos, Fn::Acos}) {
            for (bool quick : {true, false}) {
                if ((f == Fn::Acos) != (r.f == Fn::Acos)) continue;
                int outside = 0;
                for (size_t i = 0; i < all.size(); i += 4) {
                    const double x = all[i];
                    if (f != Fn::Acos &&
                        !(std::fabs(x) >= 0x1p-27 && std::fabs(x) < exact_trig::kFastLimit)) {
                        continue;
                    }
                    if (f == Fn::Acos && std::fabs(x) >= 1.0) continue;
                    const Approx a = approx(f, x, quick);
                    evaluate(f, x, value);
                    mpfr_sub_d(error.v, value.v, a.hi, MPFR_RNDN);
                    mpfr_sub_d(error.v, error.v, a.lo, MPFR_RNDN);
                    const double e = std::fabs(mpfr_get_d(error.v, MPFR_RNDU));
                    const double halfUlp = std::fabs(a.hi) * 0x1p-53;
                    if (e <= a.bound / 8 && std::fabs(a.lo) <= halfUlp) continue;
                    if (++outside <= 5) {
                        ADD_FAILURE() << r.name << ": " << (quick ? "quick " : "") << nameOf(f)
                                      << "(" << hex(x) << "): error " << e << ", bound " << a.bound
                                      << ", lo " << a.lo;
                    }
                }
                EXPECT_EQ(outside, 0) << r.name << ": " << (quick ? "quick " : "") << nameOf(f);
            }
        }
    }
}

// The small-argument path of exactSinCos, below 2^-8, held to its bound as the others.
TEST(ExactTrig, SmallPathWithinItsErrorBound) {
    std::mt19937_64 g(20241216);
    Big value(300), error(300);
    int outside = 0;
    for (int i = 0; i < 40000; ++i) {
        const double x = logUniform(g, -26, -9);
        Approx a[2];
        exact_trig::sinCosSmall(x, a[0], a[1]);
        for (Fn f : {Fn::Sin, Fn::Cos}) {
            const Approx& r = a[f == Fn::Sin ? 0 : 1];
            evaluate(f, x, value);
            mpfr_sub_d(error.v, value.v, r.hi, MPFR_RNDN);
            mpfr_sub_d(error.v, error.v, r.lo, MPFR_RNDN);
            const double e = std::fabs(mpfr_get_d(error.v, MPFR_RNDU));
            if (e <= r.bound / 8 && std::fabs(r.lo) <= std::fabs(r.hi) * 0x1p-53) continue;
            if (++outside <= 5) {
                ADD_FAILURE() << "small " << nameOf(f) << "(" << hex(x) << "): error " << e
                              << ", bound " << r.bound;
            }
        }
    }
    EXPECT_EQ(outside, 0);
}

// --- Brackets ----------------------------------------------------------------------------

// Every bracket holds the correctly rounded value (exactSin, exactCos, exactAcos, which the
// tests above hold to MPFR), and is narrow enough to settle a float nearly always: its width
// within 2^-33 of the value for acos, 2^-42 for sin and cos.
void expectBracketsHold(const std::vector<double>& xs, Fn kind, const std::string& what) {
    int wrong = 0;
    auto check = [&](Fn f, double x, const TrigBracket& b) {
        const double v = exact(f, x);
        const double width = std::ldexp(std::fabs(v), f == Fn::Acos ? -33 : -42);
        if (b.low <= v && v <= b.high && b.high - b.low <= width) return;
        if (++wrong <= 5) {
            ADD_FAILURE() << what << ": " << nameOf(f) << "(" << hex(x) << ") = " << hex(v)
                          << ", bracket [" << hex(b.low) << ", " << hex(b.high) << "]";
        }
    };
    for (double x : xs) {
        if (kind == Fn::Acos) {
            if (std::fabs(x) < 1.0) check(Fn::Acos, x, acosBracket(x));
            continue;
        }
        TrigBracket s, c;
        sinCosBracket(x, s, c);
        if (std::isnan(x) || std::isinf(x)) continue;
        check(Fn::Sin, x, s);
        check(Fn::Cos, x, c);
    }
    EXPECT_EQ(wrong, 0) << what;
}

TEST(ExactTrig, BracketsHoldTheRoundedValue) {
    uint64_t seed = 20240601;
    for (const Region& r : regions()) {
        expectBracketsHold(drawAll(r, seed++), r.f, r.name);
    }
    // Where the table path ends and the reduction takes over, and the tilt limit's half-angle.
    std::mt19937_64 g(7);
    std::vector<double> edges;
    for (double edge : {exact_trig::kSmallLimit, exact_trig::kTableLimit, M_PI_4,
                        static_cast<double>(1.5707964f) * 0.5f}) {
        for (int i = 0; i < 2000; ++i) edges.push_back(near(g, (i & 1) ? -edge : edge, 1 << 12));
    }
    expectBracketsHold(edges, Fn::Sin, "edges of the bracket's paths");
}

// --- The simulation's arguments ----------------------------------------------------------

TEST(ExactTrig, SimulationArgumentsRoundedCorrectly) {
    const SimulationTrigArgs args = readSimulationTrigArgs(LANEBROOK_TRIG_ARGS);
    ASSERT_TRUE(args.whole) << LANEBROOK_TRIG_ARGS;
    ASSERT_EQ(args.sinCos.size(), 151716u) << LANEBROOK_TRIG_ARGS;
    ASSERT_EQ(args.acos.size(), 58599u) << LANEBROOK_TRIG_ARGS;
    expectAllRounded(Fn::Sin, args.sinCos, exactSin, "the simulation's arguments");
    expectAllRounded(Fn::Cos, args.sinCos, exactCos, "the simulation's arguments");
    expectSinCosAgrees(args.sinCos, "the simulation's arguments");
    expectAllRounded(Fn::Acos, args.acos, exactAcos, "the simulation's arguments");
    expectBracketsHold(args.sinCos, Fn::Sin, "the simulation's arguments");
    expectBracketsHold(args.acos, Fn::Acos, "the simulation's arguments");
}

// --- Hard cases --------------------------------------------------------------------------

// |exact value - nearest midpoint| in ulps of the result, by MPFR at 300 bits.
double distanceFromMidpoint(Fn f, double x) {
    Big y(300), d(300);
    evaluate(f, x, y);
    const double r = mpfr_get_d(y.v, MPFR_RNDN);
    const bool above = mpfr_cmp_d(y.v, r) > 0;
    const double a = std::fabs(r);
    const double spacing =
        (r >= 0) == above ? std::nextafter(a, INFINITY) - a : a - std::nextafter(a, -INFINITY);
    mpfr_sub_d(d.v, y.v, r, MPFR_RNDN);
    mpfr_abs(d.v, d.v, MPFR_RNDN);
    mpfr_div_d(d.v, d.v, spacing, MPFR_RNDN);
    mpfr_d_sub(d.v, 0.5, d.v, MPFR_RNDN);
    return mpfr_get_d(d.v, MPFR_RNDN);
}

TEST(ExactTrig, HardCasesRoundedCorrectly) {
    for (const HardCase& c : kTrigHardCases) {
        const Fn f = c.function[0] == 's' ? Fn::Sin : c.function[0] == 'c' ? Fn::Cos : Fn::Acos;
        // Still as hard as found: within 2^log2Distance (and a little) ulp of a midpoint.
        EXPECT_LE(distanceFromMidpoint(f, c.x), std::ldexp(1.1, c.log2Distance))
            << nameOf(f) << "(" << hex(c.x) << ")";
        const double want = oracle(f, c.x);
        EXPECT_PRED2(sameDouble, exact(f, c.x), want) << nameOf(f) << "(" << hex(c.x) << ")";
        EXPECT_PRED2(sameDouble, slow(f, c.x), want)
            << "slow " << nameOf(f) << "(" << hex(c.x) << ")";
    }
}

}  // namespace
