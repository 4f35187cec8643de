// Watching the window's life on X11: its DestroyNotify, and the errors of requests about it.
#include "platform/sdl/window_lifetime.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace {

std::atomic<unsigned long> watched{0};  // the X window; 0 for none
std::atomic<bool> gone{false};
std::atomic<bool> goneReported{false};
XErrorHandler xlibHandler = nullptr;  // the one before SDL's: Xlib's, which ends the process
XErrorHandler sdlHandler = nullptr;   // SDL's, which restores the display mode, then passes on
thread_local bool passingOn = false;
bool filtering = false;

// A request about the watched window failing because it no longer exists is expected once it
// has been destroyed from outside, and the drawing and teardown still send a few: those are
// noted and dropped, before SDL's handler (which would call the server from inside the handler
// and hang). Every other error takes its usual way: SDL's handler, which hands it back here
// as the handler it found, then Xlib's.
int onXError(Display* display, XErrorEvent* error) {
    const unsigned long window = watched.load();
    const bool aboutWindow = window != 0 && error->resourceid == window;
    if (aboutWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        gone.store(true);
        return 0;
    }
    if (sdlHandler != nullptr && !passingOn) {
        passingOn = true;
        const int result = sdlHandler(display, error);
        passingOn = false;
        return result;
    }
    return xlibHandler != nullptr ? xlibHandler(display, error) : 0;
}

}  // namespace

void filterWindowErrors() {
    if (filtering) return;
    // SDL puts this one back when it closes its connections, which is when the last errors
    // about a window destroyed from outside are read.
    xlibHandler = XSetErrorHandler(onXError);
    filtering = true;
}

void watchWindowLifetime(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    watched.store(info.info.x11.window);
    // Above SDL's handler too, installed since.
    const XErrorHandler current = XSetErrorHandler(onXError);
    if (current != onXError) sdlHandler = current;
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

void forgetGoneWindow(SDL_Window* window) {
    if (!gone.load()) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    // SDL hides a shown window before destroying it and waits for the server's UnmapNotify,
    // which never comes for a window that no longer exists: it is handed one from here.
    XEvent unmap{};
    unmap.xunmap.type = UnmapNotify;
    unmap.xunmap.display = info.info.x11.display;
    unmap.xunmap.event = info.info.x11.window;
    unmap.xunmap.window = info.info.x11.window;
    XPutBackEvent(info.info.x11.display, &unmap);
}
