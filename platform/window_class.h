// The window class: the window system opened for the program, and the procedure its window's
// messages go to.
#pragma once

#include "platform/handles.h"
#include "platform/window_messages.h"

// Opens the window system and records `procedure` for the messages of windows of class
// `name`, with `context`, the procedure's own value, which it takes back with
// registeredWindowContext. Fails (and says why on standard error) when there is no display to
// show a window on (see startVideo), and while a class is registered already.
bool registerWindowClass(const char* name, WindowProcedure procedure, void* context = nullptr);

// Closes the window system again. False when no class of that name is registered.
bool unregisterWindowClass(const char* name);

// The procedure of the registered class and its context, or null.
WindowProcedure registeredWindowProcedure();
void* registeredWindowContext();
