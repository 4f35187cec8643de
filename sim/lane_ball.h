// The ball on the full lane: a rigid sphere sliding and rolling on the oil, one 1 ms step at a
// time. Skid, hook and roll all come from one rule, kinetic friction at the contact point.
//
// Inches and seconds, doubles throughout: position (x, z) of the centre over the lane, the
// velocity in the lane's plane, the angular velocity in 3-D (radians per second, right-handed
// about the world's x, y up and z). Replays are bit for bit: the step uses +, -, *, / and sqrt
// only, with no fused multiply-add (math/float_rules.h).
#pragma once

#include <cstdint>

#include "sim/lane_geometry.h"
#include "sim/oil.h"
#include "sim/world_hash.h"

struct LaneTrack;

namespace lane_ball {
constexpr double kRadius = lane::kBallRadius;  // [in] R
constexpr double kGyrationRadius = 2.35;       // [in] K: I = m K^2, a ball with a dense core
constexpr double kGravity = 386.09;            // [in/s^2] g
constexpr double kStepSeconds = 0.001;         // one step per 1 ms tick
constexpr double kInchesPerSecondPerMph = 17.6;
}  // namespace lane_ball

// LaneBall::phase
namespace lane_phase {
constexpr int16_t kSliding = 0;  // the contact point slips: friction acts
constexpr int16_t kRolling = 1;  // spin matches velocity: no force, a straight line
constexpr int16_t kGutter = 2;   // its centre went past the lane's edge: it runs down the gutter
}  // namespace lane_phase

struct LaneBall {
    double x;   // [in] centre, across the lane
    double z;   // [in] along it: the foul line at 730, the head pin at 10
    double vx;  // [in/s]
    double vz;  // [in/s] negative toward the pins
    double wx;  // [rad/s] angular velocity
    double wy;
    double wz;
    double carried;  // [units] oil on the ball's surface, picked up and laid down (sim/oil_wear.h)
    int16_t cell;    // the oil cell last under it (oilCellAt), or -1; sim/oil_wear.h keeps it
    int16_t phase;   // lane_phase::kSliding, kRolling or kGutter
};

// Moves the ball one step on `oil`, which it only reads. Sliding, friction of
// frictionAt(oil, x, z) times g opposes the slip of the contact point v + w x (0, -R, 0), with
// its torque on I = m K^2; when a step of it would reverse the slip, the ball rolls from that
// instant, its spin following its velocity exactly. A ball whose centre passes the lane's edge
// drops into the gutter and runs on along it at its speed. With `track`, the step is noted in
// it. Allocates nothing.
void stepLaneBall(LaneBall& ball, const Oil& oil, LaneTrack* track = nullptr);

// Every field into `hash`, in declaration order.
void addLaneBall(FieldHash& hash, const LaneBall& ball);
