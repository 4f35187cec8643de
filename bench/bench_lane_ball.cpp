// The full lane's step, per step: the ball sliding on a crown of oil with its track noted and
// its wear laid, and whole deliveries to the pins. Built into bench_step, so that one run
// shows it beside the short lane's step; the goal is the same, at most 5 us a step.
#include <benchmark/benchmark.h>

#include "sim/delivery.h"
#include "sim/oil_wear.h"

namespace {

// A 40 ft crown, as data/patterns/house.pattern lays it (the timing does not depend on it).
Oil houseShot() { return layOil({{0, 40, 1, 39, 0.2}, {0, 38, 6, 34, 0.4}, {0, 36, 11, 29, 0.4}}); }

const Delivery kHook{33, 16, 18, 450, 75, full_lane::Hand::kRight};

void reportPerStep(benchmark::State& state, int stepsPerIteration) {
    state.counters["per_step"] =
        benchmark::Counter(stepsPerIteration, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

// One step, its track and its wear, from a ball 20 ft down the lane and still sliding; the
// ball and the oil start again every so many steps, so that the state measured stays the one
// named (a copy of 9 KB of oil, a few percent of the time).
void BM_LaneStepSliding(benchmark::State& state) {
    constexpr int kStepsPerRestart = 50;
    const Oil startOil = houseShot();
    LaneBall start = releaseBall(kHook);
    while (start.z > full_lane::kFoulLineZ - 20 * full_lane::kInchesPerFoot)
        stepLaneBall(start, startOil);
    const LaneTrack startTrack = ::startTrack(kHook.hand, start);
    Oil oil = startOil;
    LaneBall ball = start;
    LaneTrack track = startTrack;
    int sinceRestart = 0;
    for (auto _ : state) {
        if (++sinceRestart == kStepsPerRestart) {
            oil = startOil;
            ball = start;
            track = startTrack;
            sinceRestart = 0;
        }
        stepLaneBall(ball, oil, &track);
        wearOil(oil, ball);
        benchmark::DoNotOptimize(ball.x);
    }
    reportPerStep(state, 1);
}

// Whole deliveries from the foul line to the pins on a fresh copy of the oil, averaged over
// their steps: sliding, rolling, the track and the wear.
void BM_LaneWholeDelivery(benchmark::State& state) {
    const Oil fresh = houseShot();
    int steps = 0;
    for (LaneBall b = releaseBall(kHook); b.z > full_lane::kEntryZ; ++steps) stepLaneBall(b, fresh);
    for (auto _ : state) {
        Oil oil = fresh;
        benchmark::DoNotOptimize(bowl(kHook, oil).entryX);
    }
    state.SetItemsProcessed(state.iterations() * steps);
    reportPerStep(state, steps);
}

}  // namespace

BENCHMARK(BM_LaneStepSliding);
BENCHMARK(BM_LaneWholeDelivery)->Unit(benchmark::kMicrosecond);
