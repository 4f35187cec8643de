// The timer thread's work per tick: the controls alone and with a recording, the whole tick,
// and the replay tool's tick with and without its JSON line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "goal.h"

#include "play/control_state.h"
#include "play/controls.h"
#include "play/tick.h"
#include "sim/world.h"
#include "tools/lanebrook-trace/trace_record.h"
#include "tools/lanebrook-trace/trace_run.h"
#include "tools/lanebrook-trace/world_json.h"

namespace {

// Controls on a sample tick (the cursor read and put back every call), nothing else held, or
// with a level key and a digit held.
void BM_ProcessControls(benchmark::State& state) {
    StandInCursor cursor;
    setUpTraceWorld(1, cursor);
    if (state.range(0) != 0) {
        controlState.keys[vk::kAdd] = 1;
        controlState.keys['1'] = 1;
    }
    int wiggle = 0;
    for (auto _ : state) {
        cursor.moveTo(320 + (++wiggle & 7) - 4, 240);
        processControls();
        benchmark::DoNotOptimize(ball.vx);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProcessControls)->Arg(0)->Arg(1)->ArgName("keysHeld");

RecordRing benchRing;

// The same with a recording listening: a cursor event every tick, and with keysHeld two keys
// going down and up on alternate ticks; the ring is emptied as a writer would.
void BM_ProcessControlsRecorded(benchmark::State& state) {
    StandInCursor cursor;
    setUpTraceWorld(1, cursor);
    RecordingTap tap(benchRing);
    setControlsObserver(&tap);
    int wiggle = 0;
    ScriptEvent event;
    for (auto _ : state) {
        cursor.moveTo(320 + (++wiggle & 7) - 4, 240);
        if (state.range(0) != 0) {
            controlState.keys[vk::kAdd] = wiggle & 1;
            controlState.keys['1'] = wiggle & 1;
        }
        processControls();
        while (benchRing.pop(event)) benchmark::DoNotOptimize(event);
    }
    setControlsObserver(nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProcessControlsRecorded)->Arg(0)->Arg(1)->ArgName("keysChanging");

// A full rack's play, over and over: throw, let the pins fly, fresh rack after 3000 ticks.
void playOneTick(StandInCursor& cursor, int& tickInRack) {
    if (tickInRack == 0) {
        applyScriptEvent(ScriptEvent{0, ScriptEventKind::RightClick, 0, 0}, cursor);
        cursor.moveTo(265, 240);
        applyScriptEvent(ScriptEvent{0, ScriptEventKind::LeftClick, 0, 0}, cursor);
    }
    onTimerTick();
    if (++tickInRack == 3000) tickInRack = 0;
}

// What the timer thread runs once per millisecond, at step divisor 1.
void BM_OnTimerTick(benchmark::State& state) {
    StandInCursor cursor;
    setUpTraceWorld(1, cursor);
    int tickInRack = 0;
    for (auto _ : state) playOneTick(cursor, tickInRack);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OnTimerTick);

// The replay tool's loop with a JSON line after every tick (its default --every 1).
void BM_TraceTickWithJsonLine(benchmark::State& state) {
    StandInCursor cursor;
    setUpTraceWorld(1, cursor);
    int tickInRack = 0;
    std::string line;
    for (auto _ : state) {
        playOneTick(cursor, tickInRack);
        formatWorldJson(line);
        benchmark::DoNotOptimize(line.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TraceTickWithJsonLine);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // printf's formatting managed 4.1 k ticks a second with a line each: five times that.
    const double lineTick = reporter.seconds("BM_TraceTickWithJsonLine");
    if (lineTick > 0.0) {
        char now[48];
        std::snprintf(now, sizeof now, "%.1f k ticks/s", 1e-3 / lineTick);
        printGoal("the replay tool with a JSON line every tick runs 20.5 k ticks/s or more", now,
                  1.0 / lineTick >= 20500.0);
    }
    benchmark::Shutdown();
    return 0;
}
