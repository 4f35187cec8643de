// Message boxes: a modal box with an OK button, also written to standard error (a user
// started from a terminal looks there, and with no display it is the only place).
#pragma once

enum class MessageIcon { Error, Information };

// Blocks until the user dismisses the box. Works before any window exists; while the window
// exists (createWindow to destroyWindow) the box is owned by it, transient for it, and so
// shown above it, fullscreen included. When no box can be shown, says why on stderr and
// returns as if it had been dismissed.
void showMessageBox(const char* caption, const char* text, MessageIcon icon);
