// The scene drawing: one frame of the lane, the pins, the ball and their shadows, seen from a
// camera that follows the ball across the lane.
#pragma once

#include "sim/world_snapshot.h"

// The world as a frame draws it: the pins (and their lift) and the ball of one published step,
// copied once at the start of the frame, so that the pins, their spheres and shadows and the
// ball all show one and the same step.
using PinSnapshot = WorldSnapshot;

// All that one frame shows, handed over whole: the drawing reads nothing else of the game.
struct FrameView {
    PinSnapshot world{};       // all zero (no live ball, no pin): the lane alone
    float cameraPitch = 0.0f;  // degrees about x, read once so camera and shine agree
    bool showCollisionSpheres = false;
    const GutterPathTable* gutterPath = nullptr;  // built at start-up; needed for a gutter ball
};

// Draws one frame into the back buffer; does not swap. Needs the main thread's context
// current with the start state of initGl, the projection set (resizeGlScene), the modelview
// matrix current and the scene models loaded. Leaves the modelview matrix at the camera with
// the lane's offset applied.
void drawScene(const FrameView& frame);
