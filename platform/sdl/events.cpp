// The event queue of the main thread: SDL's events, translated, and a posted quit.
#include "platform/events.h"

#include <SDL.h>

#include "platform/sdl/event_translation.h"
#include "platform/sdl/hangup.h"
#include "platform/sdl/pointer_motion.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_lifetime.h"

namespace {

Uint32 eventWindowId(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return event.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return event.key.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.windowID;
        case SDL_MOUSEMOTION:
            return event.motion.windowID;
        default:
            return 0;
    }
}

WindowFacts factsFor(const SDL_Event& event) {
    WindowFacts facts;
    SDL_Window* window = SDL_GetWindowFromID(eventWindowId(event));
    if (window == nullptr) return facts;
    facts.window = platformWindow(window);
    facts.minimised = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
    SDL_GL_GetDrawableSize(window, &facts.width, &facts.height);
    return facts;
}

// The destruction of the window by another program, once, when it has been seen (an event,
// or a failed request while drawing); the SDL event's own are of a window that is gone.
bool reportWindowGone(PlatformEvent& out) {
    if (!takeWindowGone()) return false;
    out = PlatformEvent{};
    out.type = PlatformEventType::Close;
    out.window = platformWindow(messageBoxOwner());
    out.close.windowGone = true;
    return true;
}

bool takePending(SdlBackend& backend, PlatformEvent& out) {
    if (backend.pendingNext >= backend.pendingCount) return false;
    out = backend.pending[backend.pendingNext++];
    return true;
}

}  // namespace

bool pollEvent(PlatformEvent& out) {
    SdlBackend& backend = sdlBackend();
    if (takePending(backend, out)) return true;
    if (reportWindowGone(out)) return true;
    SDL_Event event;
    // A hangup becomes the SDL_QUIT that SIGINT and SIGTERM make, here outside the handler.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0 && takeHangup()) {
        event = SDL_Event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
    while (SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_PollEvent(&event) == 1) {
        if (event.type == SDL_MOUSEMOTION) notePointerMotion(event.motion);
        if (event.type == SDL_SYSWMEVENT) noteWindowSystemEvent(event.syswm.msg);
        if (reportWindowGone(out)) return true;
        backend.pendingCount = translateEvent(event, factsFor(event), backend.pending);
        backend.pendingNext = 0;
        if (takePending(backend, out)) return true;
    }
    restCapturedPointer();
    if (!backend.quitPosted) return false;
    backend.quitPosted = false;
    out = PlatformEvent{};
    out.type = PlatformEventType::Quit;
    out.quit.exitCode = backend.quitCode;
    return true;
}

bool waitForEvent(int timeoutMs) {
    const SdlBackend& backend = sdlBackend();
    if (backend.pendingNext < backend.pendingCount || backend.quitPosted) return true;
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        SDL_Delay(static_cast<Uint32>(timeoutMs));
        return false;
    }
    // With no event to fill in, SDL leaves the waiting event in the queue for pollEvent.
    return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

void postQuit(int exitCode) {
    sdlBackend().quitPosted = true;
    sdlBackend().quitCode = exitCode;
}
