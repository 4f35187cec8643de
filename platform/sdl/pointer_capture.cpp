// Pointer capture on SDL's relative mouse mode; the event pump adds each motion's x to the sum.
#include "platform/pointer_capture.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <string>

#include "platform/sdl/pointer_motion.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/stderr_note.h"

namespace {

// Summed as unsigned so that a far-off sum wraps instead of overflowing; read as signed.
std::atomic<uint32_t> motionX{0};
static_assert(std::atomic<uint32_t>::is_always_lock_free);
SDL_Window* capturing = nullptr;  // the window that has the pointer; null when released
int restX = 0;                    // where the hidden pointer is put back to, in its client area
int restY = 0;
bool wandered = false;  // moved since it was last put back

}  // namespace

bool capturePointer(PlatformWindow* window, int x, int y) {
    SDL_Window* sdl = sdlWindow(window);
    // Only the window the user is typing to takes the mouse: never one behind another.
    if (sdl == nullptr || SDL_GetKeyboardFocus() != sdl) return false;
    if (capturing != nullptr) return true;
    if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0) {
        noteOnStderr(std::string("the mouse cannot steer: ") + SDL_GetError());
        return false;
    }
    motionX.store(0, std::memory_order_relaxed);  // nothing from before the capture
    capturing = sdl;
    restX = x;
    restY = y;
    wandered = true;  // put where it rests from the start
    restCapturedPointer();
    return true;
}

void releasePointer() {
    if (capturing == nullptr) return;
    SDL_SetRelativeMouseMode(SDL_FALSE);
    capturing = nullptr;
}

bool pointerCaptured() { return capturing != nullptr; }

int32_t takePointerMotionX() {
    return static_cast<int32_t>(motionX.exchange(0, std::memory_order_relaxed));
}

void notePointerMotion(const SDL_MouseMotionEvent& motion) {
    // Raw motion reaches the program wherever the pointer is: it counts only while the
    // capturing window has the keyboard, whatever the order of focus events.
    if (capturing == nullptr || SDL_GetKeyboardFocus() != capturing ||
        motion.which == SDL_TOUCH_MOUSEID)
        return;
    motionX.fetch_add(static_cast<uint32_t>(motion.xrel), std::memory_order_relaxed);
    wandered = true;
}

void restCapturedPointer() {
    if (capturing == nullptr || !wandered) return;
    wandered = false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Relative motion does not need it, but a pointer that stays where it rests leaves the
    // window where the user expects when the focus goes. A warp makes no motion of its own,
    // and nothing waits for the server. Wayland has no warp: the pointer is locked there.
    if (SDL_GetWindowWMInfo(capturing, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    XWarpPointer(info.info.x11.display, None, info.info.x11.window, 0, 0, 0, 0, restX, restY);
    XFlush(info.info.x11.display);
}
