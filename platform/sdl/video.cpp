// Video start-up on SDL: SDL's video subsystem, refused when its driver shows nothing.
#include "platform/video.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/retry.h"
#include "platform/sdl/window_lifetime.h"

namespace {

bool showsNothing(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
           std::strcmp(driver, "dummy") == 0;
}

// SDL tries the X display DISPLAY names first, unless SDL_VIDEODRIVER chooses a driver; when
// no display could be used, that one could not be reached, whatever SDL fell back to after.
std::string unreachedDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (display == nullptr || *display == '\0' || (driver != nullptr && *driver != '\0')) return {};
    std::string shown(display, std::min<size_t>(std::strlen(display), 64));
    // Said on a terminal: no control bytes of its own.
    for (char& c : shown) c = (c < 0x20 || c == 0x7f) ? '?' : c;
    return "the X display '" + shown +
           "' that DISPLAY names cannot be reached (is its X server running, and may this "
           "user connect to it?)";
}

// One try; the reason for a failure in `why`.
bool tryVideo(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = unreachedDisplay();
        if (why.empty()) why = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!showsNothing(driver)) return true;
    why = unreachedDisplay();
    if (why.empty()) {
        why = std::string("only SDL's invisible \"") + (driver ? driver : "?") +
              "\" video driver; set DISPLAY to an X display";
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

}  // namespace

bool startVideo(std::string& why) {
    filterWindowErrors();  // before SDL's own handler
    return retryXConnection([&why] { return tryVideo(why); });
}

void stopVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
