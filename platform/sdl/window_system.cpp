// The window system on SDL: its video subsystem, refused when it cannot show anything.
#include "platform/window_system.h"

// Before Xlib's header, whose macros (None, Expose) are names of the platform's events.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <string>

#include "platform/sdl/hangup.h"
#include "platform/stderr_note.h"
#include "platform/tick_clock.h"
#include "platform/video.h"

bool openWindowSystem() {
    if (sdlBackend().windowSystemOpen) return false;
    // Xlib is made thread-safe before SDL opens its connection, the only moment that can be
    // done: the main thread makes every X call today, and this keeps any other thread safe.
    XInitThreads();
    // Closing the window is an event for the game, not an automatic quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    std::string why;
    if (!startVideo(why)) {
        noteOnStderr("no display to open a window on: " + why);
        return false;
    }
    // Neither the screen saver nor display power-saving starts while the game runs.
    SDL_DisableScreenSaver();
    // SDL has made SIGINT and SIGTERM a quit; a hangup ends the game the same way.
    catchHangup();
    sdlBackend().windowSystemOpen = true;
    return true;
}

bool closeWindowSystem() {
    if (!sdlBackend().windowSystemOpen) return false;
    releaseHangup();
    stopVideo();
    sdlBackend().windowSystemOpen = false;
    return true;
}

bool windowSystemOpen() { return sdlBackend().windowSystemOpen; }

TimerClock& tickClock() { return monotonicClock(); }
