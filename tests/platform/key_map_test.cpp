// SDL keys to virtual-key codes, and SDL events to the window procedure's messages.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/sdl/event_translation.h"
#include "platform/sdl/key_map.h"

namespace {

struct KeyCase {
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    int virtualKey;
    const char* why;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.why; }

class KeyMap : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, GivesTheVirtualKeyCode) {
    EXPECT_EQ(virtualKeyCode(GetParam().scancode, GetParam().keycode), GetParam().virtualKey);
}

// Every key the controls act on, then the cases where position and layout disagree.
INSTANTIATE_TEST_SUITE_P(
    ControlKeys, KeyMap,
    ::testing::Values(KeyCase{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0x1B, "Escape"},
                      KeyCase{SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 0x6B, "keypad plus"},
                      KeyCase{SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 0x6D, "keypad minus"},
                      KeyCase{SDL_SCANCODE_C, SDLK_c, 0x43, "C"},
                      KeyCase{SDL_SCANCODE_RETURN, SDLK_RETURN, 0x0D, "Return"},
                      KeyCase{SDL_SCANCODE_UP, SDLK_UP, 0x26, "Up arrow"},
                      KeyCase{SDL_SCANCODE_DOWN, SDLK_DOWN, 0x28, "Down arrow"},
                      KeyCase{SDL_SCANCODE_1, SDLK_1, 0x31, "main 1"},
                      KeyCase{SDL_SCANCODE_2, SDLK_2, 0x32, "main 2"},
                      KeyCase{SDL_SCANCODE_3, SDLK_3, 0x33, "main 3"},
                      KeyCase{SDL_SCANCODE_4, SDLK_4, 0x34, "main 4"},
                      KeyCase{SDL_SCANCODE_5, SDLK_5, 0x35, "main 5"},
                      KeyCase{SDL_SCANCODE_6, SDLK_6, 0x36, "main 6"},
                      KeyCase{SDL_SCANCODE_7, SDLK_7, 0x37, "main 7"},
                      KeyCase{SDL_SCANCODE_8, SDLK_8, 0x38, "main 8"},
                      KeyCase{SDL_SCANCODE_9, SDLK_9, 0x39, "main 9"},
                      KeyCase{SDL_SCANCODE_0, SDLK_0, 0x30, "main 0"}));

INSTANTIATE_TEST_SUITE_P(
    PositionAndLayout, KeyMap,
    ::testing::Values(
        KeyCase{SDL_SCANCODE_KP_1, SDLK_KP_1, 0x61, "keypad 1 is not main 1"},
        KeyCase{SDL_SCANCODE_KP_0, SDLK_KP_0, 0x60, "keypad 0 is not main 0 (no divisor 50)"},
        KeyCase{SDL_SCANCODE_KP_9, SDLK_KP_9, 0x69, "keypad 9"},
        KeyCase{SDL_SCANCODE_MINUS, SDLK_MINUS, 0xBD, "main minus is not keypad minus"},
        KeyCase{SDL_SCANCODE_EQUALS, SDLK_PLUS, 0xBB, "main plus/equals is not keypad plus"},
        KeyCase{SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0x0D, "keypad Enter is Return"},
        KeyCase{SDL_SCANCODE_Q, SDLK_a, 0x41, "AZERTY: the key at Q's place types A"},
        KeyCase{SDL_SCANCODE_1, SDLK_AMPERSAND, 0x31, "AZERTY: digits go by position"},
        KeyCase{SDL_SCANCODE_C, 0x441, 0x43, "Cyrillic layout: letters fall back to position"},
        KeyCase{SDL_SCANCODE_F10, SDLK_F10, 0x79, "F10"},
        KeyCase{SDL_SCANCODE_MUTE, SDLK_MUTE, 0, "a key without a code"}));

TEST(SystemKey, IsAltHeldOrF10) {
    EXPECT_TRUE(isSystemKey(0x1B, KMOD_LALT));
    EXPECT_TRUE(isSystemKey(0x43, KMOD_RALT | KMOD_SHIFT));
    EXPECT_TRUE(isSystemKey(0x79, KMOD_NONE));
    EXPECT_FALSE(isSystemKey(0x1B, KMOD_CTRL | KMOD_SHIFT));
}

// One SDL event in, the messages out.
class EventTranslation : public ::testing::Test {
protected:
    int translate(const SDL_Event& event) { return translateEvent(event, facts, out); }

    static SDL_Event key(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode, Uint16 mod) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = scancode;
        e.key.keysym.sym = keycode;
        e.key.keysym.mod = mod;
        return e;
    }
    static SDL_Event windowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        e.window.data1 = data1;
        e.window.data2 = data2;
        return e;
    }
    static SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    WindowFacts facts{nullptr, false, 800, 600};
    WindowMessage out[kMaxMessagesPerEvent];
};

TEST_F(EventTranslation, KeysBecomeKeyMessagesWithTheirCode) {
    ASSERT_EQ(translate(key(SDL_KEYDOWN, SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NUM)), 1);
    EXPECT_EQ(out[0].message, msg::kKeyDown);
    EXPECT_EQ(out[0].wParam, 0x6Bu);
    ASSERT_EQ(translate(key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE)), 1);
    EXPECT_EQ(out[0].message, msg::kKeyUp);
    EXPECT_EQ(out[0].wParam, 0x1Bu);
}

TEST_F(EventTranslation, AltHeldAndF10MakeTheSystemKind) {
    ASSERT_EQ(translate(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_LALT)), 1);
    EXPECT_EQ(out[0].message, msg::kSysKeyDown);
    ASSERT_EQ(translate(key(SDL_KEYUP, SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE)), 1);
    EXPECT_EQ(out[0].message, msg::kSysKeyUp);
}

TEST_F(EventTranslation, KeysWithoutACodeAndMouseMotionMakeNoMessage) {
    EXPECT_EQ(translate(key(SDL_KEYDOWN, SDL_SCANCODE_MUTE, SDLK_MUTE, KMOD_NONE)), 0);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_EQ(translate(motion), 0);
    EXPECT_EQ(translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1)), 0);
}

TEST_F(EventTranslation, ButtonsCarryTheirPoint) {
    ASSERT_EQ(translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40)), 1);
    EXPECT_EQ(out[0].message, msg::kLButtonDown);
    EXPECT_EQ(loWord(static_cast<uintptr_t>(out[0].lParam)), 30);
    EXPECT_EQ(hiWord(static_cast<uintptr_t>(out[0].lParam)), 40);
    ASSERT_EQ(translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0)), 1);
    EXPECT_EQ(out[0].message, msg::kRButtonUp);
}

TEST_F(EventTranslation, MinimisingDeactivatesWithAZeroSize) {
    ASSERT_EQ(translate(windowEvent(SDL_WINDOWEVENT_MINIMIZED)), 2);
    EXPECT_EQ(out[0].message, msg::kActivate);
    EXPECT_NE(hiWord(out[0].wParam), 0) << "the minimised state";
    EXPECT_EQ(out[1].message, msg::kSize);
    EXPECT_EQ(out[1].lParam, 0);
}

TEST_F(EventTranslation, RestoringActivatesWithTheClientSize) {
    ASSERT_EQ(translate(windowEvent(SDL_WINDOWEVENT_RESTORED)), 2);
    EXPECT_EQ(out[0].message, msg::kActivate);
    EXPECT_EQ(out[0].wParam, 1u);
    EXPECT_EQ(out[1].message, msg::kSize);
    EXPECT_EQ(loWord(static_cast<uintptr_t>(out[1].lParam)), 800);
    EXPECT_EQ(hiWord(static_cast<uintptr_t>(out[1].lParam)), 600);
}

TEST_F(EventTranslation, LosingFocusLeavesAnUnminimisedWindowUnminimised) {
    ASSERT_EQ(translate(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), 1);
    EXPECT_EQ(out[0].message, msg::kActivate);
    EXPECT_EQ(hiWord(out[0].wParam), 0);
}

TEST_F(EventTranslation, SizeCloseAndQuit) {
    ASSERT_EQ(translate(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 0)), 1);
    EXPECT_EQ(out[0].message, msg::kSize);
    EXPECT_EQ(loWord(static_cast<uintptr_t>(out[0].lParam)), 640);
    EXPECT_EQ(hiWord(static_cast<uintptr_t>(out[0].lParam)), 0);
    ASSERT_EQ(translate(windowEvent(SDL_WINDOWEVENT_CLOSE)), 1);
    EXPECT_EQ(out[0].message, msg::kClose);
    SDL_Event quit{};
    quit.type = SDL_QUIT;  // SIGINT or SIGTERM
    ASSERT_EQ(translate(quit), 1);
    EXPECT_EQ(out[0].message, msg::kQuit);
    EXPECT_EQ(out[0].wParam, 0u);
}

}  // namespace
