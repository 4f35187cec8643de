// Watching the window's life on X11: its DestroyNotify, and the errors of requests about it.
#include "platform/sdl/window_lifetime.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace {

std::atomic<unsigned long> watched{0};  // the X window; 0 for none
std::atomic<bool> gone{false};
std::atomic<bool> goneReported{false};
XErrorHandler previousHandler = nullptr;
bool filtering = false;

// A request about the watched window failing because it no longer exists is expected once it
// has been destroyed from outside, and the drawing and teardown still send a few: those are
// noted and dropped. Every other error goes where it went before (Xlib ends the process).
int onXError(Display* display, XErrorEvent* error) {
    const unsigned long window = watched.load();
    const bool aboutWindow = window != 0 && error->resourceid == window;
    if (aboutWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        gone.store(true);
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void filterWindowErrors() {
    if (filtering) return;
    previousHandler = XSetErrorHandler(onXError);
    filtering = true;
}

void watchWindowLifetime(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    watched.store(info.info.x11.window);
    gone.store(false);
    goneReported.store(false);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // for the DestroyNotify
}

void noteWindowSystemEvent(const SDL_SysWMmsg* message) {
    if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message->msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == watched.load())
        gone.store(true);
}

bool takeWindowGone() { return gone.load() && !goneReported.exchange(true); }
