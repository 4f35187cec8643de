// Prints a hash of every bit exact_trig gives on the simulation's arguments and on seeded
// random ones (their bits drawn from the generator, the same on every machine): built on two
// machines, the two printouts are equal. The C library's results get a hash of their own, which
// may differ between machines. Built only when asked (ninja trig_results_hash).
//   trig_results_hash [tests/math/simulation_trig_args.bin]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "math/exact_trig.h"
#include "math/exact_trig_parts.h"
#include "tests/math/simulation_trig_args.h"

namespace {

// FNV-1a over the bytes of each double, least significant first.
struct Hash {
    uint64_t value = 1469598103934665603ull;
    void add(double v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) {
            value ^= (bits >> (8 * i)) & 0xff;
            value *= 1099511628211ull;
        }
    }
    void add(const exact_trig::Approx& a) {
        add(a.hi);
        add(a.lo);
        add(a.bound);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : LANEBROOK_TRIG_ARGS;
    SimulationTrigArgs args = readSimulationTrigArgs(path);
    if (!args.whole) {
        std::fprintf(stderr, "trig_results_hash: cannot read %s\n", path);
        return 1;
    }
    std::vector<double>& sinCos = args.sinCos;
    std::vector<double>& acos = args.acos;
    std::mt19937_64 g(42);
    auto unit = [&g] { return static_cast<double>(g() >> 11) * 0x1p-53; };
    for (int i = 0; i < 200000; ++i) {
        const double m = 1.0 + unit();
        const int e = static_cast<int>(g() % 50) - 28;
        sinCos.push_back(std::ldexp(m, e));
        acos.push_back(2.0 * unit() - 1.0);
    }
    for (int i = 0; i < 300; ++i) {
        const double m = 1.0 + unit();
        const int e = 20 + static_cast<int>(g() % 1000);
        sinCos.push_back(std::ldexp(m, e));
    }

    Hash results, parts, library;
    for (double x : sinCos) {
        double s, c;
        exactSinCos(x, s, c);
        results.add(exactSin(x));
        results.add(exactCos(x));
        results.add(s);
        results.add(c);
        library.add(std::sin(x));
        library.add(std::cos(x));
    }
    for (double x : acos) {
        results.add(exactAcos(x));
        library.add(std::acos(x));
    }
    // The pieces too, on every 50th argument: the fast paths' values and bounds, the slow path.
    for (size_t i = 0; i < sinCos.size(); i += 50) {
        const double x = sinCos[i];
        if (std::fabs(x) < 0x1p-26) continue;
        parts.add(exact_trig::sinSlow(x));
        parts.add(exact_trig::cosSlow(x));
        if (std::fabs(x) >= exact_trig::kFastLimit) continue;
        parts.add(exact_trig::sinQuick(x));
        parts.add(exact_trig::cosQuick(x));
        parts.add(exact_trig::sinApprox(x));
        parts.add(exact_trig::cosApprox(x));
    }
    for (size_t i = 0; i < acos.size(); i += 50) {
        const double x = acos[i];
        if (std::fabs(x) >= 1.0) continue;
        parts.add(exact_trig::acosSlow(x));
        parts.add(exact_trig::acosQuick(x));
        parts.add(exact_trig::acosApprox(x));
    }
    std::printf("%zu sin and cos arguments, %zu acos arguments\n", sinCos.size(), acos.size());
    std::printf("exactSin, exactCos, exactSinCos, exactAcos: %016llx\n",
                static_cast<unsigned long long>(results.value));
    std::printf("fast paths (values, bounds) and slow paths: %016llx\n",
                static_cast<unsigned long long>(parts.value));
    std::printf("the C library's sin, cos, acos:             %016llx\n",
                static_cast<unsigned long long>(library.value));
    return 0;
}
