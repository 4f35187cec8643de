// The configurator's window: the settings form on SDL2 and OpenGL 2 until OK or Cancel.
#pragma once

#include <string>

#include "settings/display_codes.h"

enum class WindowOutcome { Confirmed, Cancelled, Failed };

// Shows the form starting from `choice` and leaves the user's pick in it on Confirmed.
// Failed (with `error` set) when no window could be opened.
WindowOutcome runConfigWindow(display_file::Codes& choice, std::string& error);
