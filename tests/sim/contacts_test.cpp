// Contacts: sphere overlap, the deepest sphere, the ball striking a pin, and pins striking pins.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/contacts.h"
#include "sim/step.h"
#include "sim_world.h"

namespace {

TEST(SphereOverlap, IsTheDepthOfPenetration) {
    struct Case {
        float a[4], b[4];
        double expected;
        const char* why;
    } cases[] = {
        {{0, 0, 0, 2.5f}, {3, 4, 0, 2.5f}, 0.0, "3-4-5 apart, radii summing to 5: touching"},
        {{0, 4, 0, 4}, {0, 4, 6.5f, 2.5f}, 0.0, "ball just touching a body sphere"},
        {{0, 0, 0, 2.5f}, {4, 0, 0, 2.5f}, 1.0, "4 apart, reach 5"},
        {{1, 1, 1, 1.5f}, {1, 1, 1, 2.5f}, 4.0, "concentric: the sum of the radii"},
        {{0, 0, 0, 1}, {0, 0, -30, 1}, 0.0, "far apart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(sphereOverlap(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]),
                  c.expected);
    }
}

TEST(DeepestSphere, PicksTheLargestPositiveOverlapLowestFirst) {
    struct Case {
        float o[4];
        int expected;
        const char* why;
    } cases[] = {
        {{0, 0, 0, 0}, 0, "no overlap"},
        {{0.5f, 0.5f, 0, 0}, 1, "equal on 0 and 1: the lower"},
        {{0, 0.3f, 0.1f, 0.3f}, 2, "equal on 1 and 3: the lower"},
        {{0.1f, 0.2f, 0.7f, 0.3f}, 3, "the neck deepest"},
        {{0, 0, 0, 0.01f}, 4, "the head alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(deepestSphere(c.o[0], c.o[1], c.o[2], c.o[3]), c.expected);
    }
}

// A world for the contacts to work on; each test sets it up through one of the helpers.
class ContactTest : public testing::Test {
protected:
    // The ball at (0, 4, 0) with vx 0.1 and vz 0.4; pin 0 alone in play at (px, pz), upright.
    PinState& ballBeside(float px, float pz) {
        world = freshRackWorld();
        isolatePin(world, 0, true);
        world.ball.x = 0;
        world.ball.z = 0;
        world.ball.vx = 0.1f;
        world.ball.vz = 0.4f;
        world.pins[0].x = px;
        world.pins[0].z = pz;
        return world.pins[0];
    }

    // Pins 0 and 1 alone in play, standing at (ax, az) and (bx, bz), the ball out of play.
    void twoPins(float ax, float az, float bx, float bz) {
        world = freshRackWorld();
        isolatePin(world, 0);
        world.pins[1].active = flag::kOn;
        world.pins[0].x = ax;
        world.pins[0].z = az;
        world.pins[1].x = bx;
        world.pins[1].z = bz;
    }

    World world{};
};

class BallPinContact : public ContactTest {};
class PinPinContact : public ContactTest {};
class PinPinPairs : public ContactTest {};

TEST_F(BallPinContact, WorkedExampleWithSpeedTwoElevenths) {
    // Base 1 to +x and 3 toward the pit; sphere 0 at (1, 2.5, -3) is 3.5 from the ball's centre.
    // Expected values worked out independently in float32/double arithmetic.
    PinState& p = ballBeside(1, -3);
    const double o = applyBallPinContact(world.ball, p, 1, 2.5f, -3, 2.5f, 2.0 / 11.0);
    EXPECT_DOUBLE_EQ(o, 3.0);
    EXPECT_EQ(p.vx, 0.0606060624f);          // 2/33
    EXPECT_EQ(p.vz, -0.181818187f);          // -2/11
    EXPECT_EQ(p.x, 1.46153843f);             // pushed by 3/6.5 of 1
    EXPECT_EQ(world.ball.x, -0.461538464f);  // and the ball by as much the other way
    EXPECT_EQ(p.z, -4.38461542f);            // along the lane only the pin moves
    EXPECT_EQ(world.ball.z, 0.0f);
    EXPECT_EQ(world.ball.vz, 0.4f);
    EXPECT_EQ(world.ball.vx, 0.115151517f);  // 0.1 + 2/33 / 4
    EXPECT_EQ(p.tiltRateX, 0.181818187f);
    EXPECT_EQ(p.tiltRateZ, 0.0606060624f);
}

TEST_F(BallPinContact, WhatTipsAPinAndWhatDoesNot) {
    struct Case {
        float tiltX, tiltZ, radius;
        bool tips;
        const char* why;
    } cases[] = {
        {0, 0, lane::kBodySphereRadius, true, "upright, body sphere"},
        {30, -20, lane::kBodySphereRadius, true, "tipping, body sphere"},
        {0, 0, lane::kHeadSphereRadius, false, "head or neck sphere"},
        {90, 0, lane::kBodySphereRadius, false, "lying at tiltX 90"},
        {-90, 10, lane::kBodySphereRadius, false, "lying at tiltX -90"},
        {0, 90, lane::kBodySphereRadius, false, "lying at tiltZ 90"},
        {5, -90, lane::kBodySphereRadius, false, "lying at tiltZ -90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PinState& p = ballBeside(1, -3);
        p.tiltX = c.tiltX;
        p.tiltZ = c.tiltZ;
        p.tiltRateX = 0.5f;
        applyBallPinContact(world.ball, p, 1, 2.5f, -3, c.radius, 2.0 / 11.0);
        EXPECT_NE(p.vz, 0.0f);  // pushed and given a velocity in every case
        EXPECT_EQ(p.tiltRateX != 0.5f, c.tips);
        EXPECT_EQ(p.tiltRateZ != 0.0f, c.tips);
    }
}

TEST_F(BallPinContact, AxesWhereThePositionsAgreeAreLeftAlone) {
    {
        SCOPED_TRACE("in line with the ball: dx 0");
        PinState& p = ballBeside(0, -3);
        p.vx = 0.7f;
        applyBallPinContact(world.ball, p, 0, 2.5f, -3, 2.5f, 0.25);
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.vx, 0.7f);
        EXPECT_EQ(world.ball.x, 0.0f);
        EXPECT_EQ(world.ball.vx, 0.1f);
        EXPECT_EQ(p.vz, -0.25f);
        EXPECT_EQ(p.tiltRateZ, 0.7f);  // the unchanged vx still tips it
    }
    {
        SCOPED_TRACE("base under the ball's centre: neither axis");
        PinState& p = ballBeside(0, 0);
        p.vx = 0.2f;
        p.vz = -0.1f;
        applyBallPinContact(world.ball, p, 0, 2.5f, 0, 2.5f, 0.25);
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_EQ(p.vx, 0.2f);
        EXPECT_EQ(p.vz, -0.1f);
        EXPECT_EQ(world.ball.x, 0.0f);
        EXPECT_EQ(p.tiltRateX, 0.1f);
        EXPECT_EQ(p.tiltRateZ, 0.2f);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(world.ball.vx));
    }
}

TEST_F(BallPinContact, NoOverlapChangesNothing) {
    PinState& p = ballBeside(0, -6.5f);
    EXPECT_EQ(applyBallPinContact(world.ball, p, 0, 4, -6.5f, 2.5f, 0.25), 0.0);
    EXPECT_EQ(p.vz, 0.0f);
    EXPECT_EQ(p.z, -6.5f);
}

TEST_F(BallPinContact, OnlyTheHeadOverlapsSoThePinDoesNotTip) {
    // The ball's centre 2.3 above the head sphere (13.7) and 5.5 above the neck (10.5, radius
    // 1.5): the neck just touches, the head alone overlaps.
    PinState& p = ballBeside(0, -0.5f);
    world.ball.z = 0;
    world.ball.y = 16;
    p.z = 0;
    p.x = 0.25f;
    world.ball.x = 0;
    strikePinsWithBall(world);
    EXPECT_GT(p.vx, 0.0f);
    EXPECT_EQ(p.tiltRateX, 0.0f);
    EXPECT_EQ(p.tiltRateZ, 0.0f);
}

TEST_F(BallPinContact, TheSecondPinMeetsTheBallAsTheFirstPushedIt) {
    // Pin 1 at +x pushes the ball toward -x, into reach of pin 2, which it did not reach before.
    for (bool withPin1 : {false, true}) {
        SCOPED_TRACE(withPin1);
        world = freshRackWorld();
        for (PinState& p : world.pins) p.active = flag::kOff;
        world.ball.x = 0;
        world.ball.z = 0;
        world.ball.vz = 0.4f;
        world.pins[1].active = withPin1 ? flag::kOn : flag::kOff;
        world.pins[1].x = 3;
        world.pins[1].z = 0;
        world.pins[2].active = flag::kOn;
        world.pins[2].x = -7.2f;
        world.pins[2].z = 0;
        strikePinsWithBall(world);
        EXPECT_EQ(world.pins[2].vx != 0.0f, withPin1);
    }
}

TEST_F(BallPinContact, ABallOutOfPlayStrikesNothing) {
    PinState& p = ballBeside(1, -3);
    world.ball.live = flag::kOff;
    strikePinsWithBall(world);
    EXPECT_EQ(p.vx, 0.0f);
    EXPECT_EQ(p.vz, 0.0f);
}

TEST_F(PinPinContact, TouchingSpheresAreNoContact) {
    twoPins(0, 0, 5, 0);  // bodies 5 apart, radii 2.5 each
    resolvePinPinContact(world.pins[0], world.pins[1]);
    EXPECT_EQ(world.pins[0].touched, flag::kOff);
    EXPECT_EQ(world.pins[1].touched, flag::kOff);
    EXPECT_EQ(world.pins[0].x, 0.0f);
    EXPECT_EQ(world.pins[1].x, 5.0f);
}

TEST_F(PinPinContact, WorkedExampleTwoStandingPinsFourApart) {
    // Spheres 0-0, 1-1 and 3-3 overlap by 1 (the head counts 2.5 here); 0-0 wins: k = 0.2.
    // Expected values worked out independently in float32/double arithmetic.
    twoPins(0, 0, 4, 0);
    resolvePinPinContact(world.pins[0], world.pins[1]);
    EXPECT_EQ(world.pins[1].x, 4.44000006f);    // +0.55 * 0.2 * 4
    EXPECT_EQ(world.pins[0].x, -0.488400012f);  // -0.11 * 4.44, from b's new place
    EXPECT_EQ(world.pins[0].z, 0.0f);
    EXPECT_EQ(world.pins[1].z, 0.0f);
    for (const PinState& p : {world.pins[0], world.pins[1]}) {
        EXPECT_EQ(p.touched, flag::kOn);
        EXPECT_EQ(p.vx, 0.0f);  // at rest: no speed to share
        EXPECT_EQ(p.vz, 0.0f);
        EXPECT_EQ(p.tiltRateX, 0.0f);
        EXPECT_EQ(p.tiltRateZ, 0.0f);
    }
}

TEST_F(PinPinContact, AMovingPinSetsBothSlidingApartAndTipping) {
    twoPins(0, 0, 3, 1);
    world.pins[0].vx = 0.3f;
    world.pins[0].vz = -0.15f;
    resolvePinPinContact(world.pins[0], world.pins[1]);
    // b takes 0.8 of a's measure, a a quarter of its own: both away from each other.
    EXPECT_GT(world.pins[1].vx, 0.0f);
    EXPECT_GT(world.pins[1].vz, 0.0f);
    EXPECT_LT(world.pins[0].vx, 0.0f);
    EXPECT_LT(world.pins[0].vz, 0.0f);
    EXPECT_GT(world.pins[1].vx, -world.pins[0].vx);
    for (const PinState& p : {world.pins[0], world.pins[1]}) {
        EXPECT_EQ(p.tiltRateX, -p.vz);  // replaced: the old rates were 0
        EXPECT_EQ(p.tiltRateZ, p.vx);
    }
}

TEST_F(PinPinContact, AxesWhereThePositionsAgreeAreLeftAlone) {
    twoPins(2, 0, 2, 3);
    world.pins[0].vx = 0.2f;
    world.pins[1].vx = -0.1f;
    resolvePinPinContact(world.pins[0], world.pins[1]);
    EXPECT_EQ(world.pins[0].x, 2.0f);
    EXPECT_EQ(world.pins[1].x, 2.0f);
    EXPECT_EQ(world.pins[0].vx, 0.2f);
    EXPECT_EQ(world.pins[1].vx, -0.1f);
    EXPECT_GT(world.pins[1].z, 3.0f);
    EXPECT_LT(world.pins[0].z, 0.0f);

    twoPins(2, 3, 2, 3);
    world.pins[0].vx = 0.2f;
    world.pins[1].vz = -0.1f;
    resolvePinPinContact(world.pins[0], world.pins[1]);
    EXPECT_EQ(world.pins[0].touched, flag::kOn);
    EXPECT_EQ(world.pins[0].x, 2.0f);
    EXPECT_EQ(world.pins[1].z, 3.0f);
    EXPECT_EQ(world.pins[0].vx, 0.2f);
    EXPECT_EQ(world.pins[0].tiltRateZ, 0.2f);
    EXPECT_EQ(world.pins[1].tiltRateX, 0.1f);
}

TEST_F(PinPinContact, TiltRatesAreOnlyReplacedByLargerOnes) {
    struct Case {
        float tiltX, tiltZ, rateX;
        bool replaced;
        const char* why;
    } cases[] = {
        {0, 0, 0.01f, true, "a small rate gives way"},
        {0, 0, -5, false, "a larger rate is kept whatever its sign"},
        {90, 0, 0.01f, false, "lying at tiltX 90: keeps its rates"},
        {0, -90, 0.01f, false, "lying at tiltZ -90: keeps its rates"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        twoPins(0, 0, 0, 3);
        world.pins[0].vz = 0.5f;  // b is pushed toward +z with a share of it
        world.pins[1].tiltX = c.tiltX;
        world.pins[1].tiltZ = c.tiltZ;
        world.pins[1].tiltRateX = c.rateX;
        resolvePinPinContact(world.pins[0], world.pins[1]);
        EXPECT_GT(world.pins[1].vz, 0.0f);
        EXPECT_EQ(world.pins[1].tiltRateX, c.replaced ? -world.pins[1].vz : c.rateX);
    }
}

TEST_F(PinPinPairs, OnlyActivePinsMeet) {
    twoPins(0, 0, 4, 0);
    world.pins[1].active = flag::kOff;
    resolvePinPairs(world.pins);
    EXPECT_EQ(world.pins[0].touched, flag::kOff);
    EXPECT_EQ(world.pins[1].x, 4.0f);
}

TEST_F(PinPinPairs, TheReverseCallWorksOnWhatTheFirstWrote) {
    // (0, 1) parts the pins from 4 to 4.9284 apart; (1, 0) then finds an overlap of 0.0716
    // left and parts them to just over 5. Worked out independently in float32/double.
    twoPins(0, 0, 4, 0);
    resolvePinPairs(world.pins);
    EXPECT_EQ(world.pins[0].x, -0.527216077f);
    EXPECT_EQ(world.pins[1].x, 4.47912169f);
}

}  // namespace
