// stepSimulation per step, from a few states of the world. Goal: at most 5 us a step in every
// state; each run shows where it stands in its per_step column, the CPU time of one step.
#include <benchmark/benchmark.h>

#include "sim/lane_geometry.h"
#include "sim/step.h"
#include "sim/world.h"

namespace {

// CPU seconds / (iterations x steps): the time of one step, also in a run of whole throws.
void reportPerStep(benchmark::State& state, int stepsPerIteration) {
    state.counters["per_step"] =
        benchmark::Counter(stepsPerIteration, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

// Each run restarts from its saved world every so many steps, so that the state measured stays
// the one named (a copy of the world, a small share of the time).
constexpr int kStepsPerRestart = 50;

// A fresh rack and the ball thrown at the head pin, `stepsAfterContact` steps after it first
// meets the pins.
World throwAtHeadPin(int stepsAfterContact) {
    World world{};
    world.random = 1;
    resetRack(world, lane::kPinStandingHeight, rack::kFresh);
    world.ball.x = 1;
    world.ball.z = 16.3f;  // its sphere meets the head pin's base in the first step
    world.ball.vz = 0.4f;
    for (int i = 0; i < stepsAfterContact; ++i) stepSimulation(world);
    return world;
}

void runFrom(benchmark::State& state, const World& start) {
    World world = start;
    int sinceRestart = 0;
    for (auto _ : state) {
        if (++sinceRestart == kStepsPerRestart) {
            world = start;
            sinceRestart = 0;
        }
        stepSimulation(world);
        benchmark::DoNotOptimize(world.pins[0].x);
    }
    reportPerStep(state, 1);
}

void BM_StepRackStanding(benchmark::State& state) { runFrom(state, throwAtHeadPin(0)); }

void BM_StepBallAmongThePins(benchmark::State& state) { runFrom(state, throwAtHeadPin(120)); }

void BM_StepPinsScattered(benchmark::State& state) { runFrom(state, throwAtHeadPin(600)); }

// A whole throw, from the start position to the pit, averaged over its steps.
void BM_StepWholeThrow(benchmark::State& state) {
    constexpr int kSteps = 6000;
    const World start = throwAtHeadPin(0);
    for (auto _ : state) {
        World world = start;
        for (int i = 0; i < kSteps; ++i) stepSimulation(world);
        benchmark::DoNotOptimize(world.pins[0].x);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    reportPerStep(state, kSteps);
}

}  // namespace

BENCHMARK(BM_StepRackStanding);
BENCHMARK(BM_StepBallAmongThePins);
BENCHMARK(BM_StepPinsScattered);
BENCHMARK(BM_StepWholeThrow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Printed with the machine's context, so that a JSON report carries it too.
    benchmark::AddCustomContext("goal", "at most 5 us per step (the per_step column)");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
