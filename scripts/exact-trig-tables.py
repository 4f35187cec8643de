#!/usr/bin/env python3
"""Writes math/exact_trig_tables.cpp, the constants of exact_trig, computed with mpmath.

The tables are checked against MPFR by tests/math/exact_trig_test.cpp; this script is only
needed to make them again (python3 with mpmath: Debian's python3-mpmath).
"""
import mpmath

mpmath.mp.prec = 400


def rn(v):
    """v rounded to the nearest double (ties to even), as mpmath rounds to 53 bits."""
    return float(mpmath.mpf(v))


def dd(v):
    hi = rn(v)
    lo = rn(v - mpmath.mpf(hi))
    return hi, lo


def hexf(v):
    return float.hex(v)


def words(v, count):
    """The first `count` 32-bit words of the fraction of v >= 0."""
    f = v - mpmath.floor(v)
    out = []
    for _ in range(count):
        f *= 2**32
        w = int(mpmath.floor(f))
        out.append(w)
        f -= w
    return out


def print_words(name, ws):
    print(f"const uint32_t {name}[{len(ws)}] = {{")
    for k in range(0, len(ws), 6):
        print("    " + ", ".join(f"0x{w:08x}" for w in ws[k:k + 6]) + ",")
    print("};")


print("""// Made by scripts/exact-trig-tables.py (mpmath at 400 bits and more); do not edit by hand.
// tests/math/exact_trig_test.cpp checks every entry against MPFR.
#include "math/exact_trig_parts.h"

namespace exact_trig {

// sin and cos of i/128, i = 0..102, each the double nearest to it plus the double nearest to
// the rest.""")
print("const SinCosEntry kSinCosTable[103] = {")
for i in range(103):
    a = mpmath.mpf(i) / 128
    sh, sl = dd(mpmath.sin(a))
    ch, cl = dd(mpmath.cos(a))
    print(f"    {{{hexf(sh)}, {hexf(sl)}, {hexf(ch)}, {hexf(cl)}}},")
print("};")

print("")
print("// atan of j/128, j = 0..128, the same way.")
print("const AtanEntry kAtanTable[129] = {")
for j in range(129):
    ah, al = dd(mpmath.atan(mpmath.mpf(j) / 128))
    print(f"    {{{hexf(ah)}, {hexf(al)}}},")
print("};")

# pi/2 in three parts for Cody-Waite: 33 bits, 33 bits, then rounded to 53 bits.
half_pi = mpmath.pi / 2
c1 = mpmath.floor(half_pi * 2**32) / 2**32
rest = half_pi - c1
e = int(mpmath.floor(mpmath.log(rest, 2)))
c2 = mpmath.floor(rest * 2**(32 - e)) / 2**(32 - e)
c3 = rn(rest - c2)
print("")
print("// Taylor coefficients of asin at c = j/128, j = 0..64: asin c and 1/sqrt(1 - c^2) as")
print("// double-doubles, then the coefficients of h^2 to h^9.")
print("const AsinEntry kAsinTable[65] = {")
for j in range(65):
    co = mpmath.taylor(mpmath.asin, mpmath.mpf(j) / 128, 9)
    a0h, a0l = dd(co[0])
    a1h, a1l = dd(co[1])
    rest = ", ".join(hexf(rn(c)) for c in co[2:])
    print(f"    {{{hexf(a0h)}, {hexf(a0l)}, {hexf(a1h)}, {hexf(a1l)}, {{{rest}}}}},")
print("};")

print("")
print("// The constants of math/exact_trig_parts.h (pi/2 in three parts, 2/pi, pi):")
print(f"// constexpr double kHalfPi1 = {hexf(rn(c1))};")
print(f"// constexpr double kHalfPi2 = {hexf(rn(c2))};")
print(f"// constexpr double kHalfPi3 = {hexf(c3)};")
print(f"// |pi/2 - parts| = {mpmath.nstr(abs(half_pi - c1 - c2 - mpmath.mpf(c3)), 5)}")
print(f"// constexpr double kTwoOverPi = {hexf(rn(2 / mpmath.pi))};")
ph, pl = dd(mpmath.pi)
print(f"// constexpr double kPiHi = {hexf(ph)};")
print(f"// constexpr double kPiLo = {hexf(pl)};")

mpmath.mp.prec = 2600 * 2
print("")
print("// The fraction bits of pi and of 2/pi, most significant first.")
print_words("kPiFractionWords", words(mpmath.pi, 44))
print_words("kTwoOverPiWords", words(2 / mpmath.pi, 76))
print("")
print("}  // namespace exact_trig")
