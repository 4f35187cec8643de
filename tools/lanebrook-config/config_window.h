// The configurator's window: the settings form on SDL2 and OpenGL 2 until OK or Cancel.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "settings/display_codes.h"
#include "tools/lanebrook-config/settings_form.h"

enum class WindowOutcome {
    Confirmed,
    Cancelled,
    PartlySaved,  // cancelled after an OK saved the display's choice but not the game's
    Failed,
};

// Shows the form starting from the `saved` choice, or with none the first choice for this
// display (firstChoice), and leaves the user's pick in `choice` on Confirmed. OK saves
// through `save` with the window still open, Confirmed only once it has: a failed save is
// shown in the form, where the player may choose again or cancel. Failed (with `error` set)
// when no window could be opened. PartlySaved (with `error` the game's save's reason) when
// the player cancelled after an OK saved only the display's choice. The game's column starts
// from `game` and is saved through `saveGame` after the display's choice.
WindowOutcome runConfigWindow(const std::optional<display_file::Codes>& saved,
                              display_file::Codes& choice, std::string& error,
                              const SaveChoice& save, const GameSettings& game,
                              const SaveGameChoice& saveGame);
