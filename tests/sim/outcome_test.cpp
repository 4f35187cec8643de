// Whole throws through the physics step: what a player sees happen to the ball and the pins.
#include <gtest/gtest.h>

#include "pin_down.h"
#include "sim/contacts.h"
#include "sim/step.h"
#include "sim_world.h"

namespace {

constexpr int kStepsToThePit = 6000;

bool isDown(const PinState& p) { return pinIsDown(p); }

int pinsDown(const World& world) {
    int n = 0;
    for (const PinState& p : world.pins) n += isDown(p) ? 1 : 0;
    return n;
}

bool pinUntouched(const PinState& p) {
    return p.vx == 0.0f && p.vz == 0.0f && p.tiltRateX == 0.0f && p.tiltRateZ == 0.0f &&
           p.touched == flag::kOff && !isDown(p);
}

void expectBallRestingInThePit(const BallState& ball) {
    EXPECT_EQ(ball.phase, phase::kInPit);
    EXPECT_EQ(ball.y, lane::kBallCentreInPit);
    EXPECT_EQ(ball.z, lane::kBallAgainstBackWall);
    EXPECT_EQ(ball.atBackWall, flag::kOn);
    EXPECT_EQ(ball.x, lane::kBallRestInPitX);
}

TEST(Throw, StraightAtTheHeadPinKnocksMostPinsDown) {
    World world = freshRackWorld();
    world.ball.x = 0;  // steered in line with the head pin before the throw
    world.ball.vz = 0.4f;
    for (int i = 0; i < kStepsToThePit; ++i) stepSimulation(world);
    EXPECT_GE(pinsDown(world), 7);
    expectBallRestingInThePit(world.ball);
}

TEST(Throw, ABallSteeredIntoAGutterTouchesNoPinAndEndsInThePit) {
    struct Case {
        float startX, steer;
        int16_t gutter;
    } cases[] = {{10, -0.4f, gutter::kPlusX}, {-12, 0.4f, gutter::kMinusX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gutter);
        World world = freshRackWorld();
        world.ball.x = c.startX;
        world.ball.vz = 0.4f;
        for (int i = 0; i < kStepsToThePit; ++i) {
            // The mouse held hard over.
            if (world.ball.phase == phase::kOnLane) world.ball.vx = c.steer;
            stepSimulation(world);
            for (const PinState& p : world.pins) ASSERT_TRUE(pinUntouched(p)) << "step " << i;
        }
        EXPECT_EQ(world.ball.gutter, c.gutter);
        expectBallRestingInThePit(world.ball);
    }
}

// Regression: a gutter ball is held at x 21 with its centre at lane height, where its sphere
// overlapped the corner pin at x 18 and knocked it over from across the gutter's rim.
TEST(Throw, AGutterBallBesideTheCornerPinLeavesIt) {
    World world = freshRackWorld();
    world.ball.x = lane::kLaneHalfWidth;
    world.ball.z = lane::kRackSpots[9].z;
    world.ball.vz = 0.4f;
    world.ball.gutter = gutter::kPlusX;
    strikePinsWithBall(world);
    EXPECT_TRUE(pinUntouched(world.pins[9]));
    world.ball.gutter = gutter::kNone;  // the same ball on the lane does strike it
    strikePinsWithBall(world);
    EXPECT_NE(world.pins[9].vx, 0.0f);
}

TEST(Throw, TheNextBallFindsOnlyTheStandingPins) {
    World world = freshRackWorld();
    world.ball.x = 10;
    world.ball.vz = 0.4f;
    for (int i = 0; i < kStepsToThePit; ++i) stepSimulation(world);
    bool standing[kPinCount];
    int down = 0;
    for (int i = 0; i < kPinCount; ++i) {
        standing[i] = !isDown(world.pins[i]);
        down += standing[i] ? 0 : 1;
    }
    ASSERT_GT(down, 0);
    ASSERT_LT(down, kPinCount);
    resetRack(world, lane::kPinStandingHeight, rack::kNextBall);
    for (int i = 0; i < kPinCount; ++i)
        EXPECT_EQ(world.pins[i].active, standing[i] ? flag::kOn : flag::kOff) << i;
}

}  // namespace
