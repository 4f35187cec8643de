// The window's input, posted by the main thread and taken by the tick.
#include "play/input_mailbox.h"

namespace {
// Left takes bit 1 and every other button takes bit 2; take reads the clicks back through this
// same mapping.
uint32_t buttonBit(MouseButton button) { return button == MouseButton::Left ? 1u : 2u; }
}  // namespace

void InputMailbox::keyChanged(int virtualKey, bool down) {
    const uint32_t bit = controlKeyBit(virtualKey);
    if (bit == 0) return;
    if (down) {
        keysDown_.fetch_or(bit, std::memory_order_relaxed);
        // The press is kept apart from the held state, so a key pressed and released between two
        // takes still reaches one tick as held.
        keysPressed_.fetch_or(bit, std::memory_order_relaxed);
    } else {
        keysDown_.fetch_and(~bit, std::memory_order_relaxed);
    }
}

void InputMailbox::buttonChanged(MouseButton button, bool down) {
    const uint32_t bit = buttonBit(button);
    if (!down) {
        buttonsDown_.fetch_and(~bit, std::memory_order_relaxed);
        return;
    }
    // fetch_or returns the bits as they were, so only a button that was up posts a click; a
    // repeated down message for a held button posts none.
    if ((buttonsDown_.fetch_or(bit, std::memory_order_relaxed) & bit) == 0)
        clicks_.fetch_or(bit, std::memory_order_relaxed);
}

void InputMailbox::clearButtons() {
    buttonsDown_.store(0, std::memory_order_relaxed);
    clicks_.store(0, std::memory_order_relaxed);
}

TickInput InputMailbox::take() {
    TickInput input;
    // Exchanging with zero hands each press, and below each click, to one tick only.
    const uint32_t pressed = keysPressed_.exchange(0, std::memory_order_relaxed);
    input.heldKeys = keysDown_.load(std::memory_order_relaxed) | pressed;
    const uint32_t clicks = clicks_.exchange(0, std::memory_order_relaxed);
    input.leftClick = (clicks & buttonBit(MouseButton::Left)) != 0;
    input.rightClick = (clicks & buttonBit(MouseButton::Right)) != 0;
    return input;
}
