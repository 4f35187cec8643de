// The frame's view: one read of the world exchange and of the controls' view settings.
#include "app/frame_view.h"

#include <cstring>

#include "play/control_state.h"
#include "sim/world.h"
#include "sim/world_snapshot.h"

bool sameFrameView(const FrameView& a, const FrameView& b) {
    return std::memcmp(&a.world, &b.world, sizeof a.world) == 0 && a.cameraPitch == b.cameraPitch &&
           a.showCollisionSpheres == b.showCollisionSpheres && a.gutterPath == b.gutterPath;
}

void updateFrameView(FrameView& frame) {
    worldExchange.readLatest(frame.world);
    frame.cameraPitch = controlState.cameraPitch;
    frame.showCollisionSpheres = controlState.showCollisionSpheres == 1;
    frame.gutterPath = &gutterPathTable;
}
