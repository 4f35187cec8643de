// The window procedure's message table: a message in, the recorded state and result out.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "app/gl_window.h"
#include "app/window_proc.h"
#include "platform/window_messages.h"
#include "play/control_state.h"
#include "play/controls.h"

namespace {

// What the window procedure writes: two keys, the four button fields, the active flag.
struct Recorded {
    uint8_t escape;
    uint8_t letterC;
    uint8_t leftDown;
    uint8_t leftClicked;
    uint8_t rightDown;
    uint8_t rightClicked;
    uint8_t active;
    bool operator==(const Recorded& o) const {
        return escape == o.escape && letterC == o.letterC && leftDown == o.leftDown &&
               leftClicked == o.leftClicked && rightDown == o.rightDown &&
               rightClicked == o.rightClicked && active == o.active;
    }
};
std::ostream& operator<<(std::ostream& os, const Recorded& r) {
    return os << "{esc " << +r.escape << ", C " << +r.letterC << ", left " << +r.leftDown << "/"
              << +r.leftClicked << ", right " << +r.rightDown << "/" << +r.rightClicked
              << ", active " << +r.active << "}";
}

void setRecorded(const Recorded& r) {
    for (auto& key : controlState.keys) key = 0;
    controlState.keys[vk::kEscape] = r.escape;
    controlState.keys[vk::kLetterC] = r.letterC;
    controlState.leftButtonDown = r.leftDown;
    controlState.leftClicked = r.leftClicked;
    controlState.rightButtonDown = r.rightDown;
    controlState.rightClicked = r.rightClicked;
    glWindow.active = r.active;
}

Recorded recorded() {
    return {controlState.keys[vk::kEscape],
            controlState.keys[vk::kLetterC],
            controlState.leftButtonDown,
            controlState.leftClicked,
            controlState.rightButtonDown,
            controlState.rightClicked,
            glWindow.active};
}

constexpr Recorded kIdle{0, 0, 0, 0, 0, 0, 1};

struct MessageCase {
    const char* why;
    Recorded before;
    uint32_t message;
    uintptr_t wParam;
    Recorded after;
};
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.why; }

class WindowProcTable : public ::testing::TestWithParam<MessageCase> {};

TEST_P(WindowProcTable, RecordsAndAnswers) {
    const MessageCase& c = GetParam();
    setRecorded(c.before);
    EXPECT_EQ(windowProc(nullptr, c.message, c.wParam, 0), 0);
    EXPECT_EQ(recorded(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowProcTable,
    ::testing::Values(
        MessageCase{
            "key down records the key", kIdle, msg::kKeyDown, vk::kEscape, {1, 0, 0, 0, 0, 0, 1}},
        MessageCase{"auto-repeat leaves it held",
                    {1, 0, 0, 0, 0, 0, 1},
                    msg::kKeyDown,
                    vk::kEscape,
                    {1, 0, 0, 0, 0, 0, 1}},
        MessageCase{"key up clears only that key",
                    {1, 1, 0, 0, 0, 0, 1},
                    msg::kKeyUp,
                    vk::kLetterC,
                    {1, 0, 0, 0, 0, 0, 1}},
        MessageCase{"Alt+key down is not recorded", kIdle, msg::kSysKeyDown, vk::kEscape, kIdle},
        MessageCase{"Alt+key up is not recorded either",
                    {0, 1, 0, 0, 0, 0, 1},
                    msg::kSysKeyUp,
                    vk::kLetterC,
                    {0, 1, 0, 0, 0, 0, 1}},
        MessageCase{"a code past the table is ignored", kIdle, msg::kKeyDown, 0x1B + 256, kIdle}));

INSTANTIATE_TEST_SUITE_P(
    Buttons, WindowProcTable,
    ::testing::Values(
        MessageCase{
            "left press: held and one click", kIdle, msg::kLButtonDown, 1, {0, 0, 1, 1, 0, 0, 1}},
        MessageCase{"left down again while held (click consumed): no new click",
                    {0, 0, 1, 0, 0, 0, 1},
                    msg::kLButtonDown,
                    1,
                    {0, 0, 1, 0, 0, 0, 1}},
        MessageCase{"left release keeps an unconsumed click",
                    {0, 0, 1, 1, 0, 0, 1},
                    msg::kLButtonUp,
                    0,
                    {0, 0, 0, 1, 0, 0, 1}},
        MessageCase{
            "right press: held and one click", kIdle, msg::kRButtonDown, 2, {0, 0, 0, 0, 1, 1, 1}},
        MessageCase{"right down again while held: no new click",
                    {0, 0, 0, 0, 1, 0, 1},
                    msg::kRButtonDown,
                    2,
                    {0, 0, 0, 0, 1, 0, 1}},
        MessageCase{
            "right release", {0, 0, 0, 0, 1, 0, 1}, msg::kRButtonUp, 0, {0, 0, 0, 0, 0, 0, 1}}));

INSTANTIATE_TEST_SUITE_P(
    Activation, WindowProcTable,
    ::testing::Values(
        MessageCase{
            "minimised: not active", kIdle, msg::kActivate, 0x00010000, {0, 0, 0, 0, 0, 0, 0}},
        MessageCase{"activated while minimised: still not active",
                    kIdle,
                    msg::kActivate,
                    0x00010001,
                    {0, 0, 0, 0, 0, 0, 0}},
        MessageCase{"restored: active", {0, 0, 0, 0, 0, 0, 0}, msg::kActivate, 1, kIdle},
        MessageCase{"another window took the focus: still active", kIdle, msg::kActivate, 0, kIdle},
        MessageCase{"screen saver command swallowed", kIdle, msg::kSysCommand, kScScreenSave,
                    kIdle},
        MessageCase{"monitor power command swallowed", kIdle, msg::kSysCommand, kScMonitorPower,
                    kIdle}));

TEST(WindowProcClose, PostsTheQuitMessageWithCodeZero) {
    WindowMessage drained;
    while (peekMessage(drained)) {
    }
    EXPECT_EQ(windowProc(nullptr, msg::kClose, 0, 0), 0);
    WindowMessage quit;
    ASSERT_TRUE(peekMessage(quit));
    EXPECT_EQ(quit.message, msg::kQuit);
    EXPECT_EQ(quit.wParam, 0u);
    EXPECT_FALSE(peekMessage(quit)) << "one close, one quit message";
}

// A key pressed and released between two ticks (a tap, or a slow frame that let both
// messages queue up) is still seen down by the next tick, and only by that one.
struct TapCase {
    const char* why;
    int virtualKey;
    bool (*seen)();  // whether the tick acted on it
};

class KeyTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(KeyTaps, ATapBetweenTwoTicksActsOnceOnTheNextTick) {
    const TapCase& c = GetParam();
    controlState.quit = 0;
    controlState.showCollisionSpheres = 0;
    controlState.sphereKeyLatch = 0;
    controlState.stepDivisor = 1;
    for (auto& key : controlState.keys) key = 0;
    for (auto& pressed : controlState.keyWentDown) pressed = 0;
    windowProc(nullptr, msg::kKeyDown, static_cast<uintptr_t>(c.virtualKey), 0);
    windowProc(nullptr, msg::kKeyUp, static_cast<uintptr_t>(c.virtualKey), 0);
    processControls();
    EXPECT_TRUE(c.seen()) << c.why;
    controlState.quit = 0;
    controlState.showCollisionSpheres = 0;
    controlState.stepDivisor = 1;
    processControls();
    EXPECT_FALSE(c.seen()) << c.why << ": seen by a second tick";
}

INSTANTIATE_TEST_SUITE_P(
    Taps, KeyTaps,
    ::testing::Values(TapCase{"Escape ends the game", vk::kEscape,
                              [] { return controlState.quit != 0; }},
                      TapCase{"C shows the spheres", vk::kLetterC,
                              [] { return controlState.showCollisionSpheres != 0; }},
                      TapCase{"digit 5 sets the divisor", vk::kDigit0 + 5,
                              [] { return controlState.stepDivisor == 5; }}));

}  // namespace

namespace {

// Where the hidden pointer rests: (320, 240) whenever the client area holds that point.
TEST(PointerRest, IsTheFixedPointOrTheCentreOfASmallWindow) {
    struct Case {
        int width, height, x, y;
    };
    const Case cases[] = {
        {1024, 768, 320, 240},  // windowed or fullscreen: the game's own point
        {640, 480, 320, 240},   // its centre happens to be the same
        {321, 241, 320, 240},   // the smallest that still holds it
        {320, 480, 160, 240},   // too narrow: the centre
        {800, 240, 400, 120},   // too low: the centre
        {1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const PointerRest rest = pointerRest(c.width, c.height);
        EXPECT_EQ(rest.x, c.x) << c.width << " x " << c.height;
        EXPECT_EQ(rest.y, c.y) << c.width << " x " << c.height;
    }
}

}  // namespace
