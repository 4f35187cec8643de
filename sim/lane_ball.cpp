// The ball's step on the full lane: kinetic friction at the contact point while it slides,
// a straight line once it rolls.
#include "sim/lane_ball.h"

#include <cmath>

#include "math/float_rules.h"
#include "sim/full_lane.h"
#include "sim/lane_track.h"

namespace {

using lane_ball::kGravity;
using lane_ball::kRadius;
using lane_ball::kStepSeconds;

constexpr double kGyration2 = lane_ball::kGyrationRadius * lane_ball::kGyrationRadius;
// Friction's acceleration a turns the spin at R a / K^2 (torque r x F on I = m K^2) ...
constexpr double kSpinPerAcceleration = kRadius / kGyration2;
// ... so the slip v + w x r changes at a (1 + R^2 / K^2): always straight against itself.
constexpr double kSlipPerAcceleration = 1.0 + kRadius * kRadius / kGyration2;

// The contact point's slip, (0, -R, 0) below the centre; it has no vertical part.
struct Slip {
    double x;
    double z;
};
Slip slipOf(const LaneBall& ball) {
    return {ball.vx + kRadius * ball.wz, ball.vz - kRadius * ball.wx};
}

// Spin that rolls without slipping at the ball's velocity; the spin about the vertical stays.
void rollAtItsVelocity(LaneBall& ball) {
    ball.wx = ball.vz / kRadius;
    ball.wz = -ball.vx / kRadius;
    ball.phase = lane_phase::kRolling;
}

// Friction of coefficient `friction` for the step, or for the part of it until the slip is
// gone, then rolling for the rest. True when the ball began to roll, at rollZ.
bool slide(LaneBall& ball, double friction, double& rollZ) {
    const Slip slip = slipOf(ball);
    const double speed = std::sqrt(slip.x * slip.x + slip.z * slip.z);
    const double deceleration = friction * kGravity;
    const double slipLost = deceleration * kSlipPerAcceleration * kStepSeconds;
    const bool rolls = speed <= slipLost;  // a whole step would reverse the slip
    const double t = rolls ? kStepSeconds * (speed / slipLost) : kStepSeconds;
    const double ax = speed > 0.0 ? -deceleration * slip.x / speed : 0.0;
    const double az = speed > 0.0 ? -deceleration * slip.z / speed : 0.0;
    ball.x = ball.x + (ball.vx + 0.5 * ax * t) * t;
    ball.z = ball.z + (ball.vz + 0.5 * az * t) * t;
    ball.vx = ball.vx + ax * t;
    ball.vz = ball.vz + az * t;
    ball.wx = ball.wx - kSpinPerAcceleration * az * t;
    ball.wz = ball.wz + kSpinPerAcceleration * ax * t;
    if (!rolls) return false;
    rollZ = ball.z;
    rollAtItsVelocity(ball);
    const double rest = kStepSeconds - t;
    ball.x = ball.x + ball.vx * rest;
    ball.z = ball.z + ball.vz * rest;
    return true;
}

void dropIntoGutterPastTheEdge(LaneBall& ball) {
    if (ball.x > full_lane::kLaneHalfWidth) {
        ball.x = full_lane::kLaneHalfWidth;
    } else if (ball.x < -full_lane::kLaneHalfWidth) {
        ball.x = -full_lane::kLaneHalfWidth;
    } else {
        return;
    }
    ball.vx = 0.0;
    ball.phase = lane_phase::kGutter;
}

}  // namespace

void stepLaneBall(LaneBall& ball, const Oil& oil, LaneTrack* track) {
    const LaneBall before = ball;
    bool beganRolling = false;
    double rollZ = 0.0;
    if (ball.phase == lane_phase::kSliding) {
        beganRolling = slide(ball, frictionAt(oil, ball.x, ball.z), rollZ);
    } else {
        ball.x = ball.x + ball.vx * kStepSeconds;
        ball.z = ball.z + ball.vz * kStepSeconds;
    }
    if (ball.phase != lane_phase::kGutter) dropIntoGutterPastTheEdge(ball);
    if (track != nullptr) noteTrackStep(*track, before, ball, beganRolling, rollZ);
}

void addLaneBall(FieldHash& hash, const LaneBall& ball) {
    hash.add(ball.x), hash.add(ball.z), hash.add(ball.vx), hash.add(ball.vz);
    hash.add(ball.wx), hash.add(ball.wy), hash.add(ball.wz), hash.add(ball.carried);
    hash.add(ball.cell), hash.add(ball.phase);
}
