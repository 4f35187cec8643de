// One walk over every field of the ball and the pins, in a fixed order: what a fingerprint of
// the world (the replay's final hash, the tests' determinism hash) is made of.
#pragma once

#include "sim/field_count.h"
#include "sim/world.h"

// A field added to the ball or a pin stops the build here until the walk below takes it in
// (then raise the count, and the simulation's version if old games change).
static_assert(aggregateFieldCount<BallState>() == 12, "a field of BallState is not hashed");
static_assert(aggregateFieldCount<PinState>() == 18 + kSpheresPerPin,
              "a field of PinState is not hashed");
// The ball, each pin, and the random state, which the game's hash takes in.
static_assert(aggregateFieldCount<World>() == 1 + kPinCount + 1, "a field of World is not hashed");

// Hands every field of the world's ball and pins to `visitor.add`, one by one in a fixed order
// (never the padding between them); a Quaternion goes as itself.
template <typename Visitor>
void visitWorldFields(const World& world, Visitor& v) {
    const BallState& ball = world.ball;
    v.add(ball.x), v.add(ball.z), v.add(ball.y), v.add(ball.phase), v.add(ball.live);
    v.add(ball.dropSpeed), v.add(ball.orientation), v.add(ball.vx), v.add(ball.vz);
    v.add(ball.gutter), v.add(ball.atBackWall), v.add(ball.gutterTilt);
    for (const PinState& p : world.pins) {
        v.add(p.x), v.add(p.z), v.add(p.y), v.add(p.vx), v.add(p.vz), v.add(p.offDeck);
        v.add(p.fall), v.add(p.dropSpeed), v.add(p.yaw), v.add(p.active), v.add(p.drop);
        v.add(p.tiltX), v.add(p.tiltZ), v.add(p.tiltRateX), v.add(p.tiltRateZ);
        v.add(p.touched), v.add(p.lift), v.add(p.orientation);
        for (const Quaternion& s : p.sphere) v.add(s);
    }
}
