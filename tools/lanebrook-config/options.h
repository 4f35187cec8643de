// The configurator's command line: choices given as options are written without a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/display_codes.h"
#include "settings/game_settings.h"

// The choices named on the command line; the others keep the current file's values.
struct ChosenCodes {
    std::optional<bool> fullscreen;
    std::optional<int32_t> resolution;
    std::optional<int32_t> depth;
    std::optional<int32_t> refresh;

    bool any() const { return fullscreen || resolution || depth || refresh; }
    // The codes of `current` with these choices laid over them.
    display_file::Codes over(const display_file::Codes& current) const;
};

// The game's choices named on the command line, for lanebrook.cfg; the others keep the file's.
struct ChosenGame {
    std::optional<bool> game;
    std::optional<std::vector<std::string>> players;
    std::optional<bool> sound;
    std::optional<int> volume;

    bool any() const { return game || players || sound || volume; }
    GameSettings over(const GameSettings& current) const;
};

struct CommandLine {
    enum class Action { OpenWindow, WriteFile, ShowHelp, ShowVersion, Invalid };
    Action action = Action::OpenWindow;
    ChosenCodes chosen;
    ChosenGame chosenGame;
    std::string error;  // what was wrong, for Action::Invalid
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The text of --help.
const char* usageText();
// The line of --version.
const char* versionText();
