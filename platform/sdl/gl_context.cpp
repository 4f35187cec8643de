// The current-context check and the hidden GL window, on SDL.
#include "platform/gl_context.h"

#include <SDL.h>

#include <cstring>

bool glContextIsCurrent() {
    // Null, without starting anything, when SDL video was never started.
    return SDL_GL_GetCurrentContext() != nullptr;
}

namespace {

// SDL's stand-ins that draw nowhere, or not with the display's GL.
bool showsNothing(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
           std::strcmp(driver, "dummy") == 0;
}

// SDL probes the X server with a connection it closes, then connects again at once; an X
// server (seen with Xvfb 21.1) now and then drops such a quick reconnection, and SDL then
// falls back to its invisible driver. Try again a few times.
bool startVideo() {
    constexpr int kAttempts = 3;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            if (!showsNothing(SDL_GetCurrentVideoDriver())) return true;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        if (attempt < kAttempts) SDL_Delay(50);
    }
    return false;
}

}  // namespace

HiddenGlWindow::HiddenGlWindow(int width, int height) {
    if (!startVideo()) {
        error_ = "no display is available";
        return;
    }
    videoStarted_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_Window* window =
        SDL_CreateWindow("Lanebrook (hidden)", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        error_ = SDL_GetError();
        return;
    }
    window_ = window;
    context_ = SDL_GL_CreateContext(window);
    if (context_ == nullptr) {
        error_ = SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(window, context_);
}

HiddenGlWindow::~HiddenGlWindow() {
    if (context_ != nullptr) {
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), nullptr);
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void HiddenGlWindow::swapBuffers() {
    if (window_ != nullptr) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}
