// The sound's cost. Goals: one tick's 48 frames in at most 50 us while a strike rings (a
// twentieth of the tick, so that live playback leaves the physics its time: at most 50 ms of
// the audio thread per second of sound), and hearing adds at most 1 us to a step.
#include <benchmark/benchmark.h>

#include <vector>

#include "audio/synth.h"
#include "sim/lane_geometry.h"
#include "sim/step.h"
#include "sim/world.h"

namespace {

World pocketThrow() {
    World world{};
    world.random = 1;
    resetRack(world, lane::kPinStandingHeight, rack::kFresh);
    world.ball.x = 3;
    world.ball.vz = 0.4f;
    return world;
}

// Every resonance ringing at once, the worst a strike asks for, over the rumble.
void BM_SynthTickAllModesRinging(benchmark::State& state) {
    std::vector<int16_t> frames(kFramesPerTick * 2);
    Synth start = makeSynth();
    for (int i = 0; i < kMaxModes; ++i)
        hearSound(start, SoundEvent{static_cast<uint64_t>(i * 100), SoundKind::kPinToDeck,
                                    RollSurface::kLane, -1, -1, 1.5f, 0.0f});
    hearSound(start, SoundEvent{0, SoundKind::kRoll, RollSurface::kLane, -1, -1, 0.1f, 0.0f});
    for (auto _ : state) {
        Synth synth = start;  // kept ringing: the modes would fall silent run after run
        renderSound(synth, frames.data(), kFramesPerTick);
        benchmark::DoNotOptimize(frames.data());
    }
}

// A whole throw's sound as the audio thread makes it: each tick's events heard, then its
// frames. The counter is the thread's time per second of sound.
void BM_SoundOfAThrow(benchmark::State& state) {
    constexpr int kTicks = 3000;
    std::vector<SoundEvents> ticks(kTicks);
    World world = pocketThrow();
    for (int i = 0; i < kTicks; ++i) {
        ticks[i].clear(static_cast<uint64_t>(i));
        stepSimulation(world, &ticks[i]);
    }
    std::vector<int16_t> frames(kFramesPerTick * 2);
    for (auto _ : state) {
        Synth synth = makeSynth();
        for (const SoundEvents& heard : ticks) {
            for (int e = 0; e < heard.count; ++e) hearSound(synth, heard.event[e]);
            renderSound(synth, frames.data(), kFramesPerTick);
            benchmark::DoNotOptimize(frames.data());
        }
    }
    state.counters["per_second_of_sound"] =
        benchmark::Counter(kTicks / 1000.0, benchmark::Counter::kIsIterationInvariantRate |
                                                benchmark::Counter::kInvert);
}

// A whole throw's steps, hearing (1) or not (0).
void BM_StepsOfAThrow(benchmark::State& state) {
    constexpr int kSteps = 3000;
    const bool hearing = state.range(0) == 1;
    SoundEvents heard;
    for (auto _ : state) {
        World world = pocketThrow();
        for (int i = 0; i < kSteps; ++i) {
            heard.clear(static_cast<uint64_t>(i));
            stepSimulation(world, hearing ? &heard : nullptr);
        }
        benchmark::DoNotOptimize(world.pins[0].x);
    }
    state.counters["per_step"] = benchmark::Counter(
        kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_SynthTickAllModesRinging)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoundOfAThrow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepsOfAThrow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext(
        "goal",
        "a tick's frames in at most 50 us (50 ms per second of sound); hearing at most "
        "1 us more per step");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
