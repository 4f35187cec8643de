// The browser's keys (KeyboardEvent.code and .key) give the virtual-key codes that the SDL
// backend gives for the same keys, so a game recorded in either replays in the other.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/sdl/key_map.h"
#include "platform/web/dom_key_map.h"
#include "play/tick_input.h"

namespace {

struct SameKey {
    const char* code;  // the DOM's
    const char* key;
    SDL_Scancode scancode;  // SDL's for the same key
    SDL_Keycode keycode;
};
void PrintTo(const SameKey& c, std::ostream* os) { *os << c.code << " / " << c.key; }

class DomKeyMap : public ::testing::TestWithParam<SameKey> {};

TEST_P(DomKeyMap, GivesTheSdlBackendsCode) {
    const SameKey& c = GetParam();
    const int fromSdl = virtualKeyCode(c.scancode, c.keycode);
    ASSERT_NE(fromSdl, 0);
    EXPECT_EQ(virtualKeyOfDomKey(c.code, c.key), fromSdl);
}

// Every key the controls act on, then the cases where position and layout disagree.
INSTANTIATE_TEST_SUITE_P(
    ControlKeys, DomKeyMap,
    ::testing::Values(SameKey{"Escape", "Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
                      SameKey{"NumpadAdd", "+", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS},
                      SameKey{"NumpadSubtract", "-", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS},
                      SameKey{"KeyC", "c", SDL_SCANCODE_C, SDLK_c},
                      SameKey{"KeyR", "R", SDL_SCANCODE_R, SDLK_r},
                      SameKey{"Enter", "Enter", SDL_SCANCODE_RETURN, SDLK_RETURN},
                      SameKey{"NumpadEnter", "Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER},
                      SameKey{"ArrowUp", "ArrowUp", SDL_SCANCODE_UP, SDLK_UP},
                      SameKey{"ArrowDown", "ArrowDown", SDL_SCANCODE_DOWN, SDLK_DOWN},
                      SameKey{"Digit1", "1", SDL_SCANCODE_1, SDLK_1},
                      SameKey{"Digit9", "9", SDL_SCANCODE_9, SDLK_9},
                      SameKey{"Digit0", "0", SDL_SCANCODE_0, SDLK_0},
                      SameKey{"Equal", "=", SDL_SCANCODE_EQUALS, SDLK_EQUALS},
                      SameKey{"Minus", "-", SDL_SCANCODE_MINUS, SDLK_MINUS},
                      SameKey{"PageUp", "PageUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP},
                      SameKey{"PageDown", "PageDown", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN}));

INSTANTIATE_TEST_SUITE_P(
    PositionAndLayout, DomKeyMap,
    ::testing::Values(
        // AZERTY: the letter follows the layout, the digit row its position
        SameKey{"KeyQ", "a", SDL_SCANCODE_Q, SDLK_a}, SameKey{"Digit1", "&", SDL_SCANCODE_1, '&'},
        // a layout without Latin letters: the position's letter
        SameKey{"KeyC", "\xd1\x81", SDL_SCANCODE_C, 0x441},
        // the keypad's digits stay apart from the main row's, NumLock on or off
        SameKey{"Numpad1", "1", SDL_SCANCODE_KP_1, SDLK_KP_1},
        SameKey{"Numpad1", "End", SDL_SCANCODE_KP_1, SDLK_END},
        SameKey{"F10", "F10", SDL_SCANCODE_F10, SDLK_F10}));

TEST(DomKeyMap, KeysWithNoCodeGiveNone) {
    EXPECT_EQ(virtualKeyOfDomKey("", ""), 0);
    EXPECT_EQ(virtualKeyOfDomKey("Fn", "Fn"), 0);
    EXPECT_EQ(virtualKeyOfDomKey("KeyAB", "Unidentified"), 0);
    EXPECT_EQ(virtualKeyOfDomKey(nullptr, nullptr), 0);
}

TEST(DomKeyMap, AltAndF10AreTheSystemsAsInTheSdlBackend) {
    EXPECT_EQ(isSystemDomKey(vk::kEscape, true), isSystemKey(vk::kEscape, KMOD_LALT));
    EXPECT_EQ(isSystemDomKey(0x79, false), isSystemKey(0x79, KMOD_NONE));
    EXPECT_FALSE(isSystemDomKey(vk::kReturn, false));
}

}  // namespace
