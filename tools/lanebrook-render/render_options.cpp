// Reads lanebrook-render's options; a value out of range is an error, never clamped.
#include "tools/lanebrook-render/render_options.h"

#include <limits>
#include <string_view>
#include <vector>

#include "command_line/arguments.h"
#include "session/script.h"

// The last tick drawn is where the longest recording ends.
static_assert(kMaxRenderTick == kMaxScriptTicks);
// Fails the build when any of these limits or defaults changes, so the numbers written into kHelp
// below are updated with them; kMaxFramesLimit is kMaxRenderTick plus one, the frame count when
// every tick from 0 to the last is drawn.
static_assert(kTicksAfterLastEvent == 3000 && kMaxRenderTick == 86'400'000 && kMinSide == 16 &&
                  kMaxSide == 4096 && kDefaultMaxFrames == 10'000 && kMaxFramesLimit == 86'400'001,
              "the usage text names the defaults and limits");

namespace {

// Given out as kRenderUsage, which main prints for --help and passes to command_line::refuse; the
// exit statuses it lists are the ones main returns, 1 for kExitFailure and 2 for kExitBadInput.
constexpr char kHelp[] =
    "Usage: lanebrook-render SCRIPT [--out DIR] [--audio FILE] [--every K] [--size WxH]\n"
    "                        [--from T] [--to T] [--seed S] [--data DIR] [--max-frames N]\n"
    "\n"
    "Replays a script of input events (lanebrook-trace's format; SCRIPT \"-\" is\n"
    "standard input) with no window and no display, draws the world after every\n"
    "K-th tick as the game draws it, and writes each picture to DIR/frame_TTTTTT.png\n"
    "(T the tick) and all of them to DIR/animation.webp, which shows each picture for\n"
    "K ms: the game's own pace. Frame 0 is the world before the first tick. Before\n"
    "drawing, it says on standard error how many frames it will draw and about how\n"
    "many bytes it will write; each file is written under a temporary name and\n"
    "renamed only once whole, so a run that fails leaves no part of a file behind.\n"
    "With --audio it also writes the sound of ticks 0 to the last tick drawn, made\n"
    "from the ball's roll and every contact, as a WAV file (48 kHz, 16-bit stereo):\n"
    "the same bytes on every run and every machine. Give --out, --audio or both.\n"
    "\n"
    "OPTIONS\n"
    "  --out DIR    folder for the pictures, made when missing\n"
    "  --audio FILE the sound as a WAV file; its folder must exist\n"
    "  --every K    draw every K-th tick, K >= 1 (default 10)\n"
    "  --size WxH   picture size, 16x16 to 4096x4096 (default 1024x768)\n"
    "  --from T     first tick drawn, at most 86400000 (default 0)\n"
    "  --to T       last tick drawn, at most 86400000, 24 hours of play (default: a\n"
    "               recording's last tick, else 3000 after the script's last event)\n"
    "  --seed S     random seed, 0 to 4294967295 (default: a recording's seed, else 1, as\n"
    "               lanebrook-trace's)\n"
    "  --data DIR   the models and images, a folder named data (default: data beside\n"
    "               this program, else the installed ../share/lanebrook/data)\n"
    "  --max-frames N\n"
    "               draw at most N frames, 1 to 86400001 (default 10000); more is refused\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "EXIT STATUS\n"
    "  0  every frame and the sound were written (or --help, --version)\n"
    "  1  no GL context, no models, or the output could not be written\n"
    "  2  a bad option or script, named with its option or line: nothing was written\n"
    "\n"
    "FILES\n"
    "  data/   the models and images, beside this program (a build's run directory),\n"
    "          or PREFIX/share/lanebrook/data for one installed in PREFIX/bin\n";

}  // namespace

const char* const kRenderUsage = kHelp;
const char* const kRenderVersion = "lanebrook-render " LANEBROOK_VERSION "\n";

namespace {

// Every option here takes a value; -h, --help and --version are not listed, and they come back
// from readArguments as its help and version flags.
const std::vector<command_line::Option> kOptions = {
    {"--out", command_line::Takes::Value},        {"--audio", command_line::Takes::Value},
    {"--every", command_line::Takes::Value},      {"--size", command_line::Takes::Value},
    {"--from", command_line::Takes::Value},       {"--to", command_line::Takes::Value},
    {"--seed", command_line::Takes::Value},       {"--data", command_line::Takes::Value},
    {"--max-frames", command_line::Takes::Value},
};

// Splits at the first 'x' and reads each side as a whole number from kMinSide to kMaxSide:
// "1024x768" gives 1024 and 768, while "1024" or "8x8" is refused with the whole text quoted, and
// width and height are left as they were.
std::string readSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    uint64_t w = 0;
    uint64_t h = 0;
    if (x == std::string_view::npos ||
        !command_line::readWholeNumber(text.substr(0, x), kMinSide, kMaxSide, w) ||
        !command_line::readWholeNumber(text.substr(x + 1), kMinSide, kMaxSide, h)) {
        return command_line::refusedValue("--size",
                                          "WxH, each side from " + std::to_string(kMinSide) +
                                              " to " + std::to_string(kMaxSide) + " pixels",
                                          text);
    }
    // Each side is at most kMaxSide, 4096, so these casts keep the value.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return {};
}

// One option or the SCRIPT into `options`; what is wrong with it, or nothing.
std::string takeOption(const command_line::Given& given, RenderOptions& options) {
    const std::string_view name = given.name;
    const std::string_view text = given.value;
    uint64_t value = 0;
    std::string fault;
    // A given with no name is the SCRIPT operand.
    if (name.empty()) {
        options.script = std::string(text);
    } else if (name == "--out" || name == "--data" || name == "--audio") {
        (name == "--out"    ? options.out
         : name == "--data" ? options.data
                            : options.audio) = std::string(text);
    } else if (name == "--every") {
        // K starts at 1 because frameBudget and Drawing::frames divide by it; a K of 0 would
        // divide by zero before any frame is drawn.
        fault = command_line::wholeNumber(name, text, 1, kMaxRenderTick, options.every);
    } else if (name == "--size") {
        fault = readSize(text, options.width, options.height);
    } else if (name == "--from") {
        fault = command_line::wholeNumber(name, text, 0, kMaxRenderTick, options.from);
    } else if (name == "--max-frames") {
        // At least 1; main refuses any run whose frame count is over this, so the default of 10000
        // is the cap unless it is raised.
        fault = command_line::wholeNumber(name, text, 1, kMaxFramesLimit, options.maxFrames);
    } else if (name == "--to") {
        // Read through `value` because options.to is optional and stays empty unless --to is
        // given; a refused value is still stored, but the parse then ends with ok false.
        fault = command_line::wholeNumber(name, text, 0, kMaxRenderTick, value);
        options.to = value;
    } else {
        // The only option left is --seed; its range is that of uint32_t, so the narrowing cast
        // keeps the number read.
        fault =
            command_line::wholeNumber(name, text, 0, std::numeric_limits<uint32_t>::max(), value);
        options.seed = static_cast<uint32_t>(value);
    }
    return fault;
}

// Rules that span options, checked only after each was read on its own: a SCRIPT, at least one
// output, and --to not before --from, so --from 500 --to 200 is refused here; without --to, main
// checks --from against the default last tick.
std::string checkWhole(const RenderOptions& options) {
    if (options.script.empty()) return "a SCRIPT to replay is needed";
    if (options.out.empty() && options.audio.empty()) return "--out DIR or --audio FILE is needed";
    if (options.to && *options.to < options.from) {
        return "--to " + std::to_string(*options.to) + " comes before --from " +
               std::to_string(options.from);
    }
    return {};
}

}  // namespace

// Stops at the first fault, readArguments' own before any option's, so only one problem is
// reported; --help and --version skip the checks on the whole, so --help needs no SCRIPT, though
// main still refuses a failed parse before it answers them.
RenderOptionsParse parseRenderOptions(int argc, const char* const* argv) {
    RenderOptionsParse result;
    RenderOptions& options = result.options;
    const command_line::Arguments arguments = command_line::readArguments(argc, argv, kOptions, 1);
    result.error = arguments.fault;
    for (const command_line::Given& given : arguments.given) {
        if (!result.error.empty()) break;
        result.error = takeOption(given, options);
    }
    options.help = arguments.help;
    options.version = arguments.version;
    if (result.error.empty() && !options.help && !options.version)
        result.error = checkWhole(options);
    // ok means only that error is empty; main uses the options only when ok is true.
    result.ok = result.error.empty();
    return result;
}
