// The window's events, each to what it changes.
#include "app/window_events.h"

#include "platform/pointer_capture.h"
#include "play/input_mailbox.h"

namespace {

void postKey(const GlWindow& glWindow, const KeyEvent& key) {
    // Keys of the window system's kind (Alt held, F10) are not the game's; codes from 256 up
    // are no key the controls know.
    if (key.system || key.virtualKey < 0 || key.virtualKey >= 256 || glWindow.input == nullptr)
        return;
    glWindow.input->keyChanged(key.virtualKey, key.down);
}

void postButton(const GlWindow& glWindow, const ButtonEvent& button) {
    if (glWindow.input == nullptr) return;
    const MouseButton which =
        button.button == PointerButton::Left ? MouseButton::Left : MouseButton::Right;
    glWindow.input->buttonChanged(which, button.down);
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

void handleWindowEvent(GlWindow& glWindow, const PlatformEvent& event) {
    switch (event.type) {
        case PlatformEventType::Key:
            postKey(glWindow, event.key);
            break;
        case PlatformEventType::Button:
            postButton(glWindow, event.button);
            break;
        case PlatformEventType::Focus:
            glWindow.active = event.focus.minimised ? 0 : 1;
            steerWithPointerWhile(glWindow, event.focus.focused && !event.focus.minimised);
            break;
        case PlatformEventType::Resize:
            noteClientSize(glWindow, event.resize.width, event.resize.height);
            resizeGlScene(event.resize.width, event.resize.height);
            break;
        case PlatformEventType::Close:
            postQuit(0);  // the window itself goes at shutdown
            break;
        case PlatformEventType::PointerMotion:  // summed for the tick by the platform
        case PlatformEventType::Expose:
        case PlatformEventType::Quit:
        case PlatformEventType::None:
            break;
    }
}
