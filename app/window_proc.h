// The window procedure: posts keys and mouse buttons to the game's input mailbox, gives the
// mouse to the game while its window has the focus, follows minimising and resizing, turns the
// close box into the quit message.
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

// Main thread. Works on the GlWindow registered with the window class (createGlWindow):
// handleWindowMessage on it.
intptr_t windowProc(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// The message table, on `glWindow`. Messages without a row of their own go to the platform's
// default handling.
struct GlWindow;
intptr_t handleWindowMessage(GlWindow& glWindow, PlatformWindow* window, uint32_t message,
                             uintptr_t wParam, intptr_t lParam);
