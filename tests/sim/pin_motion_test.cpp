// A pin within the step: sliding, the walls, the deck's edge, the pit, tipping and lift.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/step.h"
#include "sim_world.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The states in the tables below.
using fall::kBaseOver;
using fall::kNone;
using fall::kTwoOver;
using flag::kOff;
using flag::kOn;
using off_deck::kDropping;
using off_deck::kGone;
using off_deck::kOnDeck;

// Keeps only how far the quaternion turns, converted to degrees from the radians quatToAxisAngle
// gives; the axis is dropped, so tests check the amount of turn, not its direction.
double angleDegrees(const Quaternion& q) {
    float ax, ay, az, angle;
    quatToAxisAngle(q, ax, ay, az, angle);
    return angle * 180.0 / kPi;
}

class PinStep : public testing::Test {
protected:
    // Pin 0 alone in play, the ball out of play.
    PinState& lonePin() {
        // Rebuilds the whole world on each call, so a loop over cases starts every case from a
        // fresh rack rather than from where the last case left the pin.
        world = freshRackWorld();
        isolatePin(world, 0);
        return world.pins[0];
    }

    // A pin lying along the lane (tipped 90 about x: its spheres toward +z), spheres placed.
    PinState& lyingPin(float z) {
        PinState& p = lonePin();
        p.z = z;
        p.tiltX = 90;
        p.lift = 2.5f;
        // Both components sqrt(0.5) make a 90-degree turn, matching tiltX, and lift 2.5 is 90 / 90
        // * 2.5; the spheres are placed after this, so they follow this orientation.
        p.orientation = {std::sqrt(0.5), std::sqrt(0.5), 0, 0};
        placeCollisionSpheres(world);
        return p;
    }

    World world{};
};

// The part of a pin that one step of sliding or dropping changes; fall is only checked after the
// step, as the cases never write it into the pin.
struct Slide {
    float x, z, vx, vz;
    int16_t offDeck, fall;
    float drop, dropSpeed;
};

// Expected values worked out independently in float32/double arithmetic (9 digits).
TEST_F(PinStep, SlidingWallsAndThePit) {
    // Worked from the first and third cases: 5 + 0.1 gives 5.0999999 and the speed is damped by
    // 0.995 to 0.0995; at the wall 29.5 + 1 passes it, vx becomes -1 * 0.995 * 0.95 = -0.94525 and
    // x steps back once to 29.55475.
    struct Case {
        Slide before, after;
        const char* why;
    } cases[] = {
        {{5, 0, 0.1f, 0, kOnDeck, kNone, 0, 0},
         {5.0999999f, 0, 0.0995000005f, 0, kOnDeck, kNone, 0, 0},
         "moves by its full velocity, then damps it"},
        {{31, 0, 0, 0, kOnDeck, kNone, 0, 0},
         {31, 0, 0, 0, kOnDeck, kNone, 0, 0},
         "past the wall at rest: left alone"},
        {{29.5f, 0, 1, 0, kOnDeck, kNone, 0, 0},
         {29.5547504f, 0, -0.945249975f, 0, kOnDeck, kNone, 0, 0},
         "past the side wall: reversed and stepped back once, not clamped"},
        {{-29.5f, 0, -1, 0, kOnDeck, kNone, 0, 0},
         {-29.5547504f, 0, 0.945249975f, 0, kOnDeck, kNone, 0, 0},
         "the other side wall"},
        {{0, -35.9f, 0, -0.2f, kOnDeck, kNone, 0, 0},
         {0, -36, 0, 0, kDropping, kNone, 0, 0.0005f},
         "the back of the pit: stopped, and its first drop already ran"},
        {{0, -22.4f, 0, -0.2f, kOnDeck, kNone, 0, 0},
         {0, -22.6000004f, 0, -0.199000001f, kDropping, kNone, 0, 0},
         "upright past the deck's edge: drops from the next step"},
        {{0, -30, 0, 0, kDropping, kNone, -2, 0.25f},
         {0, -30, 0, 0, kDropping, kNone, -2.25f, 0.2505f},
         "dropping: drop falls by dropSpeed as it stood, then dropSpeed grows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PinState& p = lonePin();
        p.x = c.before.x;
        p.z = c.before.z;
        p.vx = c.before.vx;
        p.vz = c.before.vz;
        p.offDeck = c.before.offDeck;
        p.drop = c.before.drop;
        p.dropSpeed = c.before.dropSpeed;
        stepSimulation(world);
        EXPECT_EQ(p.x, c.after.x);
        EXPECT_EQ(p.z, c.after.z);
        EXPECT_EQ(p.vx, c.after.vx);
        EXPECT_EQ(p.vz, c.after.vz);
        EXPECT_EQ(p.offDeck, c.after.offDeck);
        EXPECT_EQ(p.fall, c.after.fall);
        EXPECT_EQ(p.drop, c.after.drop);
        EXPECT_EQ(p.dropSpeed, c.after.dropSpeed);
    }
}

// From drop 0 and dropSpeed 0, drop after n steps is -0.0005 * n(n-1)/2: about -29.84 after 346
// steps and about -30.02 after 347, the first below -30.
TEST_F(PinStep, ADroppingPinIsGoneInIts347thStep) {
    PinState& p = lonePin();
    p.offDeck = kDropping;
    for (int step = 1; step <= 346; ++step) stepSimulation(world);
    EXPECT_EQ(p.active, kOn);
    EXPECT_EQ(p.offDeck, kDropping);
    stepSimulation(world);
    EXPECT_EQ(p.active, kOff);
    EXPECT_EQ(p.offDeck, kGone);
    EXPECT_LT(p.drop, -30.0f);
}

TEST_F(PinStep, ALyingPinAtTheDeckEdge) {
    struct Case {
        float z;
        int16_t fall, offDeck;
        float vz;
        double angle;
        const char* why;
    } cases[] = {
        {-24, kNone, kOnDeck, 0, 90, "base sphere still on the deck: nothing"},
        {-26, kBaseOver, kOnDeck, -0.000250000012f, 89.95,
         "base sphere over: pulled, turned back 0.05"},
        {-30, kTwoOver, kDropping, -0.000750000007f, 89.75,
         "two spheres over: dropping, turned back 0.25"},
        {-34, kNone, kDropping, 0, 90, "three spheres over: straight to dropping"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PinState& p = lyingPin(c.z);
        stepSimulation(world);
        EXPECT_EQ(p.fall, c.fall);
        EXPECT_EQ(p.offDeck, c.offDeck);
        EXPECT_EQ(p.vz, c.vz);
        EXPECT_NEAR(angleDegrees(p.orientation), c.angle, 1e-4);
    }
}

// Once set, fall stays and turns the pin back by another 0.05, from 89.95 to 89.9, even after the
// base sphere is back over the deck.
TEST_F(PinStep, FallIsKeptAfterSlidingBackOntoTheDeck) {
    PinState& p = lyingPin(-26);
    stepSimulation(world);
    ASSERT_EQ(p.fall, kBaseOver);
    p.vz = 2;  // back onto the deck: the base sphere is no longer over the edge
    stepSimulation(world);
    EXPECT_GT(p.z + p.sphere[0].z, lane::kDeckEdge);
    EXPECT_EQ(p.fall, kBaseOver);
    EXPECT_NEAR(angleDegrees(p.orientation), 89.9, 1e-4);
}

// Untouched, the rate grows by 1.0025 and is added after growing, so tiltX after n steps is the
// sum of 1.0025^1 .. 1.0025^n: about 89.9 after 81, and the 82nd step's 1.23 crosses 90, which
// clamps the tilt, stops both rates and sets full lift.
TEST_F(PinStep, TippingPassesNinetyInThe82ndStep) {
    PinState& p = lonePin();
    p.tiltRateX = 1;
    for (int step = 1; step <= 81; ++step) {
        stepSimulation(world);
        ASSERT_LT(p.tiltX, 90.0f) << step;
        ASSERT_GT(p.tiltRateX, 1.0f) << step;
    }
    stepSimulation(world);
    EXPECT_EQ(p.tiltX, 90.0f);
    EXPECT_EQ(p.tiltRateX, 0.0f);
    EXPECT_EQ(p.tiltRateZ, 0.0f);
    EXPECT_EQ(p.lift, 2.5f);
    // The orientation follows one growth behind the angle, then turns back by the overshoot
    // (1.112 degrees): the sum of the turns 1.0025^0 .. 1.0025^80 less that, 88.5486 degrees.
    EXPECT_NEAR(angleDegrees(p.orientation), 88.5486, 1e-3);
    stepSimulation(world);
    EXPECT_EQ(p.tiltX, 90.0f);  // lying: stays
}

// A touched pin's rates grow by half as much, 1.00125 against 1.0025, and the same factor applies
// to the negative tiltRateZ.
TEST_F(PinStep, TouchingSlowsTheGrowthOfTheTiltRatesForOneStep) {
    struct Case {
        int16_t touched;
        float rate;
    } cases[] = {{kOff, 1.00250006f}, {kOn, 1.00125003f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touched);
        PinState& p = lonePin();
        p.tiltRateX = 1;
        p.tiltRateZ = -1;
        p.touched = c.touched;
        stepSimulation(world);
        EXPECT_EQ(p.tiltRateX, c.rate);
        EXPECT_EQ(p.tiltRateZ, -c.rate);
        EXPECT_EQ(p.tiltX, c.rate);
        EXPECT_EQ(p.touched, kOff);  // cleared until a contact sets it again
    }
}

// The lift uses the larger tilt by size, 60 from tiltZ -60 over tiltX 45, scaled so that 90
// degrees gives 2.5.
TEST_F(PinStep, LiftFollowsTheLargerTilt) {
    PinState& p = lonePin();
    p.tiltX = 45;
    p.tiltZ = -60;
    stepSimulation(world);
    EXPECT_EQ(p.lift, 1.66666663f);  // 60 / 90 * 2.5
}

// An inactive pin still slides by its velocity and tips: tiltZ passes 2 because the rate grows
// before it is added.
TEST_F(PinStep, PinsOutOfPlayStillMove) {
    PinState& p = lonePin();
    p.active = kOff;
    p.vx = 0.5f;
    p.tiltRateZ = 2;
    stepSimulation(world);
    EXPECT_EQ(p.x, 0.5f);
    EXPECT_GT(p.tiltZ, 2.0f);
}

}  // namespace
