// What standard error says when the game's window cannot be opened: the mode asked for, the
// display's nearest modes and how to choose another one.
#pragma once

#include <string>
#include <vector>

#include "platform/window.h"
#include "settings/display_settings.h"

// The nearest of `offered` to the size and rate asked for, nearest first, at most `count`,
// each size and rate once.
std::vector<ScreenMode> nearestScreenModes(const DisplaySettings& asked,
                                           std::vector<ScreenMode> offered, size_t count);

// The lines for a window that `asked` could not open: the mode, the nearest of `offered`, and
// the remedy: the configurator's command line (`configurator` is its path) and the settings
// file to delete (`settingsPath`; "" when there is none).
std::string windowFailureReport(const DisplaySettings& asked,
                                const std::vector<ScreenMode>& offered,
                                const std::string& configurator, const std::string& settingsPath);
