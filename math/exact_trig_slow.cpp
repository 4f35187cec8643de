// The slow path of exact_trig: sin, cos and acos enclosed in intervals of fixed-point numbers,
// computed with integers only, at a precision raised until both ends of the interval round to
// the same double. Every operation rounds its lower end down and its upper end up, so the exact
// value never leaves the interval; the answer is then the rounding of every value in it.
//
// It always decides for the functions here: sin x, cos x (x != 0) and acos x (x != 1) of a
// double are transcendental (Lindemann), so never a double nor a midpoint, and a fine enough
// interval has no midpoint in it. How fine: the hardest cases of the tests lie 2^-107 of their
// value from a midpoint and are decided at the first precision, 192 bits; the reduction of a
// huge x loses at most 62 bits (the double nearest a multiple of pi/2 is 2^-61 from it); the
// last precision, 1280 bits, leaves a thousand bits beyond. Were it ever not enough, the lower
// end's rounding is returned.
#include <cstdint>
#include <cstring>

#include "math/exact_trig_parts.h"

namespace exact_trig {
namespace {

// A fixed-point number >= 0 with `n` 32-bit words of fraction and one of integer part, least
// significant first: value = sum w[i] 2^(32 (i - n)).
constexpr int kMaxFraction = 40;  // 1280 bits
constexpr int kWords = kMaxFraction + 1;

struct Fixed {
    uint32_t w[kWords];
};

// The precisions tried in turn, in fraction words.
constexpr int kPrecisions[] = {6, 10, 16, 26, kMaxFraction};

Fixed zero() {
    Fixed a;
    std::memset(a.w, 0, sizeof a.w);
    return a;
}

Fixed integer(uint32_t v, int n) {
    Fixed a = zero();
    a.w[n] = v;
    return a;
}

int compare(const Fixed& a, const Fixed& b, int n) {
    for (int i = n; i >= 0; --i) {
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    }
    return 0;
}

Fixed add(const Fixed& a, const Fixed& b, int n) {
    Fixed r = zero();
    uint64_t carry = 0;
    for (int i = 0; i <= n; ++i) {
        const uint64_t s = uint64_t{a.w[i]} + b.w[i] + carry;
        r.w[i] = static_cast<uint32_t>(s);
        carry = s >> 32;
    }
    return r;
}

// a - b for a >= b.
Fixed subtract(const Fixed& a, const Fixed& b, int n) {
    Fixed r = zero();
    uint64_t borrow = 0;
    for (int i = 0; i <= n; ++i) {
        const uint64_t d = uint64_t{a.w[i]} - b.w[i] - borrow;
        r.w[i] = static_cast<uint32_t>(d);
        borrow = (d >> 32) & 1;
    }
    return r;
}

// a plus `units` in its last place.
Fixed addUlps(const Fixed& a, uint32_t units, int n) { return add(a, integer(units, 0), n); }

// a b rounded down (up = false) or up to n fraction words; the product stays below 2^32.
Fixed multiply(const Fixed& a, const Fixed& b, int n, bool up) {
    uint32_t p[2 * kWords] = {};
    for (int i = 0; i <= n; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j <= n; ++j) {
            const uint64_t t = uint64_t{a.w[i]} * b.w[j] + p[i + j] + carry;
            p[i + j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        p[i + n + 1] = static_cast<uint32_t>(carry);
    }
    Fixed r = zero();
    bool rest = false;
    for (int i = 0; i < n; ++i) rest = rest || p[i] != 0;
    for (int i = 0; i <= n; ++i) r.w[i] = p[i + n];
    return up && rest ? addUlps(r, 1, n) : r;
}

// a k, exact; the product stays below 2^32.
Fixed multiplySmall(const Fixed& a, uint32_t k, int n) {
    Fixed r = zero();
    uint64_t carry = 0;
    for (int i = 0; i <= n; ++i) {
        const uint64_t t = uint64_t{a.w[i]} * k + carry;
        r.w[i] = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
    return r;
}

// a / d rounded down or up.
Fixed divideSmall(const Fixed& a, uint32_t d, int n, bool up) {
    Fixed r = zero();
    uint64_t rest = 0;
    for (int i = n; i >= 0; --i) {
        const uint64_t cur = (rest << 32) | a.w[i];
        r.w[i] = static_cast<uint32_t>(cur / d);
        rest = cur % d;
    }
    return up && rest != 0 ? addUlps(r, 1, n) : r;
}

// a / 2 rounded down or up, and 2 a.
Fixed half(const Fixed& a, int n, bool up) { return divideSmall(a, 2, n, up); }
Fixed twice(const Fixed& a, int n) { return add(a, a, n); }

// --- Intervals ----------------------------------------------------------------------------

struct Interval {
    Fixed lo;
    Fixed hi;
};

Interval exactly(const Fixed& a) { return {a, a}; }

Interval add(const Interval& a, const Interval& b, int n) {
    return {add(a.lo, b.lo, n), add(a.hi, b.hi, n)};
}

// a - b when every value of a exceeds every value of b; false otherwise.
bool subtract(const Interval& a, const Interval& b, int n, Interval& out) {
    if (compare(a.lo, b.hi, n) < 0) return false;
    out = {subtract(a.lo, b.hi, n), subtract(a.hi, b.lo, n)};
    return true;
}

Interval multiply(const Interval& a, const Interval& b, int n) {
    return {multiply(a.lo, b.lo, n, false), multiply(a.hi, b.hi, n, true)};
}

Interval divideSmall(const Interval& a, uint32_t d, int n) {
    return {divideSmall(a.lo, d, n, false), divideSmall(a.hi, d, n, true)};
}

// The first n fraction words of a table, most significant first, below the integer part.
Interval fromTable(uint32_t integerPart, const uint32_t* words, int n) {
    Fixed lo = integer(integerPart, n);
    for (int i = 0; i < n; ++i) lo.w[n - 1 - i] = words[i];
    return {lo, addUlps(lo, 1, n)};
}

Interval pi(int n) { return fromTable(3, kPiFractionWords, n); }

Interval halfPi(int n) {
    const Interval p = pi(n);
    return {half(p.lo, n, false), half(p.hi, n, true)};
}

// A double as a mantissa and the exponent of its last bit: x = m 2^e, m < 2^53.
void decompose(double x, uint64_t& m, int& e) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    m = bits & ((uint64_t{1} << 52) - 1);
    if (biased == 0) {
        e = -1074;
    } else {
        m |= uint64_t{1} << 52;
        e = biased - 1075;
    }
}

// 0 <= x < 2^32 as an interval: exact when its bits fit in n fraction words.
Interval fromDouble(double x, int n) {
    uint64_t m;
    int e;
    decompose(x, m, e);
    const int fractionBits = 32 * n;
    Fixed lo = zero();
    bool rest = false;
    // Bit k of m weighs 2^(k + e), which is bit k + e + fractionBits of the fixed-point number.
    for (int k = 0; k < 53; ++k) {
        if (((m >> k) & 1) == 0) continue;
        const int at = k + e + fractionBits;
        if (at < 0) {
            rest = true;
        } else {
            lo.w[at / 32] |= uint32_t{1} << (at % 32);
        }
    }
    return {lo, rest ? addUlps(lo, 1, n) : lo};
}

// floor(sqrt(a)) at n fraction words: the integer square root of a 2^(32 n), bit by bit.
Fixed squareRootDown(const Fixed& a, int n) {
    constexpr int kLong = 2 * kWords + 1;
    uint32_t rest[kLong] = {};
    uint32_t root[kLong] = {};
    for (int i = 0; i <= n; ++i) rest[i + n] = a.w[i];
    const int words = 2 * n + 1;
    int top = 32 * words - 1;
    while (top >= 0 && ((rest[top / 32] >> (top % 32)) & 1) == 0) --top;
    if (top < 0) return zero();
    // root + bit <= rest ? (rest -= root + bit, root = root / 2 + bit) : root /= 2, bit /= 4.
    for (int bit = top & ~1; bit >= 0; bit -= 2) {
        uint32_t trial[kLong];
        std::memcpy(trial, root, sizeof trial);
        uint64_t carry = uint64_t{1} << (bit % 32);
        for (int i = bit / 32; i < words && carry != 0; ++i) {
            const uint64_t s = uint64_t{trial[i]} + carry;
            trial[i] = static_cast<uint32_t>(s);
            carry = s >> 32;
        }
        bool fits = true;
        for (int i = words - 1; i >= 0; --i) {
            if (rest[i] != trial[i]) {
                fits = rest[i] > trial[i];
                break;
            }
        }
        for (int i = 0; i < words; ++i)
            root[i] = (root[i] >> 1) | (i + 1 < words ? root[i + 1] << 31 : 0);
        if (fits) {
            uint64_t borrow = 0;
            for (int i = 0; i < words; ++i) {
                const uint64_t d = uint64_t{rest[i]} - trial[i] - borrow;
                rest[i] = static_cast<uint32_t>(d);
                borrow = (d >> 32) & 1;
            }
            root[bit / 32] |= uint32_t{1} << (bit % 32);
        }
    }
    Fixed r = zero();
    for (int i = 0; i <= n; ++i) r.w[i] = root[i];
    return r;
}

// The double nearest to a > 0 (ties to even); false when a is 0 or too small for this use.
bool nearestDouble(const Fixed& a, int n, double& out) {
    int top = 32 * (n + 1) - 1;
    while (top >= 0 && ((a.w[top / 32] >> (top % 32)) & 1) == 0) --top;
    if (top < 0) return false;
    auto bitAt = [&](int k) { return k >= 0 && ((a.w[k / 32] >> (k % 32)) & 1) != 0; };
    int exponent = top - 32 * n;  // a in [2^exponent, 2^(exponent + 1))
    if (exponent < -1000) return false;
    uint64_t mantissa = 0;
    for (int k = top; k > top - 53; --k) mantissa = (mantissa << 1) | (bitAt(k) ? 1 : 0);
    const bool roundBit = bitAt(top - 53);
    bool sticky = false;
    for (int k = top - 54; k >= 0 && !sticky; --k) sticky = bitAt(k);
    if (roundBit && (sticky || (mantissa & 1) != 0)) {
        ++mantissa;
        if (mantissa == uint64_t{1} << 53) {
            mantissa >>= 1;
            ++exponent;
        }
    }
    const uint64_t bits =
        (static_cast<uint64_t>(exponent + 1023) << 52) | (mantissa & ((uint64_t{1} << 52) - 1));
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

// The rounding of every value of `a`, negated when `negative`, when they all round alike.
bool decide(const Interval& a, bool negative, int n, double& out) {
    double lo, hi;
    if (!nearestDouble(a.lo, n, lo) || !nearestDouble(a.hi, n, hi) || lo != hi) return false;
    out = negative ? -lo : lo;
    return true;
}

// --- sin and cos --------------------------------------------------------------------------

// |x| 2/pi modulo 4 (Payne-Hanek): with |x| = m 2^e, the bits of 2/pi of weight above 2^(2-e)
// add multiples of 4 and are left out; those below 2^-(e + 32 n + 64) add less than 2^-11 of
// the last place. The product of m and the bits between, cut to n words, is within two last
// places below the true value.
Interval reduce(double ax, int n) {
    uint64_t m;
    int e;
    decompose(ax, m, e);
    const int first =
        e - 1 > 1 ? e - 1 : 1;  // bit positions of 2/pi, 1 = the first after the point
    const int last = e + 32 * n + 64;
    // z = the bits first..last of 2/pi as an integer, least significant word first.
    constexpr int kZWords = (kMaxFraction * 32 + 66) / 32 + 2;
    uint32_t z[kZWords] = {};
    for (int pos = first; pos <= last; ++pos) {
        const int word = (pos - 1) / 32;
        if (((kTwoOverPiWords[word] >> (31 - (pos - 1) % 32)) & 1) == 0) continue;
        const int k = last - pos;
        z[k / 32] |= uint32_t{1} << (k % 32);
    }
    // p = z m, then y = p / 2^64, its integer part modulo 4.
    uint32_t p[kZWords + 2] = {};
    const uint32_t mWords[2] = {static_cast<uint32_t>(m), static_cast<uint32_t>(m >> 32)};
    for (int j = 0; j < 2; ++j) {
        uint64_t carry = 0;
        for (int i = 0; i < kZWords; ++i) {
            const uint64_t t = uint64_t{z[i]} * mWords[j] + p[i + j] + carry;
            p[i + j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        p[kZWords + j] = static_cast<uint32_t>(carry);
    }
    Fixed y = zero();
    for (int i = 0; i <= n; ++i) y.w[i] = p[i + 2];
    y.w[n] &= 3;
    return {y, addUlps(y, 2, n)};
}

// sin r (cosine false) or cos r for r in [0, pi/4 and a hair], by the Taylor series: its terms
// fall, alternate, and the first left out bounds what is left out.
bool taylor(const Interval& r, bool cosine, int n, Interval& out) {
    const Interval r2 = multiply(r, r, n);
    Interval term = cosine ? exactly(integer(1, n)) : r;
    Interval plus = term;
    Interval minus = exactly(zero());
    const Fixed small = integer(2, 0);
    for (uint32_t k = 1;; ++k) {
        const uint32_t d = cosine ? (2 * k - 1) * (2 * k) : (2 * k) * (2 * k + 1);
        term = divideSmall(multiply(term, r2, n), d, n);
        if (compare(term.hi, small, n) <= 0) break;
        if (k & 1) {
            minus = add(minus, term, n);
        } else {
            plus = add(plus, term, n);
        }
    }
    plus.hi = add(plus.hi, term.hi, n);
    minus.hi = add(minus.hi, term.hi, n);
    return subtract(plus, minus, n, out);
}

bool sinCosAt(double x, bool cosine, int n, double& out) {
    const double ax = x < 0 ? -x : x;
    const Interval y = reduce(ax, n);
    // y = q + f with q the integer nearest y (taken from the lower end) and |f| <= 1/2.
    uint32_t q = y.lo.w[n];
    const bool upperHalf = (y.lo.w[n - 1] >> 31) != 0;
    Interval f;
    bool negative = false;
    if (!upperHalf) {
        f = y;
        f.lo.w[n] -= q;
        f.hi.w[n] -= q;
    } else {
        ++q;
        negative = true;
        if (!subtract(exactly(integer(q, n)), y, n, f)) return false;  // straddles q
    }
    const Interval r = multiply(f, halfPi(n), n);
    // sin |x| = sin r, cos r, -sin r, -cos r for q = 0, 1, 2, 3; cos |x| is a quadrant on.
    const uint32_t m = (q + (cosine ? 1 : 0)) & 3;
    const bool wantCos = (m & 1) != 0;
    bool flip = (m & 2) != 0;
    if (!wantCos) flip = flip != negative;
    if (!cosine && x < 0) flip = !flip;
    Interval value;
    return taylor(r, wantCos, n, value) && decide(value, flip, n, out);
}

double sinCos(double x, bool cosine) {
    double out = 0.0;
    for (int n : kPrecisions)
        if (sinCosAt(x, cosine, n, out)) return out;
    return out;  // not reached (see the top of the file)
}

// --- acos ---------------------------------------------------------------------------------

// asin t for 0 <= t <= 1/2 (and a hair): sum a_k / (2k + 1), a_0 = t,
// a_k = a_(k-1) t^2 (2k - 1) / (2k); the terms left out after a_k add up to less than a_k.
Interval arcSine(const Interval& t, int n) {
    const Interval t2 = multiply(t, t, n);
    Interval a = t;
    Interval sum = t;
    const Fixed small = integer(2, 0);
    for (uint32_t k = 1;; ++k) {
        const Interval next = multiply(a, t2, n);
        a = divideSmall(
            {multiplySmall(next.lo, 2 * k - 1, n), multiplySmall(next.hi, 2 * k - 1, n)}, 2 * k, n);
        sum = add(sum, divideSmall(a, 2 * k + 1, n), n);
        if (compare(a.hi, small, n) <= 0) break;
    }
    sum.hi = add(sum.hi, a.hi, n);
    return sum;
}

bool acosAt(double x, int n, double& out) {
    const double ax = x < 0 ? -x : x;
    Interval value;
    if (ax <= 0.5) {
        // acos x = pi/2 -+ asin |x|.
        const Interval s = arcSine(fromDouble(ax, n), n);
        if (x < 0) {
            value = add(halfPi(n), s, n);
        } else if (!subtract(halfPi(n), s, n, value)) {
            return false;
        }
    } else {
        // acos |x| = 2 asin t, t = sqrt((1 - |x|) / 2); exact to here, as |x| is a multiple of
        // 2^-53 and n words hold 2^-54.
        const Fixed v = half(subtract(integer(1, n), fromDouble(ax, n).lo, n), n, false);
        const Fixed root = squareRootDown(v, n);
        const Interval s = arcSine({root, addUlps(root, 1, n)}, n);
        const Interval angle = {twice(s.lo, n), twice(s.hi, n)};
        if (x < 0) {
            if (!subtract(pi(n), angle, n, value)) return false;
        } else {
            value = angle;
        }
    }
    return decide(value, false, n, out);
}

}  // namespace

double sinSlow(double x) { return sinCos(x, false); }
double cosSlow(double x) { return sinCos(x, true); }

double acosSlow(double x) {
    double out = 0.0;
    for (int n : kPrecisions)
        if (acosAt(x, n, out)) return out;
    return out;  // not reached
}

}  // namespace exact_trig
