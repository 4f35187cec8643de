// SDL events turned into the window procedure's messages (the SDL backend only).
#pragma once

#include <SDL.h>

#include "platform/window_messages.h"

// What the translation needs to know of the event's window at the time it is taken.
struct WindowFacts {
    PlatformWindow* window = nullptr;
    bool minimized = false;
    int width = 0;  // client area in pixels
    int height = 0;
};

constexpr int kMaxMessagesPerEvent = 2;

// The messages one event makes, in order: none for events the window procedure has no row
// for (mouse motion, unmapped keys, ...), two for minimising and restoring (activation, then
// the new size).
int translateEvent(const SDL_Event& event, const WindowFacts& facts,
                   WindowMessage (&out)[kMaxMessagesPerEvent]);
