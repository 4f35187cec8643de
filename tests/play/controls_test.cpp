// The controls: key latches and repeats, digit order, camera limits, resets, clicks, pointer.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "play/score_sheet_view.h"
#include "sim/lane_geometry.h"
#include "tests/play/controls_test_world.h"

namespace {

// The pin the reset tests tilt; pins[0] stays untouched, so a next-ball test can check that an
// upright pin still stands.
constexpr int kTiltedPin = 3;

// A pin knocked askew, so that a next-ball reset sweeps it away and a fresh rack does not.
void tiltOnePin(World& world) { world.pins[kTiltedPin].tiltX = 10.0f; }
// A swept pin has its active flag at kOff; a fresh rack keeps it active and puts its tilt back to
// 0.
bool tiltedPinSweptAway(const World& world) { return world.pins[kTiltedPin].active == flag::kOff; }

// --- Press keys: one effect per press, however long the key is held -----------------------

TEST_F(ControlsTest, HoldingCTogglesOnceAndReleaseArmsTheNextToggle) {
    // Five ticks held toggle once; the release alone changes nothing, and only the next press
    // toggles back to 0.
    hold(vk::kLetterC);
    runControls(5);
    EXPECT_EQ(game.showCollisionSpheres, 1);
    release(vk::kLetterC);
    runControls(1);
    EXPECT_EQ(game.showCollisionSpheres, 1);
    hold(vk::kLetterC);
    runControls(3);
    EXPECT_EQ(game.showCollisionSpheres, 0);
}

TEST_F(ControlsTest, HoldingReturnResetsOnce) {
    hold(vk::kReturn);
    ball.z = 5.0f;
    runControls(1);
    EXPECT_EQ(ball.z, lane::kBallStartZ);
    // Return is still held over these ten ticks, so its latch blocks a second reset and the moved
    // ball stays at 5.
    ball.z = 5.0f;  // still held: no second reset
    runControls(10);
    EXPECT_EQ(ball.z, 5.0f);
    release(vk::kReturn);
    runControls(1);
    hold(vk::kReturn);
    runControls(1);
    EXPECT_EQ(ball.z, lane::kBallStartZ);
}

// --- Arrows: once per press, then every 250 ticks while held ------------------------------

struct ArrowCase {
    // ticksHeld counts runControls calls with the key down: the first acts, then one more step for
    // each 250 further ticks.
    int key;
    int16_t startDivisor;
    int ticksHeld;
    int16_t expected;
    const char* why;
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.why; }

class ArrowRepeat : public ControlsTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowRepeat, StepsTheDivisor) {
    const ArrowCase& c = GetParam();
    game.stepDivisor = c.startDivisor;
    hold(c.key);
    runControls(c.ticksHeld);
    EXPECT_EQ(game.stepDivisor, c.expected) << c.why;
}

// From 1, a hold of 98 x 250 + 1 ticks gives one step on the first tick plus 98 repeats, 100; Down
// then stops there and Up stops at 1.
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

// A release rearms at once: the next hold acts on its first tick, with no 250-tick wait, taking
// the divisor from 2 to 3.
TEST_F(ControlsTest, ReleasingAnArrowRearmsItAtOnce) {
    hold(vk::kDown);
    runControls(1);
    release(vk::kDown);
    runControls(1);
    hold(vk::kDown);
    runControls(1);
    EXPECT_EQ(game.stepDivisor, 3);
}

// --- Digits: 1..9 then 0, the last held one wins, over the arrows too ---------------------

struct DigitCase {
    // Keys held together in one tick; digits are tested after the arrows, 1 to 9 and then 0, so
    // the last held digit in that order sets the divisor.
    std::vector<int> held;
    int16_t startDivisor;
    int16_t expected;
    const char* why;
};
void PrintTo(const DigitCase& c, std::ostream* os) { *os << c.why; }

class DigitOrder : public ControlsTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitOrder, SetsTheDivisor) {
    const DigitCase& c = GetParam();
    game.stepDivisor = c.startDivisor;
    for (int key : c.held) hold(key);
    runControls(1);
    EXPECT_EQ(game.stepDivisor, c.expected) << c.why;
}

// With '0' and '9' both held the result is 50, as 0 is tested after 9; with '9' and '3' it is 9.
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
    // A tick with nothing held leaves quitAsked false, so only Escape sets it.
    runControls(1);
    EXPECT_FALSE(game.quitAsked);
    hold(vk::kEscape);
    runControls(1);
    EXPECT_TRUE(game.quitAsked);
}

// A game of frames under way asks before Escape ends it: a press arms (the sheet asks), a second
// press ends, a click in between plays on and asks again at the next press. A held Escape acts
// once; a finished game ends at once, as free play does.
TEST_F(ControlsTest, EscapeInAGameOfFramesAsksFirst) {
    // Fifty ticks of a held Escape only arm the quit: quitAsked stays false while the sheet shows
    // the confirm keys.
    game = startGame(1, {"Ann"});
    runControls(1);
    hold(vk::kEscape);
    runControls(50);
    EXPECT_TRUE(game.quitArmed);
    EXPECT_FALSE(game.quitAsked) << "a held Escape acted twice";
    EXPECT_EQ(scoreSheetViewOf(game).keys, SheetKeys::ConfirmQuit);
    release(vk::kEscape);
    // The click disarms, so the next press arms again instead of ending; the game ends only at the
    // press after that.
    click(MouseButton::Left);
    runControls(1);
    EXPECT_FALSE(game.quitArmed) << "a click plays on";
    hold(vk::kEscape);
    runControls(1);
    release(vk::kEscape);
    runControls(1);
    EXPECT_FALSE(game.quitAsked);
    hold(vk::kEscape);
    runControls(1);
    EXPECT_TRUE(game.quitAsked);

    // Twenty balls complete the tenth frame; Escape is released first so the next hold counts as a
    // new press, and that press ends at once.
    Game over = startGame(1, {"Ann"});
    over.frames.bowlers[0].ballCount = 20;  // twenty gutter balls: the tenth frame is complete
    game = over;
    release(vk::kEscape);
    runControls(1);
    EXPECT_FALSE(game.quitAsked);
    hold(vk::kEscape);
    runControls(1);
    EXPECT_TRUE(game.quitAsked) << "a finished game asks nothing";
}

TEST_F(ControlsTest, OtherKeysChangeNothing) {
    // Held for 300 ticks, longer than one arrow repeat; every field the controls touch must keep
    // its starting value.
    for (int key : {0x20, 0x41, 0x5A, 0x70, 0x2E, 0x6A, 0x6F, 0xFF}) hold(key);
    const BallState before = ball;
    runControls(300);
    EXPECT_FALSE(game.quitAsked);
    EXPECT_EQ(game.stepDivisor, 1);
    EXPECT_EQ(game.cameraPitch, 45.0f);
    EXPECT_EQ(game.showCollisionSpheres, 0);
    EXPECT_EQ(ball.z, before.z);
    EXPECT_EQ(ball.vx, before.vx);
    EXPECT_EQ(ball.vz, before.vz);
}

// kAdd lowers the pitch by 0.1 a tick and kSubtract raises it, clamped to the range 0 to 90.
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
    game.cameraPitch = c.start;
    for (int key : c.held) hold(key);
    runControls(c.ticks);
    EXPECT_EQ(game.cameraPitch, c.expected) << c.why;
}

// 45 - 0.1 stored as float is 44.9000015; at 0.1 a tick from 45, 0 is reached near the 450th tick
// and held there.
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

// Each tick lowers and raises the pitch by 0.1; float rounding can leave a small drift over 100
// ticks, so the check allows 1e-4.
TEST_F(ControlsTest, BothPitchKeysLeaveThePitchAlmostUnchanged) {
    hold(vk::kAdd);
    hold(vk::kSubtract);
    runControls(100);
    EXPECT_NEAR(game.cameraPitch, 45.0f, 1e-4f);
}

// --- Resets: Return, left click, right click ----------------------------------------------

TEST_F(ControlsTest, ReturnBeforeTheThrowSetsUpAFreshRack) {
    // Before the throw, with the ball on its start spot, Return sets up a fresh rack: the tilted
    // pin stays active with its tilt at 0, and the sphere view goes off.
    tiltOnePin(game.world);
    game.showCollisionSpheres = 1;
    hold(vk::kReturn);
    runControls(1);
    EXPECT_FALSE(tiltedPinSweptAway(game.world));
    EXPECT_EQ(pins[kTiltedPin].tiltX, 0.0f);
    EXPECT_EQ(game.showCollisionSpheres, 0);
}

TEST_F(ControlsTest, ReturnOnceTheBallMovedBringsTheNextBall) {
    tiltOnePin(game.world);
    game.showCollisionSpheres = 1;
    // One float step from the start spot towards 0, the smallest movement that counts as thrown.
    ball.z = std::nextafter(lane::kBallStartZ, 0.0f);  // only the start spot is unthrown
    hold(vk::kReturn);
    runControls(1);
    EXPECT_TRUE(tiltedPinSweptAway(game.world));
    EXPECT_EQ(pins[0].active, flag::kOn);
    EXPECT_EQ(ball.z, lane::kBallStartZ);
    EXPECT_EQ(game.showCollisionSpheres, 0);
}

TEST_F(ControlsTest, LeftClickOnTheLaneThrows) {
    // 20, 19.9 and -20 all count as on the lane: a click takes vz from 0.2 to 0.4 and leaves z
    // where it was.
    for (float z : {20.0f, 19.9f, -20.0f}) {  // -20 itself is not beyond
        ball.z = z;
        ball.vz = 0.2f;
        click(MouseButton::Left);
        runControls(1);
        EXPECT_EQ(ball.vz, 0.4f) << "z " << z;
        EXPECT_EQ(ball.z, z) << "no reset at z " << z;
        // After the tick, take() must find the click already consumed by runControls.
        EXPECT_FALSE(mailbox.take().leftClick) << "a click is taken once";
    }
}

TEST_F(ControlsTest, LeftClickBeyondTheLaneBringsTheNextBallWithoutThrowing) {
    tiltOnePin(game.world);
    game.showCollisionSpheres = 1;
    // One float step below -20, the first z beyond the lane, where a click brings the next ball
    // and leaves vz at 0 instead of throwing.
    ball.z = std::nextafter(-20.0f, -100.0f);
    ball.vz = -0.05f;
    click(MouseButton::Left);
    runControls(1);
    EXPECT_TRUE(tiltedPinSweptAway(game.world));
    EXPECT_EQ(ball.z, lane::kBallStartZ);
    EXPECT_EQ(ball.vz, 0.0f) << "the click must not also throw";
    EXPECT_EQ(game.showCollisionSpheres, 0);
    EXPECT_FALSE(mailbox.take().leftClick) << "a click is taken once";
}

TEST_F(ControlsTest, RightClickSetsUpAFreshRack) {
    tiltOnePin(game.world);
    game.showCollisionSpheres = 1;
    // A right click resets wherever the ball is; even at -30, beyond the lane, the pins get a
    // fresh rack rather than a sweep.
    ball.z = -30.0f;
    click(MouseButton::Right);
    runControls(1);
    EXPECT_FALSE(tiltedPinSweptAway(game.world));
    EXPECT_EQ(pins[kTiltedPin].tiltX, 0.0f);
    EXPECT_EQ(ball.z, lane::kBallStartZ);
    EXPECT_EQ(game.showCollisionSpheres, 0);
    EXPECT_FALSE(mailbox.take().rightClick) << "a click is taken once";
}

// --- Pointer: read on the ticks that run a step, put back home by each reading -------------

struct PointerCase {
    // The home point is (320, 240): on the lane, vx changes by (320 - pointerX) x 0.15 x 0.025,
    // and pointerY plays no part.
    float startVx;
    int32_t pointerX;
    int32_t pointerY;
    int16_t phase;
    float expectedVx;
    const char* why;
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.why; }

class PointerSteering : public ControlsTest, public ::testing::WithParamInterface<PointerCase> {};

using phase::kDropping;
using phase::kInPit;
using phase::kOnLane;

TEST_P(PointerSteering, ChangesVxByTheReading) {
    const PointerCase& c = GetParam();
    ball.vx = c.startVx;
    ball.phase = c.phase;
    movePointerTo(c.pointerX, c.pointerY);
    runControls(1);
    EXPECT_EQ(ball.vx, c.expectedVx) << c.why;
    EXPECT_EQ(pointerReads, 1);
}

// 317 with vx 0.1 gives 0.1 + 3 x 0.00375 = 0.11125, rounded once; 327 gives 0.1 - 0.02625 =
// 0.07375; INT32_MIN makes the difference wrap in 32 bits, so the result is large and negative.
INSTANTIATE_TEST_SUITE_P(
    Table, PointerSteering,
    ::testing::Values(
        PointerCase{0.0f, 310, 240, kOnLane, 0.0375000015f, "10 px left: +10 x 0.15 x 0.025"},
        PointerCase{0.0f, 330, 240, kOnLane, -0.0375000015f, "10 px right: the same, negative"},
        PointerCase{0.1f, 317, 240, kOnLane, 0.111250006f, "rounded once, not in float steps"},
        PointerCase{0.1f, 327, 240, kOnLane, 0.0737499967f, "product not rounded on its own"},
        PointerCase{0.3f, 300, 240, kOnLane, 0.37500003f, "no clamp here: the step clamps"},
        PointerCase{0.2f, 320, 100, kOnLane, 0.2f, "vertical movement has no effect"},
        PointerCase{0.2f, 250, 240, kDropping, 0.2f, "dropping off the lane: no steering"},
        PointerCase{0.2f, 250, 240, kInPit, 0.2f, "in the pit: no steering"},
        PointerCase{0.0f, INT32_MIN, 240, kOnLane, -8053063.0f,
                    "a far-off reading wraps like the 32-bit difference, never overflows"}));

TEST_F(ControlsTest, APointerNotReadCountsAsUnmoved) {
    ball.vx = 0.2f;
    // A default TickInput has pointerRead false; pointerX is set to show that a value present but
    // unread is ignored.
    TickInput input;  // pointerRead false, whatever it holds
    input.pointerX = 100;
    processControls(game, input);
    EXPECT_EQ(ball.vx, 0.2f);
}

// With divisor 5 the pointer is read only where tickCount % 5 == 0, negative ticks included: -5,
// 0, 5 and 10 in the range -6 to 11.
TEST_F(ControlsTest, ThePointerIsReadOnlyOnTheStepTicks) {
    game.stepDivisor = 5;
    std::vector<int32_t> read;
    for (int32_t tick = -6; tick <= 11; ++tick) {
        game.tickCount = tick;
        const int before = pointerReads;
        runControls(1);
        if (pointerReads != before) read.push_back(tick);
    }
    EXPECT_EQ(read, (std::vector<int32_t>{-5, 0, 5, 10}));
}

TEST_F(ControlsTest, MovementBetweenReadingsActsAtTheNext) {
    game.stepDivisor = 5;
    // Ticks 1 to 4 take no reading, so vx stays 0 until tick 5 reads the 10 px offset and adds
    // 0.0375.
    movePointerTo(310, 240);  // moved after the reading of tick 0
    for (int32_t tick = 1; tick <= 4; ++tick) {
        game.tickCount = tick;
        runControls(1);
    }
    EXPECT_EQ(ball.vx, 0.0f);
    game.tickCount = 5;
    runControls(1);
    EXPECT_EQ(ball.vx, 0.0375000015f);
}

TEST_F(ControlsTest, TheReadingUsesTheDivisorAsItWasOnEntry) {
    // The read decision uses the divisor of 1 from the tick's start; Down raises it to 2 only
    // later in the same tick, so tick 3 still reads.
    game.tickCount = 3;  // 3 % 1 == 0, 3 % 2 != 0
    hold(vk::kDown);     // raises the divisor to 2 in the same tick
    movePointerTo(310, 240);
    runControls(1);
    EXPECT_EQ(pointerReads, 1);
    EXPECT_EQ(ball.vx, 0.0375000015f);
    EXPECT_EQ(game.stepDivisor, 2);
}

// Only the value C toggles to shows the spheres; any other, whatever put it there, does not.
TEST(SphereView, ShowsOnlyAtOne) {
    Game game = startGame(1);
    // Only 1 shows the spheres; 0, 2, -1 and 256 do not.
    for (const int16_t value : {0, 2, -1, 256, 1}) {
        game.showCollisionSpheres = value;
        EXPECT_EQ(showsCollisionSpheres(game), value == 1) << value;
    }
}

// --- The mailbox: what the window posts reaches the tick once ------------------------------

TEST_F(ControlsTest, AKeyTappedBetweenTwoTicksCountsOnce) {
    // A press and release posted between two ticks still reach the next tick as one press; the
    // tick after, with no key, rearms C so the next hold toggles back.
    hold(vk::kLetterC);
    release(vk::kLetterC);
    runControls(1);
    EXPECT_EQ(game.showCollisionSpheres, 1);
    runControls(1);
    hold(vk::kLetterC);
    runControls(1);
    EXPECT_EQ(game.showCollisionSpheres, 0) << "released, then pressed again: a second toggle";
}

TEST_F(ControlsTest, AButtonHeldDownClicksOnce) {
    // Two downs without an up make one click; an up and a new down post another, and clearButtons
    // forgets the held button so the next down clicks again.
    mailbox.buttonChanged(MouseButton::Left, true);
    mailbox.buttonChanged(MouseButton::Left, true);  // a repeat of the same press
    EXPECT_TRUE(mailbox.take().leftClick);
    EXPECT_FALSE(mailbox.take().leftClick);
    mailbox.buttonChanged(MouseButton::Left, false);
    mailbox.buttonChanged(MouseButton::Left, true);
    EXPECT_TRUE(mailbox.take().leftClick);
    mailbox.clearButtons();
    mailbox.buttonChanged(MouseButton::Left, true);
    EXPECT_TRUE(mailbox.take().leftClick) << "a new window forgets the button held";
}

}  // namespace
