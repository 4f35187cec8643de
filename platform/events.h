// The window system's events as the game takes them: one typed event at a time from the main
// thread's queue, each kind with its own named fields.
#pragma once

#include "platform/handles.h"

enum class PlatformEventType {
    None,
    Key,            // a key with a virtual-key code went down or up
    Button,         // the left or right mouse button
    PointerMotion,  // the pointer moved (a captured pointer's sum is kept apart, for the tick)
    Focus,          // the keyboard focus came or went, or the window was minimised or restored
    Resize,         // the client area has a new size (0 x 0 while minimised)
    Expose,         // the window system asks for the picture (shown, exposed, resized, restored)
    Close,          // the user asked to close the window, or another program destroyed it
    Quit,           // the program is to end: never about a window
};

struct KeyEvent {
    int virtualKey = 0;  // below 256 (play/tick_input.h's codes: Escape 0x1B, ...)
    bool down = false;
    bool system = false;  // Alt held, or F10: the window system's, not the game's controls
};

enum class PointerButton { Left, Right };

struct ButtonEvent {
    PointerButton button = PointerButton::Left;
    bool down = false;
    int x = 0;  // where, in the client area
    int y = 0;
};

struct PointerMotionEvent {
    int dx = 0;
    int dy = 0;
};

struct FocusEvent {
    bool focused = false;    // the window has the keyboard
    bool minimised = false;  // iconified: nothing of it is seen
};

struct ResizeEvent {
    int width = 0;  // client area, pixels
    int height = 0;
};

struct CloseEvent {
    bool windowGone = false;  // destroyed by another program rather than asked to close
};

struct QuitEvent {
    int exitCode = 0;
};

struct PlatformEvent {
    PlatformEventType type = PlatformEventType::None;
    PlatformWindow* window = nullptr;  // none for Quit
    KeyEvent key;                      // each valid for its own type only
    ButtonEvent button;
    PointerMotionEvent motion;
    FocusEvent focus;
    ResizeEvent resize;
    CloseEvent close;
    QuitEvent quit;
};

// Takes the next waiting event, if any, without waiting. A posted quit is taken only once no
// other event is waiting. Main thread only.
bool pollEvent(PlatformEvent& out);
// Waits until an event is waiting or `timeoutMs` milliseconds have passed, whichever is first;
// true when one is waiting. Takes none.
bool waitForEvent(int timeoutMs);
// Queues a Quit event with `exitCode`, taken after the events already waiting.
void postQuit(int exitCode);
