// The mouse pointer on the whole screen, read and moved over an X connection of its own.
//
// SDL's video and input calls belong to the thread that made the window, and its global mouse
// position is whatever its event pump last cached; this connection answers from the X server
// itself and may be used from one other thread (the timer's) while SDL runs on the main one.
#pragma once

class ScreenPointer {
public:
    ScreenPointer() = default;
    ~ScreenPointer();
    ScreenPointer(const ScreenPointer&) = delete;
    ScreenPointer& operator=(const ScreenPointer&) = delete;

    // Connects to the X display; false when there is none. Then used by one thread at a time.
    bool open();
    void close();
    bool isOpen() const { return display_ != nullptr; }

    // Screen coordinates of the pointer; false when it cannot be read.
    bool position(int& x, int& y);
    // Puts the pointer at a screen point and sends the request at once.
    bool moveTo(int x, int y);

private:
    void* display_ = nullptr;  // Display*, kept opaque so users need no Xlib header
    unsigned long root_ = 0;   // the root window of the default screen
};
