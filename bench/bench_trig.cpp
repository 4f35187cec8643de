// exactSin, exactCos, exactSinCos and exactAcos against std::sin, std::cos and std::acos, per
// call, on the arguments the simulation gives them (tests/math/simulation_trig_args.bin: those
// of the six stored games and a sample of a throw sweep), each list run through in order. Also
// the slow path alone on a few of them, the price of the rare call the fast paths leave.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "math/exact_trig.h"
#include "math/exact_trig_parts.h"
#include "tests/math/simulation_trig_args.h"

namespace {

const SimulationTrigArgs& arguments() {
    static const SimulationTrigArgs args = readSimulationTrigArgs(LANEBROOK_TRIG_ARGS);
    return args;
}

template <double (*F)(double)>
void run(benchmark::State& state, const std::vector<double>& xs) {
    if (xs.empty()) {
        state.SkipWithError("no arguments: " LANEBROOK_TRIG_ARGS);
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(F(xs[i]));
        if (++i == xs.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

double stdSin(double x) { return std::sin(x); }
// Both of one argument: the compiler makes one sincos call of std::sin and std::cos.
double stdSinCos(double x) { return std::sin(x) + std::cos(x); }
double exactSinCosSum(double x) {
    double s, c;
    exactSinCos(x, s, c);
    return s + c;
}
double stdCos(double x) { return std::cos(x); }
double stdAcos(double x) { return std::acos(x); }

void BM_StdSin(benchmark::State& s) { run<stdSin>(s, arguments().sinCos); }
void BM_ExactSin(benchmark::State& s) { run<exactSin>(s, arguments().sinCos); }
void BM_StdCos(benchmark::State& s) { run<stdCos>(s, arguments().sinCos); }
void BM_ExactCos(benchmark::State& s) { run<exactCos>(s, arguments().sinCos); }
void BM_StdSinAndCos(benchmark::State& s) { run<stdSinCos>(s, arguments().sinCos); }
void BM_ExactSinCos(benchmark::State& s) { run<exactSinCosSum>(s, arguments().sinCos); }
void BM_StdAcos(benchmark::State& s) { run<stdAcos>(s, arguments().acos); }
void BM_ExactAcos(benchmark::State& s) { run<exactAcos>(s, arguments().acos); }
// The brackets that callers rounding to float use, their ends summed.
double sinCosBracketSum(double x) {
    TrigBracket s, c;
    sinCosBracket(x, s, c);
    return s.low + c.high;
}
double acosBracketSum(double x) {
    const TrigBracket a = acosBracket(x);
    return a.low + a.high;
}
void BM_SinCosBracket(benchmark::State& s) { run<sinCosBracketSum>(s, arguments().sinCos); }
void BM_AcosBracket(benchmark::State& s) { run<acosBracketSum>(s, arguments().acos); }

// The slow path, on every 1000th argument above 2^-26.
std::vector<double> everyThousandth(const std::vector<double>& xs) {
    std::vector<double> out;
    for (size_t i = 0; i < xs.size(); i += 1000)
        if (std::fabs(xs[i]) >= 0x1p-26) out.push_back(xs[i]);
    return out;
}
void BM_SlowSin(benchmark::State& s) {
    run<exact_trig::sinSlow>(s, everyThousandth(arguments().sinCos));
}
void BM_SlowAcos(benchmark::State& s) {
    run<exact_trig::acosSlow>(s, everyThousandth(arguments().acos));
}

}  // namespace

BENCHMARK(BM_StdSin);
BENCHMARK(BM_ExactSin);
BENCHMARK(BM_StdCos);
BENCHMARK(BM_ExactCos);
BENCHMARK(BM_StdSinAndCos);
BENCHMARK(BM_ExactSinCos);
BENCHMARK(BM_StdAcos);
BENCHMARK(BM_ExactAcos);
BENCHMARK(BM_SinCosBracket);
BENCHMARK(BM_AcosBracket);
BENCHMARK(BM_SlowSin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlowAcos)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
