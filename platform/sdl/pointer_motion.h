// The event pump's side of pointer capture (the SDL backend only).
#pragma once

#include <SDL.h>

// Adds a motion event's x to the captured pointer's sum; ignored while not captured.
void notePointerMotion(const SDL_MouseMotionEvent& motion);
// Once the queued events are taken: puts a captured pointer that moved back where it rests.
void restCapturedPointer();
