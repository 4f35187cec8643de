// The event translation: window, key, button and quit events to window messages.
#include "platform/sdl/event_translation.h"

#include "platform/sdl/key_map.h"

namespace {

constexpr uintptr_t kWaInactive = 0;
constexpr uintptr_t kWaActive = 1;
constexpr uintptr_t kMkLButton = 0x0001;
constexpr uintptr_t kMkRButton = 0x0002;

WindowMessage makeMessage(PlatformWindow* window, uint32_t message, uintptr_t wParam,
                          intptr_t lParam) {
    WindowMessage m;
    m.window = window;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    return m;
}

uintptr_t activation(uintptr_t state, bool minimized) {
    return state | (minimized ? uintptr_t{1} << 16 : 0);
}

intptr_t packPoint(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(y) & 0xFFFF) << 16 |
                                 (static_cast<uint32_t>(x) & 0xFFFF));
}

int translateWindowEvent(const SDL_WindowEvent& e, const WindowFacts& f,
                         WindowMessage (&out)[kMaxMessagesPerEvent]) {
    PlatformWindow* w = f.window;
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out[0] = makeMessage(w, msg::kActivate, activation(kWaActive, f.minimized), 0);
            return 1;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out[0] = makeMessage(w, msg::kActivate, activation(kWaInactive, f.minimized), 0);
            return 1;
        case SDL_WINDOWEVENT_MINIMIZED:
            out[0] = makeMessage(w, msg::kActivate, activation(kWaInactive, true), 0);
            out[1] = makeMessage(w, msg::kSize, 0, 0);
            return 2;
        case SDL_WINDOWEVENT_RESTORED:
            out[0] = makeMessage(w, msg::kActivate, activation(kWaActive, false), 0);
            out[1] = makeMessage(w, msg::kSize, 0, packPoint(f.width, f.height));
            return 2;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out[0] = makeMessage(w, msg::kSize, 0, packPoint(e.data1, e.data2));
            return 1;
        case SDL_WINDOWEVENT_CLOSE:
            out[0] = makeMessage(w, msg::kClose, 0, 0);
            return 1;
        default:
            return 0;
    }
}

int translateKeyEvent(const SDL_KeyboardEvent& e, const WindowFacts& f,
                      WindowMessage (&out)[kMaxMessagesPerEvent]) {
    const int vk = virtualKeyCode(e.keysym.scancode, e.keysym.sym);
    if (vk == 0) return 0;
    const bool down = e.type == SDL_KEYDOWN;
    uint32_t message = down ? msg::kKeyDown : msg::kKeyUp;
    if (isSystemKey(vk, e.keysym.mod)) message = down ? msg::kSysKeyDown : msg::kSysKeyUp;
    out[0] = makeMessage(f.window, message, static_cast<uintptr_t>(vk), 0);
    return 1;
}

int translateButtonEvent(const SDL_MouseButtonEvent& e, const WindowFacts& f,
                         WindowMessage (&out)[kMaxMessagesPerEvent]) {
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    uint32_t message;
    uintptr_t held;
    if (e.button == SDL_BUTTON_LEFT) {
        message = down ? msg::kLButtonDown : msg::kLButtonUp;
        held = down ? kMkLButton : 0;
    } else if (e.button == SDL_BUTTON_RIGHT) {
        message = down ? msg::kRButtonDown : msg::kRButtonUp;
        held = down ? kMkRButton : 0;
    } else {
        return 0;
    }
    out[0] = makeMessage(f.window, message, held, packPoint(e.x, e.y));
    return 1;
}

}  // namespace

int translateEvent(const SDL_Event& event, const WindowFacts& facts,
                   WindowMessage (&out)[kMaxMessagesPerEvent]) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return translateWindowEvent(event.window, facts, out);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return translateKeyEvent(event.key, facts, out);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return translateButtonEvent(event.button, facts, out);
        case SDL_QUIT:  // SIGINT, SIGTERM or SIGHUP: end as the close box does
            out[0] = makeMessage(nullptr, msg::kQuit, 0, 0);
            return 1;
        default:
            return 0;
    }
}
