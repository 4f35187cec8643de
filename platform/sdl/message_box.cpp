// Message boxes on SDL (shown from a child process, so no window is needed) and stderr.
#include "platform/message_box.h"

#include <SDL.h>

#include <string>

#include "platform/retry.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/stderr_note.h"

void showMessageBox(const char* caption, const char* text, MessageIcon icon) {
    noteOnStderr(std::string(caption) + ": " + text);
    const Uint32 flags =
        icon == MessageIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // Owned by the game's window while there is one: transient for it, the box stays above it
    // (a fullscreen window would otherwise hide a box the game waits on). The box opens X
    // connections of its own.
    SDL_Window* owner = messageBoxOwner();
    const bool shown = retryXConnection(
        [&] { return SDL_ShowSimpleMessageBox(flags, caption, text, owner) == 0; });
    if (shown) return;
    // No display, or one that cannot show the box (an X server with no core font that fits,
    // and no zenity to fall back on): the text above is all the user gets, so say why, and
    // go on as if the box had been dismissed.
    noteOnStderr(std::string(caption) + ": (no message box could be shown: " + SDL_GetError() +
                 ")");
}
