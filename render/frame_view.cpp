// A frame's view of the game.
#include "render/frame_view.h"

#include <cstring>

// Builds a frame's view by copying the world, tilt and sphere view, pointing at the table
// gutterPath() returns, and leaving holdPinDeckInView off. sameFrameView compares worlds byte by
// byte and everything else by value.
FrameView frameViewOf(const World& world, float cameraPitch, bool showCollisionSpheres) {
    FrameView view;
    view.world = world;
    view.cameraPitch = cameraPitch;
    view.showCollisionSpheres = showCollisionSpheres;
    view.gutterPath = &gutterPath();
    return view;
}

bool sameFrameView(const FrameView& a, const FrameView& b) {
    return std::memcmp(&a.world, &b.world, sizeof a.world) == 0 && a.cameraPitch == b.cameraPitch &&
           a.showCollisionSpheres == b.showCollisionSpheres && a.gutterPath == b.gutterPath &&
           a.holdPinDeckInView == b.holdPinDeckInView;
}
