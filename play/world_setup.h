// The world as start-up leaves it before the timer starts: shared by the game and the replay
// tool, so that both begin a run alike.
#pragma once

#include <cstdint>

#include "play/screen_cursor.h"

// The fixed point the controls measure mouse movement from, whatever the screen size.
constexpr int kCursorHomeX = 320;
constexpr int kCursorHomeY = 240;

// In start-up order: the random seed, the cursor home, the key latches, the gutter path, the
// tick counter, divisor and camera pitch, a fresh rack, the sphere view off.
void setUpWorld(uint32_t seed, ScreenCursor& cursor);
