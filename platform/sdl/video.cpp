// Video start-up on SDL: SDL's video subsystem, refused when its driver shows nothing.
#include "platform/video.h"

#include <SDL.h>

#include <cstring>

#include "platform/retry.h"
#include "platform/sdl/window_lifetime.h"

namespace {

bool showsNothing(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
           std::strcmp(driver, "dummy") == 0;
}

// One try; the reason for a failure in `why`.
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

}  // namespace

bool startVideo(std::string& why) {
    filterWindowErrors();  // before SDL's own handler
    return retryXConnection([&why] { return tryVideo(why); });
}

void stopVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
