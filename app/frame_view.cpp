// The frame's view: one read of the world exchange and of the controls' view settings.
#include "app/frame_view.h"

#include "play/control_state.h"
#include "sim/world.h"
#include "sim/world_snapshot.h"

void updateFrameView(FrameView& frame) {
    worldExchange.readLatest(frame.world);
    frame.cameraPitch = controlState.cameraPitch;
    frame.showCollisionSpheres = controlState.showCollisionSpheres == 1;
    frame.gutterPath = &gutterPathTable;
}
