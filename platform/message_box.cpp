// Message boxes on SDL (shown from a child process, so no window is needed) and stderr.
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>

void showMessageBox(const char* caption, const char* text, MessageIcon icon) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
    const Uint32 flags =
        icon == MessageIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // No owner window. Fails quietly with no display: the text is on stderr already.
    SDL_ShowSimpleMessageBox(flags, caption, text, nullptr);
}
