// Reads lanebrook-trace's options; a value out of range is an error, never clamped.
#include "tools/lanebrook-trace/trace_options.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "command_line/arguments.h"
#include "play/ten_frames.h"
#include "session/script.h"

// The build stops here when a limit changes without the usage text, so the text and the constants
// change together.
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

// Bounds --rolls at parse time, so anything readWholeNumber will not take as 0 to 10 is an option
// error here. readRollList, which accepts a wider range, is never reached for it.
constexpr uint64_t kMostPins = 10;

// Flags listed without Takes have no value. --rolls may be given an empty value, which means no
// ball yet. An argument that matches no option comes back with an empty name and is the SCRIPT.
const std::vector<command_line::Option> kOptions = {
    {"--hash"},
    {"--sound-hash"},
    {"--score"},
    {"--rolls", command_line::Takes::ValueOrEmpty},
    {"--seed", command_line::Takes::Value},
    {"--ticks", command_line::Takes::Value},
    {"--every", command_line::Takes::Value},
};

// Each count of "10,7,3,..." a whole number of pins; whether the game can have them is the
// scorer's to say. Nothing for "": no ball yet.
std::string checkRolls(std::string_view list) {
    // An empty list is accepted here and yields an empty sheet.
    if (list.empty()) return {};
    for (size_t start = 0, ball = 1;; ++ball) {
        // npos is the largest size_t, so std::min turns "no more commas" into the end of the list.
        // In "10,11", ball 2 is "11", and the error names it.
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = list.substr(start, comma - start);
        uint64_t pins = 0;
        if (!command_line::readWholeNumber(item, 0, kMostPins, pins)) {
            return "--rolls: ball " + std::to_string(ball) + ": " + command_line::quoted(item) +
                   " is not a count of pins, 0 to 10";
        }
        if (comma == list.size()) return {};
        start = comma + 1;
    }
}

// One option's value into `options`; what is wrong with it, or nothing.
std::string takeOption(const command_line::Given& given, TraceOptions& options) {
    // --every has no upper bound, only the lower bound of 1.
    constexpr uint64_t kAny = std::numeric_limits<uint64_t>::max();
    const std::string_view name = given.name;
    uint64_t value = 0;
    std::string fault;
    if (name.empty()) {
        // A later positional argument replaces an earlier one.
        options.script = std::string(given.value);
    } else if (name == "--hash") {
        options.hash = true;
    } else if (name == "--sound-hash") {
        options.soundHash = true;
    } else if (name == "--score") {
        options.score = true;
    } else if (name == "--rolls") {
        // The list is stored even when the check fails; the returned fault is what stops the
        // parse.
        options.rolls = std::string(given.value);
        options.rollsGiven = true;
        fault = checkRolls(given.value);
    } else if (name == "--seed") {
        // value is stored even when the fault is set; result.ok, not the field, says whether it
        // counts.
        fault = command_line::wholeNumber(name, given.value, 0,
                                          std::numeric_limits<uint32_t>::max(), value);
        options.seed = static_cast<uint32_t>(value);
        options.seedGiven = true;
    } else if (name == "--ticks") {
        fault = command_line::wholeNumber(name, given.value, 0, kMaxScriptTicks, value);
        options.ticks = value;
        options.ticksGiven = true;
    } else {
        // Only --every is left among the valued options. Its floor of 1 keeps the every rule's
        // modulo from dividing by zero.
        fault = command_line::wholeNumber(name, given.value, 1, kAny, value);
        options.every = value;
    }
    return fault;
}

// Options that ask for two things at once.
std::string conflictOf(const TraceOptions& options, bool haveScript) {
    if (int(options.hash) + int(options.soundHash) + int(options.score) > 1)
        return "--hash, --sound-hash and --score cannot be given together";
    // Any option that only a replay uses counts here. An explicit "--every 1" cannot be told from
    // the default, so it alone passes with --rolls.
    const bool replays = haveScript || options.hash || options.soundHash || options.score ||
                         options.seedGiven || options.ticksGiven || options.every != 1;
    if (options.rollsGiven && replays) return "--rolls replays nothing: it takes no other option";
    return {};
}

}  // namespace

// The first fault wins: a fault from readArguments stops the loop before any option is taken, and
// so does the first bad value. haveScript counts only the arguments taken before that fault.
TraceOptionsParse parseTraceOptions(int argc, const char* const* argv) {
    TraceOptionsParse result;
    TraceOptions& options = result.options;
    const command_line::Arguments arguments = command_line::readArguments(argc, argv, kOptions, 1);
    result.error = arguments.fault;
    bool haveScript = false;
    for (const command_line::Given& given : arguments.given) {
        if (!result.error.empty()) break;
        haveScript = haveScript || given.name.empty();
        result.error = takeOption(given, options);
    }
    options.help = arguments.help;
    options.version = arguments.version;
    // --help or --version skips only the conflict check: "--help --hash --score" parses ok, but a
    // bad value such as "--seed x" still fails even with --help.
    const bool answers = options.help || options.version;
    if (result.error.empty() && !answers) result.error = conflictOf(options, haveScript);
    result.ok = result.error.empty();
    return result;
}
