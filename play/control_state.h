// The user's input and settings, shared by the window procedure (main thread), the
// controls and the tick (timer thread) and the scene drawing (main thread).
#pragma once

#include <cstdint>

#include "play/relaxed.h"

// Virtual-key codes of the keys that have an effect (the platform maps its keys to these).
namespace vk {
constexpr int kReturn = 0x0D;
constexpr int kEscape = 0x1B;
constexpr int kUp = 0x26;
constexpr int kDown = 0x28;
constexpr int kDigit0 = 0x30;  // '1'..'9' are 0x31..0x39
constexpr int kLetterC = 0x43;
constexpr int kAdd = 0x6B;       // keypad plus
constexpr int kSubtract = 0x6D;  // keypad minus
// The same tilt from a keyboard without a keypad: main-row + and -, Page Up and Page Down.
constexpr int kPageUp = 0x21;
constexpr int kPageDown = 0x22;
constexpr int kPlus = 0xBB;  // the key with + and = on it
constexpr int kMinus = 0xBD;
}  // namespace vk

struct ControlState {
    // Crossing threads: relaxed atomics, written by one side and read by the other.
    Relaxed<uint8_t> keys[256];
    // Set by each key press and taken by the controls: a press that ends before the next
    // tick (a tap, or a slow frame's worth of queued messages) is still seen down once.
    Relaxed<uint8_t> keyWentDown[256];
    Relaxed<uint8_t> leftButtonDown;
    Relaxed<uint8_t> leftClicked;
    Relaxed<uint8_t> rightButtonDown;
    Relaxed<uint8_t> rightClicked;
    Relaxed<float> cameraPitch;  // degrees, kept in [0, 90]
    Relaxed<int16_t> showCollisionSpheres;
    Relaxed<int32_t> tickCount;    // never reset; wraps to negative after 2^31
    Relaxed<int16_t> stepDivisor;  // physics on every stepDivisor-th tick, 1..100
    Relaxed<int32_t> quit;

    // Timer thread only.
    int16_t sphereKeyLatch;
    int16_t resetKeyLatch;
    int16_t upKeyRepeat;
    int16_t downKeyRepeat;
};

extern ControlState controlState;
