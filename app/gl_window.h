// The one window with its OpenGL rendering context: creation, GL start state, size, teardown.
#pragma once

#include <cstdint>

#include "platform/handles.h"
#include "platform/window.h"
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

// Opens the window `request` asks for (fullscreen: in its display mode, which the platform
// checks against the offered ones) with a double-buffered context and a 16-bit depth buffer,
// shows it and sets the GL start state, opening the window system first when it is not open.
// Shows no message. A window that could not be made leaves the window system open, for the
// windowed try after it; a failure after the window exists tears down what was made
// (destroyGlWindow). False on either.
bool createGlWindow(GlWindow& glWindow, const WindowRequest& request);

// Restores the display mode, releases the context, the window and the window system, in
// that order. Every step runs whatever the earlier ones gave; each failure is reported in a box
// captioned "SHUTDOWN ERROR".
void destroyGlWindow(GlWindow& glWindow);

// The GL state every frame relies on (lights, depth test, culling); forgets the mouse buttons.
void initGl(GlWindow& glWindow);

// Viewport and a 45-degree perspective for a client area of width x height (height 0 is 1).
void resizeGlScene(int width, int height);
