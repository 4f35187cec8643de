// The window procedure's message table.
#include "app/window_proc.h"

#include "app/gl_window.h"
#include "platform/pointer_capture.h"
#include "platform/window_messages.h"
#include "play/control_state.h"

namespace {

constexpr int kWaInactive = 0;  // the low word of an activation that takes the focus away

void recordKey(uintptr_t virtualKey, uint8_t held) {
    // The platform keeps key codes below 256; anything else has no slot to record.
    if (virtualKey >= 256) return;
    controlState.keys[virtualKey] = held;
    if (held != 0) controlState.keyWentDown[virtualKey] = 1;
}

// A click counts once per press: only the transition from up to down sets it, and the
// controls consume it.
void pressButton(Relaxed<uint8_t>& down, Relaxed<uint8_t>& clicked) {
    if (!down) clicked = 1;
    down = 1;
}

// The mouse steers only while the window has the focus and is not minimised; otherwise the
// pointer is the desktop's.
void steerWithPointerWhile(bool focused) {
    if (focused && glWindow.steersWithMouse) {
        const PointerRest rest = pointerRest(glWindow.width, glWindow.height);
        capturePointer(glWindow.window, rest.x, rest.y);
    } else {
        releasePointer();
    }
}

void noteClientSize(int width, int height) {
    if (width == 0 || height == 0) return;  // minimised: the size it had still holds
    glWindow.width = width;
    glWindow.height = height;
}

}  // namespace

PointerRest pointerRest(int width, int height) {
    constexpr int kRestX = 320;  // the point the game was made to measure from
    constexpr int kRestY = 240;
    if (width > kRestX && height > kRestY) return {kRestX, kRestY};
    return {width / 2, height / 2};
}

intptr_t windowProc(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
        case msg::kActivate:
            glWindow.active = hiWord(wParam) == 0 ? 1 : 0;  // high word: minimised
            steerWithPointerWhile(loWord(wParam) != kWaInactive && hiWord(wParam) == 0);
            return 0;
        case msg::kSysCommand:
            // The screen saver and monitor power-down do not start while this window runs.
            if (wParam == kScScreenSave || wParam == kScMonitorPower) return 0;
            break;
        case msg::kClose:
            postQuitMessage(0);  // the window itself goes at shutdown
            return 0;
        case msg::kDestroy:
            postQuitMessage(0);  // ended from outside, as with the close box
            return 0;
        case msg::kKeyDown:
            recordKey(wParam, 1);
            return 0;
        case msg::kKeyUp:
            recordKey(wParam, 0);
            return 0;
        case msg::kLButtonDown:
            pressButton(controlState.leftButtonDown, controlState.leftClicked);
            return 0;
        case msg::kLButtonUp:
            controlState.leftButtonDown = 0;
            return 0;
        case msg::kRButtonDown:
            pressButton(controlState.rightButtonDown, controlState.rightClicked);
            return 0;
        case msg::kRButtonUp:
            controlState.rightButtonDown = 0;
            return 0;
        case msg::kSize: {
            const int width = loWord(static_cast<uintptr_t>(lParam));
            const int height = hiWord(static_cast<uintptr_t>(lParam));
            noteClientSize(width, height);
            resizeGlScene(width, height);
            return 0;
        }
        default:
            break;
    }
    return defaultWindowProc(window, message, wParam, lParam);
}
