// What the SDL backend keeps between calls, in one value (the SDL backend only). Fields that
// other threads, a signal handler or Xlib's error handlers touch are lock-free atomics.
#pragma once

#include <SDL.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdint>

#include "platform/display_connection.h"
#include "platform/sdl/event_translation.h"

struct SdlBackend {
    bool windowSystemOpen = false;

    // The main thread's event queue: the events of the last SDL event not yet taken (one can
    // make several), and a posted quit.
    PlatformEvent pending[kMaxEventsPerSdlEvent];
    int pendingCount = 0;
    int pendingNext = 0;
    bool quitPosted = false;
    int quitCode = 0;

    // SIGHUP, set from the signal and taken by the event pump.
    std::atomic<bool> hangupCame{false};
    bool hangupCaught = false;
    struct sigaction hangupBefore {};

    SDL_Window* messageBoxOwner = nullptr;

    // The captured pointer: its motion summed as unsigned, so that a far-off sum wraps
    // instead of overflowing (read as signed); the window that has it, null when released;
    // where the hidden pointer is put back to, in its client area; moved since then.
    std::atomic<uint32_t> motionX{0};
    SDL_Window* capturing = nullptr;
    int restX = 0;
    int restY = 0;
    bool wandered = false;

    // The window's life on X11: the X window watched (0 for none), whether it was destroyed
    // from outside and whether that was reported; the error handlers before ours, Xlib's
    // (which ends the process) and SDL's (which restores the display mode, then passes on).
    std::atomic<unsigned long> watchedWindow{0};
    std::atomic<bool> windowGone{false};
    std::atomic<bool> windowGoneReported{false};
    // Xlib's XErrorHandler, kept as a plain function pointer (converted back where called):
    // Xlib's header defines macros (None, ...) that clash with the platform's own names.
    using ErrorHandler = void (*)();
    ErrorHandler xlibErrorHandler = nullptr;
    ErrorHandler sdlErrorHandler = nullptr;
    bool filteringErrors = false;

    // The X connections: lost (any thread), and what the main thread does then.
    std::atomic<bool> displayLost{false};
    DisplayLostHandler displayLostHandler;
    pthread_t mainThread{};
};

static_assert(std::atomic<bool>::is_always_lock_free &&
                  std::atomic<uint32_t>::is_always_lock_free &&
                  std::atomic<unsigned long>::is_always_lock_free,
              "set from signal and error handlers");

// The one backend of the process, as the free functions of the platform find it.
SdlBackend& sdlBackend();
