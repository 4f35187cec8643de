// Fullscreen display modes on SDL: exact matches only (SDL itself would take the closest).
#include <SDL.h>

#include "platform/sdl/sdl_handles.h"
#include "platform/window.h"

bool findExactDisplayMode(int width, int height, int refreshRate, SDL_DisplayMode& mode) {
    constexpr int kDisplay = 0;  // the window opens at the screen's top left
    SDL_DisplayMode desktop;
    if (refreshRate == 0 && SDL_GetDesktopDisplayMode(kDisplay, &desktop) == 0 &&
        desktop.w == width && desktop.h == height) {
        mode = desktop;
        return true;
    }
    // SDL lists the modes from the highest refresh rate down.
    const int count = SDL_GetNumDisplayModes(kDisplay);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode offered;
        if (SDL_GetDisplayMode(kDisplay, i, &offered) != 0) continue;
        if (offered.w != width || offered.h != height) continue;
        if (refreshRate != 0 && offered.refresh_rate != refreshRate) continue;
        mode = offered;
        return true;
    }
    return false;
}

std::vector<ScreenMode> offeredScreenModes() {
    std::vector<ScreenMode> modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0) {
            modes.push_back({mode.w, mode.h, mode.refresh_rate});
        }
    }
    return modes;
}

bool desktopScreenMode(ScreenMode& mode) {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return false;
    mode = {desktop.w, desktop.h, desktop.refresh_rate};
    return true;
}

bool restoreDisplayMode(PlatformWindow* window) {
    // SDL changes the mode with the fullscreen window; leaving fullscreen puts the desktop back.
    if (window == nullptr) return true;
    return SDL_SetWindowFullscreen(sdlWindow(window), 0) == 0;
}

void setCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
