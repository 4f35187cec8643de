// What the next frame shows, gathered on the main thread from the game's shared state.
#pragma once

#include "render/scene.h"

// Brings `frame` up to date: the newest step the timer thread published (the one already
// held when none is newer), and the tilt and the sphere view as the controls left them.
void updateFrameView(FrameView& frame);

// Whether two views would draw the same picture (the same bytes of world and view).
bool sameFrameView(const FrameView& a, const FrameView& b);
