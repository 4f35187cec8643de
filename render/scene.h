// The scene drawing: one frame of the lane, the pins, the ball and their shadows, seen from a
// camera that follows the ball across the lane.
#pragma once

#include "sim/world_snapshot.h"

// The world as this frame draws it: the pins (and their lift) and the ball of the newest step
// that the timer thread published, copied once at the start of the frame, so that the pins,
// their spheres and shadows and the ball all show one and the same step. Main thread only.
using PinSnapshot = WorldSnapshot;
extern PinSnapshot pinSnapshot;

// Draws one frame into the back buffer and returns true; does not swap. Needs the main
// thread's context current with the start state of initGl, the projection set
// (resizeGlScene), the modelview matrix current, the scene models loaded and the gutter path
// built. Until a world has been published it draws the empty one: the lane alone.
// Leaves the modelview matrix at the camera with the lane's offset applied.
bool drawScene();
