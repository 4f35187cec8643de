// The configurator's command line: choices given as options are written without a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/display_codes.h"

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

struct CommandLine {
    enum class Action { OpenWindow, WriteFile, ShowHelp, ShowVersion, Invalid };
    Action action = Action::OpenWindow;
    ChosenCodes chosen;
    std::string error;  // what was wrong, for Action::Invalid
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The text of --help.
const char* usageText();
// The line of --version.
const char* versionText();
