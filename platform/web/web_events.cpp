// The web backend's events and pointer: the page's keyboard, mouse, focus, visibility, resize
// and pointer-lock events, each turned into the game's event and queued for pollEvent.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/pointer_capture.h"
#include "platform/web/dom_key_map.h"
#include "platform/web/web_state.h"

namespace {

constexpr int kDomLeftButton = 0;
constexpr int kDomRightButton = 2;
constexpr int kVkEscape = 0x1B;

PlatformEvent eventOf(PlatformEventType type) {
    PlatformEvent event;
    event.type = type;
    event.window = webWindowHandle();
    return event;
}

bool visible() {
    EmscriptenVisibilityChangeEvent state;
    return emscripten_get_visibility_status(&state) != EMSCRIPTEN_RESULT_SUCCESS || !state.hidden;
}

void queueFocus(bool focused) {
    PlatformEvent event = eventOf(PlatformEventType::Focus);
    event.focus.minimised = !visible();
    event.focus.focused = focused && !event.focus.minimised;
    queueWebEvent(event);
}

// An Escape that only took the pointer back from the lock (the browser's own use of it) is
// not the game's: there Escape would end the game. The browser may tell the key or the lock's
// end first; either way the one press is kept from the game, and only that one.
bool escapeWasThePages(WebBackend& b, int virtualKey, bool down) {
    if (virtualKey != kVkEscape) return false;
    if (!down) return b.pointerLocked || b.escapeUnlocked;
    if (b.pointerLocked) {
        b.escapeTakenWhileLocked = true;
        return true;
    }
    const bool pages = b.escapeUnlocked;
    b.escapeUnlocked = false;
    return pages;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    WebBackend& b = webBackend();
    const int virtualKey = virtualKeyOfDomKey(e->code, e->key);
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (virtualKey == 0 || escapeWasThePages(b, virtualKey, down)) return EM_FALSE;
    if (down && e->repeat) return EM_TRUE;  // held keys count as held, not as presses
    PlatformEvent event = eventOf(PlatformEventType::Key);
    event.key.virtualKey = virtualKey;
    event.key.down = down;
    event.key.system = isSystemDomKey(virtualKey, e->altKey);
    queueWebEvent(event);
    // The page keeps the keys it does not use (reloading, its own full screen, tabbing away).
    return event.key.system || virtualKey == 0x7A || virtualKey == 0x74 ? EM_FALSE : EM_TRUE;
}

EM_BOOL onButton(int type, const EmscriptenMouseEvent* e, void*) {
    WebBackend& b = webBackend();
    if (e->button != kDomLeftButton && e->button != kDomRightButton) return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    // A click into the canvas is the gesture the browser asks before it locks the pointer.
    if (down && b.captureWanted && !b.pointerLocked)
        emscripten_request_pointerlock(kCanvasTarget, EM_TRUE);
    PlatformEvent event = eventOf(PlatformEventType::Button);
    event.button.button = e->button == kDomLeftButton ? PointerButton::Left : PointerButton::Right;
    event.button.down = down;
    event.button.x = static_cast<int>(e->targetX);
    event.button.y = static_cast<int>(e->targetY);
    queueWebEvent(event);
    return EM_TRUE;
}

EM_BOOL onMotion(int, const EmscriptenMouseEvent* e, void*) {
    WebBackend& b = webBackend();
    if (b.captureWanted && b.pointerLocked)
        b.motionX += static_cast<uint32_t>(static_cast<int32_t>(e->movementX));
    PlatformEvent event = eventOf(PlatformEventType::PointerMotion);
    event.motion.dx = static_cast<int>(e->movementX);
    event.motion.dy = static_cast<int>(e->movementY);
    queueWebEvent(event);
    return EM_FALSE;
}

EM_BOOL onFocus(int type, const EmscriptenFocusEvent*, void*) {
    webBackend().escapeUnlocked = false;
    queueFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    queueFocus(!e->hidden);
    if (!e->hidden) queueWebEvent(eventOf(PlatformEventType::Expose));
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
    WebBackend& b = webBackend();
    if (!fitCanvasToPage(b)) return EM_FALSE;
    PlatformEvent event = eventOf(PlatformEventType::Resize);
    event.resize.width = b.width;
    event.resize.height = b.height;
    queueWebEvent(event);
    queueWebEvent(eventOf(PlatformEventType::Expose));
    return EM_FALSE;
}

EM_BOOL onPointerLock(int, const EmscriptenPointerlockChangeEvent* e, void*) {
    WebBackend& b = webBackend();
    if (b.pointerLocked && !e->isActive) {
        b.escapeUnlocked = !b.escapeTakenWhileLocked;  // the Escape that ends it is still to come
        b.escapeTakenWhileLocked = false;
    }
    b.pointerLocked = e->isActive;
    b.motionX = 0;  // nothing from before the lock or after it
    return EM_FALSE;
}

EM_BOOL onFullscreen(int, const EmscriptenFullscreenChangeEvent*, void* data) {
    return onResize(0, nullptr, data);
}

}  // namespace

void listenToPage() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    const char* document = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
    // Keys from the whole page: the canvas has no keyboard focus of its own.
    emscripten_set_keydown_callback(window, nullptr, EM_TRUE, onKey);
    emscripten_set_keyup_callback(window, nullptr, EM_TRUE, onKey);
    emscripten_set_mousedown_callback(kCanvasTarget, nullptr, EM_TRUE, onButton);
    // Released anywhere: a button let go outside the canvas still comes up.
    emscripten_set_mouseup_callback(window, nullptr, EM_TRUE, onButton);
    emscripten_set_mousemove_callback(document, nullptr, EM_TRUE, onMotion);
    emscripten_set_focus_callback(window, nullptr, EM_TRUE, onFocus);
    emscripten_set_blur_callback(window, nullptr, EM_TRUE, onFocus);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
    emscripten_set_resize_callback(window, nullptr, EM_TRUE, onResize);
    emscripten_set_pointerlockchange_callback(document, nullptr, EM_TRUE, onPointerLock);
    emscripten_set_fullscreenchange_callback(document, nullptr, EM_TRUE, onFullscreen);
}

void stopListeningToPage() {
    emscripten_html5_remove_all_event_listeners();
    if (webBackend().pointerLocked) emscripten_exit_pointerlock();
}

void queueWebEvent(PlatformEvent event) {
    if (event.type != PlatformEventType::Quit) event.window = webWindowHandle();
    webBackend().waiting.push_back(event);
}

bool pollEvent(PlatformEvent& out) {
    WebBackend& b = webBackend();
    if (!b.waiting.empty()) {
        out = b.waiting.front();
        b.waiting.pop_front();
        return true;
    }
    if (!b.quitPosted) return false;
    b.quitPosted = false;
    out = PlatformEvent{};
    out.type = PlatformEventType::Quit;
    out.quit.exitCode = b.quitCode;
    return true;
}

// The page cannot wait: its events come between animation frames, never during one.
bool waitForEvent(int) {
    const WebBackend& b = webBackend();
    return !b.waiting.empty() || b.quitPosted;
}

void postQuit(int exitCode) {
    WebBackend& b = webBackend();
    b.quitPosted = true;
    b.quitCode = exitCode;
}

// The lock itself needs a click into the canvas: it is asked for now, and again on the next
// click while it is not there. The rest point means nothing to a locked pointer.
bool capturePointer(PlatformWindow* window, int, int) {
    WebBackend& b = webBackend();
    if (window != webWindowHandle() || !b.windowExists) return false;
    if (!b.captureWanted) b.motionX = 0;
    b.captureWanted = true;
    if (!b.pointerLocked) emscripten_request_pointerlock(kCanvasTarget, EM_TRUE);
    return true;
}

void releasePointer() {
    WebBackend& b = webBackend();
    b.captureWanted = false;
    if (b.pointerLocked) emscripten_exit_pointerlock();
}

bool pointerCaptured() {
    const WebBackend& b = webBackend();
    return b.captureWanted && b.pointerLocked;
}

int32_t takePointerMotionX() {
    WebBackend& b = webBackend();
    const uint32_t sum = b.motionX;
    b.motionX = 0;
    return static_cast<int32_t>(sum);
}

// The page's test hook: scripted input, as if the player gave it. A key by virtual-key code,
// the left (0) or right (1) button, the pointer moved right by dx pixels.
extern "C" {

EMSCRIPTEN_KEEPALIVE void lanebrook_key(int virtualKey, int down) {
    PlatformEvent event;
    event.type = PlatformEventType::Key;
    event.key.virtualKey = virtualKey;
    event.key.down = down != 0;
    queueWebEvent(event);
}

EMSCRIPTEN_KEEPALIVE void lanebrook_button(int right, int down) {
    PlatformEvent event;
    event.type = PlatformEventType::Button;
    event.button.button = right != 0 ? PointerButton::Right : PointerButton::Left;
    event.button.down = down != 0;
    queueWebEvent(event);
}

// Counted while the game steers with the mouse, as a locked pointer's motion would be (a
// headless browser gives no Pointer Lock).
EMSCRIPTEN_KEEPALIVE void lanebrook_motion(int dx) {
    WebBackend& b = webBackend();
    if (b.captureWanted) b.motionX += static_cast<uint32_t>(dx);
}

}  // extern "C"
