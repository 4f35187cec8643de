// The SDL objects behind the opaque platform handles (the SDL backend only).
#pragma once

#include <SDL.h>

#include "platform/handles.h"

inline SDL_Window* sdlWindow(PlatformWindow* window) {
    return reinterpret_cast<SDL_Window*>(window);
}
inline PlatformWindow* platformWindow(SDL_Window* window) {
    return reinterpret_cast<PlatformWindow*>(window);
}
// A window's GL surface is the SDL window itself.
inline SDL_Window* sdlWindow(PlatformDrawable* drawable) {
    return reinterpret_cast<SDL_Window*>(drawable);
}
inline SDL_GLContext sdlContext(PlatformGlContext* context) {
    return static_cast<SDL_GLContext>(context);
}

// The mode of display 0 with exactly this size and refresh rate (the desktop mode's rate, or
// else the highest offered, for a rate of 0).
bool findExactDisplayMode(int width, int height, int refreshRate, SDL_DisplayMode& mode);

// The game's window while it exists, which message boxes are shown over (their owner): set by
// createWindow, cleared by destroyWindow; null when there is none. Main thread only.
void setMessageBoxOwner(SDL_Window* window);
SDL_Window* messageBoxOwner();
