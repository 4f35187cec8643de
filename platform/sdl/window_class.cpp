// The window class on SDL: its video subsystem, refused when it cannot show anything.
#include "platform/window_class.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string registeredName;
WindowProcedure registeredProcedure = nullptr;

// Drivers that run without showing anything: a game started with no display must say so
// instead of running invisibly for ever.
bool showsNothing(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
           std::strcmp(driver, "dummy") == 0;
}

// One try at SDL's video; the reason for a failure in `why`.
bool tryVideo(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!showsNothing(driver)) return true;
    why = std::string("only SDL's invisible \"") + (driver ? driver : "?") +
          "\" video driver; set DISPLAY to an X display";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

bool openVideo() {
    // The cursor service talks to the X server from the timer thread over a connection of its
    // own; Xlib must be thread-aware before SDL opens its connection.
    XInitThreads();
    // Closing the window is a message to the window procedure, not an automatic quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SDL probes the X server with a connection it closes, then connects again at once; an X
    // server (seen with Xvfb 21.1) now and then drops such a quick reconnection.
    constexpr int kAttempts = 3;
    std::string why;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (tryVideo(why)) {
            // Neither the screen saver nor display power-saving starts while the game runs.
            SDL_DisableScreenSaver();
            return true;
        }
        if (attempt < kAttempts) SDL_Delay(50);
    }
    std::fprintf(stderr, "No display available: %s.\n", why.c_str());
    return false;
}

}  // namespace

ModuleHandle currentModule() {
    // The handle of the main program, as the dynamic loader knows it.
    return dlopen(nullptr, RTLD_LAZY);
}

bool registerWindowClass(const char* name, WindowProcedure procedure) {
    if (!registeredName.empty() || name == nullptr || procedure == nullptr) return false;
    if (!openVideo()) return false;
    registeredName = name;
    registeredProcedure = procedure;
    return true;
}

bool unregisterWindowClass(const char* name) {
    if (registeredName.empty() || name == nullptr || registeredName != name) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    registeredName.clear();
    registeredProcedure = nullptr;
    return true;
}

WindowProcedure registeredWindowProcedure() { return registeredProcedure; }
