// The timer thread's work per tick: the controls alone and with a recording, the whole tick,
// and the replay tool's tick with and without its JSON line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "goal.h"

#include "play/controls.h"
#include "play/game.h"
#include "play/score_sheet_view.h"
#include "play/tick.h"
#include "play/triple_buffer.h"
#include "render/frame_view.h"
#include "session/journal.h"
#include "session/script_input.h"
#include "sim/world.h"
#include "tools/lanebrook-trace/world_json.h"

namespace {

// A tick's input with the pointer read away from home, and with keysHeld a level key and a
// digit held.
TickInput wiggledInput(int wiggle, bool keysHeld) {
    TickInput input;
    input.pointerRead = true;
    input.pointerX = 320 + (wiggle & 7) - 4;
    if (keysHeld) input.heldKeys = controlKeyBit(vk::kAdd) | controlKeyBit('1');
    return input;
}

// The controls on a tick that reads the pointer, nothing else held, or a level key and a
// digit held.
void BM_ProcessControls(benchmark::State& state) {
    Game game = startGame(1);
    int wiggle = 0;
    for (auto _ : state) {
        processControls(game, wiggledInput(++wiggle, state.range(0) != 0));
        benchmark::DoNotOptimize(game.world.ball.vx);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProcessControls)->Arg(0)->Arg(1)->ArgName("keysHeld");

JournalRing benchRing;

// The same with the recording's journal: a cursor event every tick, and with keysChanging two
// keys going down and up on alternate ticks; the ring is emptied as a writer would.
void BM_ProcessControlsRecorded(benchmark::State& state) {
    Game game = startGame(1);
    ScriptJournal journal(benchRing);
    int wiggle = 0;
    ScriptEvent event;
    for (auto _ : state) {
        ++wiggle;
        const TickInput input = wiggledInput(wiggle, state.range(0) != 0 && (wiggle & 1) != 0);
        journal.record(input);
        processControls(game, input);
        while (benchRing.pop(event)) benchmark::DoNotOptimize(event);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProcessControlsRecorded)->Arg(0)->Arg(1)->ArgName("keysChanging");

// A full rack's play, over and over: throw, let the pins fly, fresh rack after 3000 ticks.
struct RackPlay {
    Game game = startGame(1);
    EventInput input;
    int tickInRack = 0;

    void playOneTick() {
        if (tickInRack == 0) {
            input.apply(ScriptEvent{0, ScriptEventKind::RightClick, 0, 0});
            input.apply(ScriptEvent{0, ScriptEventKind::Cursor, 265, 240});
            input.apply(ScriptEvent{0, ScriptEventKind::LeftClick, 0, 0});
        }
        tick(game, input.take(game));
        if (++tickInRack == 3000) tickInRack = 0;
    }
};

// What the game's timer thread runs once per millisecond, at step divisor 1: the tick, then
// its picture handed to the drawing.
void BM_OnTimerTick(benchmark::State& state) {
    RackPlay play;
    static TripleBuffer<FrameView> frames;
    for (auto _ : state) {
        play.playOneTick();
        const Game& game = play.game;
        frames.publish(frameViewOf(game.world, game.cameraPitch, showsCollisionSpheres(game)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OnTimerTick);

// Four players, each in the eighth frame with spares and strikes on the card (the most
// scoring there is to do), a ball rolling.
Game fourPlayersInTheEighth() {
    Game game = startGame(1, {"Ann", "Bo", "Cy", "Di"});
    for (Bowler& bowler : game.frames.bowlers) {
        const int8_t balls[] = {10, 7, 3, 9, 0, 8, 1, 10, 10, 6, 3, 5, 4};
        for (int8_t pins : balls) bowler.pins[bowler.ballCount++] = pins;
    }
    game.frames.watch = ball_watch::kRolling;
    return game;
}

// The score sheet a game of frames' tick publishes with every picture, built afresh.
void BM_ScoreSheetOfFourPlayers(benchmark::State& state) {
    Game game = fourPlayersInTheEighth();
    for (auto _ : state) {
        const ScoreSheetView sheet = scoreSheetViewOf(game);
        benchmark::DoNotOptimize(sheet.rows[3].frames[7].total);
    }
}
BENCHMARK(BM_ScoreSheetOfFourPlayers);

// The same sheet as the tick asks for it, on a tick where nothing on it changed.
void BM_UnchangedScoreSheetOfFourPlayers(benchmark::State& state) {
    Game game = fourPlayersInTheEighth();
    SheetOfGame sheets;
    for (auto _ : state) {
        ++game.frames.stepsSinceThrow;  // what a rolling ball's tick changes
        benchmark::DoNotOptimize(sheets.of(game).rows[3].frames[7].total);
    }
}
BENCHMARK(BM_UnchangedScoreSheetOfFourPlayers);

// The replay tool's loop with a JSON line after every tick (its default --every 1).
void BM_TraceTickWithJsonLine(benchmark::State& state) {
    RackPlay play;
    GameJson json;
    std::string line;
    for (auto _ : state) {
        play.playOneTick();
        json.format(play.game, line);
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
