// The world records, the gutter path, the rack reset and the pins' collision spheres.
#include "sim/world.h"

#include <iterator>

#include "sim/lane_geometry.h"
#include "sim/random.h"

namespace {

// These checks fail the build if the rack spots or sphere heights stop matching the pin and sphere
// counts.
static_assert(std::size(lane::kRackSpots) == kPinCount, "one rack spot for each pin");
static_assert(std::size(lane::kSphereHeight) == kSpheresPerPin, "one height for each sphere");

// Past the lane's edge the ball drifts outward and downward a little per sinking stage.
constexpr float kGutterDriftOut = 0.0075f;
constexpr float kGutterDriftDown = 0.01f;

// This is true only when the rack would sweep every pin, which makes the next reset a fresh rack.
bool allPinsDown(const World& world) {
    for (const PinState& p : world.pins)
        if (!sweptByRack(p)) return false;
    return true;
}

void resetPin(PinState& p, const lane::Spot& spot, float pinHeight, bool fresh, uint32_t& random) {
    p.x = spot.x;
    p.z = spot.z;
    // drawRandom gives 0..32767, so the yaw is 0..359; for example, 16384 gives 180. The state
    // advances only on fresh racks, once per pin, in index order.
    if (fresh) p.yaw = static_cast<int16_t>(drawRandom(random) * 360 / 32768);
    p.vx = 0.0f;
    p.vz = 0.0f;
    p.offDeck = off_deck::kOnDeck;
    p.fall = fall::kNone;
    p.dropSpeed = 0.0f;
    p.y = pinHeight;
    // This must be read before the tilts are cleared below; clearing them first would leave a
    // tilted pin active. An untilted pin keeps its flag when the rack is not fresh.
    if (fresh)
        p.active = flag::kOn;
    else if (p.tiltX != 0.0f || p.tiltZ != 0.0f)
        p.active = flag::kOff;  // a tilted pin is swept away with the fallen ones
    p.drop = 0.0f;
    p.tiltX = 0.0f;
    p.tiltZ = 0.0f;
    p.tiltRateX = 0.0f;
    p.tiltRateZ = 0.0f;
    p.touched = flag::kOff;
    p.lift = 0.0f;
    quatIdentity(p.orientation);
    for (Quaternion& s : p.sphere) quatIdentity(s);
}

void resetBall(BallState& ball) {
    ball.x = lane::kBallStartX;
    ball.z = lane::kBallStartZ;
    ball.y = lane::kBallRadius;  // resting on the lane
    ball.phase = phase::kOnLane;
    ball.dropSpeed = 0.0f;
    ball.live = flag::kOn;
    quatIdentity(ball.orientation);
    ball.atBackWall = flag::kOff;
    ball.gutter = gutter::kNone;
    ball.vx = 0.0f;
    ball.vz = 0.0f;
    ball.gutterTilt = 0.0f;
}

GutterPathTable buildGutterPath() {
    GutterPathTable table;
    for (int i = 0; i < kGutterPathStages; ++i) {
        Quaternion q;
        quatIdentity(q);
        // The centre starts a radius above the lane's edge, about which it turns.
        q.y = static_cast<double>(lane::kBallRadius);
        quatRotateEuler(q, 0.0f, 0.0f, static_cast<float>(2 * i));
        q.x = q.x - i * static_cast<double>(kGutterDriftOut);
        q.y = q.y - i * static_cast<double>(kGutterDriftDown);
        quatCopy(q, table.entry[i]);
    }
    return table;
}

}  // namespace

bool sweptByRack(const PinState& p) {
    return p.active == flag::kOff || p.tiltX != 0.0f || p.tiltZ != 0.0f;
}

const GutterPathTable& gutterPath() {
    // The table is built on the first call and reused after that.
    static const GutterPathTable table = buildGutterPath();
    return table;
}

void resetRack(World& world, float pinHeight, int16_t freshRack) {
    // The rack is fresh when the caller asks for one or when every pin is down.
    const bool fresh = freshRack == rack::kFresh || allPinsDown(world);
    for (int i = 0; i < kPinCount; ++i)
        resetPin(world.pins[i], lane::kRackSpots[i], pinHeight, fresh, world.random);
    // The spheres are placed after the pins are reset, so the first contacts see the upright pins
    // at their spots.
    placeCollisionSpheres(world);
    resetBall(world.ball);
}

void placeCollisionSpheres(World& world) {
    for (PinState& p : world.pins) {
        // Each sphere rotates (0, height) by orientation times offset times inverse, then is
        // raised by lift. An upright pin has its spheres at exactly kSphereHeight[k] plus lift.
        const Quaternion inverse = quatInverse(p.orientation);
        for (int k = 0; k < kSpheresPerPin; ++k) {
            Quaternion v;
            quatIdentity(v);
            v.y = lane::kSphereHeight[k];
            v = quatMultiply(p.orientation, v);
            v = quatMultiply(v, inverse);
            v.y = v.y + p.lift;
            quatCopy(v, p.sphere[k]);
        }
    }
}
