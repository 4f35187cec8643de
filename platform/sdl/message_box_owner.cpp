// The window message boxes are owned by. Apart from message_box.cpp, so that a test may stand
// in for showMessageBox while the real windows still register here.
#include "platform/sdl/sdl_handles.h"

namespace {

SDL_Window* owner = nullptr;

}  // namespace

void setMessageBoxOwner(SDL_Window* window) { owner = window; }

SDL_Window* messageBoxOwner() { return owner; }
