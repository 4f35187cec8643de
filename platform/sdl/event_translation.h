// SDL events turned into the game's typed events (the SDL backend only).
#pragma once

#include <SDL.h>

#include "platform/events.h"

// What the translation needs to know of the event's window at the time it is taken.
struct WindowFacts {
    PlatformWindow* window = nullptr;
    bool minimised = false;
    int width = 0;  // client area in pixels
    int height = 0;
};

constexpr int kMaxEventsPerSdlEvent = 3;

// The events one SDL event makes, in order: none for those the game has no use for (unmapped
// keys, the middle button, ...); for minimising, the focus then the zero size; for restoring,
// the focus, the size and the request for the picture.
int translateEvent(const SDL_Event& event, const WindowFacts& facts,
                   PlatformEvent (&out)[kMaxEventsPerSdlEvent]);
