// Test helpers: a known world to start from, pins taken out of play, and every field of the
// world in one fixed order.
#pragma once

#include "sim/lane_geometry.h"
#include "sim/random.h"
#include "sim/world.h"

// Seed 1, gutter path built, a fresh rack: the world as start-up leaves it.
inline void startFreshRack() {
    seedRandom(1);
    buildGutterPathTable();
    resetRack(lane::kPinStandingHeight, rack::kFresh);
}

// Every pin but `keep` leaves play (and the ball too when `ballLive` is false), so that a
// test watches one body alone.
inline void isolatePin(int keep, bool ballLive = false) {
    for (int i = 0; i < kPinCount; ++i)
        if (i != keep) pins[i].active = flag::kOff;
    ball.live = ballLive ? flag::kOn : flag::kOff;
}

// Hands every field of the ball and the pins to `visitor.add`, one by one in a fixed order
// (never the padding between them); a Quaternion goes as itself.
template <typename Visitor>
void visitWorldFields(Visitor& v) {
    v.add(ball.x), v.add(ball.z), v.add(ball.y), v.add(ball.phase), v.add(ball.live);
    v.add(ball.dropSpeed), v.add(ball.orientation), v.add(ball.vx), v.add(ball.vz);
    v.add(ball.gutter), v.add(ball.atBackWall), v.add(ball.gutterTilt);
    for (const PinState& p : pins) {
        v.add(p.x), v.add(p.z), v.add(p.y), v.add(p.vx), v.add(p.vz), v.add(p.offDeck);
        v.add(p.fall), v.add(p.dropSpeed), v.add(p.yaw), v.add(p.active), v.add(p.drop);
        v.add(p.tiltX), v.add(p.tiltZ), v.add(p.tiltRateX), v.add(p.tiltRateZ);
        v.add(p.touched), v.add(p.lift), v.add(p.orientation);
        for (const Quaternion& s : p.sphere) v.add(s);
    }
}
