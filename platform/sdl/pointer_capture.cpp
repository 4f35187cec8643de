// Pointer capture on SDL's relative mouse mode; the event pump adds each motion's x to the sum.
#include "platform/pointer_capture.h"

// Before Xlib's header, whose macros (None, Expose) are names of the platform's events.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <string>

#include "platform/sdl/pointer_motion.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/stderr_note.h"

bool capturePointer(PlatformWindow* window, int x, int y) {
    SDL_Window* sdl = sdlWindow(window);
    // Only the window the user is typing to takes the mouse: never one behind another.
    if (sdl == nullptr || SDL_GetKeyboardFocus() != sdl) return false;
    SdlBackend& backend = sdlBackend();
    if (backend.capturing != nullptr) return true;
    if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0) {
        noteOnStderr(std::string("the mouse cannot steer: ") + SDL_GetError());
        return false;
    }
    backend.motionX.store(0, std::memory_order_relaxed);  // nothing from before the capture
    backend.capturing = sdl;
    backend.restX = x;
    backend.restY = y;
    backend.wandered = true;  // put where it rests from the start
    restCapturedPointer();
    return true;
}

void releasePointer() {
    SdlBackend& backend = sdlBackend();
    if (backend.capturing == nullptr) return;
    SDL_SetRelativeMouseMode(SDL_FALSE);
    backend.capturing = nullptr;
}

bool pointerCaptured() { return sdlBackend().capturing != nullptr; }

int32_t takePointerMotionX() {
    return static_cast<int32_t>(sdlBackend().motionX.exchange(0, std::memory_order_relaxed));
}

void notePointerMotion(const SDL_MouseMotionEvent& motion) {
    // Raw motion reaches the program wherever the pointer is: it counts only while the
    // capturing window has the keyboard, whatever the order of focus events.
    SdlBackend& backend = sdlBackend();
    if (backend.capturing == nullptr || SDL_GetKeyboardFocus() != backend.capturing ||
        motion.which == SDL_TOUCH_MOUSEID)
        return;
    backend.motionX.fetch_add(static_cast<uint32_t>(motion.xrel), std::memory_order_relaxed);
    backend.wandered = true;
}

void restCapturedPointer() {
    SdlBackend& backend = sdlBackend();
    if (backend.capturing == nullptr || !backend.wandered) return;
    backend.wandered = false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Relative motion does not need it, but a pointer that stays where it rests leaves the
    // window where the user expects when the focus goes. A warp makes no motion of its own,
    // and nothing waits for the server. Wayland has no warp: the pointer is locked there.
    if (SDL_GetWindowWMInfo(backend.capturing, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11)
        return;
    XWarpPointer(info.info.x11.display, None, info.info.x11.window, 0, 0, 0, 0, backend.restX,
                 backend.restY);
    XFlush(info.info.x11.display);
}
