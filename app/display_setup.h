// The start-up's display step: the settings from QDX.cfg, running the configurator first when
// the file is missing, then the window opened with them.
#pragma once

#include <functional>
#include <string>

#include "app/gl_window.h"
#include "platform/process.h"
#include "platform/window.h"
#include "settings/display_settings.h"

enum class DisplaySetup {
    WindowCreated,
    WindowFailed,  // the window could not be opened; its message has been shown
    WaitFailed,    // waiting for the configurator failed; its message shown, no window made
    NoDisplay,     // no display could be reached: said in one line, nothing else run or shown
};

// What the display step needs from outside: the game's come from setupDisplay below, tests
// bring their own.
struct DisplayServices {
    std::string settingsPath;                     // the settings file
    // Reaches the display the window is to open on, first of all, saying in one line on
    // stderr why when it cannot: a display that is not there needs no configurator, mode
    // advice or message box. May be empty.
    std::function<bool()> reachDisplay;
    std::function<ProgramRun()> runConfigurator;  // runs it and waits for its end
    std::function<void(const char* caption, const char* text)> showMessage;
    std::function<bool(const DisplaySettings&)> createWindow;
    // Says on stderr why the window could not be opened, before its message; may be empty.
    std::function<void(const DisplaySettings&)> explainWindowFailure;
    // The screen's size, for a window that must fit it; false when it cannot be told.
    std::function<bool(int& width, int& height)> screenSize;
    // A line on stderr (the game's: "lanebrook: " and the text); may be empty.
    std::function<void(const std::string& text)> say;
    // One line under the window error's message saying what to do; may be empty.
    std::string windowFailureRemedy;
};

// The window a fullscreen mode that could not be had falls back to: the same size when it
// fits a screen of screenWidth x screenHeight (0 x 0: unknown), else the largest of 1024 x
// 768, 800 x 600 and 640 x 480 that does; the colour depth kept.
DisplaySettings windowedFallback(const DisplaySettings& asked, int screenWidth, int screenHeight);

// The window the settings ask for, titled `title`: the one request the window is opened with.
WindowRequest windowRequestFor(const char* title, const DisplaySettings& settings);

// Reaches the display first (a display that cannot be reached ends this there). Reads the
// settings file; when it cannot be opened, runs the configurator, waits for it and reads the
// file once more, keeping the defaults if it is still missing. Then opens the window, unless
// the wait failed. A fullscreen mode that cannot be had (the built-in one on a display
// without it, say) falls back to a window that fits the screen, said on stderr. A file that
// cannot be read, or holds codes no table has, is said once through `say`. Every other
// failure is shown in a message, which waits for the user before this goes on.
DisplaySetup setupDisplayWith(const DisplayServices& services);

// The game's display step: the settings file at `settingsPath` (see settings/game_files.h),
// the configurator lanebrook-config from the executable's own directory, message boxes, and
// createGlWindow with `title` into `window`; a window that fails is explained on stderr.
DisplaySetup setupDisplay(const char* title, const std::string& settingsPath, GlWindow& window);
