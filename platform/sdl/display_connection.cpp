// Watching the X connections: Xlib's I/O-error handlers replaced by ones that record the loss
// and leave the ending to the main thread.
#include "platform/display_connection.h"

// Before Xlib's header, whose macros (None, Expose) are names of the platform's events.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <pthread.h>

#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "platform/sdl/display_connection_watch.h"
#include "platform/stderr_note.h"

namespace {

// Xlib calls this first, on any I/O error of any connection: one line, once.
int reportIoError(Display* display) {
    if (!sdlBackend().displayLost.exchange(true)) {
        const char* name = display != nullptr ? DisplayString(display) : "";
        noteOnStderr(std::string("the connection to the X server ") +
                     (name != nullptr ? name : "") + " was lost; ending");
    }
    return 0;
}

// Then this, in place of Xlib's exit(): on the main thread the game ends here; on another,
// Xlib returns and the connection stays marked broken, so its later calls fail at once.
void endOnMainThread(Display*, void*) {
    SdlBackend& backend = sdlBackend();
    backend.displayLost.store(true);
    if (backend.displayLostHandler && pthread_equal(pthread_self(), backend.mainThread))
        backend.displayLostHandler();
}

}  // namespace

void watchDisplayConnections(DisplayLostHandler onLost) {
    sdlBackend().mainThread = pthread_self();
    sdlBackend().displayLostHandler = onLost;
    XSetIOErrorHandler(reportIoError);
}

void watchXConnection(void* display) {
    if (display != nullptr) {
        XSetIOErrorExitHandler(static_cast<Display*>(display), endOnMainThread, nullptr);
    }
}

void watchWindowConnection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        watchXConnection(info.info.x11.display);
    }
}

bool displayConnectionLost() { return sdlBackend().displayLost.load(); }

bool environmentNamesDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}
