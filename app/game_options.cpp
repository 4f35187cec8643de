// Reads the game's options: a recording to write or one to replay.
#include "app/game_options.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "files/printable.h"
#include "play/ten_frames.h"

namespace {

constexpr int kGoOn = -1;
constexpr int kExitBadCommandLine = 2;

constexpr char kUsage[] =
    "Usage: lanebrook [--game] [--players NAMES] [--record FILE | --replay FILE]\n"
    "                 [--sound [--volume N]]\n"
    "\n"
    "Lanebrook, a real-time 3D bowling game: steer the ball with the mouse, throw it\n"
    "with a click and watch the pins fall. The display mode comes from QDX.cfg, which\n"
    "lanebrook-config writes (the game starts it when the file is missing); a game\n"
    "may be recorded to a file and replayed in the window or by lanebrook-trace.\n"
    "Without --game it is free play, with no score; with it, a game of ten frames by\n"
    "the ten-pin rules, its recording a game that lanebrook-trace --score adds up.\n"
    "\n"
    "OPTIONS\n"
    "  --game           a game of ten frames for one player (\"Player 1\")\n"
    "  --players NAMES  a game of ten frames for these players, taking turns frame\n"
    "                   by frame: one to four names, separated by commas, each of at\n"
    "                   most 23 printable ASCII characters without '\"' or '#'\n"
    "                   (implies --game; also --players=NAMES)\n"
    "  --record FILE    write what the game's tick takes in to FILE, as a script\n"
    "                   that lanebrook-trace and --replay read (also --record=FILE)\n"
    "  --replay FILE    show a recorded game at its own pace, a game of frames when\n"
    "                   it recorded one (also --replay=FILE)\n"
    "  --sound          play the lane's sound (the roll, the pins) on the default\n"
    "                   sound card; off without it. With no card the game plays\n"
    "                   silently and says why on stderr\n"
    "  --volume N       the sound's volume, 0 to 100 (default 80; with --sound;\n"
    "                   also --volume=N)\n"
    "  -h, --help       show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "CONTROLS\n"
    "  mouse left/right   steer the ball while it is on the lane\n"
    "  left click         throw; once the ball has passed the pins, the next ball\n"
    "  right click        a fresh rack of ten pins\n"
    "  Return             a fresh rack before the throw, the next ball after it\n"
    "  + / -              tilt the view flatter / steeper (keypad, main row, or\n"
    "                     Page Up / Page Down)\n"
    "  C                  show or hide the pins' collision spheres\n"
    "  Up / Down          faster / slower (slow motion 1 to 100)\n"
    "  1 to 9, 0          slow motion 1 to 9, 0 for 50\n"
    "  Escape             quit (a replay: Up, Down and the digits set its pace)\n"
    "\n"
    "  In a game of frames the rules choose the rack: a click or Return brings the\n"
    "  next ball once the pins have settled and the ball is counted, a fresh rack\n"
    "  after a strike or a frame's second ball, and after the tenth frame the next\n"
    "  game; the right click and Return before the throw bring no rack by hand.\n"
    "  R replays the last ball, four times slower, from its throw to its count (R\n"
    "  again, a click or Return ends it).\n"
    "\n"
    "EXIT STATUS\n"
    "  0  the game ended with Escape or the close box (or --help, --version)\n"
    "  1  the game could not start (no display, a missing model, no window), the\n"
    "     display went away, or the recording could not be finished\n"
    "  2  a bad command line (more than four players, a bad name), or a --record or\n"
    "     --replay FILE refused\n"
    "  3  a --replay ended in another world than the one recorded\n"
    "  4  a --replay diverged: it missed one of the recording's checkpoints\n"
    "\n"
    "FILES\n"
    "  data/     the models and images: beside the program, or installed in\n"
    "            PREFIX/share/lanebrook/data for a program in PREFIX/bin\n"
    "  QDX.cfg   the display settings: beside the program when data/ is beside it,\n"
    "            else $XDG_CONFIG_HOME/lanebrook/QDX.cfg\n"
    "\n"
    "ENVIRONMENT\n"
    "  DISPLAY           the X display to open the window on\n"
    "  XDG_CONFIG_HOME   the folder of lanebrook/QDX.cfg when installed (default\n"
    "                    $HOME/.config)\n"
    "  HOME              the user's home folder\n"
    "  LANEBROOK_STATS   1: print one line of the game's pace on stderr at exit (run\n"
    "                    time, ticks per second, tick lateness, frames per second,\n"
    "                    CPU time), and with --sound a line of the time from a\n"
    "                    contact to its sound\n";

constexpr char kVersion[] = "lanebrook " LANEBROOK_VERSION "\n";

int refuse(const std::string& fault) {
    std::fprintf(stderr, "lanebrook: %s\n%s", fault.c_str(), kUsage);
    return kExitBadCommandLine;
}

// "--name FILE" or "--name=FILE" at argv[i], for an option not given before; advances i.
// `what` names the value in a message.
std::string readPath(int argc, const char* const* argv, int& i, std::string_view name,
                     std::string& path, std::string_view what = "a FILE") {
    const std::string_view arg = argv[i];
    if (!path.empty()) return std::string(name) + " is given twice";
    if (arg.size() > name.size()) {
        path = std::string(arg.substr(name.size() + 1));
    } else if (i + 1 < argc) {
        path = argv[++i];
    } else {
        return std::string(name) + " needs " + std::string(what);
    }
    if (path.empty()) return std::string(name) + " needs " + std::string(what);
    return {};
}

bool isOption(std::string_view arg, std::string_view name) {
    return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                           arg[name.size()] == '=');
}

// The names of "--players NAMES", split at the commas, each checked.
std::string readPlayers(int argc, const char* const* argv, int& i, GameOptions& options) {
    std::string list;
    const std::string fault = readPath(argc, argv, i, "--players", list, "NAMES");
    if (!fault.empty()) return fault;
    if (!options.players.empty()) return "--players is given twice";
    for (size_t start = 0;;) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        const std::string nameFault = playerNameFault(name);
        if (!nameFault.empty()) return nameFault + ", not '" + files::printable(name, 32) + "'";
        options.players.push_back(name);
        if (comma == list.size()) break;
        start = comma + 1;
    }
    if (options.players.size() > static_cast<size_t>(kMostPlayers))
        return "--players names one to four players, not " + std::to_string(options.players.size());
    return {};
}

// "--volume N": a whole number 0 to 100.
std::string readVolume(int argc, const char* const* argv, int& i, bool& given, int& volume) {
    std::string text;
    const std::string fault = readPath(argc, argv, i, "--volume", text, "a number 0 to 100");
    if (!fault.empty()) return fault;
    if (given) return "--volume is given twice";
    given = true;
    const bool digits =
        text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoi(text) > 100)
        return "--volume is a number 0 to 100, not '" + files::printable(text, 32) + "'";
    volume = std::stoi(text);
    return {};
}

}  // namespace

int readGameOptions(int argc, const char* const* argv, GameOptions& options) {
    bool game = false;
    bool volumeGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string fault;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::fputs(kVersion, stdout);
            return 0;
        } else if (arg == "--game") {
            game = true;
        } else if (isOption(arg, "--players")) {
            fault = readPlayers(argc, argv, i, options);
        } else if (arg == "--sound") {
            if (options.sound) fault = "--sound is given twice";
            options.sound = true;
        } else if (isOption(arg, "--volume")) {
            fault = readVolume(argc, argv, i, volumeGiven, options.volume);
        } else if (isOption(arg, "--record")) {
            fault = readPath(argc, argv, i, "--record", options.recordPath);
        } else if (isOption(arg, "--replay")) {
            fault = readPath(argc, argv, i, "--replay", options.replayPath);
        } else {
            fault = "unknown argument '" + files::printable(arg, 32) + "'";
        }
        if (!fault.empty()) return refuse(fault);
    }
    if (!options.recordPath.empty() && !options.replayPath.empty())
        return refuse("--record and --replay cannot be given together");
    options.replaying = !options.replayPath.empty();
    if (options.replaying && (game || !options.players.empty()))
        return refuse(
            "--game and --players cannot go with --replay: the recording says which game");
    if (volumeGiven && !options.sound) return refuse("--volume goes with --sound");
    if (game && options.players.empty()) options.players.push_back("Player 1");
    return kGoOn;
}
