// The event translation: window, key, button, motion and quit events to the game's events.
#include "platform/sdl/event_translation.h"

#include "platform/sdl/key_map.h"

namespace {

using Out = PlatformEvent (&)[kMaxEventsPerSdlEvent];

// Every event is built from here, so its type and window are always set; any other field keeps
// what PlatformEvent's own default construction gives it until the caller fills it in.
PlatformEvent eventOf(PlatformWindow* window, PlatformEventType type) {
    PlatformEvent e;
    e.type = type;
    e.window = window;
    return e;
}

PlatformEvent focusEvent(PlatformWindow* window, bool focused, bool minimised) {
    PlatformEvent e = eventOf(window, PlatformEventType::Focus);
    e.focus.focused = focused;
    e.focus.minimised = minimised;
    return e;
}

PlatformEvent resizeEvent(PlatformWindow* window, int width, int height) {
    PlatformEvent e = eventOf(window, PlatformEventType::Resize);
    e.resize.width = width;
    e.resize.height = height;
    return e;
}

// Writes the events into out in order and returns how many it wrote, from 0 to 3. Focus events
// carry the minimised flag that was read from the window when the event was taken.
int translateWindowEvent(const SDL_WindowEvent& e, const WindowFacts& f, Out out) {
    PlatformWindow* w = f.window;
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out[0] = focusEvent(w, e.event == SDL_WINDOWEVENT_FOCUS_GAINED, f.minimised);
            return 1;
        // Minimising reports the focus lost and a 0 x 0 client area, so the game sees nothing to
        // draw into.
        case SDL_WINDOWEVENT_MINIMIZED:
            out[0] = focusEvent(w, false, true);
            out[1] = resizeEvent(w, 0, 0);
            return 2;
        // The restore event brings no size, so the size comes from the window's drawable at the
        // time. A 1024 x 768 window gives focus (true, false), then resize 1024 x 768, then an
        // expose request.
        case SDL_WINDOWEVENT_RESTORED:
            out[0] = focusEvent(w, true, false);
            out[1] = resizeEvent(w, f.width, f.height);
            out[2] = eventOf(w, PlatformEventType::Expose);
            return 3;
        // SDL gives the new client width in data1 and the height in data2. The picture is asked
        // for again at that size.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out[0] = resizeEvent(w, e.data1, e.data2);
            out[1] = eventOf(w, PlatformEventType::Expose);
            return 2;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            out[0] = eventOf(w, PlatformEventType::Expose);
            return 1;
        case SDL_WINDOWEVENT_CLOSE:
            out[0] = eventOf(w, PlatformEventType::Close);
            return 1;
        // Window events not listed here, such as a move, make no events.
        default:
            return 0;
    }
}

// A key with no virtual-key code (0) makes no event. The system flag comes from Alt being held or
// from the key being F10.
int translateKeyEvent(const SDL_KeyboardEvent& e, const WindowFacts& f, Out out) {
    const int vk = virtualKeyCode(e.keysym.scancode, e.keysym.sym);
    if (vk == 0) return 0;
    out[0] = eventOf(f.window, PlatformEventType::Key);
    out[0].key.virtualKey = vk;
    out[0].key.down = e.type == SDL_KEYDOWN;
    out[0].key.system = isSystemKey(vk, e.keysym.mod);
    return 1;
}

// Only the left and right buttons map to a PointerButton. The middle and extra buttons return 0,
// so nothing is queued for them.
int translateButtonEvent(const SDL_MouseButtonEvent& e, const WindowFacts& f, Out out) {
    PointerButton button;
    if (e.button == SDL_BUTTON_LEFT) {
        button = PointerButton::Left;
    } else if (e.button == SDL_BUTTON_RIGHT) {
        button = PointerButton::Right;
    } else {
        return 0;
    }
    out[0] = eventOf(f.window, PlatformEventType::Button);
    out[0].button.button = button;
    out[0].button.down = e.type == SDL_MOUSEBUTTONDOWN;
    out[0].button.x = e.x;
    out[0].button.y = e.y;
    return 1;
}

// Only the relative movement is passed on. The pointer's absolute position is dropped.
int translateMotionEvent(const SDL_MouseMotionEvent& e, const WindowFacts& f, Out out) {
    out[0] = eventOf(f.window, PlatformEventType::PointerMotion);
    out[0].motion.dx = e.xrel;
    out[0].motion.dy = e.yrel;
    return 1;
}

}  // namespace

// The caller reads out[0] up to the returned count. Event types with no case here give 0.
int translateEvent(const SDL_Event& event, const WindowFacts& facts, Out out) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return translateWindowEvent(event.window, facts, out);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return translateKeyEvent(event.key, facts, out);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return translateButtonEvent(event.button, facts, out);
        case SDL_MOUSEMOTION:
            return translateMotionEvent(event.motion, facts, out);
        case SDL_QUIT:  // SIGINT, SIGTERM or SIGHUP: end as the close box does
            // A quit belongs to no window, so its window is null.
            out[0] = eventOf(nullptr, PlatformEventType::Quit);
            return 1;
        default:
            return 0;
    }
}
