// The controls: key latches and repeats, digit order, camera limits, resets, clicks, mouse.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "sim/lane_geometry.h"
#include "tests/play/controls_test_world.h"

namespace {

// The pin index shared by tiltOnePin and tiltedPinSweptAway, so both look at the same pin.
constexpr int kTiltedPin = 3;

// A pin knocked askew, so that a next-ball reset sweeps it away and a fresh rack does not.
void tiltOnePin() { pins[kTiltedPin].tiltX = 10.0f; }
// A next-ball reset takes a knocked pin out by turning active off. A fresh rack keeps it on and
// stands it back up, which the tests below check through tiltX.
bool tiltedPinSweptAway() { return pins[kTiltedPin].active == flag::kOff; }

// --- Press keys: one effect per press, however long the key is held -----------------------

TEST_F(ControlsTest, HoldingCTogglesOnceAndReleaseArmsTheNextToggle) {
    // The first held tick turns the spheres from 0 to 1. The four further held ticks and the tick
    // after release leave it at 1, and only a new press turns it back to 0.
    hold(vk::kLetterC);
    runControls(5);
    EXPECT_EQ(controlState.showCollisionSpheres, 1);
    release(vk::kLetterC);
    runControls(1);
    EXPECT_EQ(controlState.showCollisionSpheres, 1);
    hold(vk::kLetterC);
    runControls(3);
    EXPECT_EQ(controlState.showCollisionSpheres, 0);
}

TEST_F(ControlsTest, HoldingReturnResetsOnce) {
    hold(vk::kReturn);
    // Moving the ball off the start spot makes the reset visible: z goes back to kBallStartZ on
    // the first held tick only.
    ball.z = 5.0f;
    runControls(1);
    EXPECT_EQ(ball.z, lane::kBallStartZ);
    ball.z = 5.0f;  // still held: no second reset
    runControls(10);
    EXPECT_EQ(ball.z, 5.0f);
    // One released tick is enough to arm Return again.
    release(vk::kReturn);
    runControls(1);
    hold(vk::kReturn);
    runControls(1);
    EXPECT_EQ(ball.z, lane::kBallStartZ);
}

// --- Arrows: once per press, then every 250 ticks while held ------------------------------

struct ArrowCase {
    int key;
    int16_t startDivisor;
    int ticksHeld;
    int16_t expected;
    const char* why;
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.why; }

class ArrowRepeat : public ControlsTest, public ::testing::WithParamInterface<ArrowCase> {};

// The divisor moves by one per action and stays within 1 to 100. Held ticks count from 0, and Down
// acts on tick 0 and again on ticks 250, 500 and so on. So 251 ticks from 1 give 3, and 98 x 250 +
// 1 ticks give 99 actions and reach 100. Up from 50 held for 251 ticks acts twice, giving 48.
TEST_P(ArrowRepeat, StepsTheDivisor) {
    const ArrowCase& c = GetParam();
    controlState.stepDivisor = c.startDivisor;
    hold(c.key);
    runControls(c.ticksHeld);
    EXPECT_EQ(controlState.stepDivisor, c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArrowRepeat,
    ::testing::Values(ArrowCase{vk::kDown, 1, 1, 2, "acts on the first tick it is held"},
                      ArrowCase{vk::kDown, 1, 250, 2, "ticks 1..249 do not repeat"},
                      ArrowCase{vk::kDown, 1, 251, 3, "repeats on tick 250"},
                      ArrowCase{vk::kDown, 1, 501, 4, "and on tick 500"},
                      ArrowCase{vk::kDown, 1, 98 * 250 + 1, 100,
                                "reaches 100 after 98 x 250 ticks"},
                      ArrowCase{vk::kDown, 1, 120 * 250, 100, "never above 100"},
                      ArrowCase{vk::kDown, 100, 1, 100, "Down at 100 stays 100"},
                      ArrowCase{vk::kUp, 1, 1, 1, "Up at 1 stays 1"},
                      ArrowCase{vk::kUp, 50, 251, 48, "Up repeats like Down"}));

// Press, release, press: the second press acts at once instead of waiting out the 250-tick repeat,
// taking the divisor from 1 to 2 to 3.
TEST_F(ControlsTest, ReleasingAnArrowRearmsItAtOnce) {
    hold(vk::kDown);
    runControls(1);
    release(vk::kDown);
    runControls(1);
    hold(vk::kDown);
    runControls(1);
    EXPECT_EQ(controlState.stepDivisor, 3);
}

// --- Digits: 1..9 then 0, the last held one wins, over the arrows too ---------------------

struct DigitCase {
    std::vector<int> held;
    int16_t startDivisor;
    int16_t expected;
    const char* why;
};
void PrintTo(const DigitCase& c, std::ostream* os) { *os << c.why; }

class DigitOrder : public ControlsTest, public ::testing::WithParamInterface<DigitCase> {};

// All keys are held for one tick. Digits are tested after the arrows, '1' to '9' then '0', and
// each held digit overwrites what came before. So the last held digit in that order wins, and '0'
// gives 50.
TEST_P(DigitOrder, SetsTheDivisor) {
    const DigitCase& c = GetParam();
    controlState.stepDivisor = c.startDivisor;
    for (int key : c.held) hold(key);
    runControls(1);
    EXPECT_EQ(controlState.stepDivisor, c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DigitOrder,
    ::testing::Values(DigitCase{{'5'}, 1, 5, "a held digit sets its value"},
                      DigitCase{{'5', vk::kUp}, 5, 5, "Up sets 4, the held 5 sets 5 again"},
                      DigitCase{{'2', vk::kDown}, 2, 2, "the digit overrides Down too"},
                      DigitCase{{'0'}, 1, 50, "0 is 50"},
                      DigitCase{{'0', '9'}, 1, 50, "0 is tested last"},
                      DigitCase{{'9', '3'}, 1, 9, "9 is tested after 3"},
                      DigitCase{{0x60, 0x65}, 7, 7, "keypad digits have no effect"}));

// --- Level keys and keys without effect ---------------------------------------------------

TEST_F(ControlsTest, EscapeRequestsTheEnd) {
    // A tick with nothing held leaves quit at 0, so the 1 afterwards comes from Escape alone.
    runControls(1);
    EXPECT_EQ(controlState.quit, 0);
    hold(vk::kEscape);
    runControls(1);
    EXPECT_EQ(controlState.quit, 1);
}

TEST_F(ControlsTest, OtherKeysChangeNothing) {
    // 300 ticks with all these keys held cover the 250-tick repeat. Even so, every control value
    // keeps its starting value and the ball's z and velocities are untouched.
    for (int key : {0x20, 0x41, 0x5A, 0x70, 0x2E, 0x6A, 0x6F, 0xFF}) hold(key);
    const BallState before = ball;
    runControls(300);
    EXPECT_EQ(controlState.quit, 0);
    EXPECT_EQ(controlState.stepDivisor, 1);
    EXPECT_EQ(controlState.cameraPitch, 45.0f);
    EXPECT_EQ(controlState.showCollisionSpheres, 0);
    EXPECT_EQ(ball.z, before.z);
    EXPECT_EQ(ball.vx, before.vx);
    EXPECT_EQ(ball.vz, before.vz);
}

struct PitchCase {
    std::vector<int> held;
    float start;
    int ticks;
    float expected;
    const char* why;
};
void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.why; }

class CameraPitch : public ControlsTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(CameraPitch, StaysWithinItsLimits) {
    const PitchCase& c = GetParam();
    controlState.cameraPitch = c.start;
    for (int key : c.held) hold(key);
    runControls(c.ticks);
    EXPECT_EQ(controlState.cameraPitch, c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CameraPitch,
    ::testing::Values(
        PitchCase{{vk::kAdd}, 45.0f, 1, 44.9000015f, "0.1 off, rounded once to float32"},
        PitchCase{{vk::kAdd}, 45.0f, 460, 0.0f, "stays at 0 from about the 450th tick"},
        PitchCase{{vk::kAdd}, 0.05f, 1, 0.0f, "below 0 becomes 0"},
        PitchCase{{vk::kSubtract}, 89.95f, 1, 90.0f, "above 90 becomes 90"},
        PitchCase{{vk::kSubtract}, 90.0f, 5, 90.0f, "exactly 90 stays 90"},
        PitchCase{{vk::kAdd, vk::kSubtract}, 90.0f, 3, 90.0f, "both keys at the top"},
        // A keyboard without a keypad tilts with main-row + and -, Page Up and Page Down; two
        // keys of one direction held together still make one step a tick.
        PitchCase{{vk::kPlus}, 45.0f, 1, 44.9000015f, "main-row + as keypad +"},
        PitchCase{{vk::kPageUp}, 45.0f, 1, 44.9000015f, "Page Up as keypad +"},
        PitchCase{{vk::kMinus}, 89.95f, 1, 90.0f, "main-row - as keypad -"},
        PitchCase{{vk::kPageDown}, 89.95f, 1, 90.0f, "Page Down as keypad -"},
        PitchCase{{vk::kAdd, vk::kPlus, vk::kPageUp}, 45.0f, 1, 44.9000015f, "one step"}));

// Each tick both adds and takes off 0.1, but the float results need not cancel exactly, so after
// 100 ticks the pitch is only checked to within 1e-4 of 45.
TEST_F(ControlsTest, BothPitchKeysLeaveThePitchAlmostUnchanged) {
    hold(vk::kAdd);
    hold(vk::kSubtract);
    runControls(100);
    EXPECT_NEAR(controlState.cameraPitch, 45.0f, 1e-4f);
}

// --- Resets: Return, left click, right click ----------------------------------------------

TEST_F(ControlsTest, ReturnBeforeTheThrowSetsUpAFreshRack) {
    // The ball is still at its start spot, so Return counts as coming before the throw. The tilted
    // pin stays in play with its tilt cleared, and the sphere display is turned off.
    tiltOnePin();
    controlState.showCollisionSpheres = 1;
    hold(vk::kReturn);
    runControls(1);
    EXPECT_FALSE(tiltedPinSweptAway());
    EXPECT_EQ(pins[kTiltedPin].tiltX, 0.0f);
    EXPECT_EQ(controlState.showCollisionSpheres, 0);
}

// One float step toward the pins is enough to count as thrown. Return now sweeps the tilted pin
// out, keeps the upright pin 0 and puts the ball back at the start.
TEST_F(ControlsTest, ReturnOnceTheBallMovedBringsTheNextBall) {
    tiltOnePin();
    controlState.showCollisionSpheres = 1;
    ball.z = std::nextafter(lane::kBallStartZ, 0.0f);  // only the start spot is unthrown
    hold(vk::kReturn);
    runControls(1);
    EXPECT_TRUE(tiltedPinSweptAway());
    EXPECT_EQ(pins[0].active, flag::kOn);
    EXPECT_EQ(ball.z, lane::kBallStartZ);
    EXPECT_EQ(controlState.showCollisionSpheres, 0);
}

TEST_F(ControlsTest, LeftClickOnTheLaneThrows) {
    // A z from -20 to 20 counts as on the lane. The ball ends with vz 0.4 from a starting 0.2,
    // keeps its z, and the click flag is cleared.
    for (float z : {20.0f, 19.9f, -20.0f}) {  // -20 itself is not beyond
        ball.z = z;
        ball.vz = 0.2f;
        controlState.leftClicked = 1;
        runControls(1);
        EXPECT_EQ(ball.vz, 0.4f) << "z " << z;
        EXPECT_EQ(ball.z, z) << "no reset at z " << z;
        EXPECT_EQ(controlState.leftClicked, 0);
    }
}

TEST_F(ControlsTest, LeftClickBeyondTheLaneBringsTheNextBallWithoutThrowing) {
    tiltOnePin();
    controlState.showCollisionSpheres = 1;
    // Just past -20 is beyond the lane. The click brings the next ball at rest instead of
    // throwing, and the click is consumed.
    ball.z = std::nextafter(-20.0f, -100.0f);
    ball.vz = -0.05f;
    controlState.leftClicked = 1;
    runControls(1);
    EXPECT_TRUE(tiltedPinSweptAway());
    EXPECT_EQ(ball.z, lane::kBallStartZ);
    EXPECT_EQ(ball.vz, 0.0f) << "the click must not also throw";
    EXPECT_EQ(controlState.showCollisionSpheres, 0);
    EXPECT_EQ(controlState.leftClicked, 0);
}

TEST_F(ControlsTest, RightClickSetsUpAFreshRack) {
    tiltOnePin();
    controlState.showCollisionSpheres = 1;
    // A right click gives a fresh rack wherever the ball is, here well past the lane's end. The
    // tilted pin stays and is straightened, and the ball goes back to the start.
    ball.z = -30.0f;
    controlState.rightClicked = 1;
    runControls(1);
    EXPECT_FALSE(tiltedPinSweptAway());
    EXPECT_EQ(pins[kTiltedPin].tiltX, 0.0f);
    EXPECT_EQ(ball.z, lane::kBallStartZ);
    EXPECT_EQ(controlState.showCollisionSpheres, 0);
    EXPECT_EQ(controlState.rightClicked, 0);
}

// --- Mouse: sampled on the sample ticks, always put back at (320, 240) ---------------------

struct MouseCase {
    float startVx;
    int cursorX;
    int cursorY;
    int16_t phase;
    float expectedVx;
    const char* why;
};
void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.why; }

class MouseSteering : public ControlsTest, public ::testing::WithParamInterface<MouseCase> {};

using phase::kDropping;
using phase::kInPit;
using phase::kOnLane;

// Only the horizontal offset from 320 steers: vx gains (320 - x) x 0.15 x 0.025, so x 317 adds
// 0.01125 to 0.1, stored as 0.111250006. Only the on-lane phase steers, and no clamp is applied
// here. Whatever happened, the cursor is put back exactly once.
TEST_P(MouseSteering, ChangesVxAndPutsTheCursorBack) {
    const MouseCase& c = GetParam();
    ball.vx = c.startVx;
    ball.phase = c.phase;
    cursor.x = c.cursorX;
    cursor.y = c.cursorY;
    runControls(1);
    EXPECT_EQ(ball.vx, c.expectedVx) << c.why;
    EXPECT_EQ(cursor.x, 320);
    EXPECT_EQ(cursor.y, 240);
    EXPECT_EQ(cursor.moves, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MouseSteering,
    ::testing::Values(
        MouseCase{0.0f, 310, 240, kOnLane, 0.0375000015f, "10 px left: +10 x 0.15 x 0.025"},
        MouseCase{0.0f, 330, 240, kOnLane, -0.0375000015f, "10 px right: the same, negative"},
        MouseCase{0.1f, 317, 240, kOnLane, 0.111250006f, "rounded once, not in float steps"},
        MouseCase{0.1f, 327, 240, kOnLane, 0.0737499967f, "product not rounded on its own"},
        MouseCase{0.3f, 300, 240, kOnLane, 0.37500003f, "no clamp here: the step clamps"},
        MouseCase{0.2f, 320, 100, kOnLane, 0.2f, "vertical movement has no effect"},
        MouseCase{0.2f, 250, 240, kDropping, 0.2f, "dropping off the lane: no steering"},
        MouseCase{0.2f, 250, 240, kInPit, 0.2f, "in the pit: no steering"}));

// An unreadable cursor leaves vx alone, as if it sat at 320, but it is still moved back to (320,
// 240).
TEST_F(ControlsTest, UnreadableCursorCountsAsUnmovedAndIsStillPutBack) {
    ball.vx = 0.2f;
    cursor.x = 100;
    cursor.readable = false;
    runControls(1);
    EXPECT_EQ(ball.vx, 0.2f);
    EXPECT_EQ(cursor.moves, 1);
    EXPECT_EQ(cursor.x, 320);
}

// With divisor 5 the cursor is read only where tickCount % 5 == 0 under C++'s truncating
// remainder, so -5 samples but -6 and -4 do not. The cursor is also put back only on those ticks,
// four times over 18 ticks.
TEST_F(ControlsTest, MouseIsSampledOnlyOnTheSampleTicks) {
    controlState.stepDivisor = 5;
    std::vector<int32_t> sampled;
    for (int32_t tick = -6; tick <= 11; ++tick) {
        controlState.tickCount = tick;
        const int before = cursor.reads;
        processControls();
        if (cursor.reads != before) sampled.push_back(tick);
    }
    EXPECT_EQ(sampled, (std::vector<int32_t>{-5, 0, 5, 10}));
    EXPECT_EQ(cursor.moves, 4);
}

// Movement made after tick 0's sample goes unseen on ticks 1 to 4. Tick 5's sample reads the 10 px
// and steers by the full 0.0375 at once.
TEST_F(ControlsTest, MovementBetweenSamplesActsAtOnce) {
    controlState.stepDivisor = 5;
    controlState.tickCount = 1;
    cursor.x = 310;  // moved after the sample of tick 0
    for (int32_t tick = 1; tick <= 4; ++tick) {
        controlState.tickCount = tick;
        processControls();
    }
    EXPECT_EQ(ball.vx, 0.0f);
    controlState.tickCount = 5;
    processControls();
    EXPECT_EQ(ball.vx, 0.0375000015f);
}

// Down raises the divisor from 1 to 2 in this call, yet the cursor is still read on tick 3, which
// only the entry divisor of 1 divides.
TEST_F(ControlsTest, SampleTestUsesTheDivisorAsItWasOnEntry) {
    controlState.tickCount = 3;  // 3 % 1 == 0, 3 % 2 != 0
    hold(vk::kDown);             // raises the divisor to 2 in the same call
    processControls();
    EXPECT_EQ(cursor.reads, 1);
    EXPECT_EQ(controlState.stepDivisor, 2);
}

}  // namespace
