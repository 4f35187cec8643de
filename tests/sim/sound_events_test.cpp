// What the step makes heard: the same world with and without hearing, and the sounds of whole
// throws in the order a bowler hears them.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/step.h"
#include "sim/world_hash.h"
#include "sim_world.h"

namespace {

// Every throw test runs this many steps; the strike test expects both pit sounds to be heard
// within them.
constexpr int kStepsToThePit = 6000;

// Only the sideways start and speed vary; thrown() gives every throw the same forward speed of
// 0.4.
struct Throw {
    const char* name;
    float startX;
    float vx;
};
// In the pocket, head-on, slightly off, and into the gutter.
constexpr Throw kThrows[] = {
    {"pocket", 3.0f, 0.0f}, {"head-on", 0.0f, 0.0f}, {"light", 7.0f, 0.01f}, {"gutter", 10.0f, -0.4f}};

// Built on freshRackWorld, so two calls with the same Throw give equal worlds from seed 1 and a
// fresh rack, which the hearing test needs for its side-by-side comparison.
World thrown(const Throw& t) {
    World world = freshRackWorld();
    world.ball.x = t.startX;
    world.ball.vx = t.vx;
    world.ball.vz = 0.4f;
    return world;
}

// The first tick of each kind heard, -1 for none.
struct FirstHeard {
    // -1 marks a kind not yet heard; the strike test records a tick only while its entry is still
    // below zero, so each entry keeps the earliest tick.
    int64_t tick[kSoundKinds] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int64_t& of(SoundKind k) { return tick[static_cast<int>(k)]; }
};

// One copy of each throw is stepped without an event list and one with; their hashes and random
// states must match after every step, and no event may be dropped for lack of room.
TEST(SoundEvents, HearingLeavesEveryStepOfTheWorldAsItWas) {
    for (const Throw& t : kThrows) {
        SCOPED_TRACE(t.name);
        World quiet = thrown(t), heard = thrown(t);
        SoundEvents events;
        for (int i = 0; i < kStepsToThePit; ++i) {
            stepSimulation(quiet);
            // Cleared with the step index as the tick before each step; the strike test checks
            // that every event carries that tick.
            events.clear(static_cast<uint64_t>(i));
            stepSimulation(heard, &events);
            ASSERT_EQ(hashWorld(quiet), hashWorld(heard)) << "step " << i;
            ASSERT_EQ(quiet.random, heard.random);
            ASSERT_EQ(events.dropped, 0) << "step " << i;
        }
    }
}

// The pocket throw: rolling is heard from tick 0, and every collision and pit sound first comes
// after the first ball-pin contact.
TEST(SoundEvents, AStrikeIsHeardInTheOrderItHappens) {
    World world = thrown(kThrows[0]);
    FirstHeard first;
    SoundEvents events;
    for (int i = 0; i < kStepsToThePit; ++i) {
        events.clear(static_cast<uint64_t>(i));
        stepSimulation(world, &events);
        for (int e = 0; e < events.count; ++e) {
            const SoundEvent& s = events.event[e];
            EXPECT_EQ(s.tick, static_cast<uint64_t>(i));
            EXPECT_GE(s.strength, 0.0f);
            if (first.of(s.kind) < 0) first.of(s.kind) = i;
        }
    }
    EXPECT_EQ(first.of(SoundKind::kRoll), 0);
    // Checked first, because a ball-pin sound never heard would leave -1 and let the comparisons
    // below pass for any kind heard at all.
    EXPECT_GT(first.of(SoundKind::kBallPin), 0);
    EXPECT_GT(first.of(SoundKind::kPinPin), first.of(SoundKind::kBallPin));
    EXPECT_GT(first.of(SoundKind::kPinToDeck), first.of(SoundKind::kBallPin));
    EXPECT_GT(first.of(SoundKind::kBackWall), first.of(SoundKind::kBallPin));
    EXPECT_GT(first.of(SoundKind::kBallIntoPit), first.of(SoundKind::kBallPin));
    EXPECT_GT(first.of(SoundKind::kPinIntoPit), first.of(SoundKind::kBallPin));
}

TEST(SoundEvents, AGutterBallRollsInItsChannelAndStrikesNoPin) {
    World world = thrown(kThrows[3]);
    SoundEvents events;
    bool rolledInGutter = false;
    for (int i = 0; i < kStepsToThePit; ++i) {
        // While the ball is on the lane its sideways speed is set back to the throw's -0.4 before
        // every step, so only the phase change ends the drift.
        if (world.ball.phase == phase::kOnLane) world.ball.vx = kThrows[3].vx;
        events.clear(static_cast<uint64_t>(i));
        stepSimulation(world, &events);
        for (int e = 0; e < events.count; ++e) {
            const SoundEvent& s = events.event[e];
            ASSERT_NE(s.kind, SoundKind::kBallPin);
            ASSERT_NE(s.kind, SoundKind::kPinPin);
            if (s.kind == SoundKind::kRoll && s.surface == RollSurface::kGutter) {
                rolledInGutter = true;
                // Compared exactly: a roll in the gutter reports the gutter's centre as its x, not
                // the ball's own position.
                EXPECT_EQ(s.x, lane::kGutterCentre);
            }
        }
    }
    EXPECT_TRUE(rolledInGutter);
}

// Corner pin 9 is pushed toward +x and pin 6 toward -x, with every other pin and the ball out of
// play; in 200 steps exactly one wall sound must come, naming that pin.
TEST(SoundEvents, APinSlidingIntoASideWallIsHeardOnceWhereItBounces) {
    const float speeds[] = {0.5f, -0.5f};  // toward +x from the right corner, -x from the left
    const int corner[] = {9, 6};
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        World world = freshRackWorld();
        isolatePin(world, corner[c]);
        world.pins[corner[c]].vx = speeds[c];
        SoundEvents events;
        int bounces = 0;
        for (int i = 0; i < 200; ++i) {
            // Read before the step, because the bounce reverses vx within the same step, and the
            // sound's strength must equal this speed.
            const float vxBefore = world.pins[corner[c]].vx;
            events.clear(static_cast<uint64_t>(i));
            stepSimulation(world, &events);
            for (int e = 0; e < events.count; ++e) {
                if (events.event[e].kind != SoundKind::kPinToWall) continue;
                ++bounces;
                EXPECT_EQ(events.event[e].pinA, corner[c]);
                EXPECT_EQ(events.event[e].strength, std::fabs(vxBefore));
                // The velocity turned back in this very step.
                EXPECT_LT(vxBefore * world.pins[corner[c]].vx, 0.0f);
            }
        }
        EXPECT_EQ(bounces, 1);
    }
}

// Three adds past capacity leave count at kCapacity and dropped at 3; clear with a new tick sets
// both back to zero.
TEST(SoundEvents, AFullListCountsWhatItDrops) {
    SoundEvents events;
    events.clear(5);
    for (int i = 0; i < SoundEvents::kCapacity + 3; ++i) events.add(SoundKind::kPinPin, 1, 0);
    EXPECT_EQ(events.count, SoundEvents::kCapacity);
    EXPECT_EQ(events.dropped, 3);
    events.clear(6);
    EXPECT_EQ(events.count, 0);
    EXPECT_EQ(events.dropped, 0);
}

}  // namespace
