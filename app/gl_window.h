// The one window with its OpenGL rendering context: creation, GL start state, size, teardown.
#pragma once

#include <cstdint>

#include "platform/handles.h"
#include "play/input_mailbox.h"
#include "play/relaxed.h"

struct GlWindow {
    PlatformDrawable* deviceContext = nullptr;   // the buffer swap of the main loop uses it
    PlatformGlContext* renderContext = nullptr;  // current on the main thread only
    PlatformWindow* window = nullptr;
    uint8_t fullscreen = 1;      // the display mode was changed; read by the teardown
    Relaxed<uint8_t> active{1};  // not minimised: the main loop draws only while set
    int width = 0;               // the client area in pixels, main thread only
    int height = 0;
    bool steersWithMouse = true;    // off while the input comes from elsewhere
    InputMailbox* input = nullptr;  // where the window procedure posts keys and buttons
};

// Opens the window (fullscreen: in the display mode width x height at refreshRate Hz, 0 = the
// display's default) with a double-buffered context of colorBits colour bits and a 16-bit
// depth buffer, shows it and sets the GL start state. Shows no message; on a failure after the
// window exists it tears down what was made (destroyGlWindow) and returns false.
// The window procedure works on `glWindow`, which must outlive the window.
bool createGlWindow(GlWindow& glWindow, const char* title, int width, int height, int colorBits,
                    int refreshRate, bool fullscreen);

// Restores the display mode, releases the context, the window and the window class, in that
// order. Every step runs whatever the earlier ones gave; each failure is reported in a box
// captioned "SHUTDOWN ERROR".
void destroyGlWindow(GlWindow& glWindow);

// The GL state every frame relies on (lights, depth test, culling); forgets the mouse buttons.
void initGl(GlWindow& glWindow);

// Viewport and a 45-degree perspective for a client area of width x height (height 0 is 1).
void resizeGlScene(int width, int height);
