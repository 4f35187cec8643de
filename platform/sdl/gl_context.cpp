// The current-context check, on SDL.
#include "platform/gl_context.h"

#include <SDL.h>

bool glContextIsCurrent() {
    // Null, without starting anything, when SDL video was never started.
    return headlessContextIsCurrent() || SDL_GL_GetCurrentContext() != nullptr;
}
