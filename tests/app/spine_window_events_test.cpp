// The window's events: events in, what the tick then takes and the active flag out.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "app/gl_window.h"
#include "app/window_events.h"
#include "platform/events.h"
#include "play/controls.h"
#include "play/game.h"
#include "play/input_mailbox.h"

namespace {

// What the window's events leave for the next tick: two keys, the two clicks,
// and the active flag.
struct Seen {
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
std::ostream& operator<<(std::ostream& os, const Seen& r) {
    return os << "{esc " << r.escape << ", C " << r.letterC << ", clicks " << r.leftClick << "/"
              << r.rightClick << ", active " << +r.active << "}";
}

PlatformEvent keyEvent(int virtualKey, bool down, bool system = false) {
    PlatformEvent e;
    e.type = PlatformEventType::Key;
    e.key = {virtualKey, down, system};
    return e;
}
PlatformEvent buttonEvent(PointerButton button, bool down) {
    PlatformEvent e;
    e.type = PlatformEventType::Button;
    e.button = {button, down, 10, 20};
    return e;
}
PlatformEvent focusEvent(bool focused, bool minimised) {
    PlatformEvent e;
    e.type = PlatformEventType::Focus;
    e.focus = {focused, minimised};
    return e;
}
PlatformEvent motionEvent() {
    PlatformEvent e;
    e.type = PlatformEventType::PointerMotion;
    e.motion = {5, -5};
    return e;
}

// A window with its mailbox, fed events as the platform would.
struct Window {
    InputMailbox mailbox;
    GlWindow glWindow;
    Window() { glWindow.input = &mailbox; }
    void send(const PlatformEvent& e) { handleWindowEvent(glWindow, e); }
    Seen take() {
        const TickInput input = mailbox.take();
        return {(input.heldKeys & controlKeyBit(vk::kEscape)) != 0,
                (input.heldKeys & controlKeyBit(vk::kLetterC)) != 0, input.leftClick,
                input.rightClick, glWindow.active};
    }
};

constexpr Seen kIdle{false, false, false, false, 1};

struct EventCase {
    const char* why;
    std::vector<PlatformEvent> before;  // sent, then taken by a tick, unless `untaken`
    PlatformEvent event;
    Seen after;  // what the next tick takes
    bool untaken = false;
};
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.why; }

class WindowEventTable : public ::testing::TestWithParam<EventCase> {};

TEST_P(WindowEventTable, PostsWhatTheNextTickTakes) {
    const EventCase& c = GetParam();
    Window window;
    for (const PlatformEvent& e : c.before) window.send(e);
    if (!c.untaken) window.take();
    window.send(c.event);
    EXPECT_EQ(window.take(), c.after);
}

constexpr int kEsc = vk::kEscape;
constexpr int kC = vk::kLetterC;
constexpr PointerButton kLeft = PointerButton::Left;
constexpr PointerButton kRight = PointerButton::Right;

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowEventTable,
    ::testing::Values(
        EventCase{"key down posts the key", {}, keyEvent(kEsc, true), {1, 0, 0, 0, 1}},
        EventCase{"auto-repeat leaves it held",
                  {keyEvent(kEsc, true)},
                  keyEvent(kEsc, true),
                  {1, 0, 0, 0, 1}},
        EventCase{"key up lets go of that key only",
                  {keyEvent(kEsc, true), keyEvent(kC, true)},
                  keyEvent(kC, false),
                  {1, 0, 0, 0, 1}},
        EventCase{"a key let go before the tick still counts once",
                  {keyEvent(kC, true)},
                  keyEvent(kC, false),
                  {0, 1, 0, 0, 1},
                  true},
        EventCase{"Alt+key down is not posted", {}, keyEvent(kEsc, true, true), kIdle},
        EventCase{"Alt+key up is not posted either",
                  {keyEvent(kC, true)},
                  keyEvent(kC, false, true),
                  {0, 1, 0, 0, 1}},
        EventCase{"a code past the table is ignored", {}, keyEvent(kEsc + 256, true), kIdle}));

INSTANTIATE_TEST_SUITE_P(
    Buttons, WindowEventTable,
    ::testing::Values(
        EventCase{"left press: one click", {}, buttonEvent(kLeft, true), {0, 0, 1, 0, 1}},
        EventCase{"left down again while held (click taken): no new click",
                  {buttonEvent(kLeft, true)},
                  buttonEvent(kLeft, true),
                  kIdle},
        EventCase{"left release keeps a click not yet taken",
                  {buttonEvent(kLeft, true)},
                  buttonEvent(kLeft, false),
                  {0, 0, 1, 0, 1},
                  true},
        EventCase{"right press: one click", {}, buttonEvent(kRight, true), {0, 0, 0, 1, 1}},
        EventCase{"right down again while held: no new click",
                  {buttonEvent(kRight, true)},
                  buttonEvent(kRight, true),
                  kIdle},
        EventCase{"pressed again after a release: a new click",
                  {buttonEvent(kRight, true), buttonEvent(kRight, false)},
                  buttonEvent(kRight, true),
                  {0, 0, 0, 1, 1}},
        EventCase{"pointer motion is no click", {}, motionEvent(), kIdle}));

INSTANTIATE_TEST_SUITE_P(
    Focus, WindowEventTable,
    ::testing::Values(
        EventCase{"minimised: not active", {}, focusEvent(false, true), {0, 0, 0, 0, 0}},
        EventCase{"focused while minimised: still not active",
                  {},
                  focusEvent(true, true),
                  {0, 0, 0, 0, 0}},
        EventCase{"restored: active", {focusEvent(false, true)}, focusEvent(true, false), kIdle},
        EventCase{"another window took the focus: still active",
                  {},
                  focusEvent(false, false),
                  kIdle}));

// Closing the window, by its close box or by another program destroying it, posts the quit
// with code 0, taken once.
TEST(WindowEventClose, PostsTheQuitWithCodeZeroOnce) {
    for (const bool windowGone : {false, true}) {
        PlatformEvent drained;
        while (pollEvent(drained)) {
        }
        Window window;
        PlatformEvent close;
        close.type = PlatformEventType::Close;
        close.close.windowGone = windowGone;
        window.send(close);
        PlatformEvent quit;
        ASSERT_TRUE(pollEvent(quit)) << "gone " << windowGone;
        EXPECT_EQ(quit.type, PlatformEventType::Quit);
        EXPECT_EQ(quit.quit.exitCode, 0);
        EXPECT_FALSE(pollEvent(quit)) << "one close, one quit";
    }
}

// A key pressed and released between two ticks (a tap, or a slow frame that let both
// events queue up) is still seen down by the next tick, and only by that one.
struct TapCase {
    const char* why;
    int virtualKey;
    bool (*seen)(const Game& game);  // whether the tick acted on it
};

class KeyTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(KeyTaps, ATapBetweenTwoTicksActsOnceOnTheNextTick) {
    const TapCase& c = GetParam();
    Window window;
    window.send(keyEvent(c.virtualKey, true));
    window.send(keyEvent(c.virtualKey, false));
    Game game = startGame(1);
    processControls(game, window.mailbox.take());
    EXPECT_TRUE(c.seen(game)) << c.why;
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
