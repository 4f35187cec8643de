// The controls: turn the recorded keys, clicks and mouse movement into throws, resets and
// settings, once per timer tick on the timer thread.
#pragma once

#include "play/screen_cursor.h"

// The cursor the mouse sample reads and puts back at (320, 240). Set before the timer starts.
void setControlsCursor(ScreenCursor* cursor);
void processControls();
