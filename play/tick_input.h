// What one tick takes in: the keys the controls look at, the clicks, and where the pointer
// stood. The game's window, a replayed script and the tests all hand the tick this value.
#pragma once

#include <cstdint>

// Virtual-key codes of the keys that have an effect (the platform maps its keys to these).
namespace vk {
constexpr int kReturn = 0x0D;
constexpr int kEscape = 0x1B;
constexpr int kUp = 0x26;
constexpr int kDown = 0x28;
constexpr int kDigit0 = 0x30;  // '1'..'9' are 0x31..0x39
constexpr int kLetterC = 0x43;
constexpr int kLetterR = 0x52;  // the instant replay, in a game of frames
constexpr int kAdd = 0x6B;       // keypad plus
constexpr int kSubtract = 0x6D;  // keypad minus
// The same tilt from a keyboard without a keypad: main-row + and -, Page Up and Page Down.
constexpr int kPageUp = 0x21;
constexpr int kPageDown = 0x22;
constexpr int kPlus = 0xBB;  // the key with + and = on it
constexpr int kMinus = 0xBD;
}  // namespace vk

// The keys the controls look at; bit i of TickInput::heldKeys is the i-th of them.
constexpr int kControlKeys[] = {vk::kEscape,     vk::kAdd,        vk::kSubtract,   vk::kLetterC,
                                vk::kReturn,     vk::kUp,         vk::kDown,       vk::kDigit0 + 1,
                                vk::kDigit0 + 2, vk::kDigit0 + 3, vk::kDigit0 + 4, vk::kDigit0 + 5,
                                vk::kDigit0 + 6, vk::kDigit0 + 7, vk::kDigit0 + 8, vk::kDigit0 + 9,
                                vk::kDigit0,     vk::kPlus,       vk::kPageUp,     vk::kMinus,
                                vk::kPageDown,   vk::kLetterR};
constexpr int kControlKeyCount = sizeof kControlKeys / sizeof kControlKeys[0];
static_assert(kControlKeyCount <= 32, "TickInput::heldKeys has a bit for each");

// The bit of `virtualKey` in TickInput::heldKeys; 0 for a key the controls ignore.
constexpr uint32_t controlKeyBit(int virtualKey) {
    for (int i = 0; i < kControlKeyCount; ++i)
        if (kControlKeys[i] == virtualKey) return uint32_t{1} << i;
    return 0;
}

// The point the pointer is measured from: each reading puts it back here, so a reading is the
// movement since the last one. Screen-sized numbers, whatever the screen.
constexpr int32_t kPointerHomeX = 320;
constexpr int32_t kPointerHomeY = 240;

struct TickInput {
    // The pointer is read only on the ticks that run a physics step (readsPointer); between
    // them its movement adds up.
    bool pointerRead = false;
    int32_t pointerX = kPointerHomeX;  // where it stood when read; leftward steers left
    int32_t pointerY = kPointerHomeY;  // recorded, never steers
    uint32_t heldKeys = 0;   // bit i: kControlKeys[i] down, or pressed since the last tick
    bool leftClick = false;  // pressed since the last tick
    bool rightClick = false;
};
