// The message queue of the main thread: SDL's events, translated, and a posted quit.
#include "platform/window_messages.h"

#include <SDL.h>

#include "platform/sdl/event_translation.h"
#include "platform/sdl/hangup.h"
#include "platform/sdl/pointer_motion.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_lifetime.h"
#include "platform/window_class.h"

namespace {

// Messages of the last event not yet taken (one event can make two).
WindowMessage pending[kMaxMessagesPerEvent];
int pendingCount = 0;
int pendingNext = 0;

bool quitPosted = false;
int quitCode = 0;
bool repaintRequested = false;

void noteRepaint(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            repaintRequested = true;
            break;
        default:
            break;
    }
}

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
        default:
            return 0;
    }
}

WindowFacts factsFor(const SDL_Event& event) {
    WindowFacts facts;
    SDL_Window* window = SDL_GetWindowFromID(eventWindowId(event));
    if (window == nullptr) return facts;
    facts.window = platformWindow(window);
    facts.minimized = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
    SDL_GL_GetDrawableSize(window, &facts.width, &facts.height);
    return facts;
}

// The destruction of the window by another program, once, when it has been seen (an event,
// or a failed request while drawing); the event's own messages are of a window that is gone.
bool reportWindowGone(WindowMessage& out) {
    if (!takeWindowGone()) return false;
    out = WindowMessage{};
    out.window = platformWindow(messageBoxOwner());
    out.message = msg::kDestroy;
    return true;
}

bool takePending(WindowMessage& out) {
    if (pendingNext >= pendingCount) return false;
    out = pending[pendingNext++];
    return true;
}

}  // namespace

bool peekMessage(WindowMessage& out) {
    if (takePending(out)) return true;
    if (reportWindowGone(out)) return true;
    SDL_Event event;
    // A hangup becomes the SDL_QUIT that SIGINT and SIGTERM make, here outside the handler.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0 && takeHangup()) {
        event = SDL_Event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
    while (SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_PollEvent(&event) == 1) {
        noteRepaint(event);
        if (event.type == SDL_MOUSEMOTION) notePointerMotion(event.motion);
        if (event.type == SDL_SYSWMEVENT) noteWindowSystemEvent(event.syswm.msg);
        if (reportWindowGone(out)) return true;
        pendingCount = translateEvent(event, factsFor(event), pending);
        pendingNext = 0;
        if (takePending(out)) return true;
    }
    restCapturedPointer();
    if (!quitPosted) return false;
    quitPosted = false;
    out = WindowMessage{};
    out.message = msg::kQuit;
    out.wParam = static_cast<uintptr_t>(quitCode);
    return true;
}

bool waitForMessage(int timeoutMs) {
    if (pendingNext < pendingCount || quitPosted) return true;
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        SDL_Delay(static_cast<Uint32>(timeoutMs));
        return false;
    }
    // With no event to fill in, SDL leaves the waiting event in the queue for peekMessage.
    return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

bool takeRepaintRequest() {
    const bool requested = repaintRequested;
    repaintRequested = false;
    return requested;
}

intptr_t dispatchMessage(const WindowMessage& message) {
    WindowProcedure procedure = registeredWindowProcedure();
    if (procedure == nullptr) return 0;
    return procedure(message.window, message.message, message.wParam, message.lParam);
}

void postQuitMessage(int exitCode) {
    quitPosted = true;
    quitCode = exitCode;
}

intptr_t defaultWindowProc(PlatformWindow*, uint32_t, uintptr_t, intptr_t) { return 0; }
