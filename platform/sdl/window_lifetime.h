// The game's window destroyed by another program (a window manager's kill, `xdotool
// windowclose`): Xlib's default would end the process on the first failed request about it.
// Here those failures are recorded, and the event pump reports the loss once, as a message.
#pragma once

#include <SDL.h>

// Puts the filter of those errors in place, before the video subsystem starts.
void filterWindowErrors();
// Watches `window` from now on; the SDL backend calls it once a window exists.
void watchWindowLifetime(SDL_Window* window);
// Looks at a window-system event for the watched window's destruction.
void noteWindowSystemEvent(const SDL_SysWMmsg* message);
// True once, the first time after the watched window was found gone.
bool takeWindowGone();
// Before SDL destroys a window that was destroyed from outside: what SDL's teardown would
// wait for from the server in vain.
void forgetGoneWindow(SDL_Window* window);
