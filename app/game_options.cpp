// Reads the game's options: a recording to write or one to replay.
#include "app/game_options.h"

#include <cstdio>
#include <string_view>

#include "files/printable.h"

namespace {

constexpr int kGoOn = -1;
constexpr int kExitBadCommandLine = 2;

constexpr char kUsage[] =
    "Usage: lanebrook [--record FILE | --replay FILE]\n"
    "\n"
    "Lanebrook, a real-time 3D bowling game: steer the ball with the mouse, throw it\n"
    "with a click and watch the pins fall. The display mode comes from QDX.cfg, which\n"
    "lanebrook-config writes (the game starts it when the file is missing); a game\n"
    "may be recorded to a file and replayed in the window or by lanebrook-trace.\n"
    "\n"
    "OPTIONS\n"
    "  --record FILE  write what the game's tick takes in to FILE, as a script that\n"
    "                 lanebrook-trace and --replay read (also --record=FILE)\n"
    "  --replay FILE  show a recorded game at its own pace (also --replay=FILE)\n"
    "  -h, --help     show this help and exit\n"
    "  --version      show the version and exit\n"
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
    "EXIT STATUS\n"
    "  0  the game ended with Escape or the close box (or --help, --version)\n"
    "  1  the game could not start (no display, a missing model, no window), the\n"
    "     display went away, or the recording could not be finished\n"
    "  2  a bad command line, or a --record or --replay FILE refused\n"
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
    "                    CPU time)\n";

constexpr char kVersion[] = "lanebrook " LANEBROOK_VERSION "\n";

int refuse(const std::string& fault) {
    std::fprintf(stderr, "lanebrook: %s\n%s", fault.c_str(), kUsage);
    return kExitBadCommandLine;
}

// "--name FILE" or "--name=FILE" at argv[i], for an option not given before; advances i.
std::string readPath(int argc, const char* const* argv, int& i, std::string_view name,
                     std::string& path) {
    const std::string_view arg = argv[i];
    if (!path.empty()) return std::string(name) + " is given twice";
    if (arg.size() > name.size()) {
        path = std::string(arg.substr(name.size() + 1));
    } else if (i + 1 < argc) {
        path = argv[++i];
    } else {
        return std::string(name) + " needs a FILE";
    }
    if (path.empty()) return std::string(name) + " needs a FILE";
    return {};
}

bool isOption(std::string_view arg, std::string_view name) {
    return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                           arg[name.size()] == '=');
}

}  // namespace

int readGameOptions(int argc, const char* const* argv, GameOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string fault;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::fputs(kVersion, stdout);
            return 0;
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
    return kGoOn;
}
