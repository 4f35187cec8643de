// The one window and its OpenGL context: creation, display mode, visibility, buffer swap.
// Main thread only, while the window system is open (platform/window_system.h).
#pragma once

#include <vector>

#include "platform/handles.h"

struct WindowRequest {
    const char* title = "";
    int width = 0;  // client area, pixels; in fullscreen also the display mode
    int height = 0;
    int colorBits = 32;   // the GL pixel format's colour depth: 16 (5-6-5) or 24/32 (8-8-8)
    int refreshRate = 0;  // fullscreen only: Hz, 0 = the display's default
    bool fullscreen = false;
};

struct ScreenMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz; 0 when the display does not say
};
// The display's fullscreen modes as it lists them (empty when the video has not started).
std::vector<ScreenMode> offeredScreenModes();
// The mode the desktop is in now; false when the video has not started.
bool desktopScreenMode(ScreenMode& mode);
// Puts the display back in its desktop mode if `window` changed it; true when it is back.
bool restoreDisplayMode(PlatformWindow* window);
// Shows or hides the mouse cursor over the program's windows.
void setCursorVisible(bool visible);

// A hidden window with a double-buffered GL pixel format (16-bit depth buffer): fullscreen at
// the screen's top left; a window centred on the screen, but one larger than the screen from
// its top left, so that its title bar is on the screen. Fullscreen: borderless, and set to switch
// the display to the requested mode when shown; only a mode the display offers exactly (any rate
// for 0) is taken. The colour depth of an X display cannot be changed, so it is not part of the
// mode. Null on failure (the reason on standard error).
PlatformWindow* createWindow(const WindowRequest& request);
// Shows the window, raises it and gives it the keyboard focus. False when a fullscreen window
// did not get its display mode.
bool showWindow(PlatformWindow* window);
bool destroyWindow(PlatformWindow* window);
// The window's caption, which the game also uses to say what a player cannot see on stderr.
void setWindowTitle(PlatformWindow* window, const char* title);

// The window's GL surface; null for a window without one.
PlatformDrawable* windowDrawable(PlatformWindow* window);
// False when `drawable` is not the surface of `window`.
bool releaseDrawable(PlatformWindow* window, PlatformDrawable* drawable);

// A compatibility-profile context (the fixed-function pipeline) on `drawable`, made current.
PlatformGlContext* createGlContext(PlatformDrawable* drawable);
// Makes `context` current on this thread; (any, null) makes none current. Buffer swaps do not
// wait for the display's refresh while a context is current.
bool makeGlContextCurrent(PlatformDrawable* drawable, PlatformGlContext* context);
bool deleteGlContext(PlatformGlContext* context);

void swapBuffers(PlatformDrawable* drawable);
