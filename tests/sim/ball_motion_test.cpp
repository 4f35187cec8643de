// The ball within one step: damping, advance, gutters, the end of the lane, back wall and pit.
#include <gtest/gtest.h>

#include "sim/step.h"
#include "sim_world.h"

namespace {

// The states in BallFields' last three fields: phase, gutter, atBackWall.
using flag::kOff;
using flag::kOn;
using gutter::kMinusX;
using gutter::kNone;
using gutter::kPlusX;
using phase::kDropping;
using phase::kInPit;
using phase::kOnLane;

// The ball fields that the step changes, before and after one step.
struct BallFields {
    // Listed in the order kOneStep's brace rows give them: x, y, z, vx, vz, dropSpeed, gutterTilt,
    // then phase, gutter and atBackWall; reordering these fields would silently reassign every
    // row's numbers.
    float x, y, z, vx, vz, dropSpeed, gutterTilt;
    int16_t phase, gutter, atBackWall;
};

// Sets only these ten fields. The rest of BallState, orientation among them, keeps whatever the
// world already held, so each case starts from a fresh rack's ball with just these values
// replaced.
void put(BallState& ball, const BallFields& f) {
    ball.x = f.x;
    ball.y = f.y;
    ball.z = f.z;
    ball.vx = f.vx;
    ball.vz = f.vz;
    ball.dropSpeed = f.dropSpeed;
    ball.gutterTilt = f.gutterTilt;
    ball.phase = f.phase;
    ball.gutter = f.gutter;
    ball.atBackWall = f.atBackWall;
}

// Compares with EXPECT_EQ, not a tolerance, so the step must reproduce the float32 results bit for
// bit. Being EXPECT rather than ASSERT, every wrong field of a case is reported, not only the
// first.
void expectBall(const BallState& ball, const BallFields& f) {
    EXPECT_EQ(ball.x, f.x);
    EXPECT_EQ(ball.y, f.y);
    EXPECT_EQ(ball.z, f.z);
    EXPECT_EQ(ball.vx, f.vx);
    EXPECT_EQ(ball.vz, f.vz);
    EXPECT_EQ(ball.dropSpeed, f.dropSpeed);
    EXPECT_EQ(ball.gutterTilt, f.gutterTilt);
    EXPECT_EQ(ball.phase, f.phase);
    EXPECT_EQ(ball.gutter, f.gutter);
    EXPECT_EQ(ball.atBackWall, f.atBackWall);
}

// A world with the ball alone: every pin out of play.
World ballAlone() {
    World world = freshRackWorld();
    // With every pin inactive no contact enters the step, so the results below come from the
    // ball's own motion alone.
    for (PinState& p : world.pins) p.active = kOff;
    return world;
}

// Expected values were worked out independently in float32/double arithmetic (Python's struct
// rounding), written with 9 significant digits, which give the float32 exactly.
struct OneStep {
    BallFields before, after;
    const char* why;
};

// Each row is one step from a hand-set state. In the first row vx 0.5 is clamped to 0.4 and damped
// by 0.995 to 0.398, and x moves by minus a quarter of that: 10 - 0.0995 = 9.9005. At the back
// wall the damped vz, 0.4 × 0.9999 = 0.39996, is reversed and quartered to -0.09999.
const OneStep kOneStep[] = {
    {{10, 4, 20, 0.5f, 0, 0, 0, kOnLane, kNone, kOff},
     {9.9005003f, 4, 20, 0.398000002f, 0, 0, 0, kOnLane, kNone, kOff},
     "vx 0.5 is clamped to 0.4, damped, then moves x by minus a quarter"},
    {{10, 4, 20, -7, 0, 0, 0, kOnLane, kNone, kOff},
     {10.0994997f, 4, 20, -0.398000002f, 0, 0, 0, kOnLane, kNone, kOff},
     "negative vx clamped to -0.4: the ball moves toward +x"},
    {{21, 4, 0, 0, 0, 0, 0, kOnLane, kNone, kOff},
     {21, 4, 0, 0, 0, 0, 0, kOnLane, kNone, kOff},
     "x exactly 21: no gutter"},
    {{-21, 4, 0, 0, 0, 0, 0, kOnLane, kNone, kOff},
     {-21, 4, 0, 0, 0, 0, 0, kOnLane, kNone, kOff},
     "x exactly -21: no gutter"},
    {{21.5f, 4, 0, 0, 0, 0, 0, kOnLane, kNone, kOff},
     {21, 4, 0, 0, 0, 0, 0, kOnLane, kPlusX, kOff},
     "x 21.5: held at 21 in the +x gutter; gutterTilt still 0"},
    {{-22, 4, 0, 0, 0, 0, 0, kOnLane, kNone, kOff},
     {-21, 4, 0, 0, 0, 0, 0, kOnLane, kMinusX, kOff},
     "the -x gutter"},
    {{21, 4, 0, -0.4f, 0, 0, 10, kOnLane, kPlusX, kOff},
     {21, 4, 0, -0.398000002f, 0, 0, 10.5f, kOnLane, kPlusX, kOff},
     "in a gutter: x frozen whatever vx, gutterTilt grows by 0.5"},
    {{21, 4, 0, 0, 0, 0, 88.75f, kOnLane, kPlusX, kOff},
     {21, 4, 0, 0, 0, 0, 89, kOnLane, kPlusX, kOff},
     "gutterTilt stops at 89"},
    {{0, 4, -21, 0, 0, 0, 0, kOnLane, kNone, kOff},
     {0, 4, -21, 0, 0, 0, 0, kOnLane, kNone, kOff},
     "z exactly -21: still on the lane"},
    {{0, 4, -20.95f, 0, 0.4f, 0, 0, kOnLane, kNone, kOff},
     {0, 4, -21.0499916f, 0, 0.399960011f, 0.000300000014f, 0, kDropping, kNone, kOff},
     "the first dropping step: y unchanged, dropSpeed 0.0003"},
    {{0, 4, -31.95f, 0, 0.4f, 0, 0, kOnLane, kNone, kOff},
     {0, 4, -32, 0, -0.0999900028f, 0.000300000014f, 0, kDropping, kNone, kOn},
     "back wall: z -32 and vz -0.25 times its damped value"},
    {{0, 4, -32, 0, -0.1f, 0, 0, kDropping, kNone, kOn},
     {0, 4, -32, 0, -0.0999900028f, 0.000300000014f, 0, kDropping, kNone, kOn},
     "at the back wall z never changes again"},
    {{21, 4, -31.95f, -0.2f, 0.4f, 0, 30, kOnLane, kPlusX, kOff},
     {21, 4, -32, -0.199000001f, -0.0999900028f, 0.000300000014f, 30.5f, kDropping, kPlusX, kOn},
     "a gutter ball reaching the back wall"},
    {{21, -10, -32, -0.2f, 0, 0.05f, 30, kInPit, kPlusX, kOn},
     {21.0497494f, -10, -32, -0.200000003f, 0, 0.05f, 30, kInPit, kPlusX, kOn},
     "at the back wall a gutter ball's x is free again"},
    {{0, -9.99f, -30, 0, 0, 0.05f, 0, kDropping, kNone, kOff},
     {0, -10, -30, -0.00100000005f, 0, 0.05f, 0, kInPit, kNone, kOff},
     "the step that goes below -10 ends at -10 in the pit, the pit rule applied"},
    {{0, -10, -30, 0.3f, 0, 0.05f, 0, kInPit, kNone, kOff},
     {-0.0746250004f, -10, -30, 0.1f, 0, 0.05f, 0, kInPit, kNone, kOff},
     "in the pit vx falls by 0.001 and is limited to 0.1"},
    {{0, -10, -30, -0.2f, 0, 0.05f, 0, kInPit, kNone, kOff},
     {0.0497500002f, -10, -30, -0.200000003f, 0, 0.05f, 0, kInPit, kNone, kOff},
     "in the pit a negative vx falls further"},
    {{26, -10, -30, 0, 0.1f, 0.05f, 0, kInPit, kNone, kOff},
     {25, -10, -30.0249977f, 0, 0.0989901051f, 0.05f, 0, kInPit, kNone, kOff},
     "beyond 25 in the pit: put back at 25, velocities shrink by 0.99"},
};

TEST(BallStep, OneStepFromAGivenState) {
    for (const OneStep& c : kOneStep) {
        // Tags any failure with the row's why text, since the loop otherwise gives no clue which
        // row failed.
        SCOPED_TRACE(c.why);
        // Each row gets a world of its own, so no case starts from what the previous one left.
        World world = ballAlone();
        put(world.ball, c.before);
        stepSimulation(world);
        expectBall(world.ball, c.after);
    }
}

TEST(BallStep, GutterTiltRisesByHalfAStepUntil89) {
    World world = ballAlone();
    put(world.ball, {21.5f, 4, 0, 0, 0, 0, 0, kOnLane, kNone, kOff});
    stepSimulation(world);
    ASSERT_EQ(world.ball.gutter, kPlusX);
    // The first step only moves the ball into the gutter, with gutterTilt still 0. Each later step
    // adds 0.5, so after k more steps it is 0.5k, reaching 89 at k = 178 and held there up to k =
    // 200. ASSERT stops at the first wrong step rather than reporting up to 200.
    for (int k = 1; k <= 200; ++k) {
        stepSimulation(world);
        ASSERT_EQ(world.ball.gutterTilt, k < 178 ? 0.5f * k : 89.0f) << k;
    }
}

TEST(BallStep, AFrozenGutterBallStillSpins) {
    World world = ballAlone();
    put(world.ball, {21, 4, 0, 0.3f, 0.2f, 0, 5, kOnLane, kPlusX, kOff});
    // Copied before the step so the change in orientation can be seen while x stays frozen at 21.
    const Quaternion before = world.ball.orientation;
    stepSimulation(world);
    EXPECT_EQ(world.ball.x, 21.0f);
    EXPECT_NE(world.ball.orientation.x, before.x);  // rolling about x by -3 vz
    EXPECT_NE(world.ball.orientation.z, before.z);  // and about z by 3 vx
}

TEST(BallStep, AnUnthrownBallStaysOnItsSpot) {
    World world = ballAlone();
    // The ball is left as freshRackWorld sets it and is never thrown. A thousand steps must not
    // move it even by rounding, and orientation.w staying exactly 1 shows no rotation has built
    // up.
    for (int i = 0; i < 1000; ++i) stepSimulation(world);
    EXPECT_EQ(world.ball.x, lane::kBallStartX);
    EXPECT_EQ(world.ball.z, lane::kBallStartZ);
    EXPECT_EQ(world.ball.orientation.w, 1.0);
}

TEST(BallStep, DropSpeedGrowsTo005AndStaysThereInThePit) {
    World world = ballAlone();
    // The ball is dropping at z -30, short of the back wall. Only the end state after 400 steps is
    // checked: in the pit at lane::kBallCentreInPit, with dropSpeed held at 0.05.
    put(world.ball, {0, 4, -30, 0, 0, 0, 0, kDropping, kNone, kOff});
    for (int i = 0; i < 400; ++i) stepSimulation(world);
    EXPECT_EQ(world.ball.phase, kInPit);
    EXPECT_EQ(world.ball.y, lane::kBallCentreInPit);
    EXPECT_EQ(world.ball.dropSpeed, 0.05f);
}

}  // namespace
