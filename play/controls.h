// The controls: turn the recorded keys, clicks and mouse movement into throws, resets and
// settings, once per timer tick on the timer thread.
#pragma once

#include <cstdint>

#include "play/control_state.h"
#include "play/screen_cursor.h"

// The keys the controls look at, each once a tick; bit i of ControlsInput::heldKeys is the
// i-th of them.
constexpr int kControlKeys[] = {vk::kEscape,     vk::kAdd,        vk::kSubtract,   vk::kLetterC,
                                vk::kReturn,     vk::kUp,         vk::kDown,       vk::kDigit0 + 1,
                                vk::kDigit0 + 2, vk::kDigit0 + 3, vk::kDigit0 + 4, vk::kDigit0 + 5,
                                vk::kDigit0 + 6, vk::kDigit0 + 7, vk::kDigit0 + 8, vk::kDigit0 + 9,
                                vk::kDigit0,     vk::kPlus,       vk::kPageUp,     vk::kMinus,
                                vk::kPageDown};
constexpr int kControlKeyCount = sizeof kControlKeys / sizeof kControlKeys[0];
static_assert(kControlKeyCount <= 32, "ControlsInput::heldKeys has a bit for each");

// Everything one tick's controls took in, as they saw it: what a recording keeps.
struct ControlsInput {
    bool mouseSampled = false;
    int32_t cursorX = 0;  // the position read (home when unreadable), when sampled
    int32_t cursorY = 0;
    uint32_t heldKeys = 0;   // bit i: kControlKeys[i] counted as held
    bool leftClick = false;  // a click consumed
    bool rightClick = false;
};

// Told, at the end of each tick's controls on the timer thread, what they took in. It must
// not block or allocate.
class ControlsObserver {
public:
    virtual ~ControlsObserver() = default;
    virtual void sawInput(const ControlsInput& input) = 0;
};

// The cursor the mouse sample reads and puts back at (320, 240). Set before the timer starts.
void setControlsCursor(ScreenCursor* cursor);
// None by default. Set before the timer starts and cleared after it stops.
void setControlsObserver(ControlsObserver* observer);
void processControls();
