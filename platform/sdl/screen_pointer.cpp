// The screen pointer on Xlib: XQueryPointer and XWarpPointer on the root window.
#include "platform/screen_pointer.h"

#include <X11/Xlib.h>

#include "platform/retry.h"
#include "platform/sdl/display_connection_watch.h"

namespace {
Display* asDisplay(void* display) { return static_cast<Display*>(display); }
}  // namespace

ScreenPointer::~ScreenPointer() { close(); }

bool ScreenPointer::open() {
    if (display_ != nullptr) return true;
    XInitThreads();  // beside SDL's own connection on the main thread
    Display* display = nullptr;
    if (!retryXConnection([&display] { return (display = XOpenDisplay(nullptr)) != nullptr; }))
        return false;
    display_ = display;
    root_ = DefaultRootWindow(display);
    watchXConnection(display);
    return true;
}

void ScreenPointer::close() {
    if (display_ == nullptr) return;
    XCloseDisplay(asDisplay(display_));
    display_ = nullptr;
    root_ = 0;
}

bool ScreenPointer::position(int& x, int& y) {
    if (display_ == nullptr) return false;
    Window rootReturn;
    Window childReturn;
    int windowX;
    int windowY;
    unsigned int buttons;
    // False when the pointer is on another screen than the root's.
    return XQueryPointer(asDisplay(display_), root_, &rootReturn, &childReturn, &x, &y, &windowX,
                         &windowY, &buttons) != False;
}

bool ScreenPointer::moveTo(int x, int y) {
    if (display_ == nullptr) return false;
    XWarpPointer(asDisplay(display_), None, root_, 0, 0, 0, 0, x, y);
    XFlush(asDisplay(display_));
    return true;
}
