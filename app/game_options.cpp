// Reads the game's options: a recording to write or one to replay.
#include "app/game_options.h"

#include <cstdio>
#include <string_view>

#include "files/printable.h"

GameOptions gameOptions;

namespace {

constexpr int kGoOn = -1;
constexpr int kExitBadCommandLine = 2;

constexpr char kUsage[] =
    "usage: lanebrook [--record FILE | --replay FILE]\n"
    "  --record FILE  write what the game's tick takes in to FILE as a script that\n"
    "                 lanebrook-trace and --replay read\n"
    "  --replay FILE  show a recorded game at its own pace: Up and Down, or the digits,\n"
    "                 make it faster or slower; Escape ends it\n";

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

int readGameOptions(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string fault;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (isOption(arg, "--record")) {
            fault = readPath(argc, argv, i, "--record", gameOptions.recordPath);
        } else if (isOption(arg, "--replay")) {
            fault = readPath(argc, argv, i, "--replay", gameOptions.replayPath);
        } else {
            fault = "unknown argument '" + files::printable(arg, 32) + "'";
        }
        if (!fault.empty()) return refuse(fault);
    }
    if (!gameOptions.recordPath.empty() && !gameOptions.replayPath.empty())
        return refuse("--record and --replay cannot be given together");
    gameOptions.replaying = !gameOptions.replayPath.empty();
    return kGoOn;
}
