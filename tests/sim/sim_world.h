// Test helpers: a known world to start from and pins taken out of play; the walk over every
// field of the world is sim/world_fields.h.
#pragma once

#include "sim/lane_geometry.h"
#include "sim/random.h"
#include "sim/world.h"
#include "sim/world_fields.h"

// Seed 1 and a fresh rack: the world as start-up leaves it.
inline World freshRackWorld() {
    World world{};
    world.random = 1;
    resetRack(world, lane::kPinStandingHeight, rack::kFresh);
    return world;
}

// Every pin but `keep` leaves play (and the ball too when `ballLive` is false), so that a
// test watches one body alone.
inline void isolatePin(World& world, int keep, bool ballLive = false) {
    for (int i = 0; i < kPinCount; ++i)
        if (i != keep) world.pins[i].active = flag::kOff;
    world.ball.live = ballLive ? flag::kOn : flag::kOff;
}
