// Watching the window's life on X11: its DestroyNotify, and the errors of requests about it.
#include "platform/sdl/window_lifetime.h"

// Before Xlib's header, whose macros (None, Expose) are names of the platform's events.
#include "platform/sdl/sdl_backend.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace {

XErrorHandler asXlib(SdlBackend::ErrorHandler handler) {
    return reinterpret_cast<XErrorHandler>(handler);
}
SdlBackend::ErrorHandler asStored(XErrorHandler handler) {
    return reinterpret_cast<SdlBackend::ErrorHandler>(handler);
}

// Whether this thread is inside SDL's handler, called from ours: its own, so not the backend's.
thread_local bool passingOn = false;

// A request about the watched window failing because it no longer exists is expected once it
// has been destroyed from outside, and the drawing and teardown still send a few: those are
// noted and dropped, before SDL's handler (which would call the server from inside the handler
// and hang). Every other error takes its usual way: SDL's handler, which hands it back here
// as the handler it found, then Xlib's.
int onXError(Display* display, XErrorEvent* error) {
    SdlBackend& backend = sdlBackend();
    const unsigned long window = backend.watchedWindow.load();
    const bool aboutWindow = window != 0 && error->resourceid == window;
    if (aboutWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        backend.windowGone.store(true);
        return 0;
    }
    if (backend.sdlErrorHandler != nullptr && !passingOn) {
        passingOn = true;
        const int result = asXlib(backend.sdlErrorHandler)(display, error);
        passingOn = false;
        return result;
    }
    return backend.xlibErrorHandler != nullptr ? asXlib(backend.xlibErrorHandler)(display, error)
                                               : 0;
}

}  // namespace

void filterWindowErrors() {
    SdlBackend& backend = sdlBackend();
    if (backend.filteringErrors) return;
    // SDL puts this one back when it closes its connections, which is when the last errors
    // about a window destroyed from outside are read.
    backend.xlibErrorHandler = asStored(XSetErrorHandler(onXError));
    backend.filteringErrors = true;
}

void watchWindowLifetime(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    SdlBackend& backend = sdlBackend();
    backend.watchedWindow.store(info.info.x11.window);
    // Above SDL's handler too, installed since.
    const XErrorHandler current = XSetErrorHandler(onXError);
    if (current != onXError) backend.sdlErrorHandler = asStored(current);
    backend.windowGone.store(false);
    backend.windowGoneReported.store(false);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // for the DestroyNotify
}

void noteWindowSystemEvent(const SDL_SysWMmsg* message) {
    if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message->msg.x11.event;
    SdlBackend& backend = sdlBackend();
    if (event.type == DestroyNotify && event.xdestroywindow.window == backend.watchedWindow.load())
        backend.windowGone.store(true);
}

bool takeWindowGone() {
    SdlBackend& backend = sdlBackend();
    return backend.windowGone.load() && !backend.windowGoneReported.exchange(true);
}

void forgetGoneWindow(SDL_Window* window) {
    if (!sdlBackend().windowGone.load()) return;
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
