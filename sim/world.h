// The simulated world: one ball, ten pins and the random generator that sets each fresh rack,
// as one value; and the gutter path the drawing takes a sinking ball along.
//
// Axes: x across the lane, y up, z along the lane; the ball starts at (10, 4, 20) and the
// pins stand toward negative z. One unit is about an inch (ball radius 4, pin 15 tall); the
// lane's measures are in sim/lane_geometry.h.
// Positions, velocities, angles and rates are float32, flags int16, orientations doubles;
// arithmetic is double and a result is rounded to float32 where it is stored. Angles are in
// degrees. Velocities are distances per physics step: the simulation has no clock.
#pragma once

#include <cstdint>

#include "math/quaternion.h"

constexpr int kPinCount = 10;
constexpr int kSpheresPerPin = 4;
constexpr int kGutterPathStages = 90;

// The values of the records' small integer fields. The fields stay int16_t: the records are
// hashed and replayed field by field.
namespace phase {  // BallState::phase
constexpr int16_t kOnLane = 0;
constexpr int16_t kDropping = 1;  // past the lane's end, falling toward the pit's floor
constexpr int16_t kInPit = 2;
}  // namespace phase
namespace gutter {  // BallState::gutter
constexpr int16_t kNone = 0;
constexpr int16_t kPlusX = 1;
constexpr int16_t kMinusX = 2;
}  // namespace gutter
namespace off_deck {  // PinState::offDeck
constexpr int16_t kOnDeck = 0;
constexpr int16_t kDropping = 1;  // into the pit
constexpr int16_t kGone = 2;
}  // namespace off_deck
namespace fall {  // PinState::fall: how far the pin hangs over the deck's edge
constexpr int16_t kNone = 0;
constexpr int16_t kBaseOver = 1;  // its base sphere
constexpr int16_t kTwoOver = 2;   // its two lower spheres
}  // namespace fall
namespace flag {  // BallState::live and atBackWall, PinState::active and touched
constexpr int16_t kOff = 0;
constexpr int16_t kOn = 1;
}  // namespace flag
namespace rack {  // resetRack's freshRack
constexpr int16_t kNextBall = 0;
constexpr int16_t kFresh = 1;
}  // namespace rack

struct BallState {
    float x;
    float z;
    float y;
    int16_t phase;  // phase::kOnLane, kDropping off its end, kInPit
    int16_t live;   // takes part in contacts and is drawn only while flag::kOn
    float dropSpeed;
    Quaternion orientation;
    float vx;            // the step moves x by -vx / 4
    float vz;            // the step moves z by -vz / 4: positive rolls toward the pins
    int16_t gutter;      // gutter::kNone on the lane, or the gutter it is in
    int16_t atBackWall;  // flag::kOn once the ball has reached the back wall
    float gutterTilt;    // 0..89; its integer part indexes the gutter path
};

struct PinState {
    float x;  // centre of the base
    float z;
    float y;   // height of the model origin: lane::kPinStandingHeight
    float vx;  // the step moves x by +vx
    float vz;
    int16_t offDeck;  // off_deck::kOnDeck, kDropping into the pit, kGone
    int16_t fall;     // fall::kNone, or how far the pin hangs over the deck's edge
    float dropSpeed;
    int16_t yaw;     // whole degrees about its own axis, for the look only
    int16_t active;  // in play only while flag::kOn
    float drop;      // vertical offset while dropping into the pit
    float tiltX;
    float tiltZ;
    float tiltRateX;
    float tiltRateZ;
    int16_t touched;  // flag::kOn after a pin-pin contact in the last step
    float lift;       // height of the pivot: 0 upright, 2.5 lying
    Quaternion orientation;
    // Sphere k's centre is (x + sphere[k].x, sphere[k].y, z + sphere[k].z); w is not read.
    Quaternion sphere[kSpheresPerPin];
};

struct GutterPathTable {
    Quaternion entry[kGutterPathStages];
};

struct World {
    BallState ball;
    PinState pins[kPinCount];
    uint32_t random;  // the generator's state (sim/random.h); it sets the next fresh rack
};

// The same for every world: built on first use, read-only after.
const GutterPathTable& gutterPath();
// Whether the rack's sweep takes the pin away: out of play, or tilted at all. That is a
// knocked-down pin, for the rack and for the count of a ball alike.
bool sweptByRack(const PinState& pin);
// freshRack rack::kFresh: ten new pins; anything else (rack::kNextBall): the next ball,
// keeping the pins that stand.
void resetRack(World& world, float pinHeight, int16_t freshRack);
void placeCollisionSpheres(World& world);
