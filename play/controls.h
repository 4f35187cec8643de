// The controls: turn one tick's keys, clicks and pointer into throws, resets and settings.
#pragma once

#include "play/game.h"
#include "play/tick_input.h"

// The pointer steers a ball on the lane when the tick reads it (readsPointer, by the game as
// it is on entry); Escape asks to quit; then tilt, sphere view, reset, slow motion, clicks.
void processControls(Game& game, const TickInput& input);

// The rules of the slow-motion keys, which the replay's pace keys follow too.
// Whether a held key with a repeat counter acts on this tick: on the first tick it is held,
// then again every 250 ticks while it stays held; `repeat` is 0 while the key is up.
bool actsWhileHeld(bool held, int16_t& repeat);
// The slow motion a digit key sets: 1 to 9, and 50 for 0.
int16_t divisorForDigit(int digit);
