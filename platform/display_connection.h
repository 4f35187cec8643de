// The game's connections to the X server, watched: when the server goes away (a crash, a
// logout, a kill), Xlib would end the process from whichever thread noticed first, while the
// other thread is still drawing or ticking. Here the loss is only recorded on other threads,
// and ended on the main thread.
#pragma once

#include <functional>

// Called once, on the main thread, when a connection is found broken there (or when the main
// loop sees displayConnectionLost). Must not return: it ends the process.
using DisplayLostHandler = std::function<void()>;
// Installs the handler and watches the window system's own connection; main thread.
void watchDisplayConnections(DisplayLostHandler onLost);
// Whether any watched connection has broken; any thread.
bool displayConnectionLost();

// Whether the environment names a display to open a window on (DISPLAY or WAYLAND_DISPLAY
// set, or SDL_VIDEODRIVER choosing a driver). Without one nothing of the window system is
// started, so that the one line saying so is not buried under the libraries' own.
bool environmentNamesDisplay();
