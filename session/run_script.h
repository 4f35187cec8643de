// A script run through the game's tick, as fast as it goes: what lanebrook-trace,
// lanebrook-render, the tests and the soak do with a script.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "play/game.h"
#include "play/tick.h"
#include "session/script.h"
#include "session/script_input.h"

// Runs `ticks` ticks of `game` with the script's input, calling onTick(game, t, heard) after
// tick t (0 first) with what its step made heard, or onTick(game, t) for a caller that does
// not listen; a false from onTick stops the run there.
template <typename OnTick>
void runScript(Game& game, const std::vector<ScriptEvent>& events, uint64_t ticks,
               OnTick&& onTick) {
    constexpr bool kListens =
        std::is_invocable_v<OnTick&, const Game&, uint64_t, const SoundEvents&>;
    ScriptInput input(events);
    SoundEvents heard;
    for (uint64_t t = 0; t < ticks; ++t) {
        tick(game, input.next(game), heard);
        const Game& now = game;
        bool goOn;
        if constexpr (kListens) {
            goOn = onTick(now, t, static_cast<const SoundEvents&>(heard));
        } else {
            goOn = onTick(now, t);
        }
        if (!goOn) return;
    }
}
