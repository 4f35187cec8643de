// sin, cos and acos rounded correctly to the nearest double, the same to the bit on every
// machine: the simulation is replayed bit for bit, and the C library's results differ by an ulp
// between its code paths and between architectures.
//
// Each result is the exact value rounded to nearest (ties to even), for every finite argument.
// They are computed with +, -, *, / and sqrt on doubles (no fused multiply-add, no long double,
// no libm) and, in the rare cases where those cannot decide the rounding, with integer
// arithmetic. Special values as the C library's: sin(+-0) = +-0, sin(x) = x for tiny x,
// cos(+-0) = 1, NaN for an infinite argument or a NaN, acos(x) = NaN for |x| > 1, acos(1) = +0.
#pragma once

double exactSin(double x);
double exactCos(double x);
double exactAcos(double x);
// s = exactSin(x) and c = exactCos(x), for about the price of one of them.
void exactSinCos(double x, double& s, double& c);

// For a caller that rounds the result further (to a float, say): a cheap interval that holds
// the correctly rounded result. A monotonic rounding that gives one value at both ends gives
// that value for the correctly rounded result too; when the ends differ (about one call in a
// million), the caller asks exactSin, exactCos or exactAcos.
struct TrigBracket {
    double low;
    double high;
};
// Both of one argument, as exactSinCos.
void sinCosBracket(double x, TrigBracket& s, TrigBracket& c);
TrigBracket acosBracket(double x);
