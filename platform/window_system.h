// The window system opened for the game's one window: its video, the screen saver held off,
// and a hangup made a quit. Main thread only.
#pragma once

// Opens it. Fails (and says why on standard error) when there is no display to show a window
// on (see startVideo), and while it is open already.
bool openWindowSystem();
// Closes it again; false when it was not open.
bool closeWindowSystem();
bool windowSystemOpen();
