// The pins' own motion within one step: sliding, walls, the deck's edge, the pit and tipping.
#include "sim/pin_motion.h"

#include <cmath>

#include "sim/lane_geometry.h"

namespace {

constexpr float kSlideDamping = 0.995f;
constexpr float kSideWallRebound = -0.95f;
constexpr float kEdgePullOneSphere = 0.00025f;   // only the base sphere hangs over the edge
constexpr float kEdgePullTwoSpheres = 0.00075f;  // the two lower spheres hang over the edge
constexpr float kDropGrowth = 0.0005f;
constexpr float kGoneBelow = -30.0f;
constexpr float kTurnBackOneSphere = 0.05f;  // degrees per step toward upright
constexpr float kTurnBackTwoSpheres = 0.25f;
constexpr float kTiltGrowthFree = 1.0025f;
constexpr float kTiltGrowthTouched = 1.00125f;  // touching pins tip more slowly
constexpr float kTiltLimit = 90.0f;
constexpr float kLyingLift = 2.5f;  // pivot height of a pin lying flat

float scaled(float v, float factor) { return static_cast<float>(static_cast<double>(v) * factor); }
float plus(float v, double d) { return static_cast<float>(v + d); }
float minus(float v, double d) { return static_cast<float>(v - d); }

void slideAcross(PinState& p) {
    if (p.vx == 0.0f) return;
    p.x = plus(p.x, p.vx);
    p.vx = scaled(p.vx, kSlideDamping);
    if (p.x < -lane::kSideWall || p.x > lane::kSideWall) {
        // Stepped back once with the reversed velocity; not clamped to the wall.
        p.vx = scaled(p.vx, kSideWallRebound);
        p.x = plus(p.x, p.vx);
    }
}

void slideAlong(PinState& p) {
    if (p.vz == 0.0f) return;
    p.z = plus(p.z, p.vz);
    p.vz = scaled(p.vz, kSlideDamping);
    if (p.z < lane::kBackWall) {
        p.z = lane::kBackWall;
        p.vz = 0.0f;
        p.offDeck = off_deck::kDropping;
    }
}

// The sphere offsets are those placed at the end of the previous step; z is the new one.
bool beyondDeckEdge(const PinState& p, int k) {
    return static_cast<double>(p.z) + p.sphere[k].z < static_cast<double>(lane::kDeckEdge);
}

void testDeckEdge(PinState& p) {
    const bool b0 = beyondDeckEdge(p, 0);
    const bool b1 = beyondDeckEdge(p, 1);
    const bool b2 = beyondDeckEdge(p, 2);
    if (b0 && b1 && b2) {
        p.offDeck = off_deck::kDropping;
    } else if (b0 && b1) {
        p.fall = fall::kTwoOver;
        p.vz = minus(p.vz, kEdgePullTwoSpheres);
        p.offDeck = off_deck::kDropping;
    } else if (b0) {
        p.fall = fall::kBaseOver;
        p.vz = minus(p.vz, kEdgePullOneSphere);
    }
}

void dropIntoPit(PinState& p) {
    p.drop = minus(p.drop, p.dropSpeed);
    p.dropSpeed = plus(p.dropSpeed, kDropGrowth);
    if (p.drop < kGoneBelow) {
        p.active = flag::kOff;
        p.offDeck = off_deck::kGone;
    }
}

// An overshoot past +-90 turns the orientation back by the excess and stops both rates.
void limitTilt(float& tilt, float& turn, PinState& p) {
    float limit;
    if (tilt > kTiltLimit)
        limit = kTiltLimit;
    else if (tilt < -kTiltLimit)
        limit = -kTiltLimit;
    else
        return;
    turn = static_cast<float>(static_cast<double>(limit) - tilt);
    tilt = limit;
    p.tiltRateX = 0.0f;
    p.tiltRateZ = 0.0f;
}

}  // namespace

void slidePin(PinState& p) {
    slideAcross(p);
    slideAlong(p);
    if (p.offDeck == off_deck::kOnDeck)
        testDeckEdge(p);
    else if (p.offDeck == off_deck::kDropping)
        dropIntoPit(p);
    // `fall` is never cleared: a pin over the edge keeps turning back until the next rack.
    if (p.fall == fall::kBaseOver)
        quatReduceTilt(p.orientation, kTurnBackOneSphere);
    else if (p.fall == fall::kTwoOver)
        quatReduceTilt(p.orientation, kTurnBackTwoSpheres);
}

void tiltPin(PinState& p) {
    const float g = p.touched != flag::kOff ? kTiltGrowthTouched : kTiltGrowthFree;
    // The orientation turns by the rates as they stood before growing.
    float turnX = p.tiltRateX;
    float turnZ = p.tiltRateZ;
    p.tiltRateX = scaled(p.tiltRateX, g);
    p.tiltRateZ = scaled(p.tiltRateZ, g);
    p.tiltX = plus(p.tiltX, p.tiltRateX);
    p.tiltZ = plus(p.tiltZ, p.tiltRateZ);
    limitTilt(p.tiltX, turnX, p);
    limitTilt(p.tiltZ, turnZ, p);
    quatRotateEuler(p.orientation, turnX, 0.0f, turnZ);
    quatClampTilt(p.orientation);
    const float tiltX = std::fabs(p.tiltX), tiltZ = std::fabs(p.tiltZ);
    const float larger = tiltX > tiltZ ? tiltX : tiltZ;
    p.lift = static_cast<float>((larger * (1.0 / 90.0)) * kLyingLift);
}

void slidePins(World& world) {
    for (PinState& p : world.pins) slidePin(p);
}

void tiltPins(World& world) {
    for (PinState& p : world.pins) tiltPin(p);
}

void clearContactFlags(World& world) {
    for (PinState& p : world.pins) p.touched = flag::kOff;
}
