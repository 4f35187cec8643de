// A script run through the game's tick, as fast as it goes: what lanebrook-trace,
// lanebrook-render, the tests and the soak do with a script.
#pragma once

#include <cstdint>
#include <vector>

#include "play/game.h"
#include "play/tick.h"
#include "session/script.h"
#include "session/script_input.h"

// Runs `ticks` ticks of `game` with the script's input, calling onTick(game, t) after tick t
// (0 first); a false from onTick stops the run there.
template <typename OnTick>
void runScript(Game& game, const std::vector<ScriptEvent>& events, uint64_t ticks,
               OnTick&& onTick) {
    ScriptInput input(events);
    for (uint64_t t = 0; t < ticks; ++t) {
        tick(game, input.next(game));
        if (!onTick(static_cast<const Game&>(game), t)) return;
    }
}

// The same, and hearing: onTick(game, t, heard) gets what tick t's step made heard, each
// event stamped with t.
template <typename OnTick>
void runScriptHearing(Game& game, const std::vector<ScriptEvent>& events, uint64_t ticks,
                      OnTick&& onTick) {
    ScriptInput input(events);
    SoundEvents heard;
    for (uint64_t t = 0; t < ticks; ++t) {
        heard.clear(t);
        tick(game, input.next(game), &heard);
        if (!onTick(static_cast<const Game&>(game), t, static_cast<const SoundEvents&>(heard)))
            return;
    }
}
