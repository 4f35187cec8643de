// The current-context check and the hidden GL window, on SDL.
#include "platform/gl_context.h"

#include <SDL.h>

#include "platform/video.h"

bool glContextIsCurrent() {
    // Null, without starting anything, when SDL video was never started.
    return headlessContextIsCurrent() || SDL_GL_GetCurrentContext() != nullptr;
}

HiddenGlWindow::HiddenGlWindow(int width, int height) {
    std::string why;
    if (!startVideo(why)) {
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
    if (videoStarted_) stopVideo();
}

void HiddenGlWindow::swapBuffers() {
    if (window_ != nullptr) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}
