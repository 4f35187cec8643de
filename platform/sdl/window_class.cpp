// The window class on SDL: its video subsystem, refused when it cannot show anything.
#include "platform/window_class.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

#include "platform/sdl/hangup.h"
#include "platform/video.h"

namespace {

std::string registeredName;
WindowProcedure registeredProcedure = nullptr;
void* registeredContext = nullptr;

bool openVideo() {
    // Xlib is made thread-safe before SDL opens its connection, the only moment that can be
    // done: the main thread makes every X call today, and this keeps any other thread safe.
    XInitThreads();
    // Closing the window is a message to the window procedure, not an automatic quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    std::string why;
    if (!startVideo(why)) {
        std::fprintf(stderr, "No display available: %s.\n", why.c_str());
        return false;
    }
    // Neither the screen saver nor display power-saving starts while the game runs.
    SDL_DisableScreenSaver();
    // SDL has made SIGINT and SIGTERM a quit; a hangup ends the game the same way.
    catchHangup();
    return true;
}

}  // namespace

bool registerWindowClass(const char* name, WindowProcedure procedure, void* context) {
    if (!registeredName.empty() || name == nullptr || procedure == nullptr) return false;
    if (!openVideo()) return false;
    registeredName = name;
    registeredProcedure = procedure;
    registeredContext = context;
    return true;
}

bool unregisterWindowClass(const char* name) {
    if (registeredName.empty() || name == nullptr || registeredName != name) return false;
    releaseHangup();
    stopVideo();
    registeredName.clear();
    registeredProcedure = nullptr;
    registeredContext = nullptr;
    return true;
}

WindowProcedure registeredWindowProcedure() { return registeredProcedure; }

void* registeredWindowContext() { return registeredContext; }
