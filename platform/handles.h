// Opaque handles of the window-system objects, so that the game needs no SDL or Xlib header.
#pragma once

struct PlatformWindow;     // the one top-level window
struct PlatformDrawable;   // the window's GL surface: what the buffers are swapped on
struct PlatformGlContext;  // an OpenGL rendering context
