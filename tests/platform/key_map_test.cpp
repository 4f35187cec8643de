// SDL keys to virtual-key codes, and SDL events to the game's typed events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/event_translation.h"
#include "platform/sdl/key_map.h"

namespace {

// Each row holds a key's position (scancode), what the layout makes it type (keycode), the
// virtual-key code expected from that pair, and a description that names the case in test output.
struct KeyCase {
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    int virtualKey;
    const char* why;
};
// gtest prints a failing case by its description instead of dumping the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.why; }

class KeyMap : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, GivesTheVirtualKeyCode) {
    // Each case checks virtualKeyCode on its own. Both scancode and keycode are passed because, as
    // the second table shows, some keys are decided by position and others by layout.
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

// These are the cases where position and layout disagree. Keypad digits and minus get codes
// distinct from the main row's, and letters follow the keycode. Digits follow the scancode, as
// does a letter the layout gives outside Latin. A key with no mapping gives 0.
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

// A key is of the system kind when either Alt is held, whatever other modifiers come with it, or
// when the key is 0x79 (the F10 row above) with no modifiers. Ctrl and Shift alone never make it
// one.
TEST(SystemKey, IsAltHeldOrF10) {
    EXPECT_TRUE(isSystemKey(0x1B, KMOD_LALT));
    EXPECT_TRUE(isSystemKey(0x43, KMOD_RALT | KMOD_SHIFT));
    EXPECT_TRUE(isSystemKey(0x79, KMOD_NONE));
    EXPECT_FALSE(isSystemKey(0x1B, KMOD_CTRL | KMOD_SHIFT));
}

// One SDL event in, the typed events out, each written as a line of its named fields.
std::string describe(const PlatformEvent& e) {
    // Booleans are written as 1 or 0, so each expected line in the tables below is a fixed string.
    const auto flag = [](bool on) { return on ? "1" : "0"; };
    // Each type writes only the fields of its own union member. None breaks out to the shared
    // "none" below.
    switch (e.type) {
        case PlatformEventType::Key:
            return std::string("key ") + std::to_string(e.key.virtualKey) + " down " +
                   flag(e.key.down) + " system " + flag(e.key.system);
        case PlatformEventType::Button:
            return std::string("button ") +
                   (e.button.button == PointerButton::Left ? "left" : "right") + " down " +
                   flag(e.button.down) + " at " + std::to_string(e.button.x) + "," +
                   std::to_string(e.button.y);
        case PlatformEventType::PointerMotion:
            return "motion " + std::to_string(e.motion.dx) + "," + std::to_string(e.motion.dy);
        case PlatformEventType::Focus:
            return std::string("focus ") + flag(e.focus.focused) + " minimised " +
                   flag(e.focus.minimised);
        case PlatformEventType::Resize:
            return "resize " + std::to_string(e.resize.width) + "x" +
                   std::to_string(e.resize.height);
        case PlatformEventType::Expose:
            return "expose";
        case PlatformEventType::Close:
            return std::string("close gone ") + flag(e.close.windowGone);
        case PlatformEventType::Quit:
            return "quit " + std::to_string(e.quit.exitCode);
        case PlatformEventType::None:
            break;
    }
    return "none";
}

// Each helper zero-initialises the whole SDL_Event, so any field a case does not set reads as
// zero.
SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = keycode;
    e.key.keysym.mod = mod;
    return e;
}
// data1 and data2 carry the new width and height for a size change; the other window events leave
// them at zero.
SDL_Event windowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}
SDL_Event buttonEvent(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event motionEvent(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}
SDL_Event quitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;  // SIGINT or SIGTERM
    return e;
}

// events is the expected output in order, each line in describe's format. An empty list means the
// SDL event must produce nothing.
struct TranslationCase {
    const char* why;
    SDL_Event event;
    std::vector<std::string> events;
};
void PrintTo(const TranslationCase& c, std::ostream* os) { *os << c.why; }

class EventTranslation : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(EventTranslation, MakesTheseEventsInOrder) {
    const TranslationCase& c = GetParam();
    // All cases share an 800 x 600 window that is not minimised. The restore case's "resize
    // 800x600" comes from these facts, not from the SDL event.
    const WindowFacts facts{nullptr, false, 800, 600};  // an 800 x 600 window, not minimised
    // out is sized for the most events one SDL event can make. translateEvent returns how many it
    // filled, and only that many are read.
    PlatformEvent out[kMaxEventsPerSdlEvent];
    const int count = translateEvent(c.event, facts, out);
    std::vector<std::string> made;
    for (int i = 0; i < count; ++i) made.push_back(describe(out[i]));
    EXPECT_EQ(made, c.events);
}

// Keypad plus with NumLock gives key 107, which is 0x6B, the same code as in the KeyMap table. Key
// up and down both pass through, and Alt or F10 adds the system flag. The middle button and a key
// with no code are dropped.
INSTANTIATE_TEST_SUITE_P(
    Input, EventTranslation,
    ::testing::Values(
        TranslationCase{"a keypad key keeps its own code",
                        keyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NUM),
                        {"key 107 down 1 system 0"}},
        TranslationCase{"a key let go",
                        keyEvent(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE),
                        {"key 27 down 0 system 0"}},
        TranslationCase{"Alt held: the system kind",
                        keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_LALT),
                        {"key 27 down 1 system 1"}},
        TranslationCase{"F10: the system kind",
                        keyEvent(SDL_KEYUP, SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE),
                        {"key 121 down 0 system 1"}},
        TranslationCase{"a key without a code makes none",
                        keyEvent(SDL_KEYDOWN, SDL_SCANCODE_MUTE, SDLK_MUTE, KMOD_NONE),
                        {}},
        TranslationCase{"a button carries its point",
                        buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40),
                        {"button left down 1 at 30,40"}},
        TranslationCase{"the right button let go",
                        buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0),
                        {"button right down 0 at 0,0"}},
        TranslationCase{"the middle button makes none",
                        buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1),
                        {}},
        TranslationCase{"motion carries its steps", motionEvent(-3, 7), {"motion -3,7"}}));

// One window event can make several events. Minimising gives focus lost and a 0x0 resize.
// Restoring gives focus, the facts' 800x600 and an expose. A size change keeps a zero height as
// given, and a move makes nothing.
INSTANTIATE_TEST_SUITE_P(
    Window, EventTranslation,
    ::testing::Values(
        TranslationCase{"minimising: unfocused, minimised, a zero size",
                        windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                        {"focus 0 minimised 1", "resize 0x0"}},
        TranslationCase{"restoring: focused, the client size, a picture asked for",
                        windowEvent(SDL_WINDOWEVENT_RESTORED),
                        {"focus 1 minimised 0", "resize 800x600", "expose"}},
        TranslationCase{"losing the focus leaves an unminimised window unminimised",
                        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                        {"focus 0 minimised 0"}},
        TranslationCase{"gaining it", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                        {"focus 1 minimised 0"}},
        TranslationCase{"a new size, a zero height kept, and a picture asked for",
                        windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 0),
                        {"resize 640x0", "expose"}},
        TranslationCase{"shown", windowEvent(SDL_WINDOWEVENT_SHOWN), {"expose"}},
        TranslationCase{"exposed", windowEvent(SDL_WINDOWEVENT_EXPOSED), {"expose"}},
        TranslationCase{"the close box", windowEvent(SDL_WINDOWEVENT_CLOSE), {"close gone 0"}},
        TranslationCase{"moved: nothing the game needs", windowEvent(SDL_WINDOWEVENT_MOVED, 5, 5),
                        {}},
        TranslationCase{"SIGINT or SIGTERM: quit with code 0", quitEvent(), {"quit 0"}}));

}  // namespace
