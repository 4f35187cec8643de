// The window procedure's message table.
#include "app/window_proc.h"

#include "app/gl_window.h"
#include "platform/pointer_capture.h"
#include "platform/window_class.h"
#include "platform/window_messages.h"
#include "play/input_mailbox.h"

namespace {

constexpr int kWaInactive = 0;  // the low word of an activation that takes the focus away

void postKey(const GlWindow& glWindow, uintptr_t virtualKey, bool down) {
    // The platform keeps key codes below 256; anything else is no key the controls know.
    if (virtualKey >= 256 || glWindow.input == nullptr) return;
    glWindow.input->keyChanged(static_cast<int>(virtualKey), down);
}

void postButton(const GlWindow& glWindow, MouseButton button, bool down) {
    if (glWindow.input != nullptr) glWindow.input->buttonChanged(button, down);
}

// The mouse steers only while the window has the focus and is not minimised; otherwise the
// pointer is the desktop's.
void steerWithPointerWhile(const GlWindow& glWindow, bool focused) {
    if (focused && glWindow.steersWithMouse) {
        const PointerRest rest = pointerRest(glWindow.width, glWindow.height);
        capturePointer(glWindow.window, rest.x, rest.y);
    } else {
        releasePointer();
    }
}

void noteClientSize(GlWindow& glWindow, int width, int height) {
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
    auto* glWindow = static_cast<GlWindow*>(registeredWindowContext());
    if (glWindow == nullptr) return defaultWindowProc(window, message, wParam, lParam);
    return handleWindowMessage(*glWindow, window, message, wParam, lParam);
}

intptr_t handleWindowMessage(GlWindow& glWindow, PlatformWindow* window, uint32_t message,
                             uintptr_t wParam, intptr_t lParam) {
    switch (message) {
        case msg::kActivate:
            glWindow.active = hiWord(wParam) == 0 ? 1 : 0;  // high word: minimised
            steerWithPointerWhile(glWindow, loWord(wParam) != kWaInactive && hiWord(wParam) == 0);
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
        case msg::kKeyUp:
            postKey(glWindow, wParam, message == msg::kKeyDown);
            return 0;
        case msg::kLButtonDown:
        case msg::kLButtonUp:
            postButton(glWindow, MouseButton::Left, message == msg::kLButtonDown);
            return 0;
        case msg::kRButtonDown:
        case msg::kRButtonUp:
            postButton(glWindow, MouseButton::Right, message == msg::kRButtonDown);
            return 0;
        case msg::kSize: {
            const int width = loWord(static_cast<uintptr_t>(lParam));
            const int height = hiWord(static_cast<uintptr_t>(lParam));
            noteClientSize(glWindow, width, height);
            resizeGlScene(width, height);
            return 0;
        }
        default:
            break;
    }
    return defaultWindowProc(window, message, wParam, lParam);
}
