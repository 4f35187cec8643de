// The backend's side of the connection watch: each X connection is handed to it once open.
#pragma once

struct SDL_Window;

// An Xlib Display* of ours (the cursor's own connection).
void watchXConnection(void* display);
// The connection SDL opened for `window`; nothing on other window systems.
void watchWindowConnection(SDL_Window* window);
