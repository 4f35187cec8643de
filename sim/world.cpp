// The world records, the gutter path, the rack reset and the pins' collision spheres.
#include "sim/world.h"

#include "sim/random.h"

BallState ball;
PinState pins[kPinCount];
GutterPathTable gutterPathTable;

namespace {

struct RackSpot {
    float x;
    float z;
};

// Rows 8 apart along the lane, pins 12 apart across it; pin 0 is the head pin.
constexpr RackSpot kRack[kPinCount] = {
    {0.0f, 10.0f},  {-6.0f, 2.0f},    {6.0f, 2.0f},    {-12.0f, -6.0f}, {0.0f, -6.0f},
    {12.0f, -6.0f}, {-18.0f, -14.0f}, {-6.0f, -14.0f}, {6.0f, -14.0f},  {18.0f, -14.0f},
};

// Heights of the collision spheres on an upright pin's axis, base upward.
constexpr double kSphereHeight[kSpheresPerPin] = {2.5, 6.25, 10.5, 13.7};

// Past the lane's edge the ball drifts outward and downward a little per sinking stage.
constexpr float kGutterDriftOut = 0.0075f;
constexpr float kGutterDriftDown = 0.01f;

constexpr float kBallStartX = 10.0f;
constexpr float kBallStartZ = 20.0f;
constexpr float kBallRadius = 4.0f;

bool isDown(const PinState& p) { return p.active == 0 || p.tiltX != 0.0f || p.tiltZ != 0.0f; }

bool allPinsDown() {
    for (const PinState& p : pins)
        if (!isDown(p)) return false;
    return true;
}

void resetPin(PinState& p, const RackSpot& spot, float pinHeight, bool fresh) {
    p.x = spot.x;
    p.z = spot.z;
    if (fresh) p.yaw = static_cast<int16_t>(drawRandom() * 360 / 32768);
    p.vx = 0.0f;
    p.vz = 0.0f;
    p.offDeck = 0;
    p.fall = 0;
    p.dropSpeed = 0.0f;
    p.y = pinHeight;
    if (fresh)
        p.active = 1;
    else if (p.tiltX != 0.0f || p.tiltZ != 0.0f)
        p.active = 0;  // a tilted pin is swept away with the fallen ones
    p.drop = 0.0f;
    p.tiltX = 0.0f;
    p.tiltZ = 0.0f;
    p.tiltRateX = 0.0f;
    p.tiltRateZ = 0.0f;
    p.touched = 0;
    p.lift = 0.0f;
    quatIdentity(p.orientation);
    for (Quaternion& s : p.sphere) quatIdentity(s);
}

void resetBall() {
    ball.x = kBallStartX;
    ball.z = kBallStartZ;
    ball.y = kBallRadius;
    ball.phase = 0;
    ball.dropSpeed = 0.0f;
    ball.live = 1;
    quatIdentity(ball.orientation);
    ball.atBackWall = 0;
    ball.gutter = 0;
    ball.vx = 0.0f;
    ball.vz = 0.0f;
    ball.gutterTilt = 0.0f;
}

}  // namespace

void buildGutterPathTable() {
    for (int i = 0; i < kGutterPathStages; ++i) {
        Quaternion q;
        quatIdentity(q);
        q.y = 4.0;
        quatRotateEuler(q, 0.0f, 0.0f, static_cast<float>(2 * i));
        q.x = q.x - i * static_cast<double>(kGutterDriftOut);
        q.y = q.y - i * static_cast<double>(kGutterDriftDown);
        quatCopy(q, gutterPathTable.entry[i]);
    }
}

void resetRack(float pinHeight, int16_t freshRack) {
    const bool fresh = freshRack == 1 || allPinsDown();
    for (int i = 0; i < kPinCount; ++i) resetPin(pins[i], kRack[i], pinHeight, fresh);
    placeCollisionSpheres();
    resetBall();
}

void placeCollisionSpheres() {
    for (PinState& p : pins) {
        const Quaternion inverse = quatInverse(p.orientation);
        for (int k = 0; k < kSpheresPerPin; ++k) {
            Quaternion v;
            quatIdentity(v);
            v.y = kSphereHeight[k];
            v = quatMultiply(p.orientation, v);
            v = quatMultiply(v, inverse);
            v.y = v.y + p.lift;
            quatCopy(v, p.sphere[k]);
        }
    }
}
