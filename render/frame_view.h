// All that one frame shows, handed over whole: the drawing reads nothing else of the game.
#pragma once

#include "sim/world.h"

struct FrameView {
    // The pins (and their lift) and the ball of one step, copied once, so that the pins, their
    // spheres and shadows and the ball all show one and the same step. All zero (no live ball,
    // no pin): the lane alone.
    World world{};
    float cameraPitch = 0.0f;  // degrees about x, read once so camera and shine agree
    bool showCollisionSpheres = false;
    // A game's ball whose count is still to be taken: the camera follows it across the lane but
    // not into a gutter or the pit, so that the pin deck stays in view. Off in free play.
    bool holdPinDeckInView = false;
    const GutterPathTable* gutterPath = nullptr;  // needed for a ball in a gutter
};

// The view of a world with the game's tilt and sphere view.
FrameView frameViewOf(const World& world, float cameraPitch, bool showCollisionSpheres);

// Whether two views would draw the same picture (the same bytes of world and view).
bool sameFrameView(const FrameView& a, const FrameView& b);
