// The mouse as the game steers with it. While captured, the pointer is hidden and held inside
// the window, and its movement is summed for the tick to take; released, it is the desktop's
// again and its movement counts for nothing. Capture and release are main-thread calls; the
// sum may be taken from any thread.
//
// The movement is relative (on X11 the input extension's raw motion, on Wayland the relative
// pointer protocol), so it needs no round trip to the display server and no warp that a
// compositor could ignore.
#pragma once

#include <cstdint>

#include "platform/handles.h"

// Puts the pointer at (x, y) in `window`'s client area, then holds it there. False when the
// platform cannot capture the pointer (no relative motion): the mouse then does not steer.
bool capturePointer(PlatformWindow* window, int x, int y);
// Lets the pointer go where it is; movement from now on is not summed.
void releasePointer();
bool pointerCaptured();

// Rightward movement in pixels since the last call, while captured; lock-free, any thread.
int32_t takePointerMotionX();
