// The window and its GL context on SDL.
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/sdl/display_connection_watch.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_lifetime.h"
#include "platform/stderr_note.h"

namespace {

std::string noModeText(const char* what, int width, int height, int refreshRate) {
    return std::string(what) + " " + std::to_string(width) + " x " + std::to_string(height) +
           " at " + std::to_string(refreshRate) + " Hz";
}

void reportSdlFailure(const char* what) {
    noteOnStderr(std::string(what) + " failed: " + SDL_GetError());
}

// The pixel format goes with the window: SDL picks the X visual when it creates it. Sizes are
// minimums: double buffer, 16-bit depth, colour bits split into channels, no alpha, stencil
// or accumulation buffer.
void requestPixelFormat(int colorBits) {
    const bool sixteen = colorBits <= 16;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, sixteen ? 5 : 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, sixteen ? 6 : 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, sixteen ? 5 : 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The drawing is OpenGL 1.1 fixed function: a compatibility context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

// Sets the window to switch the display to the exact requested mode once it is shown.
bool prepareFullscreen(SDL_Window* window, const WindowRequest& request) {
    SDL_DisplayMode mode;
    if (!findExactDisplayMode(request.width, request.height, request.refreshRate, mode)) {
        noteOnStderr(noModeText("the display offers no mode", request.width, request.height,
                                request.refreshRate));
        return false;
    }
    if (SDL_SetWindowDisplayMode(window, &mode) != 0) {
        reportSdlFailure("SDL_SetWindowDisplayMode");
        return false;
    }
    // Not FULLSCREEN_DESKTOP: that one keeps the desktop's mode.
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) {
        reportSdlFailure("SDL_SetWindowFullscreen");
        return false;
    }
    return true;
}

// Whether the display now runs the mode the fullscreen window asked for.
bool fullscreenModeTook(SDL_Window* window) {
    SDL_DisplayMode wanted;
    SDL_DisplayMode current;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetWindowDisplayMode(window, &wanted) != 0 ||
        SDL_GetCurrentDisplayMode(display, &current) != 0) {
        return false;
    }
    const bool took = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0 &&
                      current.w == wanted.w && current.h == wanted.h &&
                      (wanted.refresh_rate == 0 || current.refresh_rate == wanted.refresh_rate);
    if (!took) {
        noteOnStderr(
            noModeText("the display did not change to", wanted.w, wanted.h, wanted.refresh_rate));
    }
    return took;
}

// Where a window's edge goes along one axis of the screen's usable area: centred, but never
// before the area's start. Window managers put the frame's corner where the window asks, so
// a window larger than the screen keeps its title bar on it and runs off the far edge.
int windowEdge(int areaStart, int areaLength, int windowLength) {
    return areaStart + std::max(0, (areaLength - windowLength) / 2);
}

// The top left corner a window of the request's size asks for, on the first display.
SDL_Point windowCorner(const WindowRequest& request) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 && SDL_GetDisplayBounds(0, &area) != 0)
        return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED)};
    return {windowEdge(area.x, area.w, request.width), windowEdge(area.y, area.h, request.height)};
}

}  // namespace

PlatformWindow* createWindow(const WindowRequest& request) {
    requestPixelFormat(request.colorBits);
    const Uint32 style = request.fullscreen ? SDL_WINDOW_BORDERLESS : SDL_WINDOW_RESIZABLE;
    // Fullscreen covers the screen from its corner; a window is centred where the window
    // manager leaves its placement to the program.
    const SDL_Point at = request.fullscreen ? SDL_Point{0, 0} : windowCorner(request);
    SDL_Window* window = SDL_CreateWindow(request.title, at.x, at.y, request.width, request.height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | style);
    if (window == nullptr) {
        reportSdlFailure("SDL_CreateWindow");
        return nullptr;
    }
    if (request.fullscreen && !prepareFullscreen(window, request)) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    watchWindowConnection(window);
    watchWindowLifetime(window);
    setMessageBoxOwner(window);
    return platformWindow(window);
}

void setWindowTitle(PlatformWindow* window, const char* title) {
    if (window != nullptr) SDL_SetWindowTitle(sdlWindow(window), title);
}

bool showWindow(PlatformWindow* window) {
    if (window == nullptr) return false;
    SDL_Window* w = sdlWindow(window);
    SDL_ShowWindow(w);
    SDL_RaiseWindow(w);  // to the front, with the keyboard focus
    if ((SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0) return fullscreenModeTook(w);
    return true;
}

bool destroyWindow(PlatformWindow* window) {
    if (window == nullptr || SDL_GetWindowID(sdlWindow(window)) == 0) return false;
    setMessageBoxOwner(nullptr);
    forgetGoneWindow(sdlWindow(window));
    SDL_DestroyWindow(sdlWindow(window));
    return true;
}

PlatformDrawable* windowDrawable(PlatformWindow* window) {
    if (window == nullptr || (SDL_GetWindowFlags(sdlWindow(window)) & SDL_WINDOW_OPENGL) == 0)
        return nullptr;
    return reinterpret_cast<PlatformDrawable*>(window);
}

bool releaseDrawable(PlatformWindow* window, PlatformDrawable* drawable) {
    return drawable != nullptr && sdlWindow(drawable) == sdlWindow(window);
}

PlatformGlContext* createGlContext(PlatformDrawable* drawable) {
    if (drawable == nullptr) return nullptr;
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow(drawable));
    if (context == nullptr) reportSdlFailure("SDL_GL_CreateContext");
    return static_cast<PlatformGlContext*>(context);
}

bool makeGlContextCurrent(PlatformDrawable* drawable, PlatformGlContext* context) {
    SDL_Window* window = context != nullptr ? sdlWindow(drawable) : nullptr;
    if (SDL_GL_MakeCurrent(window, sdlContext(context)) != 0) return false;
    // The main loop draws only when the picture changes; while it changes, a swap waits for
    // the display's refresh (adaptively where the driver can: a late frame is not held back
    // a whole refresh), so that a real GPU is not asked for thousands of frames a second.
    if (context != nullptr && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return true;
}

bool deleteGlContext(PlatformGlContext* context) {
    if (context == nullptr) return false;
    SDL_GL_DeleteContext(sdlContext(context));
    return true;
}

void swapBuffers(PlatformDrawable* drawable) {
    if (drawable != nullptr) SDL_GL_SwapWindow(sdlWindow(drawable));
}
