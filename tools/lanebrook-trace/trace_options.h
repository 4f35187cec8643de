// The command line of lanebrook-trace: [--seed S] [--ticks N] [--every K]
// [--hash | --sound-hash | --score] [SCRIPT], --rolls LIST, --help, --version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct TraceOptions {
    uint32_t seed = 1;
    uint64_t ticks = 1000;
    uint64_t every = 1;       // print after tick t when (t + 1) % every == 0, and after the last
    std::string script;       // empty or "-": standard input
    bool help = false;        // --help: print the usage and end
    bool version = false;     // --version: print the version line and end
    bool seedGiven = false;   // else a recording's seed line, or the default
    bool ticksGiven = false;  // else a recording's end, or the default
    bool hash = false;        // print the final-world hash in place of the JSON lines
    bool soundHash = false;   // print the hash of the game's sound in place of the JSON lines
    bool score = false;       // print a game of frames' sheets in place of the JSON lines
    bool rollsGiven = false;  // --rolls: score `rolls` and run nothing
    std::string rolls;        // pin counts, separated by commas
};

struct TraceOptionsParse {
    bool ok = false;
    TraceOptions options;
    std::string error;
};

TraceOptionsParse parseTraceOptions(int argc, const char* const* argv);

extern const char* const kTraceUsage;
// "lanebrook-trace VERSION" and a newline, for --version.
extern const char* const kTraceVersion;
