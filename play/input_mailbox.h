// The window's input on its way to the tick: the main thread posts key and button changes as
// they come, the timer thread takes them once per tick as that tick's keys and clicks.
#pragma once

#include <atomic>
#include <cstdint>

#include "play/tick_input.h"

enum class MouseButton { Left, Right };

class InputMailbox {
public:
    // Main thread. Keys the controls ignore are dropped here.
    void keyChanged(int virtualKey, bool down);
    // A click counts once per press: only the change from up to down posts one.
    void buttonChanged(MouseButton button, bool down);
    // Forgets every button held and every click not yet taken (a new window's start).
    void clearButtons();

    // Timer thread: the keys held now or pressed since the last take, and the clicks since
    // then. The pointer is left at home, not read.
    TickInput take();

private:
    std::atomic<uint32_t> keysDown_{0};
    std::atomic<uint32_t> keysPressed_{0};  // a tap between two ticks still counts once
    std::atomic<uint32_t> buttonsDown_{0};
    std::atomic<uint32_t> clicks_{0};
};
