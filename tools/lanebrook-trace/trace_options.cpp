// Reads lanebrook-trace's options; a value out of range is an error, never clamped.
#include "tools/lanebrook-trace/trace_options.h"

#include <limits>
#include <string_view>

#include "play/ten_frames.h"
#include "session/script.h"

static_assert(kMaxScriptBytes == 16u << 20 && kMaxScriptLineBytes == 4096 &&
                  kMaxScriptTicks == 86'400'000,
              "the usage text names the script's limits");
static_assert(kRestStepsBeforeCount == 1000 && kMostStepsBeforeCount == 6000,
              "the usage text names the waits for a ball's count");

namespace {

constexpr char kHelp[] =
    "Usage: lanebrook-trace [--seed S] [--ticks N] [--every K]\n"
    "                       [--hash | --sound-hash | --score] [SCRIPT]\n"
    "       lanebrook-trace --rolls LIST\n"
    "\n"
    "Runs Lanebrook's controls and physics tick after tick, with no window and no\n"
    "timer, from a script of input events (SCRIPT, or standard input when it is\n"
    "absent or \"-\"), and prints the world state as one JSON line after every K-th\n"
    "tick and the last. A script holds at most 16 MiB in lines of at most 4096\n"
    "bytes; a SCRIPT named must be a regular file (pipe anything else in), and no\n"
    "tick may reach 86400000 (24 hours of play). A game's recording (lanebrook\n"
    "--record) carries its seed and its tick count and replays to its end; one cut\n"
    "short replays to just past its last event or to its last checkpoint, and a\n"
    "last line cut short is left out, with a word on standard error. Replayed\n"
    "from its own seed, a recording is checked at each of its checkpoints (one a\n"
    "second of play): the first the replay does not reach ends the run, naming\n"
    "its tick.\n"
    "\n"
    "A score sheet has a line for each frame begun: its number, its marks (X a\n"
    "strike, / a spare, - no pin, a count in parentheses a split) and its running\n"
    "total once its bonus balls are in; a finished game's sheet ends with the line\n"
    "\"total N\". A ball is counted once it has left the lane and the pins have lain\n"
    "still for 1000 physics steps (at most 6000 steps after the throw).\n"
    "\n"
    "OPTIONS\n"
    "  --seed S     random seed, 0 to 4294967295 (default: the recording's, else 1)\n"
    "  --ticks N    ticks to run, at most 86400000 (default: the recording's, else\n"
    "               1000)\n"
    "  --every K    print every K-th tick, K >= 1 (default 1)\n"
    "  --hash       print only the final world's hash, as a recording's end line has\n"
    "               it\n"
    "  --sound-hash print only the hash of the game's sound, as lanebrook-render\n"
    "               --audio makes it (its samples from tick 0 to the last): the\n"
    "               same on every machine\n"
    "  --score      print the score sheet of each player of a recorded game of ten\n"
    "               frames (lanebrook --game), \"player NAME\" and the sheet, in\n"
    "               place of the JSON lines; for a recording of several games,\n"
    "               each game's sheets after a line \"game N\", in order\n"
    "  --rolls LIST score one player's pin counts, separated by commas\n"
    "               (10,7,3,9,0,...), and print the sheet; nothing is replayed\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "EXIT STATUS\n"
    "  0  the script ran to its end (or --help, --version)\n"
    "  1  the output could not be written\n"
    "  2  a bad option or script: nothing was run; for --score, a recording of no\n"
    "     game of frames; for --rolls, a list no game can have (the ball is named)\n"
    "  3  a whole recording replayed to a world other than the one it names\n"
    "  4  a recording's replay diverged: a checkpoint's hash differs\n";

}  // namespace

const char* const kTraceUsage = kHelp;
const char* const kTraceVersion = "lanebrook-trace " LANEBROOK_VERSION "\n";

namespace {

// One valued option at argv[i], as "--name V" or "--name=V"; advances i past its value.
std::string readOption(int argc, const char* const* argv, int& i, std::string_view name,
                       uint64_t min, uint64_t max, uint64_t& value) {
    std::string_view arg = argv[i];
    std::string_view text;
    if (arg.size() > name.size() && arg[name.size()] == '=') {
        text = arg.substr(name.size() + 1);
    } else if (i + 1 < argc) {
        text = argv[++i];
    } else {
        return std::string(name) + " needs a value";
    }
    if (!parseDecimal(text, max, value) || value < min) {
        return std::string(name) + " takes a whole number from " + std::to_string(min) + " to " +
               std::to_string(max) + ", not " + quoted(text);
    }
    return {};
}

bool isOption(std::string_view arg, std::string_view name) {
    return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                           arg[name.size()] == '=');
}

std::string readRolls(int argc, const char* const* argv, int& i, TraceOptions& options) {
    const std::string_view arg = argv[i];
    if (arg.size() > 7) {
        options.rolls = std::string(arg.substr(8));
    } else if (i + 1 < argc) {
        options.rolls = argv[++i];
    } else {
        return "--rolls needs a LIST";
    }
    options.rollsGiven = true;
    return {};
}

// Options that ask for two things at once.
std::string conflictOf(const TraceOptions& options, bool haveScript) {
    if (int(options.hash) + int(options.soundHash) + int(options.score) > 1)
        return "--hash, --sound-hash and --score cannot be given together";
    const bool replays = haveScript || options.hash || options.soundHash || options.score ||
                         options.seedGiven || options.ticksGiven || options.every != 1;
    if (options.rollsGiven && replays) return "--rolls replays nothing: it takes no other option";
    return {};
}

}  // namespace

TraceOptionsParse parseTraceOptions(int argc, const char* const* argv) {
    TraceOptionsParse result;
    TraceOptions& options = result.options;
    bool haveScript = false;
    constexpr uint64_t kAny = std::numeric_limits<uint64_t>::max();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        uint64_t value = 0;
        std::string fault;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--hash") {
            options.hash = true;
        } else if (arg == "--sound-hash") {
            options.soundHash = true;
        } else if (arg == "--score") {
            options.score = true;
        } else if (isOption(arg, "--rolls")) {
            fault = readRolls(argc, argv, i, options);
        } else if (isOption(arg, "--seed")) {
            fault =
                readOption(argc, argv, i, "--seed", 0, std::numeric_limits<uint32_t>::max(), value);
            options.seed = static_cast<uint32_t>(value);
            options.seedGiven = true;
        } else if (isOption(arg, "--ticks")) {
            fault = readOption(argc, argv, i, "--ticks", 0, kMaxScriptTicks, value);
            options.ticks = value;
            options.ticksGiven = true;
        } else if (isOption(arg, "--every")) {
            fault = readOption(argc, argv, i, "--every", 1, kAny, value);
            options.every = value;
        } else if (arg.size() > 1 && arg[0] == '-') {
            fault = "unknown option " + quoted(arg);
        } else if (haveScript) {
            fault = "only one SCRIPT may be given";
        } else {
            options.script = std::string(arg);
            haveScript = true;
        }
        if (!fault.empty()) {
            result.error = fault;
            return result;
        }
    }
    result.error = conflictOf(options, haveScript);
    result.ok = result.error.empty();
    return result;
}
