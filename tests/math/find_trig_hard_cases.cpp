// Looks for arguments whose sin, cos or acos lies very near a midpoint between two doubles: the
// cases a sloppy evaluation rounds the wrong way. Prints one line a case: function, argument,
// log2 of its distance from the midpoint in ulps of the result (MPFR at 300 bits), for the
// table in exact_trig_test.cpp.
//   find_trig_hard_cases FUNCTION REGION COUNT SEED
// FUNCTION: sin, cos or acos. REGION "small", "degrees", "wide", "unit" or "near1": COUNT random
// arguments there, each screened with exact_trig's double-double value (good to 2^-84) and
// measured when within 2^-22 ulp of a midpoint. REGION "midpoints": COUNT midpoints m where the
// function is flat on the scale of its argument's ulps, the argument nearest f^-1(m) and its
// neighbours measured: sin x = x - (k + 1/2) ulp for tiny x, cos x = 1 - (k + 1/2) 2^-53,
// sin x = 1 - (k + 1/2) 2^-53 near pi/2, acos x = pi/2 -+ (k + 1/2) 2^-52 near 0.
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "math/exact_trig_parts.h"

namespace {

double spacingAt(double h, bool above) {
    return above ? std::nextafter(h, INFINITY) - h : h - std::nextafter(h, -INFINITY);
}

// |distance of the exact value from the nearest midpoint| in ulps, from MPFR.
double exactDistance(const std::string& f, double x) {
    mpfr_t v, y, m;
    mpfr_inits2(300, v, y, m, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(v, x, MPFR_RNDN);
    if (f == "sin") mpfr_sin(y, v, MPFR_RNDN);
    if (f == "cos") mpfr_cos(y, v, MPFR_RNDN);
    if (f == "acos") mpfr_acos(y, v, MPFR_RNDN);
    const double r = mpfr_get_d(y, MPFR_RNDN);
    // The midpoint on the side of y, then |y - midpoint| / spacing.
    const bool above = mpfr_cmp_d(y, r) > 0;
    const double s = spacingAt(std::fabs(r), (r >= 0) == above);
    mpfr_set_d(m, r, MPFR_RNDN);
    mpfr_sub(m, y, m, MPFR_RNDN);
    mpfr_abs(m, m, MPFR_RNDN);
    mpfr_div_d(m, m, s, MPFR_RNDN);
    mpfr_d_sub(m, 0.5, m, MPFR_RNDN);  // 1/2 - |y - r| / s, r being the nearest double
    const double d = mpfr_get_d(m, MPFR_RNDN);
    mpfr_clears(v, y, m, static_cast<mpfr_ptr>(nullptr));
    return d;
}

// The doubles nearest the exact solution of f(x) = target (MPFR value v) and its neighbours.
void measureAround(const std::string& f, mpfr_t v, double& best, double& bestX) {
    const double x0 = mpfr_get_d(v, MPFR_RNDN);
    double x = std::nextafter(std::nextafter(x0, -INFINITY), -INFINITY);
    for (int k = 0; k < 5; ++k, x = std::nextafter(x, INFINITY)) {
        const double d = exactDistance(f, x);
        if (d < best) {
            best = d;
            bestX = x;
        }
    }
}

// One midpoint, k-th of its family (k >= 0): prints the best argument near it.
void midpoint(const std::string& f, long long k, std::mt19937_64& random) {
    mpfr_t v, t, m;
    mpfr_inits2(300, v, t, m, static_cast<mpfr_ptr>(nullptr));
    double best = 1.0, bestX = 0.0;
    if (f == "sin") {
        // x - sin x = (j + 1/2) 2^(e - 52) for x in [2^e, 2^(e + 1)), e in [-26, -18]: Newton
        // from x = cbrt(6 target).
        const int e = -26 + static_cast<int>(random() % 9);
        const double lo = std::ldexp(1.0, 3 * e) / 6, hi = 8 * lo;
        const double ulp = std::ldexp(1.0, e - 52);
        const double j = std::floor(lo / ulp + (hi - lo) / ulp * (random() % 1000000) / 1e6);
        mpfr_set_d(t, (j + 0.5) * ulp, MPFR_RNDN);
        mpfr_mul_ui(v, t, 6, MPFR_RNDN);
        mpfr_cbrt(v, v, MPFR_RNDN);
        for (int i = 0; i < 40; ++i) {
            mpfr_sin(m, v, MPFR_RNDN);
            mpfr_sub(m, v, m, MPFR_RNDN);
            mpfr_sub(m, m, t, MPFR_RNDN);  // g(x) = x - sin x - target
            mpfr_t dg;
            mpfr_init2(dg, 300);
            mpfr_cos(dg, v, MPFR_RNDN);
            mpfr_ui_sub(dg, 1, dg, MPFR_RNDN);
            mpfr_div(m, m, dg, MPFR_RNDN);
            mpfr_sub(v, v, m, MPFR_RNDN);
            mpfr_clear(dg);
        }
        (void)k;
    } else if (f == "cos") {
        // cos x = 1 - (j + 1/2) 2^-53: x = acos of it.
        const double j = std::floor(std::ldexp(1.0, static_cast<int>(random() % 24)) *
                                    (1.0 + std::ldexp(static_cast<double>(random() % 4096), -12)));
        mpfr_set_d(t, (j + 0.5) * 0x1p-53, MPFR_RNDN);
        mpfr_ui_sub(t, 1, t, MPFR_RNDN);
        mpfr_acos(v, t, MPFR_RNDN);
    } else if (f == "acos") {
        // acos x = pi/2 -+ (j + 1/2) 2^-52: x = cos of it, tiny.
        const double j = std::floor(std::ldexp(1.0, static_cast<int>(random() % 30)) *
                                    (1.0 + std::ldexp(static_cast<double>(random() % 4096), -12)));
        mpfr_set_d(t, 0x1.921fb54442d18p+0, MPFR_RNDN);
        mpfr_set_d(m, (j + 0.5) * 0x1p-52, MPFR_RNDN);
        if (random() & 1) {
            mpfr_add(t, t, m, MPFR_RNDN);
        } else {
            mpfr_sub(t, t, m, MPFR_RNDN);
        }
        mpfr_cos(v, t, MPFR_RNDN);
    }
    measureAround(f, v, best, bestX);
    if (f == "sin") {
        // And sin x = 1 - (j + 1/2) 2^-53 near pi/2.
        const double j = static_cast<double>(random() % 1000000);
        mpfr_set_d(t, (j + 0.5) * 0x1p-53, MPFR_RNDN);
        mpfr_ui_sub(t, 1, t, MPFR_RNDN);
        mpfr_asin(v, t, MPFR_RNDN);
        measureAround(f, v, best, bestX);
    }
    std::printf("%s %a %.2f\n", f.c_str(), bestX, std::log2(best));
    std::fflush(stdout);
    mpfr_clears(v, t, m, static_cast<mpfr_ptr>(nullptr));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: find_trig_hard_cases sin|cos|acos REGION COUNT SEED\n");
        return 2;
    }
    const std::string f = argv[1];
    const std::string region = argv[2];
    const long long count = std::atoll(argv[3]);
    std::mt19937_64 random(std::strtoull(argv[4], nullptr, 10));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto draw = [&]() -> double {
        if (region == "small")
            return std::ldexp(1.0 + unit(random), -static_cast<int>(random() % 26));
        if (region == "degrees") {  // half-angles of float degrees, as the quaternions make them
            const float degrees = static_cast<float>(unit(random) * 360.0);
            return static_cast<double>(degrees) * 0.008726646f;
        }
        if (region == "wide")
            return std::ldexp(1.0 + unit(random), static_cast<int>(random() % 20));
        if (region == "unit") return 2.0 * unit(random) - 1.0;
        if (region == "near1")
            return 1.0 - std::ldexp(unit(random), -static_cast<int>(random() % 50));
        std::fprintf(stderr, "unknown region %s\n", region.c_str());
        std::exit(2);
    };
    if (region == "midpoints") {
        for (long long k = 0; k < count; ++k) midpoint(f, k, random);
        return 0;
    }
    for (long long i = 0; i < count; ++i) {
        const double x = draw();
        exact_trig::Approx a;
        if (f == "sin") {
            a = exact_trig::sinApprox(x);
        } else if (f == "cos") {
            a = exact_trig::cosApprox(x);
        } else {
            a = exact_trig::acosApprox(x);
        }
        if (a.lo == 0) continue;
        const double s = spacingAt(std::fabs(a.hi), (a.hi >= 0) == (a.lo > 0));
        const double d = std::fabs(std::fabs(a.lo) / s - 0.5);
        if (d > 0x1p-22) continue;
        const double exact = exactDistance(f, x);
        std::printf("%s %a %.2f\n", f.c_str(), x, std::log2(exact));
        std::fflush(stdout);
    }
    return 0;
}
