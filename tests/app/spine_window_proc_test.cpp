// The window procedure's message table: messages in, what the tick then takes and the active
// flag out.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "app/gl_window.h"
#include "app/window_proc.h"
#include "platform/window_messages.h"
#include "play/controls.h"
#include "play/game.h"
#include "play/input_mailbox.h"

namespace {

// What the window procedure's messages leave for the next tick: two keys, the two clicks,
// and the active flag.
struct Seen {
    // Compared all at once, so each table's {esc, C, left, right, active} tuple follows this field
    // order, with 1 and 0 standing for true and false.
    bool escape;
    bool letterC;
    bool leftClick;
    bool rightClick;
    uint8_t active;
    bool operator==(const Seen& o) const {
        return escape == o.escape && letterC == o.letterC && leftClick == o.leftClick &&
               rightClick == o.rightClick && active == o.active;
    }
};
// active is a uint8_t; the unary plus prints it as a number instead of as a character.
std::ostream& operator<<(std::ostream& os, const Seen& r) {
    return os << "{esc " << r.escape << ", C " << r.letterC << ", clicks " << r.leftClick << "/"
              << r.rightClick << ", active " << +r.active << "}";
}

// A message code and its wParam; send always gives the procedure an lParam of 0.
struct Message {
    uint32_t message;
    uintptr_t wParam;
};

// A window with its mailbox, fed messages as the platform would.
struct Window {
    InputMailbox mailbox;
    GlWindow glWindow;
    Window() { glWindow.input = &mailbox; }
    // Calls the procedure with a null window handle; its return value is the procedure's answer,
    // which every table case expects to be 0.
    intptr_t send(const Message& m) {
        return handleWindowMessage(glWindow, nullptr, m.message, m.wParam, 0);
    }
    // Empties the mailbox as a tick would and keeps only Escape and C from the held keys, the two
    // clicks, and the window's active flag, which taking does not change.
    Seen take() {
        const TickInput input = mailbox.take();
        return {(input.heldKeys & controlKeyBit(vk::kEscape)) != 0,
                (input.heldKeys & controlKeyBit(vk::kLetterC)) != 0, input.leftClick,
                input.rightClick, glWindow.active};
    }
};

// Nothing held, nothing clicked, window active: what a new window leaves for the tick when a
// message posts nothing.
constexpr Seen kIdle{false, false, false, false, 1};

// The before messages build up state; unless untaken is set, a take empties the mailbox first, so
// after shows only what the message under test leaves.
struct MessageCase {
    const char* why;
    std::vector<Message> before;  // sent, then taken by a tick, unless `untaken`
    Message message;
    Seen after;  // what the next tick takes
    bool untaken = false;
};
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.why; }

class WindowProcTable : public ::testing::TestWithParam<MessageCase> {};

// A new Window per case keeps held keys, clicks and the active flag from carrying over between
// cases.
TEST_P(WindowProcTable, PostsAndAnswers) {
    const MessageCase& c = GetParam();
    Window window;
    for (const Message& m : c.before) window.send(m);
    if (!c.untaken) window.take();
    EXPECT_EQ(window.send(c.message), 0);
    EXPECT_EQ(window.take(), c.after);
}

constexpr uintptr_t kEsc = vk::kEscape;
constexpr uintptr_t kC = vk::kLetterC;

// A held key stays held across takes until its key up; a down and up with no take between still
// shows it once, and a SysKeyUp for C leaves C held because it is not posted.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowProcTable,
    ::testing::Values(
        MessageCase{"key down posts the key", {}, {msg::kKeyDown, kEsc}, {1, 0, 0, 0, 1}},
        MessageCase{"auto-repeat leaves it held",
                    {{msg::kKeyDown, kEsc}},
                    {msg::kKeyDown, kEsc},
                    {1, 0, 0, 0, 1}},
        MessageCase{"key up lets go of that key only",
                    {{msg::kKeyDown, kEsc}, {msg::kKeyDown, kC}},
                    {msg::kKeyUp, kC},
                    {1, 0, 0, 0, 1}},
        MessageCase{"a key let go before the tick still counts once",
                    {{msg::kKeyDown, kC}},
                    {msg::kKeyUp, kC},
                    {0, 1, 0, 0, 1},
                    true},
        MessageCase{"Alt+key down is not posted", {}, {msg::kSysKeyDown, kEsc}, kIdle},
        MessageCase{"Alt+key up is not posted either",
                    {{msg::kKeyDown, kC}},
                    {msg::kSysKeyUp, kC},
                    {0, 1, 0, 0, 1}},
        MessageCase{"a code past the table is ignored", {}, {msg::kKeyDown, kEsc + 256}, kIdle}));

// A click is posted only when a press arrives while the button is up, so a second down while held
// adds none, and a release does not cancel a click not yet taken.
INSTANTIATE_TEST_SUITE_P(
    Buttons, WindowProcTable,
    ::testing::Values(
        MessageCase{"left press: one click", {}, {msg::kLButtonDown, 1}, {0, 0, 1, 0, 1}},
        MessageCase{"left down again while held (click taken): no new click",
                    {{msg::kLButtonDown, 1}},
                    {msg::kLButtonDown, 1},
                    kIdle},
        MessageCase{"left release keeps a click not yet taken",
                    {{msg::kLButtonDown, 1}},
                    {msg::kLButtonUp, 0},
                    {0, 0, 1, 0, 1},
                    true},
        MessageCase{"right press: one click", {}, {msg::kRButtonDown, 2}, {0, 0, 0, 1, 1}},
        MessageCase{"right down again while held: no new click",
                    {{msg::kRButtonDown, 2}},
                    {msg::kRButtonDown, 2},
                    kIdle},
        MessageCase{"pressed again after a release: a new click",
                    {{msg::kRButtonDown, 2}, {msg::kRButtonUp, 0}},
                    {msg::kRButtonDown, 2},
                    {0, 0, 0, 1, 1}}));

// Only the minimised cases drop active to 0; losing the focus alone keeps it at 1, and the two
// system commands return 0 and leave nothing for the tick.
INSTANTIATE_TEST_SUITE_P(
    Activation, WindowProcTable,
    ::testing::Values(
        MessageCase{"minimised: not active", {}, {msg::kActivate, 0x00010000}, {0, 0, 0, 0, 0}},
        MessageCase{"activated while minimised: still not active",
                    {},
                    {msg::kActivate, 0x00010001},
                    {0, 0, 0, 0, 0}},
        MessageCase{"restored: active", {{msg::kActivate, 0x00010000}}, {msg::kActivate, 1}, kIdle},
        MessageCase{"another window took the focus: still active", {}, {msg::kActivate, 0}, kIdle},
        MessageCase{"screen saver command swallowed", {}, {msg::kSysCommand, kScScreenSave}, kIdle},
        MessageCase{
            "monitor power command swallowed", {}, {msg::kSysCommand, kScMonitorPower}, kIdle}));

// Drains the pending messages first so the quit read next can only have come from this close, and
// exactly one quit with wParam 0 must follow it.
TEST(WindowProcClose, PostsTheQuitMessageWithCodeZero) {
    WindowMessage drained;
    while (peekMessage(drained)) {
    }
    Window window;
    EXPECT_EQ(window.send({msg::kClose, 0}), 0);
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
    bool (*seen)(const Game& game);  // whether the tick acted on it
};

class KeyTaps : public ::testing::TestWithParam<TapCase> {};

// Both messages arrive before any take, so the first processControls must act on the key, and a
// second take must show nothing that acts again.
TEST_P(KeyTaps, ATapBetweenTwoTicksActsOnceOnTheNextTick) {
    const TapCase& c = GetParam();
    Window window;
    window.send({msg::kKeyDown, static_cast<uintptr_t>(c.virtualKey)});
    window.send({msg::kKeyUp, static_cast<uintptr_t>(c.virtualKey)});
    Game game = startGame(1);
    processControls(game, window.mailbox.take());
    EXPECT_TRUE(c.seen(game)) << c.why;
    // A fresh game means c.seen reads only what the second take caused, not what the first one
    // left.
    game = startGame(1);
    processControls(game, window.mailbox.take());
    EXPECT_FALSE(c.seen(game)) << c.why << ": seen by a second tick";
}

INSTANTIATE_TEST_SUITE_P(
    Taps, KeyTaps,
    ::testing::Values(TapCase{"Escape ends the game", vk::kEscape,
                              [](const Game& g) { return g.quitAsked; }},
                      TapCase{"C shows the spheres", vk::kLetterC,
                              [](const Game& g) { return g.showCollisionSpheres != 0; }},
                      TapCase{"digit 5 sets the divisor", vk::kDigit0 + 5,
                              [](const Game& g) { return g.stepDivisor == 5; }}));

}  // namespace

namespace {

// Where the hidden pointer rests: (320, 240) whenever the client area holds that point.
TEST(PointerRest, IsTheFixedPointOrTheCentreOfASmallWindow) {
    struct Case {
        int width, height, x, y;
    };
    // (320, 240) is kept only while the width is over 320 and the height over 240, so 321 x 241 is
    // the smallest; otherwise each coordinate is half the size, rounded down, giving (160, 240)
    // for 320 x 480 and (0, 0) for 1 x 1.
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
