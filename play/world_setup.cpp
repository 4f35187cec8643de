// The start-up's world set-up, before the timer starts.
#include "play/world_setup.h"

#include "play/control_state.h"
#include "sim/lane_geometry.h"
#include "sim/random.h"
#include "sim/world.h"

namespace {

// Seeds the random generator, homes the cursor, clears the key latches and builds the gutter path
// table. It then resets controlState's tick count, divisor, pitch, rack and sphere view, before
// any tick runs. Degrees: the camera's starting tilt.
constexpr float kStartPitch = 45.0f;  // degrees

void clearKeyLatches() {
    controlState.upKeyRepeat = 0;
    controlState.downKeyRepeat = 0;
    controlState.sphereKeyLatch = 0;
    controlState.resetKeyLatch = 0;
}

}  // namespace

void setUpWorld(uint32_t seed, ScreenCursor& cursor) {
    seedRandom(seed);
    cursor.moveTo(kCursorHomeX, kCursorHomeY);
    clearKeyLatches();
    buildGutterPathTable();
    controlState.tickCount = 0;
    controlState.stepDivisor = 1;
    controlState.cameraPitch = kStartPitch;
    resetRack(lane::kPinStandingHeight, rack::kFresh);
    controlState.showCollisionSpheres = 0;
}
