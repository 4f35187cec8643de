// One walk over every field of the ball and the pins, in a fixed order: what a fingerprint of
// the world (the replay's final hash, the tests' determinism hash) is made of.
#pragma once

#include "sim/world.h"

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
