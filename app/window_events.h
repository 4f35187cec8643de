// What the window's events do: keys and mouse buttons go to the game's input mailbox, the
// mouse is the game's while its window has the focus, minimising and resizing are followed,
// and the close box (or the window's destruction) becomes the quit.
#pragma once

#include "app/gl_window.h"
#include "platform/events.h"

// Where the hidden pointer rests while the mouse steers, in client coordinates: (320, 240),
// the screen point the game measured from, or the centre of a window too small to hold it.
struct PointerRest {
    int x;
    int y;
};
PointerRest pointerRest(int width, int height);

// Main thread. Quit events are the main loop's own and are not handled here; neither are the
// requests for the picture (Expose), which the main loop answers by drawing.
void handleWindowEvent(GlWindow& glWindow, const PlatformEvent& event);
