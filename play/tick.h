// The tick: what runs once per millisecond on the timer thread (and as fast as it can in a
// replay), taking the game one tick on with one tick's input.
#pragma once

#include <cstdint>

#include "play/game.h"
#include "play/tick_input.h"
#include "sim/sound_events.h"

// Whether this tick reads the pointer: on the ticks that run a physics step, by the divisor
// as the tick finds it.
bool readsPointer(const Game& game);

// The pointer as a window or a script leaves it between two readings: it stands where it was
// put until a tick reads it (readsPointer), which takes it and puts it back home.
struct HomedPointer {
    int32_t x = kPointerHomeX;
    int32_t y = kPointerHomeY;

    // On a tick of `game` that reads the pointer, hands it to `input` and goes back home.
    void readInto(TickInput& input, const Game& game);
};

// The controls, with `input`; then one physics step if tickCount % stepDivisor is 0 (both
// read again after the controls), and in a game of frames the rules' watch of the ball and
// the instant replay's record of it; the instant replay one tick on; then tickCount + 1.
// Allocates nothing. `heard` is emptied and stamped with the tick's count, then takes what the
// step makes heard (nothing on a tick with no step): every tick reports its sound, and the
// sound playback, the WAV writer and the sound hash each read it or not.
void tick(Game& game, const TickInput& input, SoundEvents& heard);

// The same tick, for callers that hear nothing (the tests, the soak): its sound is dropped.
inline void tick(Game& game, const TickInput& input) {
    SoundEvents unheard;
    tick(game, input, unheard);
}
