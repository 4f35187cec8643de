// Whole throws through the physics step: what a player sees happen to the ball and the pins.
#include <gtest/gtest.h>

#include "pin_down.h"
#include "sim/contacts.h"
#include "sim/step.h"
#include "sim_world.h"

namespace {

constexpr int kStepsToThePit = 6000;

bool isDown(const PinState& p) { return pinIsDown(p); }

int pinsDown() {
    int n = 0;
    for (const PinState& p : pins) n += isDown(p) ? 1 : 0;
    return n;
}

bool pinUntouched(const PinState& p) {
    return p.vx == 0.0f && p.vz == 0.0f && p.tiltRateX == 0.0f && p.tiltRateZ == 0.0f &&
           p.touched == flag::kOff && !isDown(p);
}

void expectBallRestingInThePit() {
    EXPECT_EQ(ball.phase, phase::kInPit);
    EXPECT_EQ(ball.y, lane::kBallCentreInPit);
    EXPECT_EQ(ball.z, lane::kBallAgainstBackWall);
    EXPECT_EQ(ball.atBackWall, flag::kOn);
    EXPECT_EQ(ball.x, lane::kBallRestInPitX);
}

TEST(Throw, StraightAtTheHeadPinKnocksMostPinsDown) {
    startFreshRack();
    ball.x = 0;  // steered in line with the head pin before the throw
    ball.vz = 0.4f;
    for (int i = 0; i < kStepsToThePit; ++i) stepSimulation();
    EXPECT_GE(pinsDown(), 7);
    expectBallRestingInThePit();
}

TEST(Throw, ABallSteeredIntoAGutterTouchesNoPinAndEndsInThePit) {
    struct Case {
        float startX, steer;
        int16_t gutter;
    } cases[] = {{10, -0.4f, gutter::kPlusX}, {-12, 0.4f, gutter::kMinusX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gutter);
        startFreshRack();
        ball.x = c.startX;
        ball.vz = 0.4f;
        for (int i = 0; i < kStepsToThePit; ++i) {
            if (ball.phase == phase::kOnLane) ball.vx = c.steer;  // the mouse held hard over
            stepSimulation();
            for (const PinState& p : pins) ASSERT_TRUE(pinUntouched(p)) << "step " << i;
        }
        EXPECT_EQ(ball.gutter, c.gutter);
        expectBallRestingInThePit();
    }
}

// Regression: a gutter ball is held at x 21 with its centre at lane height, where its sphere
// overlapped the corner pin at x 18 and knocked it over from across the gutter's rim.
TEST(Throw, AGutterBallBesideTheCornerPinLeavesIt) {
    startFreshRack();
    ball.x = lane::kLaneHalfWidth;
    ball.z = lane::kRackSpots[9].z;
    ball.vz = 0.4f;
    ball.gutter = gutter::kPlusX;
    strikePinsWithBall();
    EXPECT_TRUE(pinUntouched(pins[9]));
    ball.gutter = gutter::kNone;  // the same ball on the lane does strike it
    strikePinsWithBall();
    EXPECT_NE(pins[9].vx, 0.0f);
}

TEST(Throw, TheNextBallFindsOnlyTheStandingPins) {
    startFreshRack();
    ball.x = 10;
    ball.vz = 0.4f;
    for (int i = 0; i < kStepsToThePit; ++i) stepSimulation();
    bool standing[kPinCount];
    int down = 0;
    for (int i = 0; i < kPinCount; ++i) {
        standing[i] = !isDown(pins[i]);
        down += standing[i] ? 0 : 1;
    }
    ASSERT_GT(down, 0);
    ASSERT_LT(down, kPinCount);
    resetRack(lane::kPinStandingHeight, rack::kNextBall);
    for (int i = 0; i < kPinCount; ++i)
        EXPECT_EQ(pins[i].active, standing[i] ? flag::kOn : flag::kOff) << i;
}

}  // namespace
