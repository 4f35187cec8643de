// The window procedure: records keys and mouse buttons for the controls, follows minimising
// and resizing, turns the close box into the quit message.
#pragma once

#include <cstdint>

#include "platform/handles.h"

// Main thread. Messages without a row of their own go to the platform's default handling.
intptr_t windowProc(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam);
