// The window message boxes are owned by. Apart from message_box.cpp, so that a test may stand
// in for showMessageBox while the real windows still register here.
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_handles.h"

void setMessageBoxOwner(SDL_Window* window) { sdlBackend().messageBoxOwner = window; }

SDL_Window* messageBoxOwner() { return sdlBackend().messageBoxOwner; }
