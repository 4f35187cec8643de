// Reads the game's options: a recording to write or one to replay.
#include "app/game_options.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/arguments.h"
#include "command_line/output.h"
#include "play/ten_frames.h"

namespace {

// kGoOn is the value readGameOptions returns when the game should start. Every other value is an
// exit status.
constexpr int kGoOn = -1;
constexpr int kExitOutputLost = 1;

// Written whole for --help and passed to command_line::refuse with every fault. It also states the
// rules that takeOption and conflictOf enforce, so a change to those rules must be made here as
// well.
constexpr char kUsage[] =
    "Usage: lanebrook [--game | --free-play] [--players NAMES]\n"
    "                 [--record FILE | --replay FILE] [--sound] [--volume N]\n"
    "       lanebrook --history\n"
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
    "  --free-play      free play, whatever the settings file says\n"
    "  --record FILE    write what the game's tick takes in to FILE, as a script\n"
    "                   that lanebrook-trace and --replay read (also --record=FILE)\n"
    "  --replay FILE    show a recorded game at its own pace, a game of frames when\n"
    "                   it recorded one (also --replay=FILE)\n"
    "  --sound          play the lane's sound (the roll, the pins) on the default\n"
    "                   sound card; off without it unless the settings file turns\n"
    "                   it on. With no card the game plays silently and says why\n"
    "  --volume N       the sound's volume, 0 to 100 (default 80, or the settings\n"
    "                   file's; also --volume=N)\n"
    "  --history        print the last games, each player's best and average, and\n"
    "                   the recordings to replay them with --replay; then exit\n"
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
    "  R                  in a game of frames, once a ball is counted: replay it four\n"
    "                     times slower, from its throw to its count (R again, a\n"
    "                     click or Return ends the replay)\n"
    "\n"
    "  In a game of frames the rules choose the rack: a click or Return brings the\n"
    "  next ball once the pins have settled and the ball is counted, a fresh rack\n"
    "  after a strike or a frame's second ball, and after the tenth frame the next\n"
    "  game; the right click and Return before the throw bring no rack by hand.\n"
    "\n"
    "SETTINGS\n"
    "  lanebrook.cfg, beside QDX.cfg, keeps the game's own settings; lanebrook-config\n"
    "  writes it (its window, or --game/--free-play, --players, --sound, --volume),\n"
    "  and a player may edit it. The command line wins over it. Its first line is\n"
    "  \"lanebrook settings 1\", then \"key = value\" lines (# starts a comment):\n"
    "    game = on | off       a game of ten frames, or free play (off)\n"
    "    players = Ann,Bo      one to four names, as --players takes them\n"
    "    sound = on | off      sound (off); volume = 0 to 100 (80)\n"
    "  A missing file means these defaults; a broken or foreign one is refused with\n"
    "  its line (status 2) and never overwritten: mend it or remove it.\n"
    "\n"
    "HISTORY\n"
    "  Each finished game of frames (every player's tenth frame complete) is added\n"
    "  to history.txt in $XDG_DATA_HOME/lanebrook/ (by default\n"
    "  ~/.local/share/lanebrook/): its date, players, each ball's count, totals and\n"
    "  its recording, the --record FILE or else one the game writes itself into\n"
    "  games/ there (never over an existing file; removed when no game finished).\n"
    "  The history is written whole under a temporary name and renamed, so a killed\n"
    "  game leaves it as it was; one that is broken or not a history is never\n"
    "  overwritten: the game plays on, says so once on stderr and keeps the\n"
    "  recording.\n"
    "\n"
    "EXIT STATUS\n"
    "  0  the game ended with Escape or the close box (or --help, --version)\n"
    "  1  the game could not start (no display, a missing model, no window), the\n"
    "     display went away, the recording could not be finished, or the output\n"
    "     (--help, --version, --history) could not be written\n"
    "  2  a bad command line (more than four players, a bad name), a --record or\n"
    "     --replay FILE refused, a broken lanebrook.cfg, or a broken history for\n"
    "     --history\n"
    "  3  a --replay ended in another world than the one recorded\n"
    "  4  a --replay diverged: it missed one of the recording's checkpoints\n"
    "\n"
    "FILES\n"
    "  data/     the models and images: beside the program, or installed in\n"
    "            PREFIX/share/lanebrook/data for a program in PREFIX/bin\n"
    "  QDX.cfg   the display settings: beside the program when data/ is beside it,\n"
    "            else $XDG_CONFIG_HOME/lanebrook/QDX.cfg\n"
    "  lanebrook.cfg  the game's own settings, beside QDX.cfg\n"
    "  $XDG_DATA_HOME/lanebrook/history.txt and games/  the record of games\n"
    "\n"
    "ENVIRONMENT\n"
    "  DISPLAY           the X display to open the window on\n"
    "  XDG_CONFIG_HOME   the folder of lanebrook/QDX.cfg when installed (default\n"
    "                    $HOME/.config)\n"
    "  XDG_DATA_HOME     the folder of lanebrook/history.txt (default\n"
    "                    $HOME/.local/share; a relative one is ignored)\n"
    "  HOME              the user's home folder\n"
    "  LANEBROOK_STATS   1: print one line of the game's pace on stderr at exit (run\n"
    "                    time, ticks per second, tick lateness, frames per second,\n"
    "                    CPU time), and with --sound a line of the time from a\n"
    "                    contact to its sound\n"
    "  LANEBROOK_SOUND_DEBUG  1: let the sound library (ALSA) say on stderr what it\n"
    "                    tried when no sound card can be opened\n";

// LANEBROOK_VERSION has to expand to a string literal, or this concatenation does not compile.
constexpr char kVersion[] = "lanebrook " LANEBROOK_VERSION "\n";
constexpr char kProgram[] = "lanebrook";

// Only the entries marked Takes::Value take a value. --help and --version are not in the list;
// readArguments reports them through its own help and version flags.
const std::vector<command_line::Option> kOptions = {
    {"--game"},
    {"--free-play"},
    {"--history"},
    {"--players", command_line::Takes::Value},
    {"--sound"},
    {"--volume", command_line::Takes::Value},
    {"--record", command_line::Takes::Value},
    {"--replay", command_line::Takes::Value},
};

// The names of "--players NAMES", split at the commas, each checked.
std::string readPlayers(std::string_view list, GameOptions& options) {
    // start moves past each comma in turn. find returns npos when no comma is left, and min turns
    // that into the list's end, so the last name runs to the end. For example, "Ann,Bo" gives
    // "Ann" (comma at 3), then "Bo" (comma clamped to 6), then the loop stops.
    for (size_t start = 0;;) {
        const size_t comma = std::min(list.find(',', start), list.size());
        // An empty list, a doubled comma or a trailing comma yields an empty name, which is
        // checked by newPlayerNameFault like any other name.
        const std::string name(list.substr(start, comma - start));
        const std::string nameFault = newPlayerNameFault(name);
        // The first bad name stops the read, and names before it have already been added to
        // options.players. The fault quotes the name it refuses.
        if (!nameFault.empty()) return nameFault + ", not " + command_line::quoted(name);
        options.players.push_back(name);
        if (comma == list.size()) break;
        start = comma + 1;
    }
    // options.players is not cleared on entry, so a second --players adds to the first, and this
    // check is on the total. The count is checked only after every name has passed, so a bad name
    // among too many is reported first.
    if (options.players.size() > static_cast<size_t>(kMostPlayers))
        return "--players names one to four players, not " + std::to_string(options.players.size());
    return {};
}

// One option's value into `options`; what is wrong with it, or nothing.
std::string takeOption(const command_line::Given& given, GameOptions& options, bool& game) {
    // Only the names in kOptions reach this function, so the final else branch handles just
    // --record and --replay.
    const std::string_view name = given.name;
    if (name == "--game") {
        // --game is held in a local flag rather than in options, because conflictOf must tell a
        // bare --game from --players before gameGiven merges the two.
        game = true;
    } else if (name == "--free-play") {
        options.freePlayGiven = true;
    } else if (name == "--history") {
        options.showHistory = true;
    } else if (name == "--players") {
        return readPlayers(given.value, options);
    } else if (name == "--sound") {
        options.soundGiven = true;
        // soundGiven stops applyGameSettings from turning sound off again from the settings file.
        options.sound.on = true;
    } else if (name == "--volume") {
        // wholeNumber checks the range 0 to 100. A fault is returned to readGameOptions, which
        // refuses the whole command line, so a volume stored alongside a fault is never used.
        uint64_t volume = 0;
        options.volumeGiven = true;
        const std::string fault = command_line::wholeNumber(name, given.value, 0, 100, volume);
        options.sound.volume = static_cast<int>(volume);
        return fault;
    } else {
        (name == "--record" ? options.recordPath : options.replayPath) = std::string(given.value);
    }
    return {};
}

// Options that ask for two things at once.
std::string conflictOf(const GameOptions& options, bool game, int argc) {
    if (!options.recordPath.empty() && !options.replayPath.empty())
        return "--record and --replay cannot be given together";
    // The players of a replay come from its recording, so both a bare --game and --players are
    // refused with --replay.
    if (!options.replayPath.empty() && (game || !options.players.empty()))
        return "--game and --players cannot go with --replay: the recording says which game";
    if (options.freePlayGiven && (game || !options.players.empty()))
        return "--free-play cannot go with --game or --players";
    // argc counts the program's name, so anything above 2 means something besides --history. For
    // example, "lanebrook --history --sound" has argc 3 and is refused.
    if (options.showHistory && argc > 2) return "--history goes alone";
    return {};
}

}  // namespace

// Every given option passes through takeOption before --help or --version is answered. A bad
// --volume next to --help is therefore refused, while --help next to both --record and --replay
// still prints the usage, because conflicts are checked only afterwards.
int readGameOptions(int argc, const char* const* argv, GameOptions& options) {
    const command_line::Arguments arguments = command_line::readArguments(argc, argv, kOptions, 0);
    if (!arguments.fault.empty()) return command_line::refuse(kProgram, arguments.fault, kUsage);
    bool game = false;
    for (const command_line::Given& given : arguments.given) {
        const std::string fault = takeOption(given, options, game);
        if (!fault.empty()) return command_line::refuse(kProgram, fault, kUsage);
    }
    if (arguments.help || arguments.version) {
        const bool written =
            command_line::writeOutput(kProgram, arguments.help ? kUsage : kVersion);
        // 0 once the text is written, 1 when writing it failed.
        return written ? 0 : kExitOutputLost;
    }
    const std::string conflict = conflictOf(options, game, argc);
    if (!conflict.empty()) return command_line::refuse(kProgram, conflict, kUsage);
    // The derived flags are set only after every check has passed, so a refused command line
    // leaves them at their defaults.
    options.replaying = !options.replayPath.empty();
    // --players alone implies a game, as if --game had also been given.
    options.gameGiven = game || !options.players.empty();
    // --game with no names gives a game for one player named "Player 1".
    if (options.gameGiven && options.players.empty()) options.players.push_back("Player 1");
    return kGoOn;
}

bool readsGameSettings(const GameOptions& options) {
    return !options.replaying && !options.showHistory;
}

void applyGameSettings(const GameSettings& file, GameOptions& options) {
    // Sound and volume are taken from the file one by one. For example, --sound with a file volume
    // of 30 plays at 30, and --volume 50 with the file's sound off stays silent.
    if (!options.soundGiven) options.sound.on = file.sound.on;
    if (!options.volumeGiven) options.sound.volume = file.sound.volume;
    // The file's game applies only when the command line said nothing of a game or free play, and
    // the file has its game on. Otherwise the players stay as the command line left them, which is
    // empty for free play.
    if (options.gameGiven || options.freePlayGiven || !file.game) return;
    options.players = file.players;
    // A file with its game on but no players gets one player named "Player 1", as --game does.
    if (options.players.empty()) options.players.push_back("Player 1");
}
