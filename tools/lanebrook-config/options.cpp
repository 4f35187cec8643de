// Parsing the configurator's options into display-file codes.
#include "tools/lanebrook-config/options.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "command_line/arguments.h"

namespace {

// A whole non-negative decimal number that fits in 32 bits, or -1.
int32_t wholeNumber(const std::string& text) {
    // Nine digits at most keeps `value` below 1,000,000,000, so the loop cannot overflow int32_t.
    // A ten-digit text such as "1234567890" is refused even though it would fit. Signs, spaces and
    // empty text all give -1.
    if (text.empty() || text.size() > 9) return -1;
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Splits at the first lowercase 'x'. For example, "1024x768" gives 1024 and 768, which
// resolutionCode maps to a code. "1024X768" has no 'x' and "1024x768x2" leaves "768x2" as the
// height, so both give -1, as does a size the table lacks.
int32_t resolutionFromText(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return -1;
    const int32_t width = wholeNumber(text.substr(0, x));
    const int32_t height = wholeNumber(text.substr(x + 1));
    if (width < 0 || height < 0) return -1;
    return display_file::resolutionCode(width, height);
}

// Only the word "default" selects the display's own rate. A plain "0" is refused, because hertz
// must be above zero before refreshCode is asked.
int32_t refreshFromText(const std::string& text) {
    if (text == "default") return display_file::refreshCode(0);
    const int32_t hertz = wholeNumber(text);
    return hertz > 0 ? display_file::refreshCode(hertz) : -1;
}

// The options that take a value are marked Takes::Value; the others are flags. --help and
// --version are not in this list: parseCommandLine reads them from the result of readArguments.
const std::vector<command_line::Option> kOptions = {
    {"--windowed"},
    {"--fullscreen"},
    {"--resolution", command_line::Takes::Value},
    {"--depth", command_line::Takes::Value},
    {"--refresh", command_line::Takes::Value},
    {"--game"},
    {"--free-play"},
    {"--players", command_line::Takes::Value},
    {"--sound"},
    {"--no-sound"},
    {"--volume", command_line::Takes::Value},
};

// Each choice is made by one option of its pair at most.
constexpr std::pair<std::string_view, std::string_view> kEitherOr[] = {
    {"--windowed", "--fullscreen"}, {"--game", "--free-play"}, {"--sound", "--no-sound"}};

// Each pair is checked for both of its names among the options given. Only the first clashing pair
// in kEitherOr is reported, so "--sound --no-sound --game --free-play" names only --game and
// --free-play.
std::string conflictOf(const std::vector<command_line::Given>& given) {
    auto named = [&given](std::string_view name) {
        return std::any_of(given.begin(), given.end(),
                           [name](const command_line::Given& g) { return g.name == name; });
    };
    for (const auto& [one, other] : kEitherOr) {
        if (named(one) && named(other))
            return std::string(one) + " and " + std::string(other) + " cannot be given together";
    }
    return {};
}

// One option into `result`; what is wrong with its value, or nothing.
std::string takeOption(const command_line::Given& given, CommandLine& result) {
    // Each call overwrites what an earlier option set. When the same option is given twice, the
    // later value stands, for example "--depth 16 --depth 32" keeps 32.
    const std::string_view name = given.name;
    const std::string value(given.value);
    ChosenCodes& chosen = result.chosen;
    ChosenGame& game = result.chosenGame;
    if (name == "--windowed" || name == "--fullscreen") {
        chosen.fullscreen = name == "--fullscreen";
    } else if (name == "--game" || name == "--free-play") {
        game.game = name == "--game";
    } else if (name == "--sound" || name == "--no-sound") {
        game.sound = name == "--sound";
    } else if (name == "--resolution") {
        chosen.resolution = resolutionFromText(value);
        // The code is stored before it is checked, but a negative one never reaches the caller's
        // result, because the fault makes parseCommandLine return invalid.
        if (*chosen.resolution < 0)
            return command_line::refusedValue(name, "a size that --help lists", value);
    } else if (name == "--depth") {
        // wholeNumber's -1 for non-numeric text goes straight to depthCode. The negative check
        // then catches both bad text and any depth the table lacks.
        chosen.depth = display_file::depthCode(wholeNumber(value));
        if (*chosen.depth < 0) return command_line::refusedValue(name, "16 or 32", value);
    } else if (name == "--refresh") {
        chosen.refresh = refreshFromText(value);
        if (*chosen.refresh < 0)
            return command_line::refusedValue(name, "a rate that --help lists or 'default'", value);
    } else if (name == "--players") {
        std::vector<std::string> names;
        std::string fault;
        // On a split failure `names` is dropped and game.players stays unset. On success the whole
        // list replaces any earlier --players.
        if (!splitPlayerNames(value, names, fault)) return "--players: " + fault;
        game.players = names;
    } else {
        // Every option in kOptions not handled above is --volume, which ends up here. Its value
        // must be a whole number from 0 to SoundSettings::kMostVolume. Any fault text is returned
        // as it is, and an empty one means success.
        uint64_t volume = 0;
        const std::string fault =
            command_line::wholeNumber(name, value, 0, SoundSettings::kMostVolume, volume);
        game.volume = static_cast<int>(volume);
        return fault;
    }
    return {};
}

CommandLine invalid(const std::string& error) {
    CommandLine result;
    result.action = CommandLine::Action::Invalid;
    result.error = error;
    return result;
}

}  // namespace

// Each choice left unset on the command line keeps the value from `current`. For example, only
// --depth 16 over a saved fullscreen 1024 x 768 file changes the depth alone.
display_file::Codes ChosenCodes::over(const display_file::Codes& current) const {
    return {fullscreen.value_or(current.fullscreen), resolution.value_or(current.resolution),
            depth.value_or(current.depth), refresh.value_or(current.refresh)};
}

GameSettings ChosenGame::over(const GameSettings& current) const {
    // Starting from a copy of `current` keeps any settings fields that the options cannot set.
    GameSettings settings = current;
    settings.game = game.value_or(current.game);
    settings.players = players.value_or(current.players);
    settings.sound.on = sound.value_or(current.sound.on);
    settings.sound.volume = volume.value_or(current.sound.volume);
    return settings;
}

// Option values are checked before help and version are looked at. So a bad --depth is refused
// even alongside --help, while a --windowed/--fullscreen clash is not, because help and version
// are checked before the conflict.
CommandLine parseCommandLine(int argc, const char* const* argv) {
    const command_line::Arguments arguments = command_line::readArguments(argc, argv, kOptions, 0);
    if (!arguments.fault.empty()) return invalid(arguments.fault);
    CommandLine result;
    for (const command_line::Given& given : arguments.given) {
        const std::string fault = takeOption(given, result);
        if (!fault.empty()) return invalid(fault);
    }
    const std::string conflict = conflictOf(arguments.given);
    if (arguments.help) {
        result.action = CommandLine::Action::ShowHelp;
    } else if (arguments.version) {
        result.action = CommandLine::Action::ShowVersion;
    } else if (!conflict.empty()) {
        return invalid(conflict);
    } else if (result.chosen.any() || result.chosenGame.any()) {
        result.action = CommandLine::Action::WriteFile;
    }
    return result;
}

const char* usageText() {
    return "Usage: lanebrook-config [--windowed | --fullscreen] [--resolution WxH]\n"
           "                        [--depth 16|32] [--refresh RATE]\n"
           "                        [--game | --free-play] [--players NAMES]\n"
           "                        [--sound | --no-sound] [--volume N]\n"
           "\n"
           "Chooses how Lanebrook opens its display and saves the choice in the game's\n"
           "QDX.cfg, and the game's own settings (a game of ten frames or free play, its\n"
           "players, sound and volume) in lanebrook.cfg beside it. With no options it\n"
           "opens a window to choose in (the display on the left, the game on the\n"
           "right; OK saves both), starting from the files' choices or, with no\n"
           "QDX.cfg, from a mode the display offers; with any of the options below it\n"
           "writes the file they belong to at once, without a window, and every choice\n"
           "not given keeps its value from the current file (or the default).\n"
           "\n"
           "OPTIONS\n"
           "  --fullscreen        change the display mode and fill the screen (default)\n"
           "  --windowed          open a window instead\n"
           "  --resolution WxH    640x480, 800x600, 1024x768 (default), 1152x864,\n"
           "                      1280x1024, 1600x1200, 1280x720, 1366x768,\n"
           "                      1920x1080, 1920x1200, 2560x1440 or 3840x2160\n"
           "  --depth BITS        colour depth: 16 or 32 (default)\n"
           "  --refresh RATE      60, 70, 72, 75 (default), 85, 100 or 120 Hz, or 'default'\n"
           "                      for the display's own frequency\n"
           "  --game              a game of ten frames when lanebrook starts\n"
           "  --free-play         free play when lanebrook starts (default)\n"
           "  --players NAMES     the game's one to four players, separated by commas\n"
           "                      (none: \"Player 1\")\n"
           "  --sound, --no-sound\n"
           "                      sound on or off (default: off)\n"
           "  --volume N          the sound's volume, 0 to 100 (default: 80)\n"
           "  -h, --help          show this help and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "EXIT STATUS\n"
           "  0  the file was written (or --help, --version)\n"
           "  1  cancelled in the window: nothing written\n"
           "  2  a bad option: nothing written\n"
           "  3  no window could be opened, no folder to keep the file in, or the file\n"
           "     could not be written (a lanebrook.cfg that is broken or not a Lanebrook\n"
           "     settings file is never overwritten: mend it or remove it); or the\n"
           "     output of --help or --version could not be written\n"
           "\n"
           "FILES\n"
           "  QDX.cfg   beside this program when data/ is beside it too (a build's run\n"
           "            directory), else, installed, $XDG_CONFIG_HOME/lanebrook/QDX.cfg\n"
           "  lanebrook.cfg  beside QDX.cfg: \"key = value\" lines, see lanebrook --help\n"
           "\n"
           "ENVIRONMENT\n"
           "  DISPLAY           the X display to open the window on\n"
           "  XDG_CONFIG_HOME   the folder of lanebrook/QDX.cfg when installed (default\n"
           "                    $HOME/.config)\n"
           "  HOME              the user's home folder\n";
}

// LANEBROOK_VERSION must be a string literal given at build time, because it is joined to the text
// around it when compiled.
const char* versionText() { return "lanebrook-config " LANEBROOK_VERSION "\n"; }
