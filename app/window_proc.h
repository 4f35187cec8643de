// The window procedure: records keys and mouse buttons for the controls, gives the mouse to
// the game while its window has the focus, follows minimising and resizing, turns the close
// box into the quit message.
#pragma once

#include <cstdint>

#include "platform/handles.h"

// Where the hidden pointer rests while the mouse steers, in client coordinates: (320, 240),
// the screen point the game measured from, or the centre of a window too small to hold it.
struct PointerRest {
    int x;
    int y;
};
PointerRest pointerRest(int width, int height);

// Main thread. Messages without a row of their own go to the platform's default handling.
intptr_t windowProc(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam);
