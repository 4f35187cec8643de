// Parsing the configurator's options into display-file codes.
#include "tools/lanebrook-config/options.h"

namespace {

// A whole non-negative decimal number that fits in 32 bits, or -1.
int32_t wholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9) return -1;
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

int32_t resolutionFromText(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return -1;
    const int32_t width = wholeNumber(text.substr(0, x));
    const int32_t height = wholeNumber(text.substr(x + 1));
    if (width < 0 || height < 0) return -1;
    return display_file::resolutionCode(width, height);
}

int32_t refreshFromText(const std::string& text) {
    if (text == "default") return display_file::refreshCode(0);
    const int32_t hertz = wholeNumber(text);
    return hertz > 0 ? display_file::refreshCode(hertz) : -1;
}

// Splits "--name=value" into name and value (unset for "--name" alone); false when the
// argument is not an option at all.
bool splitOption(const std::string& argument, std::string& name,
                 std::optional<std::string>& value) {
    const size_t equals = argument.find('=');
    name = argument.substr(0, equals);
    if (equals != std::string::npos) value = argument.substr(equals + 1);
    return argument.rfind("--", 0) == 0 || argument == "-h";
}

struct Parser {
    CommandLine result;
    bool wantsHelp = false;
    bool wantsVersion = false;

    bool fail(const std::string& message) {
        result.action = CommandLine::Action::Invalid;
        result.error = message;
        return false;
    }

    template <typename T>
    bool setOnce(std::optional<T>& slot, T value, const std::string& what) {
        if (slot) return fail(what + " is given more than once");
        slot = value;
        return true;
    }

    bool valued(const std::string& name, const std::string& value) {
        ChosenCodes& chosen = result.chosen;
        if (name == "--resolution") {
            const int32_t code = resolutionFromText(value);
            if (code < 0) return fail("unknown resolution '" + value + "'");
            return setOnce(chosen.resolution, code, "the resolution");
        }
        if (name == "--depth") {
            const int32_t code = display_file::depthCode(wholeNumber(value));
            if (code < 0) return fail("unknown colour depth '" + value + "'");
            return setOnce(chosen.depth, code, "the colour depth");
        }
        if (name == "--players") {
            std::vector<std::string> names;
            std::string fault;
            if (!splitPlayerNames(value, names, fault)) return fail("--players: " + fault);
            return setOnce(result.chosenGame.players, names, "--players");
        }
        if (name == "--volume") {
            const int32_t volume = wholeNumber(value);
            if (volume < 0 || volume > SoundSettings::kMostVolume)
                return fail("--volume takes 0 to 100, not '" + value + "'");
            return setOnce(result.chosenGame.volume, static_cast<int>(volume), "the volume");
        }
        const int32_t code = refreshFromText(value);
        if (code < 0) return fail("unknown refresh rate '" + value + "'");
        return setOnce(chosen.refresh, code, "the refresh rate");
    }

    bool flag(const std::string& name) {
        if (name == "--help" || name == "-h") {
            wantsHelp = true;
            return true;
        }
        if (name == "--version") {
            wantsVersion = true;
            return true;
        }
        if (name == "--game" || name == "--free-play")
            return setOnce(result.chosenGame.game, name == "--game", "the game");
        if (name == "--sound" || name == "--no-sound")
            return setOnce(result.chosenGame.sound, name == "--sound", "the sound");
        return setOnce(result.chosen.fullscreen, name == "--fullscreen", "the display mode");
    }

    // Takes argv[i], and its value from argv[i + 1] when it is not given as --name=value.
    bool option(int argc, const char* const* argv, int& i) {
        std::string name;
        std::optional<std::string> value;
        if (!splitOption(argv[i], name, value)) {
            return fail(std::string("unexpected argument '") + argv[i] + "'");
        }
        const bool isFlag = name == "--help" || name == "-h" || name == "--version" ||
                            name == "--windowed" || name == "--fullscreen" || name == "--game" ||
                            name == "--free-play" || name == "--sound" || name == "--no-sound";
        const bool isValued = name == "--resolution" || name == "--depth" || name == "--refresh" ||
                              name == "--players" || name == "--volume";
        if (isFlag) {
            if (value) return fail("option '" + name + "' takes no value");
            return flag(name);
        }
        if (!isValued) return fail("unknown option '" + name + "'");
        if (!value) {
            if (i + 1 >= argc) return fail("option '" + name + "' needs a value");
            value = argv[++i];
        }
        return valued(name, *value);
    }
};

}  // namespace

display_file::Codes ChosenCodes::over(const display_file::Codes& current) const {
    return {fullscreen.value_or(current.fullscreen), resolution.value_or(current.resolution),
            depth.value_or(current.depth), refresh.value_or(current.refresh)};
}

GameSettings ChosenGame::over(const GameSettings& current) const {
    GameSettings settings = current;
    settings.game = game.value_or(current.game);
    settings.players = players.value_or(current.players);
    settings.sound.on = sound.value_or(current.sound.on);
    settings.sound.volume = volume.value_or(current.sound.volume);
    return settings;
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    Parser parser;
    for (int i = 1; i < argc; ++i) {
        if (!parser.option(argc, argv, i)) return parser.result;
    }
    if (parser.wantsHelp) {
        parser.result.action = CommandLine::Action::ShowHelp;
    } else if (parser.wantsVersion) {
        parser.result.action = CommandLine::Action::ShowVersion;
    } else if (parser.result.chosen.any() || parser.result.chosenGame.any()) {
        parser.result.action = CommandLine::Action::WriteFile;
    }
    return parser.result;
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
           "  --sound, --no-sound sound on or off (default: off)\n"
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
           "     settings file is never overwritten: mend it or remove it)\n"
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

const char* versionText() { return "lanebrook-config " LANEBROOK_VERSION "\n"; }
